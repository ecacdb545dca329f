#include "ui/sketch_box.h"

#include <QPainter>
#include <exception>

#include "drawing/qt_canvas.h"
#include "model/construction.h"
#include "ui/qt_text.h"

namespace rxf::ui {

TSketchBox::TSketchBox(const FormatSettings& formats, TSizeOptions sizes, TSketchFailure onFailure,
                       QWidget* parent)
    : QWidget(parent), formats_(formats), sizes_(sizes), onFailure_(onFailure) {
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
}

void TSketchBox::SetPosition(const TrxfConstruction* position) {
  position_ = position;
  update();
}

// An error must not leave a paint handler (the toolkit would end the program), and a message box
// opened while painting would be painted over again and again.
void TSketchBox::paintEvent(QPaintEvent*) {
  if (position_ == nullptr)
    return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  try {
    TQtCanvas canvas(painter);
    const TSketchRequest request{{0, 0, width(), height()}, sizes_, 1.0, formats_};
    TSketchLayout layout;
    position_->Draw(canvas, request, layout);
  } catch (const std::exception& e) {
    if (onFailure_ == TSketchFailure::KeepPartial)
      return;
    painter.eraseRect(rect());
    painter.setPen(Qt::darkRed);
    painter.drawText(rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap,
                     ToQ(e.what()));
  }
}

}  // namespace rxf::ui
