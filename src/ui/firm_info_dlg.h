// "Реквизиты фирмы": the fifteen firm particulars of the settings, with a logo file chooser and
// preview. The fields are filled from the settings when the dialog is made and copied back only
// on OK; the three required fields are only marked here (they are checked at start).
#pragma once

#include <QDialog>
#include <vector>

#include "foundation/setup.h"

class QLabel;
class QLineEdit;

namespace rxf::ui {

class TFirmInfoDlg : public QDialog {
 public:
  TFirmInfoDlg(TrxfSetup& setup, QWidget* owner);

  void accept() override;

  // The edit of a firm field, for tests and screenshots.
  QLineEdit* Edit(std::string TrxfSetup::*field) const;
  QLabel* LogoPreview() const { return logoPreview_; }

 private:
  struct FieldEdit {
    std::string TrxfSetup::*field;
    QLineEdit* edit;
  };
  void ShowLogo();
  void BrowseLogo();

  TrxfSetup& setup_;
  std::vector<FieldEdit> edits_;
  QLabel* logoPreview_;
};

// Runs the dialog modally; true when the user confirms it with OK.
bool EditFirmInfo(TrxfSetup& setup, QWidget* owner);

}  // namespace rxf::ui
