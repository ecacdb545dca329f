// The progress of a recalculation shown in the progress window "Процесс". The window stays on
// screen, repainted as the work goes on, but takes no commands meanwhile.
#pragma once

#include <QElapsedTimer>

#include "ui/ani_form.h"
#include "ui/recalc_progress.h"

namespace rxf::ui {

class TAniProgress : public TRecalcProgress {
 public:
  explicit TAniProgress(QWidget* owner);

  void Start(int total) override;
  void Step(int done) override;
  void Finish() override;

 private:
  TAniForm form_;
  QElapsedTimer sinceRepaint_;
};

}  // namespace rxf::ui
