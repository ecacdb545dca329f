/*
 * Implements TNumEdit by keeping its text in a normal form and filtering keystrokes. Normalize
 * runs again after each setter and when focus leaves the control. keyPressEvent first lets
 * Backspace or Delete drop a separator together with its fraction. It then passes each printable
 * single character through AcceptTyped, which applies the hexadecimal, digit, sign or separator
 * rule, and hands every other key to QLineEdit. Reading uses QString::toLongLong for hexadecimal
 * text and for text without a separator, and ParseDecimal with the format's separator otherwise;
 * Error is raised when parsing fails.
 */
#include "ui/num_edit.h"

#include <QKeyEvent>
#include <cmath>

#include "foundation/cp1251.h"
#include "foundation/decimal_text.h"
#include "foundation/error.h"
#include "ui/qt_text.h"

namespace rxf::ui {

namespace {

bool IsHexDigit(QChar c) {
  return c.isDigit() || (c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('F'));
}

// The message is converted with Utf8ToCp1251 before Error is thrown.
[[noreturn]] void NotANumber(const QString& text) {
  throw Error(Utf8ToCp1251("\"" + text.toStdString() + "\" не является числом"));
}

}  // namespace

TNumEdit::TNumEdit(const FormatSettings& formats, QWidget* parent)
    : QLineEdit(parent), formats_(formats) {
  // Normalising the empty text makes a new edit show "0" in the default integer style.
  Normalize();
}

void TNumEdit::SetNumStyle(TNumStyle style) {
  numStyle_ = style;
  Normalize();
}

void TNumEdit::SetDigits(int digits) {
  digits_ = digits;
  Normalize();
}

void TNumEdit::SetDecimals(int decimals) {
  decimals_ = decimals;
  Normalize();
}

// Float uses its own decimals, currency uses the decimals of the format settings, and integer and
// hexadecimal use none.
int TNumEdit::DecimalsInUse() const {
  switch (numStyle_) {
    case TNumStyle::nsFloat:
      return decimals_;
    case TNumStyle::nsCurrency:
      return formats_.CurrencyDecimals;
    default:
      return 0;
  }
}

void TNumEdit::SetText(const QString& text) {
  setText(text);
  Normalize();
}

// Examples with separator ',' and two decimals: "12,5" becomes "12,50", ",7" becomes "0,70", and
// "3,14159" is cut, not rounded, to "3,14". With no decimals, "3,9" becomes "3". In hexadecimal
// with four digits, "ff" becomes "00FF". Integer text is only upper-cased, or set to "0" when
// empty.
void TNumEdit::Normalize() {
  QString value = text().toUpper();
  if (value.isEmpty())
    value = QStringLiteral("0");
  if (numStyle_ == TNumStyle::nsHex) {
    value = value.rightJustified(digits_, QLatin1Char('0'));
  } else if (numStyle_ != TNumStyle::nsInteger) {
    const int decimals = DecimalsInUse();
    qsizetype separator = value.indexOf(Separator());
    if (decimals == 0) {
      if (separator >= 0)
        value.truncate(separator);
    } else {
      if (separator < 0) {
        separator = value.size();
        value.append(Separator());
      }
      const QString fraction =
          value.mid(separator + 1).leftJustified(decimals, QLatin1Char('0'), true);
      value = value.left(separator + 1) + fraction;
      if (value.startsWith(Separator()))
        value.prepend(QLatin1Char('0'));
    }
  }
  // setText moves the cursor to the end and clears the undo history, so it is skipped when nothing
  // changed.
  if (value != text())
    setText(value);
}

// Keys with modifiers beyond Shift are not treated as typing and reach QLineEdit, so shortcuts
// keep working.
void TNumEdit::keyPressEvent(QKeyEvent* event) {
  if (RemoveSeparatorAndFraction(event->key()))
    return;
  const QString typed = event->text();
  if (typed.size() == 1 && typed[0].isPrint() && event->modifiers() <= Qt::ShiftModifier) {
    if (AcceptTyped(typed[0]))
      insert(typed.toUpper());
    // A rejected printable character is swallowed rather than passed on to QLineEdit.
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TNumEdit::focusOutEvent(QFocusEvent* event) {
  Normalize();
  QLineEdit::focusOutEvent(event);
}

// In hexadecimal, a digit is accepted while the text is shorter than Digits or when it replaces a
// selection. A minus is accepted only at position 0 of a text without one, or over a selection
// that starts at 0.
bool TNumEdit::AcceptTyped(QChar typed) {
  if (numStyle_ == TNumStyle::nsHex)
    return IsHexDigit(typed) && (hasSelectedText() || text().size() < digits_);
  if (typed.isDigit())
    return AcceptDigit();
  if (typed == QLatin1Char('-'))
    return hasSelectedText() ? selectionStart() == 0
                             : cursorPosition() == 0 && !text().startsWith(QLatin1Char('-'));
  if (typed == Separator())
    return AcceptSeparator();
  return false;
}

// A digit that replaces a selection is always accepted. No digit goes in front of a minus sign.
// After the separator, a digit is accepted while the fraction is shorter than the decimals in use.
// Before it, the sign is not counted: with Digits 3, "-12" has 2 digits, so a third is accepted.
bool TNumEdit::AcceptDigit() {
  if (hasSelectedText())
    return true;
  const QString value = text();
  const int cursor = cursorPosition();
  if (cursor == 0 && value.startsWith(QLatin1Char('-')))
    return false;
  const qsizetype separator = value.indexOf(Separator());
  if (separator >= 0 && cursor > separator)
    return value.size() - separator - 1 < DecimalsInUse();
  const qsizetype integerEnd = separator >= 0 ? separator : value.size();
  const qsizetype sign = value.startsWith(QLatin1Char('-')) ? 1 : 0;
  return integerEnd - sign < digits_;
}

// A second separator is not typed: the caret moves behind the one there is.
bool TNumEdit::AcceptSeparator() {
  // Styles without decimals never take a separator. When there is none yet, or the selection
  // covers the existing one, the typed separator is inserted.
  if (DecimalsInUse() == 0)
    return false;
  const qsizetype separator = text().indexOf(Separator());
  if (separator < 0 || (hasSelectedText() && selectedText().contains(Separator())))
    return true;
  setCursorPosition(static_cast<int>(separator + 1));
  return false;
}

// Only with no selection: Backspace just after the separator, or Delete just before it, cuts the
// text at the separator. For example, "12,50" with the caret at 3 becomes "12" on Backspace.
bool TNumEdit::RemoveSeparatorAndFraction(int key) {
  if (hasSelectedText() || (key != Qt::Key_Backspace && key != Qt::Key_Delete))
    return false;
  const qsizetype separator = text().indexOf(Separator());
  const int cursor = cursorPosition();
  if (separator < 0 || (key == Qt::Key_Backspace && cursor != separator + 1) ||
      (key == Qt::Key_Delete && cursor != separator))
    return false;
  setText(text().left(separator));
  return true;
}

double TNumEdit::ParseDecimalText() const {
  const auto value = ParseDecimal(FromQ(text()), formats_.DecimalSeparator);
  if (!value)
    NotANumber(text());
  return *value;
}

// Empty text reads as 0 in every style. Decimal text is rounded with std::nearbyint under the
// current rounding mode, so "2,5" gives 2.
std::int64_t TNumEdit::AsInteger() const {
  if (text().isEmpty())
    return 0;
  if (numStyle_ == TNumStyle::nsHex) {
    bool ok = false;
    const std::int64_t value = text().toLongLong(&ok, 16);
    if (!ok)
      NotANumber(text());
    return value;
  }
  if (!text().contains(Separator())) {
    bool ok = false;
    const std::int64_t value = text().toLongLong(&ok, 10);
    if (!ok)
      NotANumber(text());
    return value;
  }
  return static_cast<std::int64_t>(std::nearbyint(ParseDecimalText()));
}

// Empty text reads as 0.0 instead of raising.
double TNumEdit::AsFloat() const {
  return text().isEmpty() ? 0.0 : ParseDecimalText();
}

Money TNumEdit::AsCurrency() const {
  return Money::FromDouble(AsFloat());
}

void TNumEdit::SetAsInteger(std::int64_t value) {
  SetText(numStyle_ == TNumStyle::nsHex ? QString::number(value, 16) : QString::number(value));
}

// QString::number always writes '.', which is replaced by the format's separator. decimals_ is
// used here even in currency style, and SetText then normalises the result.
void TNumEdit::SetAsFloat(double value) {
  QString fixed = QString::number(value, 'f', decimals_);
  fixed.replace(QLatin1Char('.'), Separator());
  SetText(fixed);
}

// The shortest form: no trailing zeros of the fraction, no separator for a whole amount.
void TNumEdit::SetAsCurrency(Money value) {
  // Trailing zeros go first, then a bare trailing point: "12.50" becomes "12.5", and "7.00"
  // becomes "7.", then "7".
  QString exact = QString::fromStdString(value.ToText());
  while (exact.endsWith(QLatin1Char('0')))
    exact.chop(1);
  if (exact.endsWith(QLatin1Char('.')))
    exact.chop(1);
  exact.replace(QLatin1Char('.'), Separator());
  SetText(exact);
}

}  // namespace rxf::ui
