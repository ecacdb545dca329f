/*
 * Keeps every drawing call as one TCanvasCall in calls_, in the order made, and draws nothing.
 * SetPen and SetBrush both store the new value, so Pen() and Brush() report it, and record it. The
 * mapping calls hold no state and are only recorded. TextExtent uses a fixed metric.
 */
#include "model/recording_canvas.h"

#include "foundation/numbers.h"

namespace rxf {

namespace {

// A character of the recorded font is this share of the text height wide.
constexpr double kCharWidthPerHeight = 0.55;

}  // namespace

void TRecordingCanvas::SetPen(const TPen& pen) {
  pen_ = pen;
  Record(TPenCall{pen});
}

void TRecordingCanvas::SetBrush(const TBrush& brush) {
  brush_ = brush;
  Record(TBrushCall{brush});
}

// Every character is the same width. For example, height 20 gives RoundHalfAway(11.0) = 11, so
// "abc" measures 33 x 20. Height 15 gives 8.25, which rounds to 8.
TTextSize TRecordingCanvas::TextExtent(std::string_view text, int height) const {
  const int charWidth = RoundHalfAway(height * kCharWidthPerHeight);
  return {static_cast<int>(text.size()) * charWidth, height};
}

void TRecordingCanvas::SetMapping(const TCanvasMapping& mapping) {
  Record(TSetMappingCall{mapping});
}

void TRecordingCanvas::RestoreMapping() {
  Record(TRestoreMappingCall{});
}

void TRecordingCanvas::Line(TIntPoint from, TIntPoint to) {
  Record(TLineCall{from, to});
}

void TRecordingCanvas::Polyline(std::span<const TIntPoint> points) {
  Record(TPolylineCall{{points.begin(), points.end()}});
}

void TRecordingCanvas::Polygon(std::span<const TIntPoint> points) {
  Record(TPolygonCall{{points.begin(), points.end()}});
}

void TRecordingCanvas::Arc(const TIntRect& box, TIntPoint from, TIntPoint to) {
  Record(TArcCall{box, from, to});
}

void TRecordingCanvas::TextOut(TIntPoint at, std::string_view text, int height, double angle) {
  // SetTextAlign records no call, so the alignment in force at this moment is stored with the
  // text.
  Record(TTextCall{at, std::string(text), height, angle, align_});
}

}  // namespace rxf
