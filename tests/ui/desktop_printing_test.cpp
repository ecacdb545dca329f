// Printing from the desktop through the report module: "Печать" of an order window opens the print
// dialog of that order, whose preview shows the order form while the order is still bound, the
// catalogue browser's print button previews the catalogue list, and the report designer lays its
// text out, shows template faults where they are and saves the text.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "catalogue/catalogue_editor.h"
#include "order_fixture.h"
#include "reports/dm_report.h"
#include "ui/catalog_dlg.h"
#include "ui/document_hooks.h"
#include "ui/main_form.h"
#include "ui/main_order_commands.h"
#include "ui/order_form.h"
#include "ui/order_selection_form.h"
#include "ui/report_list_dlg.h"
#include "ui/report_module.h"
#include "ui/report_preview.h"
#include "ui/template_editor.h"
#include "window_fixture.h"

namespace rxf::ui {

namespace {

// The demo report folder copied into the test's home, the module printing from it.
struct PrintingDesk {
  // The demo report folder is copied so that tests can write templates into it. ReportDir is set
  // before the module is made from the configuration.
  explicit PrintingDesk(OrderFixture& f) : fixture(f) {
    const fs::path reports = f.home.Path() / "reports";
    fs::copy(fs::path(RXF_DEMO_CATALOGUE).parent_path() / "reports", reports,
             fs::copy_options::recursive);
    f.config.ReportDir = PathText(reports);
    module = std::make_unique<TReportModule>(f.config, *f.setup, f.ui, DesktopFormats());
    module->SetCatalogue(DemoCatalogue());
  }

  // The fixture must outlive the desk.
  OrderFixture& fixture;
  // Owns the module that the tests print through.
  std::unique_ptr<TReportModule> module;
};

// What a preview window showed while it was open.
struct ShownPreview {
  QString title;
  int pages = 0;
  bool inked = false;
  // The order bound to the module's data at the moment the preview was read.
  TrxfOrder* boundOrder = nullptr;
};

// Converting to RGB32 lets pixel() give a colour for any source format. A pixel darker than
// mid-grey (qGray below 128) counts as ink, so an all-white page gives false.
bool HasInk(const QImage& page) {
  const QImage rgb = page.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x)
      if (qGray(rgb.pixel(x, y)) < 128)
        return true;
  return false;
}

// Any dialog that is not a preview form leaves the defaults: an empty title, 0 pages, no ink and a
// null order. The assertions then fail instead of crashing.
ShownPreview ReadPreview(QDialog& dialog, const TReportModule& module) {
  ShownPreview shown;
  auto* preview = dynamic_cast<TReportPreviewForm*>(&dialog);
  if (!preview)
    return shown;
  shown.title = preview->windowTitle();
  shown.pages = preview->PageCount();
  shown.inked = HasInk(preview->PageImage());
  // This is read while the preview is still open inside the hook, before the module lets the order
  // go.
  shown.boundOrder = module.Data()->Order();
  return shown;
}

}  // namespace

// QtTest runs each private slot as one test. A slot ending in _data supplies rows to the slot of
// the same name.
class DesktopPrintingTest : public QObject {
  Q_OBJECT

 private slots:
  void orderPrintOpensTheListOfTheOrderAndPreviewsItsForm() {
    OrderFixture f;
    PrintingDesk desk(f);
    TReportModule& module = *desk.module;
    // Routes the order window's print service into the report module, with the order and no
    // selection.
    f.services->PrintOrder = [&module](TrxfOrder& order, const FormatSettings& formats,
                                       QWidget* owner) {
      module.PrintDocument({&order, nullptr}, formats, owner);
    };
    TOrderForm form(*f.services);
    form.Model().Append(f.DemoPosition(form.Order(), kDemoPositions[0], "001"));
    form.Model().Append(f.DemoPosition(form.Order(), kDemoPositions[1], "002"));
    // The window works its rules out when the current row changes.
    form.ListView()->selectionModel()->setCurrentIndex(
        form.Model().index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Printing must be allowed by the window's rules before PrintOrder is called.
    QVERIFY(form.Rules().Print);

    QStringList listed;
    ShownPreview preview;
    // The hook answers every modal dialog. The report list comes first, and clicking its preview
    // button opens the preview nested inside this same call, which reaches the else branch.
    ModalHookScope hook([&](QDialog& dialog) -> int {
      if (auto* list = dynamic_cast<TReportListDlg*>(&dialog)) {
        for (int row = 0; row < list->Grid()->rowCount(); ++row)
          listed << list->Grid()->item(row, 2)->text();
        list->Grid()->setCurrentCell(0, 2);
        list->PreviewButton()->click();
      } else {
        preview = ReadPreview(dialog, module);
      }
      // Rejected closes each dialog once it has been read.
      return QDialog::Rejected;
    });
    form.PrintOrder();

    QVERIFY2(!listed.isEmpty() && listed.first() == QStringLiteral("Бланк заказа"),
             qPrintable(listed.join(", ")));
    QVERIFY(preview.title.contains(QStringLiteral("Бланк заказа")));
    QVERIFY(preview.pages > 0);
    QVERIFY(preview.inked);
    // The pages draw the order's positions: it stays bound while the preview is open.
    QCOMPARE(preview.boundOrder, &form.Order());
    // Once PrintDocument has returned, the module no longer holds the order.
    QCOMPARE(module.Data()->Order(), nullptr);
    // Nothing was reported to the user along the way.
    QCOMPARE(f.ui.Entries().size(), std::size_t{0});
  }

  // The material list draws on the orders that the selection's rows were read from: they are held
  // while the preview is open and freed when it has closed.
  void selectionPrintHoldsTheRowsOrdersUntilThePreviewCloses() {
    // The same report setup as PrintingDesk, built by hand because PrintingDesk takes an
    // OrderFixture.
    WindowFixture w;
    const fs::path reports = w.home.Path() / "reports";
    fs::copy(fs::path(RXF_DEMO_CATALOGUE).parent_path() / "reports", reports,
             fs::copy_options::recursive);
    w.config.ReportDir = PathText(reports);
    TReportModule module(w.config, w.setup, w.ui, DesktopFormats());
    module.SetCatalogue(DemoCatalogue());
    w.context.Catalogue = &DemoCatalogue();
    TMainForm main(w.config, w.setup, DesktopFormats());
    // The document hooks route the selection window's printing to this module.
    w.context.Hooks = DesktopDocumentHooks(main, w.context, w.store, &module);
    // The selection is built from a single order file.
    const fs::path a = WriteOrderFile(w.Orders() / "a.rfo370", {"A", "", "", 45000, {700, 800}});
    TOrderSelectionForm form(w.context);
    form.AddOrderFiles({a});

    QString listTitle;
    ShownPreview preview;
    TrxfOrderSelection* boundSelection = nullptr;
    bool matListHeld = false;
    ModalHookScope hook([&](QDialog& dialog) -> int {
      if (auto* list = dynamic_cast<TReportListDlg*>(&dialog)) {
        listTitle = list->Grid()->item(0, 2)->text();
        list->Grid()->setCurrentCell(0, 2);
        list->PreviewButton()->click();
      } else {
        preview = ReadPreview(dialog, module);
        // Both values are captured inside the preview, because the module releases the material
        // list once the preview closes.
        boundSelection = module.Data()->Selection();
        matListHeld = module.Data()->MatList() != nullptr;
      }
      return QDialog::Rejected;
    });
    form.PrintSelection();

    QCOMPARE(listTitle, QStringLiteral("Ведомость материалов выборки"));
    QVERIFY(preview.pages > 0);
    // The module binds the form's own selection object, not a copy of it.
    QCOMPARE(boundSelection, &form.Selection());
    QVERIFY(matListHeld);
    QCOMPARE(module.Data()->MatList(), nullptr);
  }

  void catalogueBrowserPrintPreviewsTheCatalogueList() {
    OrderFixture f;
    PrintingDesk desk(f);
    // A catalogue opened from disk replaces the demo one, so the browser and the module work on
    // the same TDM.
    const std::unique_ptr<TDM> dm = OpenCatalogue(RXF_DEMO_CATALOGUE);
    desk.module->SetCatalogue(*dm);
    TCatalogueEditor editor(*dm, RXF_DEMO_CATALOGUE);
    TMainForm main(f.config, *f.setup, DesktopFormats());
    main.SetCatalogue(&editor);
    main.SetReports(desk.module.get());

    bool printEnabled = false;
    ShownPreview preview;
    ModalHookScope hook([&](QDialog& dialog) -> int {
      if (auto* articles = dynamic_cast<TCatalogDlg*>(&dialog)) {
        printEnabled = articles->PrintButton()->isEnabled();
        articles->PrintButton()->click();
      } else {
        preview = ReadPreview(dialog, *desk.module);
      }
      return QDialog::Rejected;
    });
    // The action opens the catalogue dialog modally. Its print button opens the preview nested
    // inside the hook.
    main.Actions().CatalogItem->trigger();

    QVERIFY(printEnabled);
    QVERIFY2(preview.title.contains(QStringLiteral("Каталог артикулов")),
             qPrintable(preview.title));
    QVERIFY(preview.pages > 0);
    QVERIFY(preview.inked);
  }

  // Without SetReports the browser's print button stays disabled.
  void catalogueBrowserWithoutReportsCannotPrint() {
    OrderFixture f;
    const std::unique_ptr<TDM> dm = OpenCatalogue(RXF_DEMO_CATALOGUE);
    TCatalogueEditor editor(*dm, RXF_DEMO_CATALOGUE);
    TMainForm main(f.config, *f.setup, DesktopFormats());
    main.SetCatalogue(&editor);
    // Starts true so that the test fails if the catalogue dialog never appears.
    bool printEnabled = true;
    ModalHookScope hook([&](QDialog& dialog) -> int {
      if (auto* articles = dynamic_cast<TCatalogDlg*>(&dialog))
        printEnabled = articles->PrintButton()->isEnabled();
      return QDialog::Rejected;
    });
    main.Actions().CatalogItem->trigger();
    QVERIFY(!printEnabled);
  }

  // The designer lays the chosen template out over the order the user is working on.
  void designerOpensTheChosenTemplateOverTheActiveOrder() {
    OrderFixture f;
    PrintingDesk desk(f);
    // Set before the main form is made from the configuration.
    f.config.DeveloperMode = true;
    TMainForm main(f.config, *f.setup, DesktopFormats());
    // The designer action is enabled only once a report module is attached.
    QVERIFY(!main.Actions().ReportDesignItem->isEnabled());
    main.SetReports(desk.module.get());
    QVERIFY(main.Actions().ReportDesignItem->isEnabled());
    main.SetOrderServices(std::make_unique<TOrderServices>(*f.services));
    main.show();
    TOrderForm* window = main.OrderCommands()->NewOrder();
    window->Model().Append(f.DemoPosition(window->Order(), kDemoPositions[0], "001"));
    QCOMPARE(main.OrderCommands()->ActiveOrder(), window);

    QString chooserFolder, title;
    int pages = 0;
    TrxfOrder* laidOver = nullptr;
    DialogLog log;
    // Handlers are keyed by window title. The template chooser is checked for the folder it opens
    // in, then answers with order-form.xml.
    log.handlers["Шаблон отчета"] = [&](QDialog& dialog) {
      auto& chooser = static_cast<QFileDialog&>(dialog);
      chooserFolder = chooser.directory().absolutePath();
      chooser.selectFile(QStringLiteral("order-form.xml"));
      return int(QDialog::Accepted);
    };
    // The editor's title names the chosen file. The order it lays out over is captured while the
    // editor is open.
    log.handlers["Дизайнер отчетов - order-form.xml"] = [&](QDialog& dialog) {
      auto& editor = dynamic_cast<TTemplateEditor&>(dialog);
      title = editor.windowTitle();
      pages = editor.PageCount();
      laidOver = editor.Document().Order;
      return int(QDialog::Rejected);
    };
    main.Actions().ReportDesignItem->trigger();

    // The chooser opens in the report folder set up by PrintingDesk.
    QCOMPARE(chooserFolder, QString::fromStdString((f.home.Path() / "reports").string()));
    QCOMPARE(title, QStringLiteral("Дизайнер отчетов - order-form.xml"));
    QVERIFY(pages > 0);
    QCOMPARE(laidOver, &window->Order());
  }

  // Each row pairs a broken template text with the place its status message must name. The first
  // row fixes both line and column; the others check only the line.
  void templateEditorShowsWhereTheTemplateIsBroken_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("place");
    QTest::newRow("unclosed element")
        << "<report>\n  <page size=\"A5\"/>\n  <report-header height=\"10\">\n</report>"
        << "строка 4, столбец 9";
    QTest::newRow("unknown attribute")
        << "<report>\n<page size=\"A5\"/>\n<report-header heigth=\"10\"/>\n</report>"
        << "строка 3, столбец";
    QTest::newRow("number that is none") << "<report>\n<page size=\"A5\" left=\"ten\"/>\n</report>"
                                         << "строка 2, столбец";
  }

  // The editor starts on the copied demo order form and an empty order, so a good layout exists
  // before the text breaks.
  void templateEditorShowsWhereTheTemplateIsBroken() {
    QFETCH(QString, text);
    QFETCH(QString, place);
    OrderFixture f;
    PrintingDesk desk(f);
    const fs::path file = f.home.Path() / "reports" / "order-form.xml";
    TrxfOrder order;
    TTemplateEditor editor(*desk.module->Data(), DemoCatalogue(), DesktopFormats(),
                           {&order, nullptr}, file, nullptr);
    QVERIFY(editor.PageCount() > 0);
    // The good layout is kept so it can be compared once the broken text has been tried.
    const QImage laidOut = editor.PagesImage();
    editor.TextEdit()->setPlainText(text);
    // Relayout lays the text out at once instead of waiting for the pause.
    editor.Relayout();
    QVERIFY2(editor.StatusText().contains(QString::fromStdString(file.filename().string())) &&
                 editor.StatusText().contains(place),
             qPrintable(editor.StatusText()));
    // The pages of the last good text stay.
    QCOMPARE(editor.PagesImage(), laidOut);
  }

  // Setting the text does not lay it out at once. QTRY_VERIFY runs the event loop until the
  // delayed layout has drawn the header.
  void templateEditorLaysTheTextOutAfterAPauseAndSavesIt() {
    OrderFixture f;
    PrintingDesk desk(f);
    const fs::path file = f.home.Path() / "reports" / "mine.xml";
    TestHome::Put(file, "<report><page size=\"A5\"/></report>");
    TrxfOrder order;
    TTemplateEditor editor(*desk.module->Data(), DemoCatalogue(), DesktopFormats(),
                           {&order, nullptr}, file, nullptr);
    // A template with only a page draws nothing.
    QVERIFY(!HasInk(editor.PagesImage()));
    const QString text = QStringLiteral(
        "<report><page size=\"A5\"/><report-header height=\"20\">"
        "<text x=\"0\" y=\"0\" width=\"100\" height=\"10\" size=\"20\">Заголовок</text>"
        "</report-header></report>");
    editor.TextEdit()->setPlainText(text);
    QVERIFY(!HasInk(editor.PagesImage()));  // not before the pause
    QTRY_VERIFY(HasInk(editor.PagesImage()));
    QCOMPARE(editor.StatusText(), QStringLiteral("Страниц: 1"));
    // Laying the text out leaves the file untouched; only Save writes it.
    QCOMPARE(TestHome::Get(file), std::string("<report><page size=\"A5\"/></report>"));
    QVERIFY(editor.Save());
    QCOMPARE(QString::fromStdString(TestHome::Get(file)), text);
  }
};

}  // namespace rxf::ui

// Creates the application object and runs every test slot of the class.
QTEST_MAIN(rxf::ui::DesktopPrintingTest)
#include "desktop_printing_test.moc"
