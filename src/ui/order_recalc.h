// Re-pricing an order's included positions at the current catalogue prices, in the currency and
// at the rates given (the order's own while its window is active). The kits are not calculated
// again. Each position is snapshot first; the first position that fails is restored from its
// snapshot and ends the run, and the positions re-priced before it keep their new prices.
#pragma once

#include <optional>
#include <string>

#include "catalogue/currency_list.h"
#include "ui/recalc_progress.h"

namespace rxf {
class TDM;
class TrxfOrder;
}  // namespace rxf

namespace rxf::ui {

struct TRecalcResult {
  int Visited = 0;  // positions taken up, the failing one included
  // "%s\r\n[Позиция: %s]": the error's text and the failing position's number; empty when every
  // position was re-priced.
  std::optional<std::string> Failure;
};

// progress is told of every position; it is finished before the result is returned.
TRecalcResult RecalcOrder(TrxfOrder& order, const TDM& dm, const TActiveCurrency& currency,
                          TRecalcProgress* progress);

}  // namespace rxf::ui
