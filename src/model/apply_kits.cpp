// Applying a fittings choice to a position: storing it in the sashes' kits, writing the side
// roles from the main kit, calculating, keeping both sashes on one system, and pricing.
#include "catalogue/comp_lookups.h"
#include "catalogue/data_module.h"
#include "catalogue/schema.h"
#include "foundation/numbers.h"
#include "model/construction.h"
#include "model/flugel.h"
#include "model/furn_comp.h"
#include "model/mat_list_item.h"
#include "model/sliding_arrow.h"

namespace rxf {

namespace {

// The hinge picture of a sash whose hinges come with the main kit.
constexpr std::int32_t kMainKitHingeImage = 20;

void ResetSideRoles(TrxfFlugel& flugel, bool clearHandleHeight) {
  // Clears each line's open, handle, band and drive roles. Handle heights are cleared only on
  // request, which ApplySides makes and ClearFurnComp does not.
  for (auto& line : flugel.Lines) {
    line->OpenMark = false;
    line->OpenTarget = -1;
    line->Handled = line->Banded = line->Drived = false;
    if (clearHandleHeight)
      line->HandleHeight = 0;
  }
}

bool HasNoKits(const TrxfFurnComp& kit) {
  // True only when all seven component IDs are empty and there are no additional complects.
  for (const std::string* id : {&kit.ComplectID, &kit.HandleID, &kit.HingeID, &kit.LockID,
                                &kit.CylinderID, &kit.DriveID, &kit.LatchID})
    if (!id->empty())
      return false;
  return kit.AddComplects.empty();
}

void StoreKitIDs(TrxfFurnComp& kit, const TKitChoice& choice) {
  // Copies the component IDs and the handle height but not the additional complects or properties,
  // which only SetChoice stores.
  kit.ComplectID = choice.ComplectID;
  kit.HandleID = choice.HandleID;
  kit.HingeID = choice.HingeID;
  kit.LockID = choice.LockID;
  kit.CylinderID = choice.CylinderID;
  kit.DriveID = choice.DriveID;
  kit.LatchID = choice.LatchID;
  kit.HandleHeight = choice.HandleHeight;
  kit.UserDefineHeight = choice.UserDefineHeight;
}

}  // namespace

void TrxfFurnComp::SetChoice(const TModelContext& context, std::string_view furnSys,
                             std::string_view profSys, std::string_view furnColor,
                             const TKitChoice& choice) {
  FurnSys = furnSys;
  ProfSys = profSys;
  FurnColor = furnColor;
  StoreKitIDs(*this, choice);
  AddComplects = choice.AddComplects;
  Properties = choice.Properties;
  Recalculate(context);
}

void TrxfFurnComp::SetPreview(const TDM& dm, const TKitChoice& choice) {
  // A preview stores the IDs and applies the sides without calculating, so Items stay as they
  // were.
  StoreKitIDs(*this, choice);
  ApplySides(dm);
}

void TrxfFurnComp::Recalculate(const TModelContext& context) {
  ApplySides(context.Catalogue);
  Calculate(context);
}

void TrxfFurnComp::ApplySides(const TDM& dm) {
  // A kit with nothing chosen is cleared entirely and touches no side roles.
  if (HasNoKits(*this)) {
    Clear();
    return;
  }
  HandleColor = GetCompScrColor(dm, HandleID);
  DriveColor = GetCompScrColor(dm, DriveID);
  ComplectImage = GetCompImage(dm, ComplectID);
  HandleImage = GetCompImage(dm, HandleID);
  DriveImage = GetCompImage(dm, DriveID);
  // Without a separate hinge, the main kit's colour is shown with the fixed main-kit hinge
  // picture.
  HingeColor = GetCompScrColor(dm, HingeID.empty() ? ComplectID : HingeID);
  HingeImage = HingeID.empty() ? kMainKitHingeImage : GetCompImage(dm, HingeID);
  // Without a sash, only the colours and pictures are set.
  if (!Flugel)
    return;
  // Other components without a main kit give no side roles, so every line's roles and handle
  // heights are cleared.
  if (ComplectID.empty()) {
    ResetSideRoles(*Flugel, true);
    return;
  }
  const TableView& sides = dm.T_FrnSide();
  const MemoryTable& table = sides.Table();
  for (const RowIndex row :
       sides.RowsWhere(SchemaColumn(CatalogueTable::FrnSide, "ID"), ComplectID)) {
    const RowRef side(table, row);
    const std::int64_t index = side.Integer("Side") - 1;
    if (index < 0 || index >= static_cast<std::int64_t>(Flugel->Points.size()) ||
        index >= static_cast<std::int64_t>(Flugel->Lines.size()))
      continue;
    TrxfLine& line = *Flugel->Lines[static_cast<std::size_t>(index)];
    line.OpenMark = side.Integer("OpenMode") == 1;
    // RotSide counts from 1 like Side, and the target is written only for opening lines.
    if (line.OpenMark)
      line.OpenTarget = static_cast<std::int32_t>(side.Integer("RotSide") - 1);
    // A handle side takes the handle only when a handle is chosen or the main kit's picture is a
    // sliding one.
    line.Handled =
        side.Integer("Handled") == 1 && (!HandleID.empty() || IsSlidingPicture(ComplectImage));
    if (line.Handled) {
      const std::int32_t direct = GetSideHandleDirect(dm, ComplectID, static_cast<int>(index) + 1);
      // Without a user height, the handle sits at half the line's length rounded half away from
      // zero: a length of 1205 gives 602.5 and so 603.
      line.SetHandle(UserDefineHeight ? HandleHeight : RoundHalfAway(line.Length() / 2.0), direct);
    } else {
      line.HandleHeight = 0;
    }
    line.Banded = side.Integer("Banded") == 1;
    line.Drived = side.Integer("Drived") == 1;
  }
}

void TrxfFurnComp::Calculate(const TModelContext& context) {
  // Items are cleared before the calculation and again after a failed one, so a throw leaves no
  // partial list.
  ClearItems();
  try {
    context.Calculator.CalcFurnComp(*this);
  } catch (...) {
    ClearItems();
    throw;
  }
}

void TrxfFlugel::SetFurnComp(const TModelContext& context, std::string_view furnSys,
                             std::string_view profSys, std::string_view furnColor,
                             const TKitChoice& choice) {
  // An empty choice removes the kit. Through ClearFurnComp it also removes the other sash's kit
  // when that sash follows this one.
  if (choice.NoKitIDs() && choice.AddComplects.empty()) {
    ClearFurnComp();
    return;
  }
  const bool created = !FurnComp;
  if (created)
    FurnComp = std::make_unique<TrxfFurnComp>(this);
  DornType = choice.DornType;
  try {
    FurnComp->SetChoice(context, furnSys, profSys, furnColor, choice);
    SyncOtherFlugel();
  } catch (...) {
    // A kit created by this call is removed again on failure.
    if (created)
      ClearFurnComp();
    throw;
  }
}

void TrxfFlugel::PreviewKit(const TDM& dm, const TKitChoice& choice) {
  // Unlike SetFurnComp, only the IDs decide here: a preview with only additional complects removes
  // the kit.
  if (choice.NoKitIDs()) {
    ClearFurnComp();
    return;
  }
  const bool created = !FurnComp;
  if (created)
    FurnComp = std::make_unique<TrxfFurnComp>(this);
  try {
    FurnComp->SetPreview(dm, choice);
  } catch (...) {
    // Only the pointer is dropped: side roles are not reset and the other sash is not
    // synchronised.
    if (created)
      FurnComp.reset();
    throw;
  }
}

void TrxfFlugel::ClearFurnComp() {
  if (FurnComp) {
    FurnComp.reset();
    ResetSideRoles(*this, false);
  }
  // The other sash is checked even when there was no kit to remove.
  SyncOtherFlugel();
}

void TrxfFlugel::SyncOtherFlugel() {
  if (!Construction || !Construction->HasTwoSashes())
    return;
  // When the right sash leads, Flugel1 follows; otherwise Flugel2 does. Called on the follower
  // itself, the test below never clears it, since a kit's system always equals its own.
  TrxfFlugel& follower = Construction->FlugelMode == kRightSashLeading ? *Construction->Flugel1
                                                                       : *Construction->Flugel2;
  // The follower loses its kit when the leader has none or has one of another fittings system. The
  // follower's ClearFurnComp then runs this check on itself and stops there.
  if (follower.FurnComp && (!FurnComp || FurnComp->FurnSys != follower.FurnComp->FurnSys))
    follower.ClearFurnComp();
}

void TrxfFlugel::RebuildMatList(const TDM& dm, const TActiveCurrency& currency) {
  ClearMatList();
  if (!FurnComp)
    return;
  // Each calculated item becomes one material line, built from its article, count and length in
  // the given currency.
  for (const auto& item : FurnComp->Items)
    MatList.push_back(MakeMatLine(dm, currency, item->Article, item->Count, item->Length));
}

Money TrxfFlugel::MatListCost() const {
  Money cost;
  for (const auto& line : MatList)
    cost += line->Cost;
  return cost;
}

void TrxfConstruction::ApplyFurn(const TModelContext& context, const TPositionFittings& fittings) {
  FurnSys = fittings.FurnSys;
  ProfSys = fittings.ProfSys;
  FurnColor = fittings.FurnColor;
  FalzType = fittings.FalzType;
  StulpFalzType = fittings.StulpFalzType;
  FlugelType = fittings.FlugelType;
  ProfWidth = fittings.ProfWidth;
  ProfThickness = fittings.ProfThickness;
  const TKitChoice& choice1 = fittings.Flugel1;
  const TKitChoice& choice2 = fittings.Flugel2;
  const auto apply = [&](TrxfFlugel& sash, const TKitChoice& choice) {
    sash.SetFurnComp(context, FurnSys, ProfSys, FurnColor, choice);
  };
  // With one sash, only Flugel1 takes a choice, and Flugel2's kit is dropped without touching its
  // side roles.
  if (!HasTwoSashes()) {
    apply(*Flugel1, choice1);
    RemoveFurnComp(2);
  } else if (FlugelMode == kRightSashLeading) {
    apply(*Flugel2, choice2);
    apply(*Flugel1, choice1);
  } else {
    apply(*Flugel1, choice1);
    apply(*Flugel2, choice2);
  }
  // The price is rebuilt once, after both sashes.
  RecalcPrice(context.Catalogue, context.Currency);
}

void TrxfConstruction::PreviewKits(const TDM& dm, const TKitChoice& choice1,
                                   const TKitChoice& choice2) {
  // Works like ApplyFurn but stores only the kit IDs, with no calculation or pricing.
  Flugel1->PreviewKit(dm, choice1);
  if (!HasTwoSashes())
    RemoveFurnComp(2);
  else
    Flugel2->PreviewKit(dm, choice2);
}

// Any n other than 1 means Flugel2. Only the kit is dropped, with no side reset and no
// synchronisation.
void TrxfConstruction::RemoveFurnComp(int n) {
  (n == 1 ? Flugel1 : Flugel2)->FurnComp.reset();
}

void TrxfConstruction::RecalcPrice(const TDM& dm, const TActiveCurrency& currency) {
  Price = Money();
  for (TrxfFlugel* sash : {Flugel1.get(), Flugel2.get()}) {
    // Each sash's material list is rebuilt from its current items, and Price becomes their summed
    // cost.
    sash->RebuildMatList(dm, currency);
    Price += sash->MatListCost();
  }
}

Money TrxfConstruction::GetCost() const {
  // The unit price is multiplied by Number exactly and rounded once, on the total.
  return ExactAmount(Price).Times(std::int64_t{Number}).Round();
}

}  // namespace rxf
