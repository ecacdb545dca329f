// The arrow across a sliding sash, telling which way it slides: main kit pictures 1 to 5.
#pragma once

#include <cstdint>

#include "model/canvas.h"

namespace rxf {

class TrxfFlugel;

// Main kit pictures of sliding sashes: an arrow with its head on the left (1), on the right (2),
// at both ends (3), on the left with a tick down from the right end (4), on the right with a tick
// down from the left end (5).
bool IsSlidingPicture(std::int32_t complectImage);

// Draws the arrow of the picture, 130 mm long, across the middle of the sash's bounding box at
// scale (0.1 mm per pixel) with the current pen.
void DrawSlidingArrow(TCanvas& canvas, const TrxfFlugel& flugel, std::int32_t complectImage,
                      double scale);

}  // namespace rxf
