/*
 * Walks the order's included positions in their listed order and re-prices each through
 * RecalcPosition. RecalcPosition puts a failing position back as it was before the error reaches
 * RecalcOrder. There the error becomes the result's text and the run stops.
 */
#include "ui/order_recalc.h"

#include "documents/order.h"
#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "foundation/format.h"
#include "foundation/spec_stream.h"

namespace rxf::ui {

namespace {

// Re-prices the position; restores it from its snapshot when that fails and passes the error on.
void RecalcPosition(TrxfConstruction& position, const TDM& dm, const TActiveCurrency& currency) {
  TSpecStream snapshot;
  position.Backup(snapshot);
  try {
    position.RecalcPrice(dm, currency);
  } catch (const Error&) {
    position.Restore(snapshot);
    throw;
  }
}

}  // namespace

TRecalcResult RecalcOrder(TrxfOrder& order, const TDM& dm, const TActiveCurrency& currency,
                          TRecalcProgress* progress) {
  const std::vector<TrxfConstruction*> included = order.IncludedPositions();
  if (progress)
    progress->Start(static_cast<int>(included.size()));
  TRecalcResult result;
  for (TrxfConstruction* position : included) {
    // Counted before the attempt, so with three positions and the second failing, Visited is 2.
    ++result.Visited;
    try {
      RecalcPosition(*position, dm, currency);
    } catch (const Error& e) {
      result.Failure = Format("%s\r\n[Позиция: %s]"_w, std::string(e.what()), position->PosNo);
      break;
    }
    if (progress)
      progress->Step(result.Visited);
  }
  if (progress)
    progress->Finish();
  return result;
}

}  // namespace rxf::ui
