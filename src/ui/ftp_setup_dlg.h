// "Настройка FTP": the account of the supplier's FTP server for export uploads, copied back only
// on OK. The password is shown as typed.
#pragma once

#include <QDialog>

#include "foundation/setup.h"

class QCheckBox;
class QLineEdit;

namespace rxf::ui {

class TNumEdit;

class TFTPSetupDlg : public QDialog {
 public:
  TFTPSetupDlg(TrxfSetup& setup, const FormatSettings& formats, QWidget* owner);

  bool Execute();
  void accept() override;

  QLineEdit* Host() const { return host_; }
  TNumEdit* Port() const { return port_; }
  QLineEdit* UserName() const { return userName_; }
  QLineEdit* Password() const { return password_; }
  QLineEdit* Dir() const { return dir_; }
  QCheckBox* Upload() const { return upload_; }

 private:
  TrxfSetup& setup_;
  QLineEdit* host_;
  TNumEdit* port_;
  QLineEdit* userName_;
  QLineEdit* password_;
  QLineEdit* dir_;
  QCheckBox* upload_;
};

}  // namespace rxf::ui
