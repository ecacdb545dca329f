// What a report asks of the program while it is prepared: the rows of its data sets, the values of
// names, user functions and the binding of views before they are printed. The report data module
// answers; the engine resolves what it leaves unanswered by its own means.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "foundation/expression.h"
#include "reports/report_template.h"
#include "reports/report_value.h"

namespace rxf {

// A data set that data bands walk: First, then Next until Eof.
class TReportDataset {
 public:
  virtual ~TReportDataset() = default;
  virtual void First() = 0;
  virtual void Next() = 0;
  virtual void Prior() = 0;
  virtual bool Eof() const = 0;
};

class TReportEvents {
 public:
  virtual ~TReportEvents() = default;
  // The data set of that name (exactly as written); null leaves it to the engine.
  virtual TReportDataset* FindDataset(std::string_view name) = 0;
  // The value of a name; nullopt leaves the name to the engine.
  virtual std::optional<TReportValue> GetValue(std::string_view name) = 0;
  // The value of a function call; each argument is evaluated when the function asks for it and
  // raises Error when it fails. nullopt leaves the call to the engine.
  virtual std::optional<TReportValue> UserFunction(std::string_view name,
                                                   std::span<const ExprArgument> args) = 0;
  // Called for every object before it is printed.
  virtual void BeforePrint(TReportObject& view) = 0;
};

}  // namespace rxf
