// The opening mark of a sash: two thin lines from the ends of one side to the middle of the side
// the sash opens towards (the hinge side's opposite for a turning sash).
#pragma once

#include "model/canvas.h"

namespace rxf {

class TrxfLine;

// Draws the polyline line.start -> middle of target -> line.end at scale (0.1 mm per pixel) with
// a pen of width 1; the pen is restored. The middle of an arc is the middle of the arc itself.
void DrawOpeningMark(TCanvas& canvas, const TrxfLine& line, const TrxfLine& target, double scale);

}  // namespace rxf
