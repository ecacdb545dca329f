#include "model/opening_mark.h"

#include "model/canvas_scopes.h"
#include "model/line.h"
#include "model/sketch_points.h"

namespace rxf {

namespace {

// The point of the target side the mark points to, in 0.1 mm.
TFloatPoint TargetMiddle(const TrxfLine& target) {
  const TFloatPoint start = AsFloat(*target.StartPoint);
  const TFloatPoint end = AsFloat(*target.EndPoint);
  if (target.Radius == 0)
    return MidPoint(start, end);
  // The start turned back by half the angle the arc spans at its centre.
  const TFloatPoint centre{target.CenterX, target.CenterY};
  return RotatePoint(start, centre, -VertexAngle(end, centre, start) / 2);
}

}  // namespace

void DrawOpeningMark(TCanvas& canvas, const TrxfLine& line, const TrxfLine& target, double scale) {
  if (!line.StartPoint || !line.EndPoint || !target.StartPoint || !target.EndPoint)
    return;
  TPenScope pen(canvas);
  canvas.SetPen({1, canvas.Pen().Color});
  const TIntPoint points[] = {Scaled(AsFloat(*line.StartPoint), scale),
                              Scaled(TargetMiddle(target), scale),
                              Scaled(AsFloat(*line.EndPoint), scale)};
  canvas.Polyline(points);
}

}  // namespace rxf
