// A canvas that keeps the calls made on it as data, in order, instead of drawing: the form in
// which tests and the command line read a drawing.
//
// Its font has a fixed metric, so that a recording is the same on every machine: a text cell is
// as high as asked (kSketchFontHeight for the canvas font) and every character is 55 % of that
// height wide, rounded. A fresh canvas has a black pen of width 1, a solid white brush and the
// text alignment top-left.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "model/canvas.h"

namespace rxf {

struct TSetMappingCall {
  TCanvasMapping Mapping;
  bool operator==(const TSetMappingCall&) const = default;
};
struct TRestoreMappingCall {
  bool operator==(const TRestoreMappingCall&) const = default;
};
struct TPenCall {
  TPen Pen;
  bool operator==(const TPenCall&) const = default;
};
struct TBrushCall {
  TBrush Brush;
  bool operator==(const TBrushCall&) const = default;
};
struct TLineCall {
  TIntPoint From;
  TIntPoint To;
  bool operator==(const TLineCall&) const = default;
};
struct TPolylineCall {
  std::vector<TIntPoint> Points;
  bool operator==(const TPolylineCall&) const = default;
};
struct TPolygonCall {
  std::vector<TIntPoint> Points;
  bool operator==(const TPolygonCall&) const = default;
};
struct TArcCall {
  TIntRect Box;
  TIntPoint From;
  TIntPoint To;
  bool operator==(const TArcCall&) const = default;
};
struct TTextCall {
  TIntPoint At;
  std::string Text;  // Windows-1251
  int Height = 0;
  double Angle = 0;
  TTextAlign Align;
  bool operator==(const TTextCall&) const = default;
};

// Pen and brush calls are kept each time they are set, also when the value does not change.
// Text alignment is state, kept with each text.
using TCanvasCall = std::variant<TSetMappingCall, TRestoreMappingCall, TPenCall, TBrushCall,
                                 TLineCall, TPolylineCall, TPolygonCall, TArcCall, TTextCall>;

class TRecordingCanvas : public TCanvas {
 public:
  const std::vector<TCanvasCall>& Calls() const { return calls_; }

  const TPen& Pen() const override { return pen_; }
  void SetPen(const TPen& pen) override;
  const TBrush& Brush() const override { return brush_; }
  void SetBrush(const TBrush& brush) override;
  TTextAlign TextAlign() const override { return align_; }
  void SetTextAlign(TTextAlign align) override { align_ = align; }

  int FontHeight() const override { return kSketchFontHeight; }
  TTextSize TextExtent(std::string_view text, int height) const override;

  void SetMapping(const TCanvasMapping& mapping) override;
  void RestoreMapping() override;

  void Line(TIntPoint from, TIntPoint to) override;
  void Polyline(std::span<const TIntPoint> points) override;
  void Polygon(std::span<const TIntPoint> points) override;
  void Arc(const TIntRect& box, TIntPoint from, TIntPoint to) override;
  void TextOut(TIntPoint at, std::string_view text, int height, double angle) override;

 private:
  template <typename Call>
  void Record(Call call) {
    calls_.emplace_back(std::in_place_type<Call>, std::move(call));
  }

  std::vector<TCanvasCall> calls_;
  TPen pen_;
  TBrush brush_;
  TTextAlign align_;
};

}  // namespace rxf
