/*
 * Turns report values into the text a text object prints. The value's kind picks the display
 * format unless the template names one, and numbers go through FormatWith and FormatShortDate with
 * the settings given.
 */
#include "reports/report_value.h"

#include <cmath>
#include <optional>

#include "foundation/cp1251.h"

namespace rxf {

namespace {

// Formats with three decimals, then strips trailing zeros and a bare separator, so 12.500 becomes
// 12.5 and 3.000 becomes 3. The loop stops at the separator, so zeros of the whole part stay:
// 1200.000 ends as 1200 with its grouping.
std::string NumberText(double value, const FormatSettings& formats) {
  std::string text = FormatWith(formats, "%.3n", {value});
  const std::size_t separator = text.find(formats.DecimalSeparator);
  if (separator == std::string::npos)
    return text;
  while (text.back() == '0')
    text.pop_back();
  if (text.size() == separator + 1)
    text.pop_back();
  return text;
}

TDisplayFormat KindFormat(TValueKind kind) {
  switch (kind) {
    case TValueKind::Money:
      return TDisplayFormat::Money;
    case TValueKind::Integer:
    case TValueKind::Boolean:
      return TDisplayFormat::Integer;
    case TValueKind::Date:
      return TDisplayFormat::Date;
    default:
      return TDisplayFormat::Number;
  }
}

}  // namespace

// Any alternative other than text or a number becomes Null.
TReportValue TReportValue::Stored(const ExprValue& value) {
  if (const auto* text = std::get_if<std::string>(&value))
    return Text(*text);
  if (const auto* number = std::get_if<double>(&value))
    return Real(*number);
  return Null();
}

std::optional<TDisplayFormat> ParseDisplayFormat(std::string_view text) {
  if (text.empty())
    return TDisplayFormat::Auto;
  if (text == "money")
    return TDisplayFormat::Money;
  if (text == "integer")
    return TDisplayFormat::Integer;
  if (text == "number")
    return TDisplayFormat::Number;
  if (text == "date")
    return TDisplayFormat::Date;
  return std::nullopt;
}

std::string DisplayText(const TReportValue& value, TDisplayFormat format,
                        const FormatSettings& formats) {
  if (const auto* text = std::get_if<std::string>(&value.Value))
    return *text;
  const auto* number = std::get_if<double>(&value.Value);
  if (!number)
    return {};
  // Only Auto shows a boolean as a word; an explicit integer format prints its 1 or 0.
  if (value.Kind == TValueKind::Boolean && format == TDisplayFormat::Auto)
    return std::string(*number != 0 ? "Да"_w : "Нет"_w);
  switch (format == TDisplayFormat::Auto ? KindFormat(value.Kind) : format) {
    case TDisplayFormat::Money:
      return FormatWith(formats, "%.2n", {*number});
    case TDisplayFormat::Integer:
      // llround rounds halves away from zero: 2.5 prints 3, -2.5 prints -3.
      return FormatWith(formats, "%d", {static_cast<std::int64_t>(std::llround(*number))});
    case TDisplayFormat::Date:
      return FormatShortDate(formats, *number);
    default:
      return NumberText(*number, formats);
  }
}

}  // namespace rxf
