// The two-button question box: a question picture, the message centred and word-wrapped, and two
// buttons with the caller's captions. Its result is 1 for the first button, 2 for the second and
// 0 when it is closed otherwise.
#pragma once

#include <QDialog>

class QPushButton;

namespace rxf::ui {

class TBtnDlg2 : public QDialog {
 public:
  TBtnDlg2(const QString& text, const QString& caption1, const QString& caption2,
           const QString& title, QWidget* owner);

  QPushButton* Button1() const { return button1_; }
  QPushButton* Button2() const { return button2_; }

 private:
  QPushButton* button1_;
  QPushButton* button2_;
};

}  // namespace rxf::ui
