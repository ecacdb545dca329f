/*
 * Draws the picture of a position's shape for the new-position dialog. Outline builds the frame in
 * a box of 100 x 100 units, and ShapePicture scales that box onto a white pixmap of the requested
 * size, fills the outline and adds a short handle stroke. The two two-sash shapes also get a
 * mullion down the middle, with the handle 5 units beside it.
 */
#include "ui/shape_picture.h"

#include <QPainter>
#include <QPainterPath>

#include "model/shape_params.h"

namespace rxf::ui {

namespace {

// The outline in a box of 100 x 100 units.
QPainterPath Outline(int shape) {
  QPainterPath path;
  switch (shape) {
    case kTopRisingShape:
      path.addPolygon(QPolygonF({{20, 45}, {80, 10}, {80, 95}, {20, 95}}));
      break;
    case kTopFallingShape:
      path.addPolygon(QPolygonF({{20, 10}, {80, 45}, {80, 95}, {20, 95}}));
      break;
    case kTriangleRightShape:
      path.addPolygon(QPolygonF({{80, 10}, {80, 95}, {10, 95}}));
      break;
    case kTriangleLeftShape:
      path.addPolygon(QPolygonF({{20, 10}, {90, 95}, {20, 95}}));
      break;
    case kArchOnSidesShape:
      path.moveTo(20, 95);
      path.lineTo(20, 40);
      // From the left end of the circle's horizontal diameter, (20, 40), a negative sweep runs
      // clockwise on screen over the top, peaking at y 10, to (80, 40).
      path.arcTo(QRectF(20, 10, 60, 60), 180, -180);
      path.lineTo(80, 95);
      break;
    default:
      path.addRect(QRectF(15, 10, 70, 85));
      break;
  }
  path.closeSubpath();
  return path;
}

void DrawHandle(QPainter& painter, double x) {
  painter.drawLine(QPointF(x, 52), QPointF(x, 64));
}

}  // namespace

QPixmap ShapePicture(int shape, QSize size) {
  QPixmap picture(size);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // Maps outline units to pixels: at 96 x 96, one unit is 0.96 pixels, and pen widths shrink with
  // it.
  painter.scale(size.width() / 100.0, size.height() / 100.0);
  painter.setPen(QPen(Qt::black, 2.5));
  painter.setBrush(QColor(200, 225, 245));
  painter.drawPath(Outline(shape));
  painter.setPen(QPen(Qt::black, 2));
  if (shape == kTwoSashesRightLeadingShape || shape == kTwoSashesLeftLeadingShape) {
    painter.drawLine(QPointF(50, 10), QPointF(50, 95));
    DrawHandle(painter, shape == kTwoSashesRightLeadingShape ? 55 : 45);
  } else {
    // The right triangle has no room at x 26, since its slanted side lies near x 40 at handle
    // height, so its handle goes beside its vertical side at x 80.
    DrawHandle(painter, shape == kTriangleRightShape ? 74 : 26);
  }
  return picture;
}

}  // namespace rxf::ui
