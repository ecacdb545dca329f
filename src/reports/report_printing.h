// The report list at work, without windows: the templates listed for an order or a selection, the
// user's unsaved ticks and copy counts, and the preview, print and group print of templates. Where
// the steps need a window or a printer they call the hooks the caller gives: the desktop shows its
// preview window and prints on the chosen printer, the command line writes a PDF.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "foundation/format.h"
#include "foundation/ui_services.h"
#include "reports/dm_report.h"
#include "reports/report_list.h"
#include "reports/report_page.h"
#include "reports/text_measure.h"

namespace rxf {

class TDM;

struct TReportHooks {
  // Makes the chosen printer the current one (before a template is prepared).
  std::function<void()> SelectPrinter;
  // Shows the prepared report; returns when the preview is closed.
  std::function<void(const TPreparedReport& report)> ShowPreview;
  // Prints the prepared report in copies.
  std::function<void(const TPreparedReport& report, int copies)> Print;
};

class TReportPrinting {
 public:
  // Everything must outlive the object; reportDir is the configuration's ReportDir.
  TReportPrinting(TDM_Report& data, const TDM& dm, TReportListTable& table, std::string reportDir,
                  UiServices& ui, TReportHooks hooks, const FormatSettings& formats);

  // Lists the templates of the document's kind: 11 for an order, 12 for a selection.
  void Execute(const TReportDocument& document);
  // Lists the templates of another group with no document bound (the catalogue list).
  void ExecuteGroup(int group);
  // Reads the list again; the ticks and copy counts changed since are dropped.
  void RefreshList();
  bool ShowAll() const { return showAll_; }
  void SetShowAll(bool showAll);
  int Group() const { return group_; }

  const std::vector<TReportRow>& Rows() const { return rows_; }
  int CurrentRow() const { return current_; }
  void SetCurrentRow(int row);
  // Unsaved edits of a row: its tick for the group print and its copies.
  void SetDefault(int row, bool printed);
  void SetCopies(int row, int copies);

  // The current row's template, previewed or printed in its copies; nothing without rows. A
  // missing template file is shown as an error; failures of preparing pass on.
  void PreviewReport();
  void PrintReport();
  // Every ticked row in order, printed as PrintReport does; a missing file or a failure asks
  // whether to go on. The current row is the same afterwards.
  void PrintReportGroup();

 private:
  std::filesystem::path ExistingTemplate(const TReportRow& row) const;
  // Steps of one run: bind the data, load and assign the template, select the printer, prepare,
  // hand the pages over, and unbind the data in every case.
  void Run(const std::filesystem::path& file,
           const std::function<void(const TPreparedReport&)>& deliver);
  void PrintRow(const TReportRow& row, const std::filesystem::path& file);

  TDM_Report& data_;
  const TDM& dm_;
  TReportListTable& table_;
  std::string reportDir_;
  UiServices& ui_;
  TReportHooks hooks_;
  FormatSettings formats_;
  TQtTextMeasurer measurer_;
  TReportDocument document_;
  int group_ = kOrderReports;
  bool showAll_ = false;
  std::vector<TReportRow> rows_;
  int current_ = 0;
};

}  // namespace rxf
