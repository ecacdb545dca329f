#include "foundation/numbers.h"
#include "model/canvas_scopes.h"
#include "model/line.h"
#include "model/sketch_points.h"

namespace rxf {

void TrxfLine::Draw(TCanvas& canvas, double scale) const {
  if (!StartPoint || !EndPoint)
    return;
  TBrushScope brush(canvas);
  canvas.SetBrush({kBlack, canvas.Brush().Style});
  const TIntPoint start = Scaled(AsFloat(*StartPoint), scale);
  const TIntPoint end = Scaled(AsFloat(*EndPoint), scale);
  if (Radius == 0) {
    canvas.Line(start, end);
    return;
  }
  // The elliptic radius is not drawn: every arc is drawn circular.
  const double r = RoundFrac1(Radius / scale);
  const double cx = RoundFrac1(CenterX / scale);
  const double cy = RoundFrac1(CenterY / scale);
  const TIntRect box{RoundHalfAway(cx - r), RoundHalfAway(cy - r), RoundHalfAway(cx + r),
                     RoundHalfAway(cy + r)};
  // Clockwise contours: counter-clockwise from the end back to the start bulges outwards.
  canvas.Arc(box, end, start);
}

}  // namespace rxf
