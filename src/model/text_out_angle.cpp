/*
 * Writes text turned by an angle and returns the size of the turned text's bounding box, worked
 * out from the canvas's own text metric.
 */
#include "model/text_out_angle.h"

#include <cmath>
#include <numbers>

#include "foundation/numbers.h"

namespace rxf {

TTextSize TextOutAngle(TCanvas& canvas, TIntPoint p, std::string_view text,
                       std::optional<int> height, std::optional<TTextAlign> align, double angle) {
  const int cellHeight = height.value_or(canvas.FontHeight());
  // Fonts turn in whole tenths of a degree.
  const double turned = RoundHalfAway(angle * 10) / 10.0;
  // Without an align, the canvas keeps its current alignment, and this function changes none of
  // it.
  if (align)
    canvas.SetTextAlign(*align);
  canvas.TextOut(p, text, cellHeight, turned);
  const TTextSize size = canvas.TextExtent(text, cellHeight);
  const double radians = turned * std::numbers::pi / 180;
  const double c = std::fabs(std::cos(radians));
  const double s = std::fabs(std::sin(radians));
  // For example, a 33 x 20 cell turned by 90 degrees measures 20 x 33.
  return {RoundHalfAway(c * size.Width + s * size.Height),
          RoundHalfAway(s * size.Width + c * size.Height)};
}

}  // namespace rxf
