/*
 * Owns the run's report list table and creates the report data module only once a catalogue is
 * given; until then, printing and the catalogue preview do nothing. Each print or preview builds a
 * fresh TReportListDlg over the shared data module and table.
 */
#include "ui/report_module.h"

#include "foundation/disk_path.h"
#include "foundation/error.h"
#include "ui/report_list_dlg.h"

namespace rxf::ui {

TReportModule::TReportModule(const TConfiguration& config, const TrxfSetup& setup, UiServices& ui,
                             const FormatSettings& formats)
    : config_(config),
      setup_(setup),
      ui_(ui),
      formats_(formats),
      table_(DiskPath(config.ReportDir)) {}

TReportModule::~TReportModule() = default;

void TReportModule::SetCatalogue(const TDM& dm) {
  dm_ = &dm;
  // A second call replaces the data module with one over the new catalogue.
  data_ = std::make_unique<TDM_Report>(dm, setup_, config_, ui_, formats_);
}

void TReportModule::PrintDocument(const TReportDocument& document, const FormatSettings& formats,
                                  QWidget* owner) {
  // Uses the formats passed in rather than the module's own, so each document shows money its own
  // way.
  if (data_)
    ShowReportList(*data_, *dm_, table_, config_.ReportDir, ui_, formats, document, owner);
}

// The catalogue list is the first template of its group, shown without the list dialog.
void TReportModule::PreviewCatalogueList(QWidget* owner) {
  if (!data_)
    return;
  // The dialog is used only for its TReportPrinting and is never shown.
  TReportListDlg dialog(*data_, *dm_, table_, config_.ReportDir, ui_, formats_, owner);
  try {
    dialog.Printing().ExecuteGroup(kCatalogueReports);
    dialog.Printing().PreviewReport();
  } catch (const Error& e) {
    ui_.ShowError(e.what());
  }
}

}  // namespace rxf::ui
