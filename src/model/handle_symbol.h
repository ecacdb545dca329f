// The handle symbol of a sash: the picture of its handle kit (HandleImage) drawn at the side's
// handle mark, lying along the side.
#pragma once

#include <cstdint>

#include "model/canvas.h"

namespace rxf {

class TrxfLine;

// Draws the polygons of the picture around the handle mark of line at scale (0.1 mm per pixel),
// turned with a straight side's direction, filled with the screen colour handleColor and outlined
// in dark red. Folded parts (levers) turn with the direction less 180 when it exceeds 180, so
// that a lever points down on both upright sides. Brush and pen are restored. A picture without
// a symbol draws nothing.
void DrawHandleSymbol(TCanvas& canvas, const TrxfLine& line, std::int32_t handleImage,
                      std::int32_t handleColor, double scale);

}  // namespace rxf
