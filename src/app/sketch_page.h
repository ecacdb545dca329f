// The page ramulex sketch draws a position on: the device rectangle (0, 0)-(Width, Height), the
// dimension options, the fitted scale and no scrolling, labels with the desktop's formats.
#pragma once

#include "foundation/format.h"
#include "model/sketch_request.h"

namespace rxf::app {

struct TSketchPage {
  int Width = 800;  // pixels; points for PDF
  int Height = 600;
  TSizeOptions Options = TSizeOptions::All();
};

inline TSketchRequest PageRequest(const TSketchPage& page, const FormatSettings& formats) {
  return {{0, 0, page.Width, page.Height}, page.Options, 1.0, formats};
}

}  // namespace rxf::app
