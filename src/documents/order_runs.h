// Reading the order files of a selection's items for their material lines: consecutive items of one
// file make a run that reads the file once, as a walk that reads a file again only when an item
// names another one. The runs' files are read and their items' lines taken out on worker threads,
// ahead of the walk, which gets them in run order; what reading them showed the user is shown
// when the walk reaches the run.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "documents/mat_list.h"
#include "documents/order.h"
#include "foundation/ui_services.h"

namespace rxf {

class TrxfOrderSelectionItem;

struct TOrderRun {
  std::string OrderFile;  // stored form, as the first item of the run names it
  std::vector<const TrxfOrderSelectionItem*> Items;
};

// What a run brings to a material list: for each of its items the material lines of both sashes
// of its position and the position's Number; Found false for an item whose position is gone or
// whose order did not load whole. An item's lines are shared with the run's other items of the
// same position.
struct TItemLines {
  bool Found = false;
  std::span<const TrxfMatListItem> Flugel1;
  std::span<const TrxfMatListItem> Flugel2;
  std::int32_t Number = 0;
};
using TRunLines = std::vector<TItemLines>;

// The runs of the items, in order. ordersDir: the folder stored names are relative to.
std::vector<TOrderRun> PlanOrderRuns(const std::string& ordersDir,
                                     std::span<const TrxfOrderSelectionItem* const> items);

// Reads the order of each run and calls use with the lines of its items, run after run on the
// calling thread; the lines live until use returns, the rest of an order is freed when read. With
// jobs above 1 the files are read on that many worker threads a few runs ahead; a file whose
// reading asks the user a question is read again in its turn on the calling thread, so that the
// user answers in the order of the walk. A missing file raises Error in its turn, after the runs
// before it were used.
void ForEachRunLines(const std::string& ordersDir, std::span<const TOrderRun> runs, int jobs,
                     UiServices& ui,
                     const std::function<void(const TOrderRun&, const TRunLines&)>& use);

}  // namespace rxf
