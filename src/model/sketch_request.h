// What a caller asks of TrxfConstruction::Draw, and what the drawing tells back.
#pragma once

#include "foundation/format.h"
#include "model/canvas.h"
#include "model/size_options.h"

namespace rxf {

struct TSketchRequest {
  TIntRect Rect;  // device pixels the position is fitted into
  TSizeOptions Options;
  double ScaleFactor = 1.0;  // multiplies the fitted mm per pixel; 0 counts as 1
  FormatSettings Formats;    // for the lengths written on dimension lines
};

struct TSketchLayout {
  double Scale = 0;  // mm per pixel; 0 when nothing was drawn
  int OffsetX = 0;   // pixels from the rectangle's corner to the model origin
  int OffsetY = 0;
  // In: percentages of the drawn width and height to scroll by. Out: the logical origin, pixels.
  int ScrollX = 0;
  int ScrollY = 0;
};

}  // namespace rxf
