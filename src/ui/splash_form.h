// The splash window of start-up: borderless, 312 x 125, centred on the screen, with the product
// picture, "ZUZADEVOR " and "ВЕРСИЯ 3.81", the status label (designed text "Загрузка...") and a
// progress bar from 0 to 100. Start-up sets its label and progress; it has no behaviour of its own.
#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

namespace rxf::ui {

class TSplashForm : public QWidget {
 public:
  TSplashForm();

  // Each change is painted at once: the event loop does not run during start-up.
  void SetLabel(const QString& text);
  void SetProgress(int percent);

  QLabel* LoadLab() const { return loadLab_; }
  QProgressBar* ProgressBar() const { return progressBar_; }

 private:
  QLabel* loadLab_;
  QProgressBar* progressBar_;
};

}  // namespace rxf::ui
