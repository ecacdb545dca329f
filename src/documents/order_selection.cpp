/*
 * Keeps a selection's items, each naming an order file and a position number, and reads those
 * files whenever an item is refreshed, listed or resolved. AddOrder loads one order and adds or
 * refreshes one item per position. Update and GetOrderListText walk the items through one
 * TWorkOrder, which rereads a file only when the next item names another one. GetItemPosition
 * reads its own copy of an order, so that it can hand it out. BuildMatList passes the included
 * items to PlanOrderRuns and ForEachRunLines, then merges each found item's lines into the list
 * with that item's Number.
 */
#include "documents/order_selection.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "documents/moment.h"
#include "documents/order_runs.h"
#include "foundation/cp1251.h"
#include "foundation/disk_path.h"
#include "foundation/paths.h"
#include "foundation/ui_services.h"

namespace rxf {

namespace fs = std::filesystem;

namespace {

// Where a stored order file is on this disk.
fs::path OrderFilePath(const std::string& ordersDir, std::string_view orderFile) {
  return ExpandStoredPath(DiskPath(ordersDir), orderFile);
}

// One order read from the items' files in turn: a file is read again only when its expanded name
// differs from the last one read, so the items of one file next to each other read it once.
class TWorkOrder {
 public:
  explicit TWorkOrder(const std::string& ordersDir) : ordersDir_(ordersDir) {}

  // Whether Read would read the file anew.
  bool ReadsAnew(std::string_view orderFile) const {
    // The stored text is compared first, so an item naming the same text as the last one costs no
    // expansion. Two different stored texts that expand to the same name still count as one file.
    return !loaded_ || (orderFile != stored_ && ExpandPath(ordersDir_, orderFile) != name_);
  }
  // The order of the file, or null when it did not load whole (its load has said why). A missing
  // file raises Error.
  const TrxfOrder* Read(std::string_view orderFile, UiServices& ui) {
    if (ReadsAnew(orderFile)) {
      stored_ = orderFile;
      name_ = ExpandPath(ordersDir_, orderFile);
      loaded_ = true;
      // The flag is cleared before the load. If LoadFromFile raises Error, the file is still
      // marked loaded but not whole, so a later Read of the same file gives null without trying
      // again.
      whole_ = false;
      whole_ = ReadWhole(order_.LoadFromFile(OrderFilePath(ordersDir_, orderFile), ui));
    }
    return whole_ ? &order_ : nullptr;
  }

 private:
  // This is a reference to the caller's string, so a TWorkOrder must not outlive it. Here it is
  // always the selection's ordersDir_, used within one call.
  const std::string& ordersDir_;
  TrxfOrder order_;
  std::string stored_;  // the last file as an item stores it
  std::string name_;    // and expanded
  bool loaded_ = false;
  bool whole_ = false;
};

// Copies only the display values: OrderFile and Included are left to the caller. GetSize gives
// whole numbers, which are stored as float.
void FillFromPosition(TrxfOrderSelectionItem& item, const TrxfOrder& order,
                      const TrxfConstruction& position) {
  std::int32_t width = 0;
  std::int32_t height = 0;
  position.GetSize(width, height);
  item.OrderNo = order.OrderNo;
  item.PosNo = position.PosNo;
  item.Width = static_cast<float>(width);
  item.Height = static_cast<float>(height);
  item.Count = position.Number;
  item.ProductName = position.PosName;
}

}  // namespace

// TimeStamp2 is set from TimeStamp1, so it relies on TimeStamp1 being declared first. A new
// selection therefore carries the same moment in both.
TrxfOrderSelection::TrxfOrderSelection(std::string ordersDir)
    : TimeStamp1(CurrentMoment()),
      TimeStamp2(TimeStamp1),
      RegDate(Today()),
      ordersDir_(std::move(ordersDir)) {}

void TrxfOrderSelection::Delete(std::size_t index) {
  if (index >= items_.size())
    throw std::out_of_range("TrxfOrderSelection::Delete");
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
}

void TrxfOrderSelection::Move(std::size_t from, std::size_t to) {
  if (from >= items_.size() || to >= items_.size())
    throw std::out_of_range("TrxfOrderSelection::Move");
  // Example: with items A B C D, Move(0, 2) first gives B C D, then inserts at 2 to give B C A D.
  // A to of Count()-1 therefore puts the item last.
  auto item = std::move(items_[from]);
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(from));
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(to), std::move(item));
}

int TrxfOrderSelection::IndexOf(std::string_view orderNo, std::string_view posNo) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (AnsiSameText(items_[i]->OrderNo, orderNo) && AnsiSameText(items_[i]->PosNo, posNo))
      return static_cast<int>(i);
  return -1;
}

int TrxfOrderSelection::GetIncludedCount() const {
  return static_cast<int>(
      std::count_if(items_.begin(), items_.end(), [](const auto& item) { return item->Included; }));
}

bool TrxfOrderSelection::AddOrder(const fs::path& fileName, UiServices& ui) {
  TrxfOrder order;
  if (!ReadWhole(order.LoadFromFile(fileName, ui)))
    return false;
  // The name is made absolute and normalised first, so the same file reached by different relative
  // paths is stored in one form, and later adds find its items.
  const std::string orderFile =
      MakeRelativePath(ordersDir_, PathText(fs::absolute(fileName).lexically_normal()));
  for (std::size_t i = 0; i < order.Count(); ++i) {
    const TrxfConstruction& position = order.GetPosition(i);
    // Adding an order again refreshes its items instead of duplicating them. Their Included
    // survives because FillFromPosition does not touch it, while new items start included. Two
    // positions whose numbers differ only in letter case share one item.
    const int index = IndexOf(order.OrderNo, position.PosNo);
    if (index < 0)
      items_.push_back(std::make_unique<TrxfOrderSelectionItem>(this));
    // When index is negative, the item is the one just pushed.
    TrxfOrderSelectionItem& item = index < 0 ? *items_.back() : *items_[index];
    FillFromPosition(item, order, position);
    item.OrderFile = orderFile;
  }
  return true;
}

void TrxfOrderSelection::Update(bool copyIncluded, UiServices& ui) {
  const BusyCursorScope busy(ui);
  TWorkOrder work(ordersDir_);
  for (const auto& item : items_) {
    const TrxfOrder* order = work.Read(item->OrderFile, ui);
    // An order that did not load whole gives no position, so its items are skipped unchanged.
    const TrxfConstruction* position = order ? order->FindPosition(item->PosNo) : nullptr;
    if (!position)
      continue;
    if (copyIncluded)
      item->Included = position->Included;
    FillFromPosition(*item, *order, *position);
  }
}

std::string TrxfOrderSelection::GetOrderListText(UiServices& ui) const {
  TWorkOrder work(ordersDir_);
  std::string text;
  for (const auto& item : items_) {
    // Only an item that starts a new file adds a number. Example: items from files f1, f1, f2, f1
    // holding orders 15, 15, 16, 15 give "15,16,15".
    if (!work.ReadsAnew(item->OrderFile))
      continue;
    const TrxfOrder* order = work.Read(item->OrderFile, ui);
    if (!text.empty())
      text += ',';
    // An order that did not load whole has no number to give: the item's copy stands in.
    text += order ? order->OrderNo : item->OrderNo;
  }
  return text;
}

std::optional<TItemPosition> TrxfOrderSelection::GetItemPosition(const TrxfOrderSelectionItem& item,
                                                                 UiServices& ui) const {
  // The order lives on the heap and travels with the result, so the returned Position pointer
  // stays valid as long as the TItemPosition does.
  const fs::path path = OrderFilePath(ordersDir_, item.OrderFile);
  std::error_code error;
  // The error_code form turns a missing or unreachable file into false instead of an exception.
  // Here a missing file gives nullopt, where Update raises Error.
  if (!fs::is_regular_file(path, error))
    return std::nullopt;
  auto order = std::make_unique<TrxfOrder>();
  if (!ReadWhole(order->LoadFromFile(path, ui)))
    return std::nullopt;
  TrxfConstruction* position = order->FindPosition(item.PosNo);
  if (!position)
    return std::nullopt;
  return TItemPosition{std::move(order), position};
}

template <typename Less>
void TrxfOrderSelection::SortItems(Less less) {
  // The items compare by pointee. The stable sort keeps equal items in their current relative
  // order.
  std::stable_sort(items_.begin(), items_.end(),
                   [&](const auto& a, const auto& b) { return less(*a, *b); });
}

void TrxfOrderSelection::SortByOrder() {
  SortItems([](const TrxfOrderSelectionItem& a, const TrxfOrderSelectionItem& b) {
    // Strings compare byte by byte, so order "10" sorts before "9".
    return std::tie(a.OrderNo, a.PosNo) < std::tie(b.OrderNo, b.PosNo);
  });
}

void TrxfOrderSelection::SortByPos() {
  SortItems([](const TrxfOrderSelectionItem& a, const TrxfOrderSelectionItem& b) {
    return std::tie(a.PosNo, a.OrderNo) < std::tie(b.PosNo, b.OrderNo);
  });
}

void TrxfOrderSelection::SortByName() {
  SortItems([](const TrxfOrderSelectionItem& a, const TrxfOrderSelectionItem& b) {
    return std::tie(a.ProductName, a.OrderNo, a.PosNo) <
           std::tie(b.ProductName, b.OrderNo, b.PosNo);
  });
}

void TrxfOrderSelection::SortByFile() {
  SortItems([](const TrxfOrderSelectionItem& a, const TrxfOrderSelectionItem& b) {
    return std::tie(a.OrderFile, a.OrderNo, a.PosNo) < std::tie(b.OrderFile, b.OrderNo, b.PosNo);
  });
}

void TrxfOrderSelection::BuildMatList(TMatList& list, const TDM& dm, UiServices& ui,
                                      int jobs) const {
  const BusyCursorScope busy(ui);
  // Included items are gathered in item order, and the runs are planned from that order. The
  // pointers stay valid because items_ is not changed during this const call.
  std::vector<const TrxfOrderSelectionItem*> included;
  for (const auto& item : items_)
    if (item->Included)
      included.push_back(item.get());
  TMatListMerger merger(list);
  ForEachRunLines(ordersDir_, PlanOrderRuns(ordersDir_, included), jobs, ui,
                  [&](const TOrderRun&, const TRunLines& items) {
                    for (const TItemLines& item : items) {
                      // Items whose order did not load whole, or whose position is gone, come back
                      // not found and add nothing.
                      if (!item.Found)
                        continue;
                      for (const TrxfMatListItem& line : item.Flugel1)
                        merger.MergeLine(line, item.Number);
                      for (const TrxfMatListItem& line : item.Flugel2)
                        merger.MergeLine(line, item.Number);
                    }
                  });
  // Sorting and repricing come after all runs are merged, so each line is priced once, in its
  // final place.
  SortMatListByID(list);
  RepriceMatList(list, dm, TActiveCurrency{Currency, &Currencies});
}

}  // namespace rxf
