// A value a report prints: the expression language's value with the kind the report data gave it,
// so that a date prints as a date and money with two decimals and grouped thousands.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/datetime.h"
#include "foundation/expression.h"
#include "foundation/format.h"
#include "foundation/money.h"

namespace rxf {

enum class TValueKind { Null, Text, Integer, Real, Money, Date, Boolean };

struct TReportValue {
  TValueKind Kind = TValueKind::Null;
  ExprValue Value;  // numbers, money and dates as double, booleans as 1 or 0, texts Windows-1251

  static TReportValue Null() { return {}; }
  static TReportValue Text(std::string text) { return {TValueKind::Text, std::move(text)}; }
  static TReportValue Integer(std::int64_t value) {
    return {TValueKind::Integer, static_cast<double>(value)};
  }
  static TReportValue Real(double value) { return {TValueKind::Real, value}; }
  static TReportValue Amount(Money value) { return {TValueKind::Money, value.ToDouble()}; }
  static TReportValue Date(TDateTime value) { return {TValueKind::Date, value}; }
  static TReportValue Boolean(bool value) { return {TValueKind::Boolean, value ? 1.0 : 0.0}; }
  // A catalogue cell as stored: text stays text, a number a real, no value Null.
  static TReportValue Stored(const ExprValue& value);
};

// How a text object shows the numbers of its expressions; Auto follows each value's kind.
enum class TDisplayFormat { Auto, Money, Integer, Number, Date };

// "money", "integer", "number", "date" or "" (Auto); nullopt for any other text.
std::optional<TDisplayFormat> ParseDisplayFormat(std::string_view text);

// The text of a value (Windows-1251): money and numbers with the decimal separator and grouping of
// formats, dates in its short date format, booleans "Да" and "Нет", Null empty. Number shows up to
// three decimals without trailing zeros.
std::string DisplayText(const TReportValue& value, TDisplayFormat format,
                        const FormatSettings& formats);

}  // namespace rxf
