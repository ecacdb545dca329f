// A box that draws a position scaled into its bounds, without dimension lines: the preview of the
// fittings dialog. A position that cannot be drawn leaves the box white.
#pragma once

#include <QWidget>

#include "foundation/format.h"

namespace rxf {
class TrxfConstruction;
}

namespace rxf::ui {

class TSketchBox : public QWidget {
 public:
  TSketchBox(const FormatSettings& formats, QWidget* parent);

  // The position drawn; it must outlive the box or be replaced first. Null draws nothing.
  void SetPosition(const TrxfConstruction* position);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  FormatSettings formats_;
  const TrxfConstruction* position_ = nullptr;
};

}  // namespace rxf::ui
