/*
 * Builds the progress window: a caption label, a busy bar and a progress bar over 0..100. The busy
 * bar runs when it is given the empty range 0..0 and stops with the range 0..1. Show, hide and
 * activation changes switch it, so it runs only while the window is shown and active, and the
 * constructor leaves it still until the first show.
 */
#include "ui/ani_form.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace rxf::ui {

TAniForm::TAniForm(QWidget* owner)
    : QDialog(owner), busy_(new QProgressBar(this)), progressBar_(new QProgressBar(this)) {
  setWindowTitle(QStringLiteral("Процесс"));
  busy_->setTextVisible(false);
  busy_->setMaximumHeight(12);
  progressBar_->setRange(0, 100);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Процесс..."), this));
  layout->addWidget(busy_);
  layout->addWidget(progressBar_);
  setMinimumWidth(320);
  Animate(false);
}

// A bar without a range is drawn by the style as a running indicator.
bool TAniForm::Animating() const {
  return busy_->maximum() == 0;
}

void TAniForm::Animate(bool running) {
  // Range 0..0 starts the running indicator; range 0..1 with value 0 draws an empty bar that does
  // not move.
  busy_->setRange(0, running ? 0 : 1);
  busy_->setValue(0);
}

void TAniForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange)
    Animate(isVisible() && isActiveWindow());
  QDialog::changeEvent(event);
}

void TAniForm::showEvent(QShowEvent* event) {
  Animate(isActiveWindow());
  QDialog::showEvent(event);
}

void TAniForm::hideEvent(QHideEvent* event) {
  Animate(false);
  QDialog::hideEvent(event);
}

}  // namespace rxf::ui
