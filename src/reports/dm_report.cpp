/*
 * Connects report templates to the documents by answering data-set walks, names and sketch views
 * from a set of cursors. The constructor registers five named data sets whose First, Next, Prior
 * and Eof routines move those cursors: order positions, selection rows, the kits of the current
 * position, the items of the current kit, and the material-list lines. SetReportData picks the
 * document, the engine walks the sets, and GetValue reads whatever the cursors point at, so the
 * nesting of data bands decides which values are answered. Orders read for selection rows stay in
 * heldOrders_ until ClearReportData, because the prepared pages' sketches still draw positions
 * inside them.
 */
#include "reports/dm_report.h"

#include <functional>

#include "documents/order.h"
#include "documents/order_selection.h"
#include "foundation/cp1251.h"
#include "model/construction.h"
#include "model/furn_comp.h"

namespace rxf {

// A data set whose walk is the module's: the four steps as routines.
class TDM_Report::TDataset : public TReportDataset {
 public:
  // Each routine is a closure over the module, so a data set holds no rows itself; Name is what
  // FindDataset matches.
  TDataset(std::string name, std::function<void()> first, std::function<void()> next,
           std::function<void()> prior, std::function<bool()> eof)
      : Name(std::move(name)),
        first_(std::move(first)),
        next_(std::move(next)),
        prior_(std::move(prior)),
        eof_(std::move(eof)) {}

  // Each step only forwards to its routine; what the routine changes in the module is what
  // GetValue reads next.
  void First() override { first_(); }
  void Next() override { next_(); }
  void Prior() override { prior_(); }
  bool Eof() const override { return eof_(); }

  const std::string Name;

 private:
  std::function<void()> first_, next_, prior_;
  std::function<bool()> eof_;
};

TDM_Report::TDM_Report(const TDM& dm, const TrxfSetup& setup, const TConfiguration& config,
                       UiServices& ui, const FormatSettings& formats)
    : dm_(dm), setup_(setup), config_(config), ui_(ui), formats_(formats) {
  // The first three sets cannot step back: their Prior is this empty routine.
  const auto nothing = [] {};
  // The counts are taken again at each Eof check, so a kit or list replaced between calls is seen;
  // with no kit or list the count is 0.
  const auto itemCount = [this] {
    return FCurFurnComp ? static_cast<std::int32_t>(FCurFurnComp->Items.size()) : 0;
  };
  const auto lineCount = [this] {
    return FMatList ? static_cast<std::int32_t>(FMatList->size()) : 0;
  };
  datasets_.push_back(std::make_unique<TDataset>(
      "frdOrderPosSpec", [this] { OrderPosFirst(); }, [this] { OrderPosNext(); }, nothing,
      [this] { return FCurPosition == nullptr; }));
  datasets_.push_back(std::make_unique<TDataset>(
      "frdSelPosSpec", [this] { SelPosFirst(); }, [this] { SelPosNext(); }, nothing,
      [this] { return FCurSelItem == nullptr; }));
  datasets_.push_back(std::make_unique<TDataset>(
      "frdFrameFurnCompSpec", [this] { KitFirst(); }, [this] { KitNext(); }, nothing,
      [this] { return FCurFurnComp == nullptr; }));
  // A row index before the first row ends the walk too: no row may be read there.
  datasets_.push_back(std::make_unique<TDataset>(
      "frdFurnCompItemSpec", [this] { FFurnItemIndex = 0; }, [this] { ++FFurnItemIndex; },
      [this] { --FFurnItemIndex; },
      [this, itemCount] {
        // With 3 items, indices 0 to 2 read rows; Next from 2 gives 3, which is above 3 - 1, so
        // Eof is true.
        return !FCurFurnComp || FFurnItemIndex < 0 || FFurnItemIndex > itemCount() - 1;
      }));
  datasets_.push_back(std::make_unique<TDataset>(
      "frdOrderMatList", [this] { FMatListIndex = 0; }, [this] { ++FMatListIndex; },
      [this] { --FMatListIndex; },
      [this, lineCount] {
        // The same rule holds for the material list, and with no list built by an _INIT_ function
        // the set is at its end at once.
        return !FMatList || FMatListIndex < 0 || FMatListIndex > lineCount() - 1;
      }));
}

TDM_Report::~TDM_Report() = default;

void TDM_Report::SetReportData(const TReportDocument& document) {
  FOrder = nullptr;
  FSelection = nullptr;
  FCurPosition = nullptr;
  FCurSelItem = nullptr;
  // When the document holds both, the order wins; the kit cursor, the material list and the held
  // orders are left as they are.
  if (document.Order)
    FOrder = document.Order;
  else if (document.Selection)
    FSelection = document.Selection;
}

void TDM_Report::AssignReport(TReport& report) {
  report.SetEvents(this);
  FReport = &report;
}

void TDM_Report::ClearReportData() {
  FOrder = nullptr;
  // Freeing the list stops GetValue from consulting material lines until an _INIT_ function builds
  // one again; the selection binding is left as is.
  FMatList.reset();
  // The cursors may point into the orders freed here; nothing may reach them afterwards.
  if (!heldOrders_.empty()) {
    FCurPosition = nullptr;
    FCurFurnComp = nullptr;
    kits_.clear();
    heldOrders_.clear();
  }
}

// Letter case is ignored, and the first registered set with a matching name is returned; null
// leaves the name to the engine.
TReportDataset* TDM_Report::FindDataset(std::string_view name) {
  for (const auto& dataset : datasets_)
    if (AnsiSameText(dataset->Name, name))
      return dataset.get();
  return nullptr;
}

void TDM_Report::OrderPosFirst() {
  // Index -1 lets OrderPosNext start its search at position 0.
  FOrderPosIndex = -1;
  FCurPosition = nullptr;
  if (FOrder)
    OrderPosNext();
}

// Skips positions whose Included is false: if position 0 is excluded and 1 included, the walk
// starts at index 1. Running off the end resets both cursor and index, so Eof holds and a later
// Next searches from 0 again.
void TDM_Report::OrderPosNext() {
  const auto count = FOrder ? static_cast<std::int32_t>(FOrder->Count()) : 0;
  for (std::int32_t index = FOrderPosIndex + 1; index < count; ++index) {
    if (FOrder->GetPosition(index).Included) {
      FOrderPosIndex = index;
      // The cursor points into the order's own storage and is valid only while FOrder is.
      FCurPosition = &FOrder->GetPosition(index);
      return;
    }
  }
  FCurPosition = nullptr;
  FOrderPosIndex = -1;
}

void TDM_Report::SelPosFirst() {
  FSelItemIndex = -1;
  FCurSelItem = nullptr;
  // The position is cleared too, since in a selection run it comes from the order each row loads.
  FCurPosition = nullptr;
  if (FSelection)
    SelectItemFrom(0);
}

void TDM_Report::SelPosNext() {
  // From index -1, after a finished walk, this restarts at row 0.
  SelectItemFrom(static_cast<std::size_t>(FSelItemIndex + 1));
}

// Every visit of an item reads its order again; the order stays for the sketches of the pages.
void TDM_Report::SelectItemFrom(std::size_t start) {
  const std::size_t count = FSelection ? FSelection->Count() : 0;
  for (std::size_t index = start; index < count; ++index) {
    TrxfOrderSelectionItem& item = FSelection->GetItem(index);
    if (!item.Included)
      continue;
    FSelItemIndex = static_cast<std::int32_t>(index);
    FCurSelItem = &item;
    FCurPosition = nullptr;
    // When the row's position cannot be obtained the row is still current but FCurPosition stays
    // null, so kit walks find nothing for it.
    if (auto loaded = FSelection->GetItemPosition(item, ui_)) {
      FCurPosition = loaded->Position;
      // The loaded order is kept so FCurPosition stays valid after the walk moves on and while the
      // pages are drawn.
      heldOrders_.push_back(std::move(loaded->Order));
    }
    return;
  }
  FCurSelItem = nullptr;
  FCurPosition = nullptr;
  FSelItemIndex = -1;
}

void TDM_Report::KitFirst() {
  FCurFurnComp = nullptr;
  // The kit list is copied once per walk so KitNext steps over a fixed vector; with no position it
  // is empty and the walk ends at once.
  kits_ = FCurPosition ? FCurPosition->FurnComps() : std::vector<TrxfFurnComp*>();
  kitIndex_ = 0;
  if (!kits_.empty())
    FCurFurnComp = kits_.front();
}

void TDM_Report::KitNext() {
  FCurFurnComp = nullptr;
  // The increment comes before the bound check: with 2 kits, KitNext from index 0 gives kit 1, the
  // next call index 2 and null, ending the walk.
  if (FCurPosition && ++kitIndex_ < kits_.size())
    FCurFurnComp = kits_[kitIndex_];
}

std::optional<TReportValue> TDM_Report::GetValue(std::string_view name) {
  // The key is upper-cased once and the groups are tried in a fixed order, the first answer
  // winning, so a name that FirmValue answers is never looked up in the order.
  const std::string key = AnsiUpperCase(name);
  const auto itemCount = FCurFurnComp ? static_cast<std::int32_t>(FCurFurnComp->Items.size()) : 0;
  const auto lineCount = FMatList ? static_cast<std::int32_t>(FMatList->size()) : 0;
  std::optional<TReportValue> value = FirmValue(key);
  if (!value && FOrder)
    value = OrderValue(key);
  if (!value && FCurSelItem)
    value = SelPositionValue(key);
  // In a selection run FOrder is null, so this group is skipped there and positions are answered
  // only through SelPositionValue.
  if (!value && FCurPosition && FOrder)
    value = PositionValue(key);
  if (!value && FSelection)
    value = SelectionValue(key);
  // Material-line and kit-item values are asked only while their index is on a row, by the same
  // bounds their data sets' Eof uses.
  if (!value && FMatList && FMatListIndex >= 0 && FMatListIndex < lineCount)
    value = MatLineValue(key);
  if (!value && FCurFurnComp)
    value = KitValue(key);
  if (!value && FCurFurnComp && FFurnItemIndex >= 0 && FFurnItemIndex < itemCount)
    value = KitItemValue(key);
  return value;
}

void TDM_Report::BeforePrint(TReportObject& view) {
  if (view.Kind != TObjectKind::Sketch)
    return;
  try {
    // The view gets the drawing routine and the position current at this moment, so each printed
    // copy draws the position of its own row.
    view.Sketch.DrawProc = [this](TCanvas& canvas, const TIntRect& rect,
                                  const TrxfConstruction* position) {
      DrawPositionSketch(canvas, rect, position);
    };
    // May be null; DrawAssigned still keeps the placeholder away, and DrawPositionSketch then
    // draws nothing.
    view.Sketch.DrawObject = FCurPosition;
    view.Sketch.DrawAssigned = true;
  } catch (...) {
    // A view that cannot be bound keeps its previous binding.
  }
}

void TDM_Report::DrawPositionSketch(TCanvas& canvas, const TIntRect& rect,
                                    const TrxfConstruction* position) const {
  if (!position)
    return;
  // All size options at scale 1.0 with the module's formats, and a fresh layout for each drawing.
  const TSketchRequest request{rect, TSizeOptions::All(), 1.0, formats_};
  TSketchLayout layout;
  position->Draw(canvas, request, layout);
}

}  // namespace rxf
