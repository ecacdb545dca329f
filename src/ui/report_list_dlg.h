// The print dialog "Печать": the report templates that apply to an order or a selection, the
// printer to use, and preview, print and group print of the templates. The ticks and copy counts
// the user changes are used for this dialog only and never written to the report list.
#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "reports/dm_report.h"
#include "reports/report_printing.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QTableWidget;

namespace rxf {
class TDM;
class TReportListTable;
}  // namespace rxf

namespace rxf::ui {

class TReportListDlg : public QDialog {
 public:
  // Everything must outlive the dialog; reportDir is the configuration's ReportDir.
  TReportListDlg(TDM_Report& data, const TDM& dm, TReportListTable& table, std::string reportDir,
                 UiServices& ui, const FormatSettings& formats, QWidget* owner);
  ~TReportListDlg() override;

  // Lists the templates of the document (an order or a selection) and shows the dialog modally.
  int Execute(const TReportDocument& document);
  // Lists the templates of the document without showing the dialog.
  void ListTemplates(const TReportDocument& document);

  TReportPrinting& Printing() { return *printing_; }
  QComboBox* PrinterCombo() const { return printerCombo_; }
  QTableWidget* Grid() const { return grid_; }
  QCheckBox* ShowAllBox() const { return showAll_; }
  QPushButton* PreviewButton() const { return previewButton_; }
  QPushButton* PrintButton() const { return printButton_; }
  QPushButton* GroupButton() const { return groupButton_; }
  QPushButton* SetupButton() const { return setupButton_; }

  // Where previews go; a test may put its own in place of the preview window.
  std::function<void(const TPreparedReport&)> ShowPreview;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FillPrinters();
  void FillGrid();
  void TakeGridEdit(int row, int column);
  void Act(void (TReportPrinting::*action)());
  void PrintOnChosenPrinter(const TPreparedReport& report, int copies);
  void ShowPreviewWindow(const TPreparedReport& report);

  UiServices& ui_;
  std::unique_ptr<TReportPrinting> printing_;
  QComboBox* printerCombo_;
  QTableWidget* grid_;
  QCheckBox* showAll_;
  QPushButton* previewButton_;
  QPushButton* printButton_;
  QPushButton* groupButton_;
  QPushButton* setupButton_;
  bool filling_ = false;
};

// Shows the print dialog for the document: what the order and selection windows call for "Печать".
void ShowReportList(TDM_Report& data, const TDM& dm, TReportListTable& table,
                    const std::string& reportDir, UiServices& ui, const FormatSettings& formats,
                    const TReportDocument& document, QWidget* owner);

}  // namespace rxf::ui
