// The one routine that paints a prepared page: onto the preview, a printer, a PDF or a picture.
#pragma once

#include <QPainter>

#include "reports/report_page.h"

namespace rxf {

// Paints the page with its top left corner at the painter's origin, pixelsPerMm device units to
// the millimetre. The painter's state is as it was afterwards.
void PaintReportPage(QPainter& painter, const TReportPage& page, double pixelsPerMm);

// Size of a sketch's pixel on paper: sketches are drawn as on a screen of 96 dots per inch, so
// that their pens and labels keep the proportions the sketch was made for.
inline constexpr double kSketchPixelMm = 25.4 / 96;

}  // namespace rxf
