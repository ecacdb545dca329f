// One working session through the whole desktop, as a user would go: a new order with three
// positions made through the position dialog, saved and registered, exported as XML; the registry
// window; a selection of that order and another made from the registry's marks, its particulars
// typed in its dialog, exported and saved; everything closed. Every file the session writes is
// read back. Printing is not part of it until the report list is connected to the windows.
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QtTest>

#include "documents/order_selection.h"
#include "order_fixture.h"
#include "ui/document_hooks.h"
#include "ui/main_form.h"
#include "ui/main_order_commands.h"
#include "ui/main_registry_commands.h"
#include "ui/order_actions.h"
#include "ui/order_form.h"
#include "ui/order_list_form.h"
#include "ui/order_registry_model.h"
#include "ui/order_selection_form.h"
#include "ui/qt_ui_services.h"
#include "window_fixture.h"

namespace rxf::ui {

namespace {

// The desktop of one configuration, with the demo catalogue and the fittings dialog's part done
// by the engine on the kits of the demo position being entered.
struct Desktop {
  Desktop() {
    const fs::path catalogue = home.Path() / "catalogue";
    fs::create_directories(catalogue);
    fs::copy_file(fs::path(RXF_DEMO_CATALOGUE).parent_path() / "RXFurniture.ini",
                  catalogue / "RXFurniture.ini");
    DeriveFolders(config, "Test", {PathText(catalogue), PathText(home.Path() / "server"), "", ""});
    setup = std::make_unique<TrxfSetup>(config, store, ui, DesktopFormats());
    setup->AutoReg = true;
    registry = std::make_unique<TOrderRegistry>(config, ui, DesktopFormats());
    main = std::make_unique<TMainForm>(config, *setup, DesktopFormats());
    main->SetOrderServices(std::make_unique<TOrderServices>(
        TOrderServices{config,
                       *setup,
                       store,
                       ui,
                       DemoCatalogue(),
                       *registry,
                       DesktopFormats(),
                       [this](const fs::path&) { return std::optional<fs::path>(orderFile); },
                       {},
                       [this](TrxfConstruction& position) { return ApplyFittings(position); },
                       {},
                       {}}));
    context = std::make_unique<TWindowContext>(
        TWindowContext{config, *setup, ui, formats, registry.get(), &DemoCatalogue(), {}});
    context->Hooks = DesktopDocumentHooks(*main, *context, store, nullptr);
    commands = new TMainRegistryCommands(*main, *context);
    main->resize(1000, 700);
    main->show();
    QApplication::setActiveWindow(
        main.get());  // the subwindows are active only in an active window
    log.handlers["Подтверждение"] = [](QDialog&) { return int(QMessageBox::Ok); };
    log.handlers["Вопрос"] = [](QDialog&) { return 2; };  // "Не открывать"
  }

  bool ApplyFittings(TrxfConstruction& position) {
    const TSelectionContext selection{
        DemoCatalogue(),          DesktopFormats(),         {},     false,
        fittings->OuterProfColor, fittings->InnerProfColor, nullptr};
    const TFittingsEngine engine(selection);
    const TrxfOrder& order = *position.Order;
    const TModelContext model{DemoCatalogue(), {order.Currency, &order.Currencies}, engine};
    position.ApplyFurn(model, fittings->Fittings);
    return true;
  }

  // The export dialog writes into file.
  void ExportInto(const fs::path& file) {
    log.handlers["Экспорт XML"] = [file](QDialog& dialog) {
      Type(Child<QLineEdit>(dialog, "FileNameEdit"), QString::fromStdString(file.string()));
      return int(QDialog::Accepted);
    };
  }

  TestHome home;
  TConfiguration config;
  UserStore store{UserStore::DefaultFile()};
  QtUiServices ui;
  FormatSettings formats = DesktopFormats();
  std::unique_ptr<TrxfSetup> setup;
  std::unique_ptr<TOrderRegistry> registry;
  std::unique_ptr<TMainForm> main;
  std::unique_ptr<TWindowContext> context;
  TMainRegistryCommands* commands = nullptr;
  DialogLog log;
  std::optional<app::TPositionInput> fittings;
  fs::path orderFile;
};

}  // namespace

class DesktopScenarioTest : public QObject {
  Q_OBJECT

 private slots:
  void aSessionThroughTheWholeDesktop() {
    Desktop d;
    const fs::path orders = DiskPath(d.config.OrdersDir);
    const fs::path exports = DiskPath(d.config.ExportDir);

    // A new order, its particulars, three positions through the position dialog.
    d.main->Actions().NewOrderItem->trigger();
    TOrderForm* order = d.main->OrderCommands()->ActiveOrder();
    QVERIFY(order != nullptr);
    d.log.handlers["Заказ"] = [](QDialog& dialog) {
      Type(Child<QLineEdit>(dialog, "OrderNoEdit"), "З-7");
      Type(Child<QLineEdit>(dialog, "CustomerEdit"), "Иванов");
      return int(QDialog::Accepted);
    };
    d.main->ToolBars().OrderPropBut->trigger();
    for (const char* file : {kDemoPositions[0], kDemoPositions[1], kDemoPositions[5]}) {
      d.fittings = DemoInput(file);
      d.log.handlers["Новая позиция"] = [&d](QDialog& dialog) {
        FillPositionDialog(dialog, *d.fittings);
        return int(QDialog::Accepted);
      };
      d.main->ToolBars().NewPosBut->trigger();
    }
    QCOMPARE(order->Model().rowCount(), 3);

    // Saved and registered; exported as XML.
    d.orderFile = orders / "z7.rfo370";
    d.main->Actions().SaveItem->trigger();
    QVERIFY(order->Saved());
    QVERIFY(d.registry->Find("З-7"_w).has_value());
    d.ExportInto(exports / "z7.xml");
    order->Actions().ExportXMLItem->trigger();
    QVERIFY(fs::exists(exports / "z7.xml"));

    // Another order, registered from its file in the registry window.
    WriteOrderFile(orders / "z8.rfo370", {"З-8", "Петров", "Дача", 45000, {800, 900}});
    d.main->ToolBars().OrderListBut->trigger();
    QCoreApplication::processEvents();
    TOrderListForm* registry = d.commands->OrderList();
    QVERIFY(registry != nullptr);
    FileAnswer registerFiles{{"z8.rfo370"}};
    d.log.handlers["Открыть заказ..."] = registerFiles();
    d.main->findChild<QAction*>("RegistrateOrderBut")->trigger();
    QCOMPARE(registry->RowCount(), 2);
    QCOMPARE(d.main->StatusText(0), QString("Заказов: 2"));

    // A selection of both, its particulars typed in its dialog, exported and saved.
    registry->Grid()->horizontalHeader()->sectionClicked(TOrderRegistryModel::SelectedColumn);
    d.log.handlers["Выборка"] = [](QDialog& dialog) {
      Type(Child<QLineEdit>(dialog, "SelectionNoEdit"), "В-1");
      Type(Child<QLineEdit>(dialog, "NameEdit"), "Май");
      return int(QDialog::Accepted);
    };
    d.main->Actions().NewOrderSelectionItem->trigger();
    TOrderSelectionForm* selection = d.commands->ActiveSelection();
    QVERIFY(selection != nullptr);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(selection->Selection().Count(), 5u);
    QCOMPARE(selection->StatusNumber(), QString("В-1"));
    d.ExportInto(exports / "v1.xml");
    selection->Export(TExportFormat::XML);
    QVERIFY(fs::exists(exports / "v1.xml"));
    FileAnswer saveSelection{{"v1.rfs370"}};
    d.log.handlers["Сохранить выборку..."] = saveSelection();
    d.main->Actions().SaveItem->trigger();
    QVERIFY(selection->Saved());

    // Everything closes without a question; every file reads back.
    QVERIFY(d.main->close());
    QCOMPARE(d.main->MdiArea()->subWindowList().size(), 0);
    for (const QString& shown : d.log.shown)
      QVERIFY2(!shown.startsWith("Ошибка"), qPrintable(shown));
    RecordingUi quiet;
    TrxfOrder saved;
    QVERIFY(ReadWhole(saved.LoadFromFile(orders / "z7.rfo370", quiet)));
    QCOMPARE(saved.Count(), 3u);
    TrxfOrderSelection savedSelection(d.config.OrdersDir);
    QVERIFY(ReadWhole(
        savedSelection.LoadFromFile(DiskPath(d.config.SelectionDir) / "v1.rfs370", quiet)));
    QCOMPARE(savedSelection.Count(), 5u);
    QCOMPARE(savedSelection.GetOrderListText(quiet), std::string("З-7,З-8"_w));
    for (const char* file : {"z7.xml", "v1.xml"}) {
      const std::string xml = TestHome::Get(exports / file);
      QVERIFY2(xml.starts_with("<?xml"), file);
    }
    QVERIFY(TestHome::Get(exports / "v1.xml").find("</") != std::string::npos);
  }
};

}  // namespace rxf::ui

QTEST_MAIN(rxf::ui::DesktopScenarioTest)
#include "desktop_scenario_test.moc"
