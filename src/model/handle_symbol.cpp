/*
 * Turns a handle picture number into polygons and draws them around a side's handle mark.
 * HandlePolygons maps pictures 10 to 17 to their table entries and every other number to an empty
 * list. DrawHandleSymbol offsets, rotates and scales each polygon's points, then fills the
 * polygons in table order, so later ones cover earlier ones.
 */
#include "model/handle_symbol.h"

#include <cmath>
#include <iterator>
#include <vector>

#include "model/canvas_scopes.h"
#include "model/line.h"
#include "model/sketch_points.h"

namespace rxf {

namespace {

constexpr TColor kHandleOutline{128, 0, 0};

// One polygon of a symbol: offsets from the handle mark in 0.1 mm, in drawing order.
struct THandlePolygon {
  // Folded polygons turn by the folded angle, the others by the side's full direction.
  bool Folded;
  std::vector<TIntPoint> Offsets;
};

const std::vector<THandlePolygon>& HandlePolygons(std::int32_t image) {
  static const std::vector<THandlePolygon> kNone;
  // The plate and stem are shared by several pictures below.
  static const THandlePolygon kPlate{false, {{-300, -200}, {-300, 200}, {300, 200}, {300, -200}}};
  static const THandlePolygon kStem{false, {{-100, 0}, {100, 0}, {100, 1200}, {-100, 1200}}};
  static const std::vector<THandlePolygon> kSymbols[] = {
      // 10: a turning handle, plate and lever
      {{true, kPlate.Offsets}, {true, {{-1100, 100}, {-1100, -100}, {100, -100}, {100, 100}}}},
      // 11: a long plate with a stem
      {{false, {{-1000, -200}, {-1000, 200}, {1000, 200}, {1000, -200}}}, kStem},
      // 12: a bracket
      {{false,
        {{-1500, 0},
         {-1200, 0},
         {-1200, 1200},
         {1200, 1200},
         {1200, 0},
         {1500, 0},
         {1500, 1500},
         {-1500, 1500}}}},
      // 13: a rounded bracket
      {{false,
        {{-1500, 0},
         {-1260, 0},
         {-1260, 500},
         {-500, 1260},
         {500, 1260},
         {1260, 500},
         {1260, 0},
         {1500, 0},
         {1500, 620},
         {620, 1500},
         {-620, 1500},
         {-1500, 620}}}},
      // 14: a pointed bracket
      {{false, {{-1500, 0}, {-1080, 0}, {0, 1080}, {1080, 0}, {1500, 0}, {0, 1500}}}},
      // 15: a short plate with a stem
      {kPlate, kStem},
      // 16: as 15, with a folded key
      {kPlate, kStem, {true, {{-1500, -150}, {-1500, 150}, {-1200, 150}, {-1200, -150}}}},
      // 17: as 15, with a folded stepped key
      {kPlate,
       kStem,
       {true,
        {{-1600, -80},
         {-1300, -80},
         {-1300, -150},
         {-1000, -150},
         {-1000, 150},
         {-1300, 150},
         {-1300, 80},
         {-1600, 80}}}},
  };
  constexpr std::int32_t kFirstImage = 10;
  // For example, picture 15 gives index 5, the short plate with a stem; 9 or 18 falls outside and
  // draws nothing.
  const std::int32_t index = image - kFirstImage;
  if (index < 0 || index >= static_cast<std::int32_t>(std::size(kSymbols)))
    return kNone;
  return kSymbols[index];
}

}  // namespace

void DrawHandleSymbol(TCanvas& canvas, const TrxfLine& line, std::int32_t handleImage,
                      std::int32_t handleColor, double scale) {
  const std::vector<THandlePolygon>& polygons = HandlePolygons(handleImage);
  if (polygons.empty())
    return;
  // An arc side uses angle 0, so its symbol is drawn unturned.
  const double angle = line.Radius == 0 ? line.Direction() : 0;
  // For example, direction 270 gives 90 and 200 gives 20, while 90 and 180 stay as they are.
  const double foldedAngle = angle > 180 ? std::fabs(angle - 180) : angle;
  const TFloatPoint mark{static_cast<double>(line.HandleX), static_cast<double>(line.HandleY)};

  TPenScope pen(canvas);
  TBrushScope brush(canvas);
  // Only the colours change; the brush style and pen width stay as the canvas had them.
  canvas.SetBrush({ColorFromScreenColor(handleColor), canvas.Brush().Style});
  canvas.SetPen({canvas.Pen().Width, kHandleOutline});
  for (const THandlePolygon& polygon : polygons) {
    std::vector<TIntPoint> points;
    for (TIntPoint offset : polygon.Offsets) {
      // Offsets are added and turned in 0.1 mm about the mark; scaling to pixels comes last.
      const TFloatPoint p{mark.X + offset.X, mark.Y + offset.Y};
      points.push_back(Scaled(RotatePoint(p, mark, polygon.Folded ? foldedAngle : angle), scale));
    }
    canvas.Polygon(points);
  }
}

}  // namespace rxf
