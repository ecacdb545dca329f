#include "documents/order_runs.h"

#include <memory>
#include <unordered_map>

#include "documents/order_selection.h"
#include "foundation/cp1251.h"
#include "foundation/disk_path.h"
#include "foundation/parallel.h"
#include "foundation/paths.h"
#include "foundation/recording_ui.h"

namespace rxf {

namespace {

// Orders read ahead per worker: enough to keep the workers busy while the walk uses one.
constexpr std::size_t kRunsAheadPerJob = 2;

// A run's order read, with what its reading showed or asked and the positions of its items.
struct TRunRead {
  std::unique_ptr<TrxfOrder> Order = std::make_unique<TrxfOrder>();
  RecordingUi Shown;
  bool Asked = false;
  TRunPositions Positions;
};

std::filesystem::path OrderFilePath(const std::string& ordersDir, std::string_view orderFile) {
  return ExpandStoredPath(DiskPath(ordersDir), orderFile);
}

// The positions of the run's items as FindPosition finds them (the first of a number, letter case
// ignored), looked up in one pass over the order.
TRunPositions PositionsOf(const TOrderRun& run, const TrxfOrder* order) {
  if (!order)
    return TRunPositions(run.Items.size(), nullptr);
  std::unordered_map<std::string, const TrxfConstruction*> byNumber;
  for (std::size_t i = 0; i < order->Count(); ++i)
    byNumber.emplace(AnsiUpperCase(order->GetPosition(i).PosNo), &order->GetPosition(i));
  TRunPositions positions;
  positions.reserve(run.Items.size());
  for (const TrxfOrderSelectionItem* item : run.Items) {
    const auto found = byNumber.find(AnsiUpperCase(item->PosNo));
    positions.push_back(found == byNumber.end() ? nullptr : found->second);
  }
  return positions;
}

void Read(const std::string& ordersDir, const TOrderRun& run, TRunRead& read, UiServices& ui) {
  const bool whole =
      ReadWhole(read.Order->LoadFromFile(OrderFilePath(ordersDir, run.OrderFile), ui));
  read.Positions = PositionsOf(run, whole ? read.Order.get() : nullptr);
}

TRunRead ReadAhead(const std::string& ordersDir, const TOrderRun& run) {
  TRunRead read;
  Read(ordersDir, run, read, read.Shown);
  for (const RecordingUi::Entry& entry : read.Shown.Entries())
    read.Asked = read.Asked || entry.kind == RecordingUi::Kind::Question;
  return read;
}

void ShowAgain(const RecordingUi& shown, UiServices& ui) {
  for (const RecordingUi::Entry& entry : shown.Entries()) {
    switch (entry.kind) {
      case RecordingUi::Kind::Warning:
        ui.ShowWarning(entry.text);
        break;
      case RecordingUi::Kind::Error:
        ui.ShowError(entry.text);
        break;
      case RecordingUi::Kind::Info:
        ui.ShowInfo(entry.text);
        break;
      case RecordingUi::Kind::Question:
        break;
    }
  }
}

}  // namespace

std::vector<TOrderRun> PlanOrderRuns(const std::string& ordersDir,
                                     std::span<const TrxfOrderSelectionItem* const> items) {
  std::vector<TOrderRun> runs;
  std::string expanded;  // the last run's file, expanded
  for (const TrxfOrderSelectionItem* item : items) {
    const bool anew = runs.empty() || (item->OrderFile != runs.back().OrderFile &&
                                       ExpandPath(ordersDir, item->OrderFile) != expanded);
    if (anew) {
      runs.push_back({item->OrderFile, {}});
      expanded = ExpandPath(ordersDir, item->OrderFile);
    }
    runs.back().Items.push_back(item);
  }
  return runs;
}

void ForEachRunPositions(const std::string& ordersDir, std::span<const TOrderRun> runs, int jobs,
                         UiServices& ui,
                         const std::function<void(const TOrderRun&, const TRunPositions&)>& use) {
  if (jobs <= 1) {
    TRunRead read;  // one order, read again for every run
    for (const TOrderRun& run : runs) {
      Read(ordersDir, run, read, ui);
      use(run, read.Positions);
    }
    return;
  }
  ParallelInOrder<TRunRead>(
      runs.size(), jobs, kRunsAheadPerJob * static_cast<std::size_t>(jobs),
      [&](std::size_t i) { return ReadAhead(ordersDir, runs[i]); },
      [&](std::size_t i, TRunRead& read) {
        if (read.Asked)
          Read(ordersDir, runs[i], read, ui);
        else
          ShowAgain(read.Shown, ui);
        use(runs[i], read.Positions);
      });
}

}  // namespace rxf
