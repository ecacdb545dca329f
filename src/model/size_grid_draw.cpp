// Drawing the dimension grid: each row one arrow size further from the drawing, each dimension a
// line with arrow heads, extension ticks towards the drawing and its length written over it.
#include <cmath>
#include <optional>

#include "foundation/numbers.h"
#include "model/canvas_scopes.h"
#include "model/size_grid.h"
#include "model/sketch_points.h"
#include "model/text_out_angle.h"

namespace rxf {

namespace {

// Arrow heads are this many times shorter than the arrow size, and five times narrower.
constexpr double kArrowLengthDivisor = 1.8;
constexpr int kArrowHalfWidthDivisor = 5;

TIntPoint Plus(TIntPoint a, TIntPoint b) {
  return {a.X + b.X, a.Y + b.Y};
}

TIntPoint Turned(TIntPoint p, TIntPoint centre, double angle) {
  return AsInt(RotatePoint(AsFloat(p), AsFloat(centre), angle));
}

// The marks at one end q of a dimension line: the two wings of the arrow head, which point
// inwards (+1: towards larger x before turning), and the extension tick; all turned about q.
struct TDimensionEnd {
  TIntPoint Wing1, Wing2, TickFrom, TickTo;
};

TDimensionEnd DimensionEnd(TIntPoint q, int inwards, int arrow, double angle) {
  const int head = RoundHalfAway(arrow / kArrowLengthDivisor);
  const int halfWidth = arrow / kArrowHalfWidthDivisor;
  return {Turned({q.X + inwards * head, q.Y - halfWidth}, q, angle),
          Turned({q.X + inwards * head, q.Y + halfWidth}, q, angle),
          Turned({q.X, q.Y - arrow}, q, angle), Turned({q.X, q.Y + 1}, q, angle)};
}

}  // namespace

void TrxfSizeGrid::Draw(double scale) const {
  TBrushScope brush(Canvas);
  // Labels have no background.
  Canvas.SetBrush({Canvas.Brush().Color, TBrushStyle::Clear});
  TIntPoint origin{0, RoundHalfAway(MaxPoint.Y / scale)};
  for (const TrxfSizing& row : HorzRows) {
    origin.Y += RowHeight;
    DrawRow(row, TSizeAxis::Horz, origin, scale);
  }
  origin = {RoundHalfAway(MaxPoint.X / scale), 0};
  for (const TrxfSizing& row : VertRows) {
    origin.X += RowHeight;
    DrawRow(row, TSizeAxis::Vert, origin, scale);
  }
}

void TrxfSizeGrid::DrawRow(const TrxfSizing& row, TSizeAxis axis, TIntPoint origin,
                           double scale) const {
  for (const TrxfSizePointList& chain : row.Chains)
    for (std::size_t i = 1; i < chain.Points.size(); ++i) {
      // A vertical dimension runs upwards, from the larger y.
      if (axis == TSizeAxis::Horz)
        DrawDimension(chain.Points[i - 1], chain.Points[i], chain.Caption, origin, row.Angle,
                      scale);
      else
        DrawDimension(chain.Points[i], chain.Points[i - 1], chain.Caption, origin, row.Angle,
                      scale);
    }
}

void TrxfSizeGrid::DrawDimension(TrxfSizePoint p1, TrxfSizePoint p2, const std::string& caption,
                                 TIntPoint origin, double angle, double scale) const {
  TPenScope pen(Canvas);
  Canvas.SetPen({1, Canvas.Pen().Color});
  const TFloatPoint from{static_cast<double>(p1.X), static_cast<double>(p1.Y)};
  const TFloatPoint to{static_cast<double>(p2.X), static_cast<double>(p2.Y)};
  const double length = Distance(from, to);
  const std::string label =
      !caption.empty()
          ? caption
          : FormatWith(formats_, length == std::trunc(length) ? "%.0f" : "%.1f", {length});
  const TIntPoint q1 = Plus(Scaled(from, scale), origin);
  const TIntPoint q2 = Plus(Scaled(to, scale), origin);
  const TIntPoint middle = AsInt(MidPoint(AsFloat(q1), AsFloat(q2)));

  // The row height is the arrow size.
  const TDimensionEnd start = DimensionEnd(q1, +1, RowHeight, angle);
  const TDimensionEnd finish = DimensionEnd(q2, -1, RowHeight, angle);
  Canvas.Line(q1, q2);
  Canvas.Line(start.TickFrom, start.TickTo);
  Canvas.Line(finish.TickFrom, finish.TickTo);
  Canvas.Line(q1, start.Wing1);
  Canvas.Line(q1, start.Wing2);
  Canvas.Line(q2, finish.Wing1);
  Canvas.Line(q2, finish.Wing2);

  TTextAlignScope align(Canvas);
  Canvas.SetTextAlign(kBottomCenter);
  TextOutAngle(Canvas, middle, label, std::nullopt, std::nullopt, angle);
}

}  // namespace rxf
