// The main window's registry and selection commands: the one registry window, its tool bar band
// and status, a new selection made from the orders marked in the registry, the open dialog, and
// the save commands on a selection window.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "catalogue/catalogue_opener.h"
#include "catalogue/data_module.h"
#include "ui/main_form.h"
#include "ui/main_order_commands.h"
#include "ui/main_registry_commands.h"
#include "ui/order_form.h"
#include "ui/order_list_form.h"
#include "ui/order_registry_model.h"
#include "ui/order_selection_form.h"
#include "ui/order_selection_model.h"
#include "ui/qt_text.h"
#include "window_fixture.h"

namespace rxf::ui {

namespace fs = std::filesystem;

namespace {

// Members are built after the WindowFixture base, so the form is constructed from the base's
// config, setup and formats. The registry commands work on that form and the fixture's context.
struct MainFixture : WindowFixture {
  TMainForm form{config, setup, formats};
  TMainRegistryCommands* commands = new TMainRegistryCommands(form, context);

  // Finds a tool bar action by object name, returning nullptr if the form has none with that name.
  QAction* Button(const char* name) { return form.findChild<QAction*>(name); }
  // Events are processed after triggering because the registry window is created only after the
  // handler returns.
  TOrderListForm* OpenRegistry() {
    form.Actions().OrderListItem->trigger();
    QCoreApplication::processEvents();
    return commands->OrderList();
  }
  // Collects, in MDI list order, the sub-windows whose widget is of the given form type.
  template <typename Form>
  QList<Form*> Windows() {
    QList<Form*> windows;
    for (QMdiSubWindow* window : form.MdiArea()->subWindowList())
      if (auto* child = dynamic_cast<Form*>(window->widget()))
        windows.append(child);
    return windows;
  }
};

// Lists each item as order/position separated by spaces, for example "C/1 C/2 A/1".
QString Items(const TrxfOrderSelection& selection) {
  QStringList items;
  for (std::size_t i = 0; i < selection.Count(); ++i)
    items.append(ToQ(selection.GetItem(i).OrderNo) + '/' + ToQ(selection.GetItem(i).PosNo));
  return items.join(' ');
}

}  // namespace

class RegistryCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void theRegistryCommandBringsTheOneWindowToTheFront() {
    MainFixture f;
    f.form.Actions().OrderListItem->trigger();
    // The menu item and the tool button are both triggered before events run. They still yield a
    // single registry window.
    f.form.ToolBars().OrderListBut->trigger();
    QVERIFY(f.commands->OrderList() == nullptr);  // created after the handler
    QCoreApplication::processEvents();
    QCOMPARE(f.Windows<TOrderListForm>().size(), 1);
    f.commands->NewSelection();
    QCoreApplication::processEvents();
    QVERIFY(f.commands->ActiveSelection() != nullptr);
    // With a selection window now in front, the button brings back the existing registry instead
    // of opening a second one.
    f.form.ToolBars().OrderListBut->trigger();
    QCOMPARE(f.Windows<TOrderListForm>().size(), 1);
    QCOMPARE(f.form.MdiArea()->activeSubWindow()->widget(), f.commands->OrderList());
  }

  void theOnlyChildTakesTheRememberedWindowStateAndChangesAreRemembered() {
    MainFixture f;
    // The registry, as the first and only child, opens maximized from this remembered state.
    f.setup.DezeredezOrderWinState = TWindowState::Maximized;
    f.form.show();
    auto* window = static_cast<QMdiSubWindow*>(f.OpenRegistry()->parentWidget());
    QVERIFY(window->isMaximized());
    window->showNormal();
    // Restoring the window writes Normal back into the setup.
    QCOMPARE(f.setup.DezeredezOrderWinState, TWindowState::Normal);
    f.commands->NewSelection();
    // The selection window, opened beside the registry, is not maximized.
    QVERIFY(!f.commands->ActiveSelection()->parentWidget()->isMaximized());
  }

  void theRegistryBandStatusAndButtonsFollowTheRows() {
    MainFixture f;
    f.Register({"1"}, "a.rfo370");
    f.Register({"2"}, "b.rfo370");
    TOrderListForm* registry = f.OpenRegistry();
    QVERIFY(f.form.ToolBars().OrderLstToolBar->isVisibleTo(&f.form));
    QVERIFY(!f.form.ToolBars().OrderToolBar->isVisibleTo(&f.form));
    QCOMPARE(f.form.StatusText(0), QString("Заказов: 2"));
    QVERIFY(!f.form.Actions().SaveItem->isEnabled());
    QVERIFY(f.Button("DeleteRegOrderBut")->isEnabled());
    QVERIFY(f.Button("NavyNext")->isEnabled());
    QVERIFY(!f.Button("OpenRegOrderBut")->isEnabled());  // no order window to open in
    // Moves to the last row, the order numbered "2".
    f.Button("NavyLast")->trigger();
    QCOMPARE(ToQ(registry->CurrentNumber()), QString("2"));
    // Ok answers both confirmations. Delete removes order 2, and the archive move takes the
    // remaining order 1, leaving none.
    f.answer = QMessageBox::Ok;
    f.Button("DeleteRegOrderBut")->trigger();
    f.Button("MoveToArchiveBut")->trigger();
    QCOMPARE(f.form.StatusText(0), QString("Заказов: 0"));
    QVERIFY(!f.Button("DeleteRegOrderBut")->isEnabled());
    QVERIFY(!f.Button("NavyFirst")->isEnabled());
    QVERIFY(f.Button("RegistrateOrderBut")->isEnabled());
    // The archived copy appears under the name "a.rfo", not "a.rfo370".
    QVERIFY(fs::exists(DiskPath(f.config.ArchiveDir) / "a.rfo"));
  }

  void aSelectionFromThreeMarkedOrders_data() {
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("properties confirmed") << true;
    QTest::newRow("properties cancelled") << false;
  }

  // The orders marked in the registry come in after the properties dialog, in the order they were
  // marked, whatever the dialog's answer; the marks go.
  void aSelectionFromThreeMarkedOrders() {
    QFETCH(bool, confirmed);
    MainFixture f;
    f.Register({"A", "", "", 45000, {700, 800}}, "a.rfo370");
    f.Register({"B", "", "", 45000, {900}}, "b.rfo370");
    f.Register({"C", "", "", 45000, {600, 650, 700}}, "c.rfo370");
    f.Register({"D", "", "", 45000, {500}}, "d.rfo370");
    int propertiesShown = 0;
    f.context.Hooks.EditSelection = [&](TrxfOrderSelection& selection, QWidget*) {
      ++propertiesShown;
      selection.SelectionNo = "S";
      return confirmed;
    };
    TOrderListForm* registry = f.OpenRegistry();
    // Marked as C, A, B. The new selection keeps this marking order, not the row order.
    for (int row : {2, 0, 1})  // C, A, B
      registry->Model().setData(registry->Model().index(row, 0), Qt::Checked, Qt::CheckStateRole);
    f.form.Actions().NewOrderSelectionItem->trigger();
    QCOMPARE(f.TakeShown(),
             QStringList({"Подтверждение: Создать выборку на основании выделенных заказов?"}));
    TOrderSelectionForm* selection = f.commands->ActiveSelection();
    QVERIFY(selection != nullptr);
    // Immediately after the question the selection is still empty. Its properties and orders
    // arrive only once queued events run, and two rounds are processed here.
    QCOMPARE(selection->Selection().Count(), 0u);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(propertiesShown, 1);
    // Positions are numbered within each order: C has three sizes, A two and B one, six items in
    // all.
    QCOMPARE(Items(selection->Selection()), QString("C/1 C/2 C/3 A/1 A/2 B/1"));
    QVERIFY(registry->MarkedOrders().empty());
    QVERIFY(selection->SourceRegistry() == nullptr);
    QVERIFY(!selection->Saved());
    // A second properties dialog adds nothing more.
    selection->ShowProperties();
    QCoreApplication::processEvents();
    // A second properties dialog leaves the count at six.
    QCOMPARE(selection->Selection().Count(), 6u);
  }

  void aNewSelectionWithoutMarksOrRefusedIsEmpty_data() {
    QTest::addColumn<bool>("mark");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("shown");
    const QString question = "Подтверждение: Создать выборку на основании выделенных заказов?";
    // With nothing marked no question is asked. A refusal shows the question once.
    QTest::newRow("nothing marked") << false << int(QMessageBox::Ok) << QStringList();
    QTest::newRow("refused") << true << int(QMessageBox::Cancel) << QStringList({question});
  }

  void aNewSelectionWithoutMarksOrRefusedIsEmpty() {
    QFETCH(bool, mark);
    QFETCH(int, answer);
    QFETCH(QStringList, shown);
    MainFixture f;
    f.Register({"A"}, "a.rfo370");
    TOrderListForm* registry = f.OpenRegistry();
    if (mark)
      registry->Model().MarkAll();
    f.answer = static_cast<QMessageBox::StandardButton>(answer);
    // Action 1 of the new menu is the new-selection entry.
    f.form.ToolBars().NewMenu->actions().at(1)->trigger();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(f.TakeShown(), shown);
    QCOMPARE(f.commands->ActiveSelection()->Selection().Count(), 0u);
    // A refusal keeps the single mark. With nothing marked there is none to keep.
    QCOMPARE(registry->MarkedOrders().size(), mark ? 1u : 0u);
  }

  void theOpenDialogOpensSelectionsInWindowsAndHandsOrdersOn() {
    MainFixture f;
    const fs::path a = WriteOrderFile(f.Orders() / "a.rfo370", {"A"});
    {
      // Scoped so the maker window is gone before the open command runs, with only its saved file
      // left.
      TOrderSelectionForm maker(f.context);
      maker.AddOrderFiles({a});
      maker.Selection().SelectionNo = "S";
      QVERIFY(maker.SaveSelection(f.Selections() / "s.rfs370"));
    }
    FileAnswer open{{"s.rfs370"}};
    f.log.handlers["Открыть..."] = open();
    // Action 1 of the open menu preselects the selection filter and starts in the selections
    // folder.
    f.form.ToolBars().OpenMenu->actions().at(1)->trigger();
    QCOMPARE(open.filters,
             QStringList({"Заказ 370 (*.rfo370)", "Заказ 317 (*.rfo)", "Выборка (*.rfs370)"}));
    QCOMPARE(open.selectedFilter, QString("Выборка (*.rfs370)"));
    QCOMPARE(open.folder, QString::fromStdString(f.Selections().string()));
    QCOMPARE(f.Windows<TOrderSelectionForm>().size(), 1);
    QCOMPARE(f.commands->ActiveSelection()->Selection().Count(), 1u);

    // Order files go to order windows.
    const auto catalogue = OpenCatalogue(RXF_DEMO_CATALOGUE);
    // Order services are set so that an order file can open in an order window.
    f.form.SetOrderServices(std::make_unique<TOrderServices>(TOrderServices{
        f.config, f.setup, f.store, f.ui, *catalogue, f.registry, f.formats, {}, {}, {}, {}, {}}));
    FileAnswer openOrder{{"a.rfo370"}};
    f.log.handlers["Открыть..."] = openOrder();
    f.form.ToolBars().OpenMenu->actions().at(0)->trigger();
    QCOMPARE(openOrder.selectedFilter, QString("Заказ 370 (*.rfo370)"));
    QCOMPARE(openOrder.folder, QString::fromStdString(f.Orders().string()));
    QCOMPARE(f.Windows<TOrderForm>().size(), 1);
    QCOMPARE(f.Windows<TOrderSelectionForm>().size(), 1);
    // Closed here while catalogue still exists: it is declared after f, so it is destroyed before
    // the fixture.
    f.form.MdiArea()->closeAllSubWindows();
  }

  void saveCommandsActOnTheActiveSelection() {
    MainFixture f;
    const fs::path a = WriteOrderFile(f.Orders() / "a.rfo370", {"A"});
    TOrderSelectionForm* selection = f.commands->NewSelection();
    QCoreApplication::processEvents();
    QVERIFY(f.form.ToolBars().OrderToolBar->isVisibleTo(&f.form));
    // An empty new selection cannot be saved, but Save As can. The position buttons stay disabled.
    QVERIFY(!f.form.Actions().SaveItem->isEnabled());
    QVERIFY(f.form.Actions().SaveAsItem->isEnabled());
    QVERIFY(!f.Button("EditPosBut")->isEnabled());
    QVERIFY(!f.Button("DeletePosBut")->isEnabled());
    selection->AddOrderFiles({a});
    QVERIFY(f.form.Actions().SaveItem->isEnabled());
    QVERIFY(f.Button("DeletePosBut")->isEnabled());
    selection->Selection().SelectionNo = "S-1";
    FileAnswer saveAs{{"S-1.rfs370"}};
    f.log.handlers["Сохранить выборку..."] = saveAs();
    // The selection has never been saved, so Save asks for a file name through the save dialog.
    f.form.Actions().SaveItem->trigger();
    QVERIFY(fs::exists(f.Selections() / "S-1.rfs370"));
    QVERIFY(!f.form.Actions().SaveItem->isEnabled());
    // Changing Name directly does not enable Save All. The unchecking through the model below
    // does.
    selection->Selection().Name = Utf8ToCp1251("Июнь");
    QVERIFY(!f.form.Actions().SaveAllItem->isEnabled());
    selection->Model().setData(selection->Model().index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
    QVERIFY(f.form.Actions().SaveAllItem->isEnabled());
    f.form.Actions().SaveAllItem->trigger();  // saved under its name, no dialog
    TrxfOrderSelection reread(f.config.OrdersDir);
    // Reading the file back shows that Save All kept both the name and the cleared check.
    QVERIFY(ReadWhole(reread.LoadFromFile(f.Selections() / "S-1.rfs370", f.ui)));
    QCOMPARE(ToQ(reread.Name), QString("Июнь"));
    QVERIFY(!reread.GetItem(0).Included);
    // Only the first save showed a dialog.
    QCOMPARE(f.TakeShown(), QStringList({"Сохранить выборку..."}));
  }
};

}  // namespace rxf::ui

QTEST_MAIN(rxf::ui::RegistryCommandsTest)
#include "registry_commands_test.moc"
