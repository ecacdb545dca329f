/*
 * Draws the canvas calls with a QPainter. The constructor saves the painter's state, shifts its
 * transform by half a pixel and measures how tall the font's text cell is per pixel of font size;
 * the destructor restores that state. SetMapping pushes the current transform and applies an
 * offset over the shifted base, and RestoreMapping pops it again. Texts arrive as Windows-1251 and
 * are converted through UTF-8 to QString before they are measured or drawn.
 */
#include "drawing/qt_canvas.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPolygon>
#include <QString>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/cp1251.h"

namespace rxf {

namespace {

const char kFontFamily[] = "DejaVu Sans";
// The pixel size the font's cell proportion is measured at.
constexpr int kReferencePixelSize = 1000;

QColor ToQColor(TColor color) {
  return QColor(color.R, color.G, color.B);
}

QPoint ToQPoint(TIntPoint p) {
  return QPoint(p.X, p.Y);
}

QPolygon ToQPolygon(std::span<const TIntPoint> points) {
  QPolygon polygon;
  for (TIntPoint p : points)
    polygon << ToQPoint(p);
  return polygon;
}

QString ToQString(std::string_view cp1251) {
  const std::string utf8 = Cp1251ToUtf8(cp1251);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Direction of the ray from centre through p, counter-clockwise on the screen, in degrees.
double RayAngle(QPointF centre, TIntPoint p) {
  // y is negated because screen y grows downward, so angles run counter-clockwise as Qt's arcs
  // expect. Example: centre (0,0) and p (0,-10), above the centre, gives atan2(10, 0) = 90
  // degrees.
  return std::atan2(-(p.Y - centre.y()), p.X - centre.x()) * 180 / std::numbers::pi;
}

}  // namespace

TQtCanvas::TQtCanvas(QPainter& painter) : painter_(painter) {
  painter_.save();
  base_ = painter_.transform();
  // The half-pixel shift maps a whole logical point onto a pixel centre, so a one-pixel line
  // covers one column instead of two half-lit ones.
  base_.translate(0.5, 0.5);
  painter_.setTransform(base_);
  painter_.setRenderHint(QPainter::Antialiasing);
  painter_.setRenderHint(QPainter::TextAntialiasing);
  SetPen(pen_);
  SetBrush(brush_);
  QFont reference(kFontFamily);
  reference.setPixelSize(kReferencePixelSize);
  // Example: a cell measured at 1164 for size 1000 gives 1.164, and FontOfHeight(20) then asks for
  // pixel size lround(20 / 1.164) = 17.
  cellPerPixelSize_ = QFontMetricsF(reference, painter_.device()).height() / kReferencePixelSize;
}

TQtCanvas::~TQtCanvas() {
  painter_.restore();
}

void TQtCanvas::SetPen(const TPen& pen) {
  pen_ = pen;
  painter_.setPen(QPen(ToQColor(pen.Color), pen.Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void TQtCanvas::SetBrush(const TBrush& brush) {
  brush_ = brush;
  if (brush.Style == TBrushStyle::Solid)
    painter_.setBrush(ToQColor(brush.Color));
  else
    painter_.setBrush(Qt::NoBrush);
}

QFont TQtCanvas::FontOfHeight(int height) const {
  QFont font(kFontFamily);
  // The size is held at 1 or more, so a height of 0 still makes a usable font.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(height / cellPerPixelSize_))));
  return font;
}

TTextSize TQtCanvas::TextExtent(std::string_view text, int height) const {
  const QFontMetrics metrics(FontOfHeight(height), painter_.device());
  return {metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

void TQtCanvas::SetMapping(const TCanvasMapping& mapping) {
  savedTransforms_.push_back(painter_.transform());
  // Each mapping starts from base_, not from the current transform, so nested mappings do not add
  // up. Each only shifts by device origin minus logical origin.
  QTransform transform = base_;
  transform.translate(mapping.DeviceOrigin.X - mapping.LogicalOrigin.X,
                      mapping.DeviceOrigin.Y - mapping.LogicalOrigin.Y);
  painter_.setTransform(transform);
}

void TQtCanvas::RestoreMapping() {
  // A restore with nothing pushed does nothing.
  if (savedTransforms_.empty())
    return;
  painter_.setTransform(savedTransforms_.back());
  savedTransforms_.pop_back();
}

void TQtCanvas::Line(TIntPoint from, TIntPoint to) {
  painter_.drawLine(ToQPoint(from), ToQPoint(to));
}

void TQtCanvas::Polyline(std::span<const TIntPoint> points) {
  painter_.drawPolyline(ToQPolygon(points));
}

void TQtCanvas::Polygon(std::span<const TIntPoint> points) {
  painter_.drawPolygon(ToQPolygon(points));
}

void TQtCanvas::Arc(const TIntRect& box, TIntPoint from, TIntPoint to) {
  const QRectF rect(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top);
  const double start = RayAngle(rect.center(), from);
  // Example: from at 90 degrees and to at 0 gives -90, which becomes 270, so the arc runs
  // counter-clockwise from from to to. Qt takes angles in sixteenths of a degree, hence the factor
  // of 16.
  double span = RayAngle(rect.center(), to) - start;
  // Equal rays make the whole ellipse.
  if (span <= 0)
    span += 360;
  painter_.drawArc(rect, static_cast<int>(std::lround(start * 16)),
                   static_cast<int>(std::lround(span * 16)));
}

void TQtCanvas::TextOut(TIntPoint at, std::string_view text, int height, double angle) {
  const QFont font = FontOfHeight(height);
  const QFontMetricsF metrics(font, painter_.device());
  const QString label = ToQString(text);
  const double width = metrics.horizontalAdvance(label);
  double x = 0;
  if (align_.Horz == THorzTextAlign::Center)
    x = -width / 2;
  else if (align_.Horz == THorzTextAlign::Right)
    x = -width;
  // Top puts the baseline one ascent below the anchor, so the text hangs from it. Bottom lifts it
  // by the descent. Any other vertical alignment uses the anchor as the baseline.
  double baseline = 0;
  if (align_.Vert == TVertTextAlign::Top)
    baseline = metrics.ascent();
  else if (align_.Vert == TVertTextAlign::Bottom)
    baseline = -metrics.descent();

  painter_.save();
  painter_.translate(at.X, at.Y);
  // The translation comes first, so the text turns about the anchor point.
  painter_.rotate(-angle);  // Qt turns clockwise on the screen
  // A solid brush paints the whole text cell behind the text.
  if (brush_.Style == TBrushStyle::Solid)
    painter_.fillRect(QRectF(x, baseline - metrics.ascent(), width, metrics.height()),
                      ToQColor(brush_.Color));
  painter_.setFont(font);
  // Text is always black, whatever the canvas pen is.
  painter_.setPen(Qt::black);
  painter_.drawText(QPointF(x, baseline), label);
  painter_.restore();
}

}  // namespace rxf
