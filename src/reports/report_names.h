// How report expressions find their names: first the report data (the events), then the engine's
// own: PAGE, TOTALPAGES, LINE (the row of the innermost data band, from 1), DATE, TIME, the totals
// of data bands and the cells of the catalogue rows being printed. A name nobody knows is Null.
// Functions go first to the report data, then to the engine's IIF(condition, then, else).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/expression.h"
#include "reports/report_events.h"
#include "reports/table_dataset.h"

namespace rxf {

// What the layout knows at the moment an expression is evaluated.
struct TLayoutState {
  int Page = 0;
  int TotalPages = 0;
  int Line = 0;
  std::map<std::string, double> Totals;      // by upper-case name
  std::vector<const TTableDataset*> Tables;  // outermost first
};

class TReportResolver : public ExprResolver {
 public:
  TReportResolver(TReportEvents* events, const TLayoutState& state);

  ExprValue Identifier(std::string_view name, int slot) const override;
  ExprValue CallLazily(std::string_view name, std::span<const ExprArgument> args) const override;

  // The value of a name with its kind.
  TReportValue Value(std::string_view name) const;
  // The value of an expression; a bare name keeps the kind its owner gave it.
  TReportValue Evaluate(const Expression& expression) const;
  // Evaluates for the effect; a bare name is called as a function without arguments.
  void Perform(const Expression& expression) const;

 private:
  std::optional<TReportValue> EngineValue(const std::string& upperName) const;

  TReportEvents* events_;
  const TLayoutState& state_;
};

}  // namespace rxf
