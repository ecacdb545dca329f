// The white box that shows the sketch of one position with every dimension line, fitted into the
// box, as the order window shows the selected position.
#pragma once

#include <QWidget>

#include "foundation/format.h"

namespace rxf {
class TrxfConstruction;
}

namespace rxf::ui {

class TSketchBox : public QWidget {
 public:
  // Lengths on dimension lines are written in formats, which the box's owner keeps.
  TSketchBox(const FormatSettings& formats, QWidget* parent = nullptr);

  // The position to draw, not owned; none leaves the box white.
  void SetPosition(const TrxfConstruction* position);
  const TrxfConstruction* Position() const { return position_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const FormatSettings& formats_;
  const TrxfConstruction* position_ = nullptr;
};

}  // namespace rxf::ui
