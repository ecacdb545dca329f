/*
 * Turns recorded canvas calls into JSON objects, one per call, with keys kept in insertion order
 * so "Op" always comes first. CanvasCallsJson walks the list and hands each call to
 * CanvasCallJson, which dispatches on the variant's active alternative to the matching CallJson
 * overload. Small helpers write points as [x, y] pairs, colours as uppercase hex, brush styles and
 * alignments as names, and texts converted from Windows-1251 to UTF-8.
 */
#include "model/canvas_calls_json.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "foundation/cp1251.h"

namespace rxf {

namespace {

using nlohmann::ordered_json;

ordered_json PointJson(TIntPoint p) {
  return ordered_json::array({p.X, p.Y});
}

ordered_json PointsJson(const std::vector<TIntPoint>& points) {
  ordered_json list = ordered_json::array();
  for (TIntPoint p : points)
    list.push_back(PointJson(p));
  return list;
}

std::string ColorText(TColor color) {
  char text[8];
  // Each channel is one byte, so the result is always seven characters and fits the eight-byte
  // buffer with its terminator; {255, 128, 0} gives "#FF8000".
  std::snprintf(text, sizeof text, "#%02X%02X%02X", color.R, color.G, color.B);
  return text;
}

const char* StyleName(TBrushStyle style) {
  return style == TBrushStyle::Solid ? "Solid" : "Clear";
}

std::string AlignName(TTextAlign align) {
  static const char* const kVert[] = {"Top", "Baseline", "Bottom"};
  static const char* const kHorz[] = {"Left", "Center", "Right"};
  // The arrays are indexed by enumerator value, so they must follow the enums' declaration order;
  // Bottom with Center gives "BottomCenter".
  return std::string(kVert[static_cast<int>(align.Vert)]) + kHorz[static_cast<int>(align.Horz)];
}

// Whole angles are JSON integers, like every whole number the drawing computes.
ordered_json AngleJson(double angle) {
  // 90.0 is written as 90, while 45.5 stays a floating-point 45.5.
  if (angle == std::trunc(angle))
    return static_cast<long long>(angle);
  return angle;
}

ordered_json Op(const char* name) {
  return ordered_json{{"Op", name}};
}

ordered_json CallJson(const TSetMappingCall& call) {
  ordered_json op = Op("SetMapping");
  op["DeviceOrigin"] = PointJson(call.Mapping.DeviceOrigin);
  op["LogicalOrigin"] = PointJson(call.Mapping.LogicalOrigin);
  return op;
}

ordered_json CallJson(const TRestoreMappingCall&) {
  return Op("RestoreMapping");
}

ordered_json CallJson(const TPenCall& call) {
  ordered_json op = Op("Pen");
  op["Width"] = call.Pen.Width;
  op["Color"] = ColorText(call.Pen.Color);
  return op;
}

ordered_json CallJson(const TBrushCall& call) {
  ordered_json op = Op("Brush");
  op["Color"] = ColorText(call.Brush.Color);
  op["Style"] = StyleName(call.Brush.Style);
  return op;
}

ordered_json CallJson(const TLineCall& call) {
  ordered_json op = Op("Line");
  // A line is written as a two-point list, so Line, Polyline and Polygon all share the same Points
  // layout.
  op["Points"] = PointsJson({call.From, call.To});
  return op;
}

ordered_json CallJson(const TPolylineCall& call) {
  ordered_json op = Op("Polyline");
  op["Points"] = PointsJson(call.Points);
  return op;
}

ordered_json CallJson(const TPolygonCall& call) {
  ordered_json op = Op("Polygon");
  op["Points"] = PointsJson(call.Points);
  return op;
}

ordered_json CallJson(const TArcCall& call) {
  ordered_json op = Op("Arc");
  op["Box"] = ordered_json::array({call.Box.Left, call.Box.Top, call.Box.Right, call.Box.Bottom});
  op["From"] = PointJson(call.From);
  op["To"] = PointJson(call.To);
  return op;
}

ordered_json CallJson(const TTextCall& call) {
  ordered_json op = Op("Text");
  op["At"] = PointJson(call.At);
  // The model keeps texts in Windows-1251, and JSON strings must be UTF-8.
  op["Text"] = Cp1251ToUtf8(call.Text);
  op["Height"] = call.Height;
  op["Angle"] = AngleJson(call.Angle);
  op["Align"] = AlignName(call.Align);
  return op;
}

}  // namespace

ordered_json CanvasCallJson(const TCanvasCall& call) {
  // std::visit needs a CallJson overload for every alternative of TCanvasCall, so adding a call
  // type without one stops compilation here.
  return std::visit([](const auto& c) { return CallJson(c); }, call);
}

ordered_json CanvasCallsJson(const std::vector<TCanvasCall>& calls) {
  ordered_json list = ordered_json::array();
  for (const TCanvasCall& call : calls)
    list.push_back(CanvasCallJson(call));
  return list;
}

}  // namespace rxf
