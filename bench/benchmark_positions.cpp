#include "benchmark_positions.h"

#include "catalogue/currency_list.h"
#include "selection/kit_assembly.h"

namespace rxf::bench {

namespace {

// Whole numbers spread over [low, high] in steps of step, a different one for each index.
std::int32_t Spread(int index, int stride, std::int32_t low, std::int32_t high, std::int32_t step) {
  const std::int32_t steps = (high - low) / step + 1;
  return low + (index * stride % steps) * step;
}

// A sash's kits: the main kit of the decade, on some positions one more. The follower sash,
// calculated second, may take the additional kit with its rules about the adjacent sash.
TKitChoice SashChoice(const Block& block, int decade, int mainKit, bool follower, int index) {
  TKitChoice choice;
  choice.ComplectID = block.KitId(10 * decade + mainKit);
  if (follower && index % 3 == 1)
    choice.AddComplects = {block.KitId(10 * decade + kAdditionalKitOfDecade)};
  if (!follower && index % 3 == 2)
    choice.HandleID = block.KitId(10 * decade + kHandleKitOfDecade);
  // Variant 2 of a decade is listed by odd rules only, variant 3 by none.
  const int decadeOfProperty = kFirstPropertyDecade + 10 * (index % kPropertyDecades);
  choice.Properties = {"0=" + std::to_string(decadeOfProperty + 2 + index % 2)};
  choice.DornType = kFirstBackset + index % kBacksets;
  if (index % 4 == 3) {
    choice.UserDefineHeight = true;
    choice.HandleHeight = Spread(index, 7, 250, 1250, 50);
  }
  return choice;
}

}  // namespace

BenchmarkPosition BenchmarkPositionAt(int index, const BlockSize& size) {
  const Block block{0, size};
  const int decade = index % (size.kits / 10);
  // Main kits 0, 2, 4 hinge on the left, 1, 3, 5 on the right.
  const int leftMain = 2 * (index % 3);
  BenchmarkPosition p;
  const bool rightLeads = index % 2 == 1;
  p.FlugelMode = rightLeads ? kRightSashLeading : kLeftSashLeading;
  if (index == 0) {
    p.Shape = {.Width = 1400, .Height = 1500, .SizeX = 700, .SizeY = 700};
  } else {
    p.Shape.SizeX = Spread(index, 37, 500, 1500, 10);
    p.Shape.SizeY = Spread(index, 41, 500, 1500, 10);
    p.Shape.Width = p.Shape.SizeX + p.Shape.SizeY;
    p.Shape.Height = Spread(index, 53, 600, 2300, 10);
  }
  TPositionFittings& f = p.Fittings;
  f.FurnSys = std::to_string(KitSystem(block, 10 * decade + leftMain));
  f.ProfSys = ProfileSystem(index % kProfileSystems);
  f.FurnColor = kFittingsColours[static_cast<std::size_t>(index) % kFittingsColours.size()];
  f.FalzType = kFirstRebate + index % kRebates;
  f.StulpFalzType = kFirstMullion + index % kMullions;
  f.FlugelType = index % 5 == 4 ? kOutwardOpening : kInwardOpening;
  f.ProfThickness = static_cast<float>(Spread(index, 3, 58, 92, 1));
  f.Flugel1 = SashChoice(block, decade, leftMain, rightLeads, index);
  f.Flugel2 = SashChoice(block, decade, leftMain + 1, !rightLeads, index);
  p.OuterProfColor = kFittingsColours[static_cast<std::size_t>(index / 2) % 2];
  p.InnerProfColor = kFittingsColours[0];
  return p;
}

std::unique_ptr<TrxfConstruction> CalculateBenchmarkPosition(const TDM& dm,
                                                             const BenchmarkPosition& position,
                                                             const FormatSettings& formats,
                                                             TKitTrace* trace, bool debugMode) {
  TCurrencyList rates;
  LoadCurrencyList(dm, rates);
  const auto currency = static_cast<std::int32_t>(
      RowRef(dm.T_Currency().Table(), dm.T_Currency().Rows().front()).Integer("ID"));
  auto result = std::make_unique<TrxfConstruction>();
  result->FlugelMode = position.FlugelMode;
  result->SetShape(position.Shape, position.Fittings.Flugel1.DornType);
  const TSelectionContext selection{
      dm, formats, {}, debugMode, position.OuterProfColor, position.InnerProfColor, trace};
  const TFittingsEngine engine(selection);
  result->ApplyFurn({dm, {currency, &rates}, engine}, position.Fittings);
  return result;
}

}  // namespace rxf::bench
