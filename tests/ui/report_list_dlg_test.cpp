// The print dialog and the preview window, offscreen: the grid of the report list, the check box
// "Показать все", edits that stay in the dialog, double-click to preview, and the preview's pages,
// zoom and PDF.
#include "ui/report_list_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "catalogue/csv_reader.h"
#include "catalogue/data_module.h"
#include "documents/order.h"
#include "foundation/recording_ui.h"
#include "foundation/setup.h"
#include "foundation/sqlite.h"
#include "reports/dm_report.h"
#include "reports/report_list.h"
#include "test_home.h"
#include "ui/modal.h"
#include "ui/report_preview.h"

namespace rxf::ui {

namespace {

const TDM& DemoCatalogue() {
  static CsvCatalogueReader reader(RXF_DEMO_CATALOGUE);
  static const TDM dm(reader);
  return dm;
}

// A report folder whose templates print their name on pages of their own.
struct Printing {
  // Members are built in declaration order, so home must precede store and reports, which take its
  // path, and setup must precede data, which is given setup.
  TestHome home;
  TConfiguration config;
  UserStore store{home.Path() / "store.json"};
  RecordingUi ui;
  TrxfSetup setup{config, store, ui, DesktopFormats()};
  TDM_Report data{DemoCatalogue(), setup, config, ui, DesktopFormats()};
  std::filesystem::path reports = home.Path() / "reports";
  // Built on reports, the member declared just above, so this order matters too.
  TReportListTable table{reports};
  TrxfOrder order;

  // Writes three templates, each with one 100 by 50 page whose header prints the template's own
  // file name. The first text line of any preview therefore names the template that made it, which
  // doubleClickPreviewsTheRow relies on.
  Printing() {
    for (const char* name : {"order-form.xml", "kit-spec.xml", "order-matlist.xml"})
      TestHome::Put(
          reports / name,
          std::string(R"(<report><page width="100" height="50"/><report-header height="10">)"
                      R"(<text x="0" y="0" width="80" height="5">)") +
              name + "</text></report-header></report>");
  }

  // Lists the order's templates into the grid without running the dialog modally, so a test can
  // drive the grid directly; the caller owns the returned dialog.
  std::unique_ptr<TReportListDlg> Dialog() {
    auto dialog = std::make_unique<TReportListDlg>(data, DemoCatalogue(), table, reports.string(),
                                                   ui, DesktopFormats(), nullptr);
    dialog->ListTemplates({&order, nullptr});
    return dialog;
  }
};

// Reads column 2 of each row, the column the checks below expect to hold the template names.
QStringList Names(const QTableWidget& grid) {
  QStringList names;
  for (int row = 0; row < grid.rowCount(); ++row)
    names << grid.item(row, 2)->text();
  return names;
}

// Builds count pages of 210 by 297, each with one text line "Page n" with n counting from 1, so
// Pages(3) reads "Page 1" to "Page 3".
TPreparedReport Pages(int count) {
  TPreparedReport report;
  report.Title = "Test";
  for (int i = 0; i < count; ++i) {
    TReportPage page{QSizeF(210, 297), {}};
    TPageText text;
    text.Rect = QRectF(20, 20, 100, 10);
    text.Lines = {QString("Page %1").arg(i + 1)};
    text.LineHeight = 5;
    page.Items.push_back(text);
    report.Pages.push_back(page);
  }
  return report;
}

}  // namespace

class ReportListDlgTest : public QObject {
  Q_OBJECT

 private slots:
  void listsTheTemplatesOfTheDocument() {
    Printing p;
    TReportListDlg dialog(p.data, DemoCatalogue(), p.table, p.reports.string(), p.ui,
                          DesktopFormats(), nullptr);
    // What the dialog shows while it is open, read by the hook that answers it.
    QString title;
    QStringList names, namesOfAll;
    bool ticked0 = false, ticked2 = true, setupEnabled = true, previewDefault = false;
    int copies0 = 0, printers = -1;
    {
      // The hook runs while Execute holds the dialog open. It records the state, ticks and unticks
      // "Показать все" to count every template, then rejects so that Execute returns.
      ModalHookScope hook([&](QDialog&) -> int {
        title = dialog.windowTitle();
        names = Names(*dialog.Grid());
        ticked0 = dialog.Grid()->item(0, 0)->checkState() == Qt::Checked;
        ticked2 = dialog.Grid()->item(2, 0)->checkState() == Qt::Checked;
        copies0 = dialog.Grid()->item(0, 1)->data(Qt::EditRole).toInt();
        setupEnabled = dialog.SetupButton()->isEnabled();
        previewDefault = dialog.PreviewButton()->isDefault();
        printers = dialog.PrinterCombo()->count();
        dialog.ShowAllBox()->setChecked(true);
        namesOfAll = Names(*dialog.Grid());
        dialog.ShowAllBox()->setChecked(false);
        return QDialog::Rejected;
      });
      dialog.Execute({&p.order, nullptr});
    }
    QCOMPARE(title, QStringLiteral("Печать"));
    QCOMPARE(names, (QStringList{"Бланк заказа", "Спецификация комплектов фурнитуры",
                                 "Ведомость материалов заказа (по наименованию)"}));
    // Four rows with the box ticked against three without it, so one template in the folder is
    // hidden by default.
    QCOMPARE(namesOfAll.size(), 4);
    // Unticking the box in the hook brought the three-row list back.
    QCOMPARE(dialog.Grid()->rowCount(), 3);
    QVERIFY(ticked0);
    QVERIFY(!ticked2);
    QCOMPARE(copies0, 2);
    QVERIFY(!setupEnabled);
    QVERIFY(previewDefault);
    QCOMPARE(printers, static_cast<int>(QPrinterInfo::availablePrinterNames().size()));
  }

  void gridEditsStayInTheDialog() {
    Printing p;
    auto dialog = p.Dialog();
    dialog->show();
    QTableWidget& grid = *dialog->Grid();
    grid.item(0, 0)->setCheckState(Qt::Unchecked);
    grid.item(2, 0)->setCheckState(Qt::Checked);
    grid.item(1, 1)->setData(Qt::EditRole, 4);
    // Edits to check boxes and copy counts reach the dialog's own rows at once, with no button
    // pressed.
    const auto& rows = dialog->Printing().Rows();
    QCOMPARE(rows[0].Default, 0);
    QCOMPARE(rows[2].Default, 1);
    QCOMPARE(rows[1].Copies, 4);
    dialog->ShowAllBox()->setChecked(true);
    // Listing all templates reloads the rows, so row 0's untick, never saved, gives way to its
    // stored default of 1.
    QCOMPARE(dialog->Printing().Rows()[0].Default, 1);
    QCOMPARE(grid.item(0, 0)->checkState(), Qt::Checked);
    // A fresh table read from the same folder still shows the third row unticked, so the grid
    // edits were never written to disk.
    QCOMPARE(TReportListTable(p.reports).List(kOrderReports, false)[2].Default, 0);
  }

  void doubleClickPreviewsTheRow() {
    Printing p;
    auto dialog = p.Dialog();
    dialog->show();
    QStringList previews;
    // Replaces the preview window with a capture of the first text line, which names the template
    // previewed.
    dialog->ShowPreview = [&](const TPreparedReport& report) {
      previews << std::get<TPageText>(report.Pages.at(0).Items.at(0)).Lines.value(0);
    };
    QTableWidget& grid = *dialog->Grid();
    // The double-click and the Preview button both act on row 1, so both captures name
    // kit-spec.xml.
    emit grid.cellDoubleClicked(1, 2);
    dialog->PreviewButton()->click();
    QCOMPARE(previews, (QStringList{"kit-spec.xml", "kit-spec.xml"}));
  }

  void emptyListDoesNothing() {
    Printing p;
    // Deleting every row of the folder's Report table leaves nothing to list; after that, no
    // button may preview anything or show a message.
    SqliteDb::OpenReadWrite(p.reports / "Report.sqlite").Execute("DELETE FROM Report");
    auto dialog = p.Dialog();
    dialog->show();
    bool previewed = false;
    dialog->ShowPreview = [&](const TPreparedReport&) { previewed = true; };
    dialog->PreviewButton()->click();
    dialog->PrintButton()->click();
    dialog->GroupButton()->click();
    QCOMPARE(dialog->Grid()->rowCount(), 0);
    QVERIFY(!previewed);
    QVERIFY(p.ui.Entries().empty());
  }

  void previewPagesAndZoom() {
    TestHome home;
    const TPreparedReport report = Pages(3);
    int printed = 0;
    const QString pdf = QString::fromStdString((home.Path() / "out.pdf").string());
    TReportPreviewForm preview(
        report, [&] { ++printed; }, [&] { return pdf; }, nullptr);
    preview.resize(800, 700);
    preview.show();
    QCOMPARE(preview.PageCount(), 3);
    QCOMPARE(preview.PageIndex(), 0);
    // PriorPage on the first page stays at 0, and three NextPage calls from 0 stop at the last
    // index, 2.
    preview.PriorPage();
    QCOMPARE(preview.PageIndex(), 0);
    preview.NextPage();
    preview.NextPage();
    preview.NextPage();
    QCOMPARE(preview.PageIndex(), 2);
    preview.SetZoom(100);
    // At zoom 100 a 210 mm page is drawn at 96 dots per inch: 210 * 96 / 25.4 is about 793.7,
    // which rounds to 794 pixels.
    QCOMPARE(preview.PageImage().width(), qRound(210 * 96 / 25.4));
    preview.SetZoom(0);
    // With zoom 0 the page must narrow to between 600 and 800 pixels inside the 800-pixel window.
    QVERIFY(preview.PageImage().width() < 800);
    QVERIFY(preview.PageImage().width() > 600);
    preview.SaveAsPdf(pdf);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A written PDF begins with the bytes "%PDF".
    QVERIFY(file.readAll().startsWith("%PDF"));
  }
};

}  // namespace rxf::ui

QTEST_MAIN(rxf::ui::ReportListDlgTest)
#include "report_list_dlg_test.moc"
