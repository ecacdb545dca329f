/*
 * Converts catalogue field values to and from the text of grid cells. FieldText chooses the text
 * by which alternative the TFieldValue holds, then swaps the invariant '.' for the formats'
 * separator. ParseFieldText goes the other way, led by the column's type, and raises Error through
 * NotANumber when the text cannot be read as a number.
 */
#include "ui/field_text.h"

#include "foundation/cp1251.h"
#include "foundation/decimal_text.h"
#include "foundation/error.h"
#include "ui/qt_text.h"

namespace rxf::ui {

namespace {

QString WithSeparator(QString text, const FormatSettings& formats) {
  // Only '.' is replaced: with ',' as separator, "12.50" becomes "12,50".
  return text.replace(QLatin1Char('.'), QChar::fromLatin1(formats.DecimalSeparator));
}

QString MoneyText(Money amount, const FormatSettings& formats) {
  QString text = QString::fromStdString(amount.ToText());  // four decimals
  // Trailing zeros are dropped while more than two decimals remain: "12.5000" becomes "12.50" and
  // "3.1250" becomes "3.125".
  while (text.endsWith(QLatin1Char('0')) && text.indexOf(QLatin1Char('.')) < text.size() - 3)
    text.chop(1);
  return WithSeparator(text, formats);
}

[[noreturn]] void NotANumber(const QString& text) {
  throw Error(FromQ(QStringLiteral("\"%1\" не является числом").arg(text)));
}

double ReadDecimal(const QString& text, const FormatSettings& formats) {
  const auto value = ParseDecimal(FromQ(text), formats.DecimalSeparator);
  if (!value)
    NotANumber(text);
  return *value;
}

}  // namespace

QString FieldText(const Column& column, const TFieldValue& value, const FormatSettings& formats) {
  if (const auto* text = std::get_if<std::string>(&value))
    return ToQ(*text);
  if (const auto* whole = std::get_if<std::int64_t>(&value))
    return QString::number(*whole);
  if (const auto* money = std::get_if<Money>(&value))
    return MoneyText(*money, formats);
  if (const auto* number = std::get_if<double>(&value)) {
    // A double in a Date column is a date value shown in the short date format; any other double
    // is shown with column.Size() decimals.
    if (column.Type() == ColumnType::Date)
      return ToQ(FormatShortDate(formats, *number));
    return WithSeparator(QString::number(*number, 'f', column.Size()), formats);
  }
  return {};
}

TFieldValue ParseFieldText(const Column& column, const QString& text,
                           const FormatSettings& formats) {
  const QString trimmed = text.trimmed();
  const ColumnType type = column.Type();
  // String columns keep the untrimmed text, spaces included, and an empty text stays an empty
  // string rather than no value.
  if (type == ColumnType::String)
    return FromQ(text);
  if (trimmed.isEmpty())
    return std::monostate{};
  if (IsWholeNumberType(type)) {
    bool ok = false;
    const qlonglong whole = trimmed.toLongLong(&ok);
    if (!ok)
      NotANumber(text);
    return static_cast<std::int64_t>(whole);
  }
  if (type == ColumnType::Currency) {
    QString invariant = trimmed;
    // Money is parsed with '.', so the local separator is changed back first: with ',' as
    // separator, "12,5" becomes "12.5".
    invariant.replace(QChar::fromLatin1(formats.DecimalSeparator), QLatin1Char('.'));
    const auto amount = Money::Parse(invariant.toStdString());
    if (!amount)
      NotANumber(text);
    return *amount;
  }
  return ReadDecimal(trimmed, formats);
}

}  // namespace rxf::ui
