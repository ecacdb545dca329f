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

// A run's lines, with what reading its order showed or asked. The lines are copies held by
// value: the order's own, one allocation each, are freed with it by the thread that read it.
struct TRunRead {
  std::vector<TrxfMatListItem> Lines;  // of each position the run uses: Flugel1's, Flugel2's
  TRunLines Items;
  RecordingUi Shown;
  bool Asked = false;
};

std::filesystem::path OrderFilePath(const std::string& ordersDir, std::string_view orderFile) {
  return ExpandStoredPath(DiskPath(ordersDir), orderFile);
}

// The position of each item as FindPosition finds it (the first of its number, letter case
// ignored), found in one pass over the order; its index, or -1.
std::vector<int> PositionIndexes(const TOrderRun& run, const TrxfOrder& order) {
  std::unordered_map<std::string, int> byNumber;
  for (std::size_t i = 0; i < order.Count(); ++i)
    byNumber.emplace(AnsiUpperCase(order.GetPosition(i).PosNo), static_cast<int>(i));
  std::vector<int> indexes;
  indexes.reserve(run.Items.size());
  for (const TrxfOrderSelectionItem* item : run.Items) {
    const auto found = byNumber.find(AnsiUpperCase(item->PosNo));
    indexes.push_back(found == byNumber.end() ? -1 : found->second);
  }
  return indexes;
}

// Copies the lines of the positions the items use out of the order, which is freed here: on the
// thread that read it, and before the walk needs memory for the next one.
void TakeLines(const TOrderRun& run, std::unique_ptr<TrxfOrder> order, TRunRead& read) {
  read.Lines.clear();
  read.Items.assign(run.Items.size(), TItemLines{});
  if (!order)
    return;
  struct Taken {
    std::size_t begin, middle, end;  // Flugel1's lines from begin, Flugel2's from middle
    std::int32_t number;
  };
  std::unordered_map<int, Taken> taken;  // by position index
  const std::vector<int> indexes = PositionIndexes(run, *order);
  const auto copyLines = [&read](const TMatList& lines) {
    for (const auto& line : lines)
      read.Lines.push_back(*line);
  };
  for (const int index : indexes) {
    if (index < 0 || taken.contains(index))
      continue;
    const TrxfConstruction& position = order->GetPosition(static_cast<std::size_t>(index));
    Taken lines{read.Lines.size(), 0, 0, position.Number};
    copyLines(position.Flugel1->MatList);
    lines.middle = read.Lines.size();
    copyLines(position.Flugel2->MatList);
    lines.end = read.Lines.size();
    taken.emplace(index, lines);
  }
  const std::span<const TrxfMatListItem> all(read.Lines);
  for (std::size_t item = 0; item < indexes.size(); ++item) {
    if (indexes[item] < 0)
      continue;
    const Taken& lines = taken.at(indexes[item]);
    read.Items[item] = {true, all.subspan(lines.begin, lines.middle - lines.begin),
                        all.subspan(lines.middle, lines.end - lines.middle), lines.number};
  }
}

void Read(const std::string& ordersDir, const TOrderRun& run, TRunRead& read, UiServices& ui) {
  auto order = std::make_unique<TrxfOrder>();
  const bool whole =
      ReadWhole(order->LoadMaterialsFromFile(OrderFilePath(ordersDir, run.OrderFile), ui));
  TakeLines(run, whole ? std::move(order) : nullptr, read);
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

void ForEachRunLines(const std::string& ordersDir, std::span<const TOrderRun> runs, int jobs,
                     UiServices& ui,
                     const std::function<void(const TOrderRun&, const TRunLines&)>& use) {
  if (jobs <= 1) {
    for (const TOrderRun& run : runs) {
      TRunRead read;
      Read(ordersDir, run, read, ui);
      use(run, read.Items);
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
        use(runs[i], read.Items);
      });
}

}  // namespace rxf
