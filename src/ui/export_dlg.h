// The dialogs of the supplier exports: TKMExpTBMDlg ("Экспорт \"ТБМ Навигатор\""),
// TKMExpVorneDlg ("Экспорт \"Ворне Бела\"") and TKMExpVBHDlg ("Экспорт XML"). Each shows the
// export's header as the remembered values left it; the file name follows the firm code and the
// request number as they are typed. The order and selection windows run them through
// ExecuteExportDialog, which answers the export's questions and shows its messages.
#pragma once

#include <QDialog>
#include <string>
#include <string_view>

#include "exports/export_run.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;

namespace rxf::ui {

class TNumEdit;

class TExportDlg : public QDialog {
 public:
  // Shows fields and lets the user change them; true for OK, the fields then hold what was typed.
  bool Edit(TExportFields& fields);

 protected:
  TExportDlg(TExportFormat format, std::string exportDir, const FormatSettings& formats,
             QWidget* owner);

 private:
  void SetTabOrder();
  void Fill(const TExportFields& fields);
  void Take(TExportFields& fields) const;
  void ProposeFileName();

  TExportFormat format_;
  std::string exportDir_;
  QLineEdit* firmId_;
  QLineEdit* firmName_;
  TNumEdit* orderNo_;
  QLineEdit* orderName_ = nullptr;
  QDateEdit* orderDate_;
  QLineEdit* orderList_ = nullptr;
  QLineEdit* comment_ = nullptr;
  QLineEdit* fileName_;
  QCheckBox* upload_ = nullptr;
  TDateTime shownDate_ = 0;
};

class TKMExpTBMDlg : public TExportDlg {
 public:
  TKMExpTBMDlg(std::string exportDir, const FormatSettings& formats, QWidget* owner)
      : TExportDlg(TExportFormat::TBM, std::move(exportDir), formats, owner) {}
};

class TKMExpVorneDlg : public TExportDlg {
 public:
  TKMExpVorneDlg(std::string exportDir, const FormatSettings& formats, QWidget* owner)
      : TExportDlg(TExportFormat::Vorne, std::move(exportDir), formats, owner) {}
};

class TKMExpVBHDlg : public TExportDlg {
 public:
  TKMExpVBHDlg(std::string exportDir, const FormatSettings& formats, QWidget* owner)
      : TExportDlg(TExportFormat::XML, std::move(exportDir), formats, owner) {}
};

// The question that asks whether to export the document in format (Windows-1251).
std::string_view ExportQuestion(TExportFormat format);

// Runs the export of the order or, when order is null, of the selection, with its dialog. False
// when there is no document or the dialog was cancelled; a file that cannot be written is shown.
bool ExecuteExportDialog(TExportFormat format, const TExportContext& context,
                         const TrxfOrder* order, const TrxfOrderSelection* selection,
                         QWidget* owner);

}  // namespace rxf::ui
