// The print dialog and the preview window for ramulex-screenshots: the demo catalogue, the demo
// report templates in a report folder of their own, the catalogue list previewed and the order form
// in the report designer.
#include "app/report_screenshots.h"

#include <QApplication>
#include <filesystem>

#include "catalogue/csv_reader.h"
#include "catalogue/data_module.h"
#include "documents/order.h"
#include "foundation/recording_ui.h"
#include "reports/dm_report.h"
#include "reports/report.h"
#include "reports/report_list.h"
#include "ui/report_list_dlg.h"
#include "ui/report_preview.h"
#include "ui/template_editor.h"

namespace rxf::app {

bool SaveReportScreenshots(const TConfiguration& config, const TrxfSetup& setup,
                           const TScreenshotSaver& save) {
  namespace fs = std::filesystem;
  CsvCatalogueReader reader(RXF_DEMO_CATALOGUE);
  const TDM dm(reader);
  const fs::path reports = fs::temp_directory_path() / "ramulex-screenshots-reports";
  fs::remove_all(reports);
  fs::create_directories(reports);
  fs::copy(RXF_DEMO_REPORTS, reports);
  RecordingUi ui;
  TDM_Report data(dm, setup, config, ui, DesktopFormats());
  bool ok = true;
  {
    TReportListTable table(reports);
    TrxfOrder order;
    ui::TReportListDlg dialog(data, dm, table, reports.string(), ui, DesktopFormats(), nullptr);
    dialog.ListTemplates({&order, nullptr});
    ok &= save(dialog, "report-list");
    TReport report;
    report.LoadFromFile(reports / "catalogue-list.xml");
    report.SetCatalogue(&dm);
    data.AssignReport(report);
    const TPreparedReport prepared = report.Prepare(TQtTextMeasurer());
    ui::TReportPreviewForm preview(prepared, {}, {}, nullptr);
    preview.resize(900, 760);
    ok &= save(preview, "report-preview");
    ui::TTemplateEditor editor(data, dm, DesktopFormats(), {&order, nullptr},
                               reports / "order-form.xml", nullptr);
    ok &= save(editor, "report-designer");
  }
  fs::remove_all(reports);
  return ok;
}

}  // namespace rxf::app
