#include "ui/sketch_box.h"

#include <QPainter>

#include "drawing/qt_canvas.h"
#include "foundation/error.h"
#include "model/construction.h"
#include "ui/qt_text.h"

namespace rxf::ui {

TSketchBox::TSketchBox(const FormatSettings& formats, QWidget* parent)
    : QWidget(parent), formats_(formats) {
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
// opened while painting would be painted over again and again: the box shows the error's text.
void TSketchBox::paintEvent(QPaintEvent*) {
  if (position_ == nullptr)
    return;
  QPainter painter(this);
  try {
    TQtCanvas canvas(painter);
    const TSketchRequest request{{0, 0, width(), height()}, TSizeOptions::All(), 1.0, formats_};
    TSketchLayout layout;
    position_->Draw(canvas, request, layout);
  } catch (const Error& e) {
    painter.eraseRect(rect());
    painter.setPen(Qt::darkRed);
    painter.drawText(rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap,
                     ToQ(e.what()));
  }
}

}  // namespace rxf::ui
