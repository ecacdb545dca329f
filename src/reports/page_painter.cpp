/*
 * Paints one prepared report page with Qt, turning the page's millimetre geometry into painting
 * units. PaintReportPage scales the painter once so that kUnitsPerMm units make a millimetre at
 * the device's pixelsPerMm, clips to the page, and hands each item to the routine for its kind
 * inside its own save and restore, so no pen, font, clip or transform carries from one item to the
 * next. Sketch views call back into the drawing routine bound to them, drawn on a grid of 96-dpi
 * pixels.
 */
#include "reports/page_painter.h"

#include <QFontMetricsF>
#include <cmath>

#include "drawing/qt_canvas.h"
#include "reports/text_measure.h"

namespace rxf {

namespace {

// Page geometry is in millimetres; everything drawn under the page transform is in these units.
QRectF Units(const QRectF& mm) {
  return {mm.x() * kUnitsPerMm, mm.y() * kUnitsPerMm, mm.width() * kUnitsPerMm,
          mm.height() * kUnitsPerMm};
}

QPointF Units(QPointF mm) {
  return mm * kUnitsPerMm;
}

QPen PenOf(QColor color, double widthMm) {
  // The width comes in millimetres like all page geometry; square caps extend each line by half
  // its width, so frame sides meet at the corners without gaps.
  QPen pen(color, widthMm * kUnitsPerMm);
  pen.setCapStyle(Qt::SquareCap);
  return pen;
}

void PaintText(QPainter& painter, const TPageText& text) {
  const QRectF rect = Units(text.Rect);
  const QFont font = ReportFont(text.Font);
  const QFontMetricsF metrics(font);
  const double lineHeight = text.LineHeight * kUnitsPerMm;
  const double padX = kTextPaddingX * kUnitsPerMm;
  const double padY = kTextPaddingY * kUnitsPerMm;
  // Height of all lines together, used to place the block: 3 lines of 5 mm make 15 mm, which
  // Center places (height - 15) / 2 from the top, without the padding.
  const double block = lineHeight * text.Lines.size();
  double top = rect.top() + padY;
  if (text.VAlign == TVertAlign::Center)
    top = rect.top() + (rect.height() - block) / 2;
  else if (text.VAlign == TVertAlign::Bottom)
    top = rect.bottom() - padY - block;
  painter.save();
  // The clip intersects the page clip, so text is cut at its frame; restore drops it afterwards.
  if (text.Clip)
    painter.setClipRect(rect, Qt::IntersectClip);
  painter.setFont(font);
  painter.setPen(text.Color);
  for (const QString& line : text.Lines) {
    // Each line is aligned on its own, by its measured advance in this font.
    const double width = metrics.horizontalAdvance(line);
    double x = rect.left() + padX;
    if (text.HAlign == THorzAlign::Center)
      x = rect.left() + (rect.width() - width) / 2;
    else if (text.HAlign == THorzAlign::Right)
      x = rect.right() - padX - width;
    // drawText takes a baseline, so the ascent moves the text down from the line's top.
    painter.drawText(QPointF(x, top + metrics.ascent()), line);
    top += lineHeight;
  }
  painter.restore();
}

void PaintBox(QPainter& painter, const TPageBox& box) {
  const QRectF rect = Units(box.Rect);
  // The fill goes first so the frame lines are drawn over it; each side is drawn only when the
  // frame asks for it.
  if (box.Fill)
    painter.fillRect(rect, *box.Fill);
  painter.setPen(PenOf(box.Color, box.Frame.Width));
  if (box.Frame.Left)
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
  if (box.Frame.Top)
    painter.drawLine(rect.topLeft(), rect.topRight());
  if (box.Frame.Right)
    painter.drawLine(rect.topRight(), rect.bottomRight());
  if (box.Frame.Bottom)
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
}

void PaintPicture(QPainter& painter, const TPagePicture& picture) {
  if (picture.Image.isNull())
    return;
  QRectF rect = Units(picture.Rect);
  if (picture.KeepAspect) {
    // The image is fitted wholly inside the rectangle, left-aligned and centred vertically: a 200
    // by 100 image in a 50 by 50 rectangle becomes 50 by 25, moved 12.5 down.
    const QSizeF fitted = QSizeF(picture.Image.size()).scaled(rect.size(), Qt::KeepAspectRatio);
    rect = QRectF(rect.left(), rect.top() + (rect.height() - fitted.height()) / 2, fitted.width(),
                  fitted.height());
  }
  painter.drawImage(rect, picture.Image);
}

// The placeholder of a sketch view that no data bound: red bold text in the middle.
void PaintPlaceholder(QPainter& painter, const TPageSketch& sketch) {
  const QRectF rect = Units(sketch.Rect);
  const QFont font = ReportFont(sketch.Font);
  const QFontMetricsF metrics(font);
  const QString text = QStringLiteral("ЭСКИЗ ИЗДЕЛИЯ");
  // The offsets are truncated to whole units.
  const double x = rect.left() + std::trunc((rect.width() - metrics.horizontalAdvance(text)) / 2);
  const double y = rect.top() + std::trunc((rect.height() - metrics.height()) / 2);
  painter.setFont(font);
  painter.setPen(QColor(255, 0, 0));
  painter.drawText(QPointF(x, y + metrics.ascent()), text);
}

void PaintSketch(QPainter& painter, const TPageSketch& sketch) {
  // An unbound view shows the placeholder; a bound view without a routine shows nothing.
  if (!sketch.Binding.DrawAssigned) {
    PaintPlaceholder(painter, sketch);
    return;
  }
  if (!sketch.Binding.DrawProc)
    return;
  painter.save();
  const QRectF rect = Units(sketch.Rect);
  // After translating and scaling, one painter unit is one sketch pixel, so the routine draws in
  // pixel coordinates from 0,0 at the view's corner.
  painter.translate(rect.topLeft());
  const double scale = kSketchPixelMm * kUnitsPerMm;
  painter.scale(scale, scale);
  // The view's size in sketch pixels, truncated: 100 mm gives 100 / (25.4 / 96), about 377.95, so
  // 377 pixels.
  const TIntRect pixels{0, 0, static_cast<std::int32_t>(sketch.Rect.width() / kSketchPixelMm),
                        static_cast<std::int32_t>(sketch.Rect.height() / kSketchPixelMm)};
  {
    // The canvas lives in its own scope so it is destroyed before restore, while the painter still
    // holds the sketch transform.
    TQtCanvas canvas(painter);
    sketch.Binding.DrawProc(canvas, pixels, sketch.Binding.DrawObject);
  }
  painter.restore();
}

}  // namespace

void PaintReportPage(QPainter& painter, const TReportPage& page, double pixelsPerMm) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // From here on coordinates are painting units; dividing by kUnitsPerMm maps kUnitsPerMm of them
  // onto pixelsPerMm device units.
  painter.scale(pixelsPerMm / kUnitsPerMm, pixelsPerMm / kUnitsPerMm);
  // Items reaching past the page edge are cut here.
  painter.setClipRect(QRectF(QPointF(0, 0), page.Size * kUnitsPerMm));
  for (const TPageItem& item : page.Items) {
    painter.save();
    std::visit(
        [&](const auto& primitive) {
          using T = std::decay_t<decltype(primitive)>;
          if constexpr (std::is_same_v<T, TPageText>)
            PaintText(painter, primitive);
          else if constexpr (std::is_same_v<T, TPageLine>) {
            // Line widths are in millimetres, like the rest of the page.
            painter.setPen(PenOf(primitive.Color, primitive.Width));
            painter.drawLine(Units(primitive.From), Units(primitive.To));
          } else if constexpr (std::is_same_v<T, TPageBox>)
            PaintBox(painter, primitive);
          else if constexpr (std::is_same_v<T, TPagePicture>)
            PaintPicture(painter, primitive);
          else
            PaintSketch(painter, primitive);
        },
        item);
    painter.restore();
  }
  painter.restore();
}

}  // namespace rxf
