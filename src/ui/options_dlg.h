// "Параметры": the five switches of the settings, copied back only on OK.
#pragma once

#include <QDialog>

#include "foundation/setup.h"

class QCheckBox;

namespace rxf::ui {

class TOptionsDlg : public QDialog {
 public:
  TOptionsDlg(TrxfSetup& setup, QWidget* owner);

  // Runs the dialog modally; true on OK.
  bool Execute();
  void accept() override;

  QCheckBox* Check(bool TrxfSetup::*field) const;

 private:
  struct Switch {
    bool TrxfSetup::*field;
    QCheckBox* check;
  };
  TrxfSetup& setup_;
  std::vector<Switch> switches_;
};

}  // namespace rxf::ui
