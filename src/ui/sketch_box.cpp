#include "ui/sketch_box.h"

#include <QPainter>

#include "drawing/qt_canvas.h"
#include "model/construction.h"

namespace rxf::ui {

TSketchBox::TSketchBox(const FormatSettings& formats, QWidget* parent)
    : QWidget(parent), formats_(formats) {
  setMinimumSize(200, 300);
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
}

void TSketchBox::SetPosition(const TrxfConstruction* position) {
  position_ = position;
  update();
}

void TSketchBox::paintEvent(QPaintEvent*) {
  if (!position_)
    return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  TQtCanvas canvas(painter);
  const TSketchRequest request{{0, 0, width(), height()}, TSizeOptions(), 1.0, formats_};
  TSketchLayout layout;
  try {
    position_->Draw(canvas, request, layout);
  } catch (const std::exception&) {
    // A half-made choice may not draw; the preview then stays as far as it got.
  }
}

}  // namespace rxf::ui
