// The sketch canvas over a QPainter: the screen, printers, PNG, SVG and PDF. Texts are written in
// DejaVu Sans, which has Cyrillic on every machine, and measured with that font on the painter's
// device. A logical point (x, y) is the centre of the device pixel it maps to, so lines of odd
// width stay sharp. A fresh canvas has a black pen of width 1, a solid white brush and the text
// alignment top-left; the painter's own state is left as it was when the canvas goes.
#pragma once

#include <QFont>
#include <QPainter>
#include <QTransform>
#include <vector>

#include "model/canvas.h"

namespace rxf {

class TQtCanvas : public TCanvas {
 public:
  explicit TQtCanvas(QPainter& painter);
  ~TQtCanvas() override;
  TQtCanvas(const TQtCanvas&) = delete;
  TQtCanvas& operator=(const TQtCanvas&) = delete;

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
  // The font whose text cell is height pixels high.
  QFont FontOfHeight(int height) const;

  QPainter& painter_;
  TPen pen_;
  TBrush brush_;
  TTextAlign align_;
  QTransform base_;
  std::vector<QTransform> savedTransforms_;
  double cellPerPixelSize_;  // text cell height of the font per pixel of its size
};

}  // namespace rxf
