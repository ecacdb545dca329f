/*
 * Draws a horizontal arrow through the centre of the sash's bounding box. The bounds come in whole
 * mm and are brought to the 0.1 mm units the scale expects. The arrow runs 2 x kHalfArrow = 1300
 * tenths, with heads and a tick chosen by the picture code. Each line is scaled separately and
 * drawn with the caller's pen.
 */
#include "model/sliding_arrow.h"

#include "foundation/numbers.h"
#include "model/flugel.h"
#include "model/sketch_points.h"

namespace rxf {

namespace {

constexpr std::int32_t kHeadLeft = 1;
constexpr std::int32_t kHeadRight = 2;
constexpr std::int32_t kHeadsBoth = 3;
constexpr std::int32_t kHeadLeftTickRight = 4;
constexpr std::int32_t kHeadRightTickLeft = 5;

// Half the arrow's length, in 0.1 mm; the wings and the fixed end's tick scale with it.
constexpr std::int32_t kHalfArrow = 650;

}  // namespace

bool IsSlidingPicture(std::int32_t complectImage) {
  return complectImage >= kHeadLeft && complectImage <= kHeadRightTickLeft;
}

void DrawSlidingArrow(TCanvas& canvas, const TrxfFlugel& flugel, std::int32_t complectImage,
                      double scale) {
  // Every picture that passes this check matches exactly one case of the switch below.
  if (!IsSlidingPicture(complectImage))
    return;
  TIntPoint low, high;
  flugel.GetBounds(low, high);
  low = {MMToTenths(low.X), MMToTenths(low.Y)};
  high = {MMToTenths(high.X), MMToTenths(high.Y)};
  // Integer division truncates: bounds 0 and 1001 give a centre of 500.
  const TIntPoint centre{low.X + (high.X - low.X) / 2, low.Y + (high.Y - low.Y) / 2};
  // Each wing runs 433 tenths back along the line, from 650 / 1.5 = 433.3, and 162 tenths to
  // either side, from 650 / 4 in integer division.
  const std::int32_t along = RoundHalfAway(kHalfArrow / 1.5);
  const std::int32_t across = kHalfArrow / 4;
  const TIntPoint left{centre.X - kHalfArrow, centre.Y};
  const TIntPoint right{centre.X + kHalfArrow, centre.Y};

  const auto line = [&](TIntPoint from, TIntPoint to) {
    canvas.Line(Scaled(AsFloat(from), scale), Scaled(AsFloat(to), scale));
  };
  const auto headAtLeft = [&] {
    line(left, {left.X + along, left.Y - across});
    line(left, {left.X + along, left.Y + across});
  };
  const auto headAtRight = [&] {
    line(right, {right.X - along, right.Y - across});
    line(right, {right.X - along, right.Y + across});
  };

  line(left, right);
  switch (complectImage) {
    case kHeadLeft:
      headAtLeft();
      break;
    case kHeadRight:
      headAtRight();
      break;
    case kHeadsBoth:
      headAtLeft();
      headAtRight();
      break;
    case kHeadLeftTickRight:
      // The tick is 650 tenths long and runs from the end point towards larger y.
      line({right.X, right.Y + kHalfArrow}, right);
      headAtLeft();
      break;
    case kHeadRightTickLeft:
      line({left.X, left.Y + kHalfArrow}, left);
      headAtRight();
      break;
  }
}

}  // namespace rxf
