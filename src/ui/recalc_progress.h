// The progress of a long operation over many positions, as the window that shows it sees it. The
// progress window of the desktop implements it; each step lets the screen catch up, so that the
// application never looks frozen while an order of hundreds of positions is recalculated.
#pragma once

namespace rxf::ui {

class TRecalcProgress {
 public:
  virtual ~TRecalcProgress() = default;
  // Shows the window for total steps.
  virtual void Start(int total) = 0;
  // done of total steps are finished.
  virtual void Step(int done) = 0;
  // Hides the window; called before any message about the operation is shown.
  virtual void Finish() = 0;
};

}  // namespace rxf::ui
