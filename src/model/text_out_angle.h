// Text turned by an angle, the way labels of the sketch are written.
#pragma once

#include <optional>
#include <string_view>

#include "model/canvas.h"

namespace rxf {

// Writes text at p in the canvas font's style, at the given cell height (none: the canvas
// font's), turned counter-clockwise by angle degrees, taken to a tenth of a degree. Sets the
// canvas's text alignment first when one is given; it stays set. Returns the size of the box
// that holds the turned text.
TTextSize TextOutAngle(TCanvas& canvas, TIntPoint p, std::string_view text,
                       std::optional<int> height, std::optional<TTextAlign> align, double angle);

}  // namespace rxf
