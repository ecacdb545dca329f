// TAniForm, "Процесс": the window a document window shows during a long operation, with a
// progress bar and a busy indicator that runs while the window is active and stops when it is
// deactivated or hidden.
#pragma once

#include <QDialog>

class QProgressBar;

namespace rxf::ui {

class TAniForm : public QDialog {
 public:
  explicit TAniForm(QWidget* owner);

  QProgressBar* ProgressBar() const { return progressBar_; }
  bool Animating() const;

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void Animate(bool running);

  QProgressBar* busy_;
  QProgressBar* progressBar_;
};

}  // namespace rxf::ui
