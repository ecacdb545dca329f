// The white box that draws one position fitted into its bounds: with every dimension line in the
// order window, without them in the fittings dialog's preview.
#pragma once

#include <QWidget>

#include "foundation/format.h"
#include "model/sketch_request.h"

namespace rxf {
class TrxfConstruction;
}

namespace rxf::ui {

// What the box shows of a position that fails to draw.
enum class TSketchFailure {
  KeepPartial,  // what was drawn before the failure: a half-made choice in a dialog
  ShowMessage,  // the failure's text in place of the drawing
};

class TSketchBox : public QWidget {
 public:
  // Lengths on dimension lines are written in formats, which the box's owner keeps.
  TSketchBox(const FormatSettings& formats, TSizeOptions sizes, TSketchFailure onFailure,
             QWidget* parent = nullptr);

  // The position to draw, not owned; none leaves the box white.
  void SetPosition(const TrxfConstruction* position);
  const TrxfConstruction* Position() const { return position_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const FormatSettings& formats_;
  TSizeOptions sizes_;
  TSketchFailure onFailure_;
  const TrxfConstruction* position_ = nullptr;
};

}  // namespace rxf::ui
