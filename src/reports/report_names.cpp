/*
 * Answers names and function calls for report expressions. A name goes first to the events, which
 * get it as written, then to engine values taken from the layout's state in upper case. The state
 * is held by reference, so PAGE, LINE, totals and tables follow the layout as it moves. Functions
 * go to the events, then to IIF, then to the base resolver. Evaluate and Perform treat an
 * expression that is a bare identifier specially.
 */
#include "reports/report_names.h"

#include <ctime>

#include "foundation/cp1251.h"
#include "foundation/datetime.h"
#include "foundation/format.h"

namespace rxf {

namespace {

std::string NowText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Zero-padded hours and minutes: 9:05 gives "09:05".
  return Format("%.2d:%.2d", local.tm_hour, local.tm_min);
}

// As conditions count: a number other than 0, a text that is not empty.
bool IsTrue(const ExprValue& value) {
  if (const auto* number = std::get_if<double>(&value))
    return *number != 0;
  if (const auto* text = std::get_if<std::string>(&value))
    return !text->empty();
  // Any other kind of value counts as false.
  return false;
}

TReportValue Typed(const ExprValue& value) {
  if (std::holds_alternative<std::string>(value))
    return {TValueKind::Text, value};
  if (std::holds_alternative<double>(value))
    return {TValueKind::Real, value};
  // Any other kind gives an empty value.
  return {};
}

}  // namespace

TReportResolver::TReportResolver(TReportEvents* events, const TLayoutState& state)
    : events_(events), state_(state) {
  TakeLazyCalls();
}

ExprValue TReportResolver::Identifier(std::string_view name, int) const {
  return Value(name).Value;
}

TReportValue TReportResolver::Value(std::string_view name) const {
  if (events_)
    if (auto value = events_->GetValue(name))
      return *value;
  // Upper-cased, so the engine's names match in any letter case.
  if (auto value = EngineValue(AnsiUpperCase(name)))
    return *value;
  return {};
}

std::optional<TReportValue> TReportResolver::EngineValue(const std::string& name) const {
  if (name == "PAGE")
    return TReportValue::Integer(state_.Page);
  if (name == "TOTALPAGES")
    return TReportValue::Integer(state_.TotalPages);
  if (name == "LINE")
    return TReportValue::Integer(state_.Line);
  if (name == "DATE")
    return TReportValue::Date(Today());
  if (name == "TIME")
    return TReportValue::Text(NowText());
  // Totals are looked up before table cells, so a total wins over a column of the same name.
  if (const auto total = state_.Totals.find(name); total != state_.Totals.end())
    return TReportValue::Real(total->second);
  // Innermost table first, so a nested band's cell hides an outer one of the same name.
  for (auto table = state_.Tables.rbegin(); table != state_.Tables.rend(); ++table)
    if (auto value = (*table)->Field(name))
      return value;
  return std::nullopt;
}

ExprValue TReportResolver::CallLazily(std::string_view name,
                                      std::span<const ExprArgument> args) const {
  if (events_)
    if (auto value = events_->UserFunction(name, args))
      return value->Value;
  if (AnsiSameText(name, "IIF") && args.size() == 3) {
    return IsTrue(args[0]()) ? args[1]() : args[2]();
  }
  return ExprResolver::CallLazily(name, args);
}

TReportValue TReportResolver::Evaluate(const Expression& expression) const {
  if (expression.Root().kind == ExprNode::Kind::Identifier)
    return Value(expression.Root().text);
  return Typed(expression.Evaluate(*this));
}

void TReportResolver::Perform(const Expression& expression) const {
  if (expression.Root().kind == ExprNode::Kind::Identifier)
    CallLazily(expression.Root().text, {});
  else
    expression.Evaluate(*this);
}

}  // namespace rxf
