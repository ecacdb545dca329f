/*
 * Draws a sash: first every side with the current pen; then, only when a kit is present, the
 * opening marks between sides and either a handle symbol on each handled side or, for a sliding
 * picture, one sliding arrow for the whole sash.
 */
#include "model/flugel.h"
#include "model/furn_comp.h"
#include "model/handle_symbol.h"
#include "model/opening_mark.h"
#include "model/sliding_arrow.h"

namespace rxf {

void TrxfFlugel::Draw(TCanvas& canvas, double scale) const {
  for (const auto& line : Lines)
    line->Draw(canvas, scale);
  if (!FurnComp)
    return;
  const TrxfFurnComp& kit = *FurnComp;
  // A sliding sash shows its arrow instead of handles.
  const bool sliding = IsSlidingPicture(kit.ComplectImage);
  for (const auto& line : Lines) {
    const std::int32_t target = line->OpenTarget;
    // The mark is drawn only when its target names an existing side, so -1 or an index past the
    // last side draws nothing.
    if (line->OpenMark && target >= 0 && target < static_cast<std::int32_t>(Lines.size()))
      DrawOpeningMark(canvas, *line, *Lines[static_cast<std::size_t>(target)], scale);
    if (!sliding && line->Handled && !kit.HandleID.empty())
      DrawHandleSymbol(canvas, *line, kit.HandleImage, kit.HandleColor, scale);
  }
  if (sliding)
    DrawSlidingArrow(canvas, *this, kit.ComplectImage, scale);
}

}  // namespace rxf
