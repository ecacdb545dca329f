#include "ui/ani_progress.h"

#include <QCoreApplication>
#include <QProgressBar>

namespace rxf::ui {

namespace {
// Longer than this without a repaint would look like a frozen window.
constexpr qint64 kRepaintMilliseconds = 50;
}  // namespace

TAniProgress::TAniProgress(QWidget* owner) : form_(owner) {
  form_.setWindowModality(Qt::WindowModal);
}

void TAniProgress::Start(int total) {
  form_.ProgressBar()->setRange(0, total);
  form_.ProgressBar()->setValue(0);
  form_.show();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  sinceRepaint_.start();
}

// User input waits: a click on the order's window must not change the order being recalculated.
void TAniProgress::Step(int done) {
  form_.ProgressBar()->setValue(done);
  if (sinceRepaint_.elapsed() < kRepaintMilliseconds)
    return;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  sinceRepaint_.restart();
}

void TAniProgress::Finish() {
  form_.hide();
}

}  // namespace rxf::ui
