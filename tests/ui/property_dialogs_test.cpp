// The property dialogs of orders, new positions and selections, and the export dialogs, each
// answered through the test hook as a user would fill it.
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include "documents/last_order_no.h"
#include "documents/order.h"
#include "documents/order_selection.h"
#include "fittings_answers.h"
#include "order_fixture.h"
#include "ui/export_dlg.h"
#include "ui/order_prop_dlg.h"
#include "ui/qt_text.h"
#include "ui/rate_list.h"
#include "ui/selection_prop_dlg.h"
#include "ui/simple_pos_prop_dlg.h"

namespace rxf::ui {

namespace {

// Reads a named TNumEdit of the dialog as a floating value, so the tests compare sizes against
// doubles such as 700.0.
double Value(const QDialog& dialog, const char* name) {
  return Child<TNumEdit>(dialog, name)->AsFloat();
}

// Runs the position dialog on a new position of order; check sees the dialog before OK.
bool RunPositionDialog(OrderFixture& f, TrxfOrder& order, TrxfConstruction& position,
                       const std::function<void(QDialog&)>& fill) {
  // The dialog is built anew on each call, so no state carries over between tests. The hook below
  // answers with Accepted after fill returns, so every position test ends as if OK were pressed.
  TSimplePosPropDlg dialog(*f.setup, f.ui, DesktopFormats(), nullptr);
  ModalHookScope hook([&](QDialog& shown) {
    fill(shown);
    return int(QDialog::Accepted);
  });
  // Execute's result is what the callers assert. Their checks on the position run only after it
  // has returned.
  return dialog.Execute(order, position);
}

// Runs the order dialog; act works in it and gives the dialog's answer.
bool RunOrderDialog(OrderFixture& f, TrxfOrder& order, bool& pricesChanged,
                    const std::function<int(QDialog&)>& act) {
  // Unlike the position helper, the hook here is act itself, so the caller's lambda chooses
  // whether the dialog is accepted or rejected.
  TOrderPropDlg dialog(*f.services, DesktopFormats(), nullptr);
  ModalHookScope hook(act);
  // pricesChanged is passed by reference into Execute, so the caller's variable shows what the
  // dialog reported.
  return dialog.Execute(order, pricesChanged);
}

}  // namespace

// Each private slot is one test. A slot ending in _data supplies rows that the slot of the same
// name reads with QFETCH.
class PropertyDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void aNewPositionIsNumberedAfterTheLast_data() {
    // Each row gives how many positions the order already holds and the number the dialog should
    // propose. The number is padded to three digits: 0 gives "001", 9 gives "010", 100 gives
    // "101".
    QTest::addColumn<int>("positions");
    QTest::addColumn<QString>("number");
    QTest::newRow("first") << 0 << "001";
    QTest::newRow("after nine") << 9 << "010";
    QTest::newRow("after a hundred") << 100 << "101";
  }
  void aNewPositionIsNumberedAfterTheLast() {
    QFETCH(int, positions);
    QFETCH(QString, number);
    OrderFixture f;
    TrxfOrder order;
    // Empty constructions are enough here, since only their count is checked against the proposed
    // number.
    for (int i = 0; i < positions; ++i)
      order.Add(std::make_unique<TrxfConstruction>());
    // The position is given the order as its owner but is not added to it, so it is not among the
    // counted positions.
    TrxfConstruction position(&order);
    QString proposed;
    // The proposal is captured while the dialog is still shown. The lambda also checks the default
    // name and the default size of 700 × 1400.
    QVERIFY(RunPositionDialog(f, order, position, [&](QDialog& dialog) {
      proposed = Child<QLineEdit>(dialog, "PosNoEdit")->text();
      QCOMPARE(Child<QLineEdit>(dialog, "PosNameEdit")->text(), QString("Комплект стандартный"));
      QCOMPARE(Value(dialog, "SizeBEdit"), 700.0);
      QCOMPARE(Value(dialog, "SizeHEdit"), 1400.0);
    }));
    QCOMPARE(proposed, number);
    // FromQ turns the Qt string into the std::string form held by PosNo.
    QCOMPARE(position.PosNo, FromQ(number));
    // Number is expected to be 1 in every row, so it does not follow the count the way PosNo does.
    QCOMPARE(position.Number, 1);
  }

  // Width 1000: a rise of 100 gives the radius 1300, a rise above 500 goes back to 500.
  void theArchLinksItsRiseAndRadius() {
    // The expected values fit the circle through the arch's ends and top: R = (x² + (B/2)²) /
    // (2x). A width of 1000 and a rise of 100 give (10000 + 250000) / 200 = 1300.
    OrderFixture f;
    TrxfOrder order;
    TrxfConstruction position(&order);
    QVERIFY(RunPositionDialog(f, order, position, [&](QDialog& dialog) {
      // Choosing the arch shape renames the position. It also sets the radius to 350, half the
      // default width of 700.
      Child<QSpinBox>(dialog, "ShapeSpin")->setValue(kArchOnSidesShape);
      QCOMPARE(Child<QLineEdit>(dialog, "PosNameEdit")->text(), QString("Окно: Комплект арка"));
      QCOMPARE(Value(dialog, "RadiusEdit"), 350.0);
      Type(Child<TNumEdit>(dialog, "SizeBEdit"), "1000");
      // Widening to 1000 lifts the radius to the new half width, 500.
      QCOMPARE(Value(dialog, "RadiusEdit"), 500.0);
      Type(Child<TNumEdit>(dialog, "SizeXEdit"), "100");
      QCOMPARE(Value(dialog, "RadiusEdit"), 1300.0);
      Type(Child<TNumEdit>(dialog, "SizeXEdit"), "600");
      // A rise of 600 is more than half the width, so it is clamped to 500. That makes a half
      // circle, and the radius returns to 500.
      QCOMPARE(Value(dialog, "SizeXEdit"), 500.0);
      QCOMPARE(Value(dialog, "RadiusEdit"), 500.0);
      // Typing the radius works backwards: x = R − √(R² − (B/2)²) = 1300 − √(1690000 − 250000) =
      // 1300 − 1200 = 100.
      Type(Child<TNumEdit>(dialog, "RadiusEdit"), "1300");
      QCOMPARE(Value(dialog, "SizeXEdit"), 100.0);
      Type(Child<TNumEdit>(dialog, "RadiusEdit"), "300");  // smaller than half the width
    }));
    // Left below half the width, the radius is raised to it before the position is built.
    std::int32_t width = 0;
    std::int32_t height = 0;
    // GetSize fills its two out-parameters. Only the width is compared here.
    position.GetSize(width, height);
    QCOMPARE(width, 1000);
    // The arch shape is expected to give a single sash.
    QCOMPARE(position.FlugelMode, kOneSash);
    QCOMPARE(position.PosName, std::string("Окно: Комплект арка"_w));
  }

  void twoSashesShareTheWidth() {
    OrderFixture f;
    TrxfOrder order;
    // ProfSys and Falz are set on the order to check that a new position takes them over as its
    // ProfSys and FalzType.
    order.ProfSys = "P58";
    order.Falz = 101;
    TrxfConstruction position(&order);
    QVERIFY(RunPositionDialog(f, order, position, [&](QDialog& dialog) {
      // The two-sash shape starts by splitting the default width of 700 evenly, 350 and 350.
      Child<QSpinBox>(dialog, "ShapeSpin")->setValue(kTwoSashesRightLeadingShape);
      QCOMPARE(Value(dialog, "SizeXEdit"), 350.0);
      QCOMPARE(Value(dialog, "SizeYEdit"), 350.0);
      // With the odd width 1301, X gets 650 and Y gets the extra millimetre, 651.
      Type(Child<TNumEdit>(dialog, "SizeBEdit"), "1301");
      QCOMPARE(Value(dialog, "SizeXEdit"), 650.0);
      QCOMPARE(Value(dialog, "SizeYEdit"), 651.0);
      // Each sash follows the other so that they add up to the width: 1301 − 500 = 801, and then
      // 1301 − 401 = 900.
      Type(Child<TNumEdit>(dialog, "SizeXEdit"), "500");
      QCOMPARE(Value(dialog, "SizeYEdit"), 801.0);
      Type(Child<TNumEdit>(dialog, "SizeYEdit"), "401");
      QCOMPARE(Value(dialog, "SizeXEdit"), 900.0);
      auto* sizeX = Child<TNumEdit>(dialog, "SizeXEdit");
      // The text is set and textEdited is emitted by hand to push in a value above the width. Y
      // would otherwise become 1301 − 1400, which is negative, and the dialog leaves it at 401
      // instead.
      sizeX->setText("1400");
      emit sizeX->textEdited("1400");  // wider than the position: Y stays
      QCOMPARE(Value(dialog, "SizeYEdit"), 401.0);
      // Retyping 900 leaves X and Y adding up to 1301 again before OK.
      Type(Child<TNumEdit>(dialog, "SizeXEdit"), "900");
    }));
    QCOMPARE(position.FlugelMode, kRightSashLeading);
    QCOMPARE(position.ProfSys, std::string("P58"));
    QCOMPARE(position.FalzType, 101);
    std::int32_t width = 0;
    std::int32_t height = 0;
    position.GetSize(width, height);
    QCOMPARE(width, 1301);
    // The height was never touched, so it is the default of 1400.
    QCOMPARE(height, 1400);
  }

  void aDoorStartsAtDoorSize() {
    OrderFixture f;
    // The object group is set in setup before the dialog is built, and the dialog picks door sizes
    // from it.
    f.setup->DefFurnSysGroup = kDoorObject;
    TrxfOrder order;
    TrxfConstruction position(&order);
    QVERIFY(RunPositionDialog(f, order, position, [&](QDialog& dialog) {
      QCOMPARE(Value(dialog, "SizeBEdit"), 900.0);
      QCOMPARE(Value(dialog, "SizeHEdit"), 2100.0);
      Child<QSpinBox>(dialog, "ShapeSpin")->setValue(kTopRisingShape);
      // The rise of 1050 equals half of the door height 2100.
      QCOMPARE(Value(dialog, "SizeXEdit"), 1050.0);
      QCOMPARE(Child<QLineEdit>(dialog, "PosNameEdit")->text(),
               QString("Дверь с порогом: Комплект трапеция"));
    }));
    // The position takes its object type from the setup's group.
    QCOMPARE(position.ObjectType, kDoorObject);
  }

  void theLastNumberButtonReadsTheLastNumberFile() {
    OrderFixture f;
    TrxfOrder order;
    bool pricesChanged = false;
    // The button is clicked and the dialog is then rejected, so Execute returns false. Its only
    // effect is the message left in f.ui's entries.
    const auto pressLastNumber = [](QDialog& dialog) {
      Child<QToolButton>(dialog, "LastOrderNoButton")->click();
      return int(QDialog::Rejected);
    };
    QVERIFY(!RunOrderDialog(f, order, pricesChanged, pressLastNumber));
    QCOMPARE(f.ui.Entries().back().text, std::string("Номер последнего заказа: ???"_w));
    // The file is written under the orders folder, where the button reads it. The second run's
    // return value is not checked.
    WriteLastOrderNo(LastOrderNoFile(f.config.OrdersDir), "З-77"_w);
    RunOrderDialog(f, order, pricesChanged, pressLastNumber);
    QCOMPARE(f.ui.Entries().back().text, std::string("Номер последнего заказа: З-77"_w));
  }

  void anEmptyOrRegisteredNumberKeepsTheDialogOpen() {
    OrderFixture f;
    TrxfOrder registered;
    registered.OrderNo = "Z-5";
    // Z-5 is registered first, so the dialog has a number to clash with.
    QVERIFY(f.registry->RegisterOrder(registered, f.OrdersDir() / "z5.rfo370", "", true));
    TrxfOrder order;
    order.OrderNo = "Z-5";
    bool pricesChanged = false;
    QStringList stayed;
    QVERIFY(RunOrderDialog(f, order, pricesChanged, [&](QDialog& dialog) {
      auto* number = Child<QLineEdit>(dialog, "OrderNoEdit");
      // tryOk calls accept and then checks whether the dialog is still visible. A refused number
      // leaves it open, and that number is recorded in stayed.
      const auto tryOk = [&](const char* text) {
        number->setText(QString::fromUtf8(text));
        dialog.accept();
        if (dialog.isVisible())
          stayed.append(QString::fromUtf8(text));
      };
      // A number made only of spaces counts as empty.
      tryOk("   ");
      tryOk("z-5");  // another spelling of a registered number
      tryOk("Z-5");  // the number the order had: not tested
      return int(QDialog::Accepted);
    }));
    // Only the first two attempts were refused. The third closed the dialog, and the hook's own
    // Accepted follows that.
    QCOMPARE(stayed, QStringList({"   ", "z-5"}));
    QVERIFY(f.HasMessage("Не указан номер заказа!"_w));
    QVERIFY(f.HasMessage("Заказ с номером z-5 был зарегистрирован "_w));
    QCOMPARE(order.OrderNo, std::string("Z-5"));
  }

  void onlyVatAndCurrencyChangePrices_data() {
    QTest::addColumn<QString>("change");
    // Each row names the one field changed and whether that change should raise pricesChanged.
    QTest::addColumn<bool>("pricesChanged");
    QTest::newRow("notes only") << "notes" << false;
    QTest::newRow("customer") << "customer" << false;
    QTest::newRow("VAT") << "vat" << true;
    QTest::newRow("currency") << "currency" << true;
  }
  void onlyVatAndCurrencyChangePrices() {
    QFETCH(QString, change);
    QFETCH(bool, pricesChanged);
    OrderFixture f;
    TrxfOrder order;
    order.OrderNo = "N-1";
    order.NDSTax = 20;
    // The demo currency list is loaded, so the combo has at least two entries. Currency 1 is the
    // starting choice.
    LoadCurrencyList(DemoCatalogue(), order.Currencies);
    order.Currency = 1;
    // The flag starts as the opposite of the expected value. A dialog that never wrote it would
    // therefore fail in every row.
    bool changed = !pricesChanged;
    QVERIFY(RunOrderDialog(f, order, changed, [&](QDialog& dialog) {
      if (change == "notes")
        Child<QPlainTextEdit>(dialog, "NoteEdit")->setPlainText("позвонить\nзаранее");
      if (change == "customer")
        Type(Child<QLineEdit>(dialog, "CustomerEdit"), "  Сидоров ");
      if (change == "vat")
        Type(Child<TNumEdit>(dialog, "NDSTaxEdit"), "18");
      if (change == "currency")
        Child<QComboBox>(dialog, "CurrencyCombo")->setCurrentIndex(1);
      return int(QDialog::Accepted);
    }));
    QCOMPARE(changed, pricesChanged);
    if (change == "notes")
      QCOMPARE(order.Note,
               std::vector<std::string>({std::string("позвонить"_w), std::string("заранее"_w)}));
    if (change == "customer")
      QCOMPARE(order.Customer, std::string("Сидоров"_w));
    if (change == "currency")
      QCOMPARE(order.Currency, 2);
    // In every row, after OK the setup's currency and VAT match the order's, so the confirmed
    // values become the new defaults.
    QCOMPARE(f.setup->CurCurrency, order.Currency);
    QCOMPARE(f.setup->NDSTax, order.NDSTax);
  }

  void confirmedValuesBecomeTheDefaults() {
    OrderFixture f;
    TrxfOrder order;
    order.OrderNo = "D-1";
    order.FurnSys = "1204";
    order.Falz = 101;
    order.Dorn = 203;
    bool pricesChanged = false;
    int profSysIndex = 0;
    // The lambda captures only profSysIndex. It picks material 3 and then accepts.
    QVERIFY(RunOrderDialog(f, order, pricesChanged, [&profSysIndex](QDialog& dialog) {
      profSysIndex = Child<QComboBox>(dialog, "ProfSysCombo")->currentIndex();
      Pick(Child<TLookupCombo>(dialog, "MaterialCombo"), "3");  // "Дерево"
      return int(QDialog::Accepted);
    }));
    QCOMPARE(profSysIndex, -1);  // an order without a counter-plate system shows none
    QCOMPARE(order.Material, 3);
    QCOMPARE(order.Dorn, 203);
    // The material just picked becomes DefMaterial. Dorn and FurnSys pass from the order to their
    // setup defaults unchanged.
    QCOMPARE(f.setup->DefMaterial, 3);
    QCOMPARE(f.setup->DefDornType, 203);
    QCOMPARE(f.setup->DefFurnSys, std::string("1204"));
  }

  // The colour and handle lists are those of the chosen fittings system, filled when they drop
  // down (a chosen code stays chosen, shown though the list leaves it out); a system the catalogue
  // lacks is reported when the handle list opens.
  void theTechnicalListsFollowTheFittingsSystem() {
    OrderFixture f;
    TrxfOrder order;
    order.OrderNo = "T-1";
    order.FurnSys = "1204";
    order.FurnColor = "9016";
    bool pricesChanged = false;
    QStringList offered;
    // Opening and closing the popup makes the combo fill its items. The ids stored as item data
    // are then joined into one line per drop-down.
    const auto dropDown = [&offered](QDialog& dialog, const char* name) {
      auto* combo = Child<TLookupCombo>(dialog, name);
      combo->showPopup();
      combo->hidePopup();
      QStringList items;
      for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemData(i).toString());
      offered.append(QString::fromLatin1(name) + ": " + items.join(' '));
    };
    QVERIFY(RunOrderDialog(f, order, pricesChanged, [&](QDialog& dialog) {
      dropDown(dialog, "FurnColorCombo");
      dropDown(dialog, "HandleCombo");
      auto* handle = Child<TLookupCombo>(dialog, "HandleCombo");
      // The handle is picked while system 1204 is current, so it is in the list.
      Pick(handle, "1204-GR-D");
      auto* system = Child<TLookupCombo>(dialog, "FurnSysCombo");
      Pick(system, "1210");
      dropDown(dialog, "FurnColorCombo");
      dropDown(dialog, "HandleCombo");
      // SetId sets a system code that the catalogue lacks. The handle drop-down that follows
      // reports this as a message.
      system->SetId("9999");
      dropDown(dialog, "HandleCombo");
      return int(QDialog::Accepted);
    }));
    // The five lines are in call order. Under 1210 the colours lose 8017 and the handles lose
    // GR-D. Under 9999 only the chosen handle is shown.
    QCOMPARE(offered,
             QStringList({"FurnColorCombo: 9016 8017 SR TI", "HandleCombo: 1204-RU-35 1204-GR-D",
                          "FurnColorCombo: 9016 SR TI", "HandleCombo: 1204-RU-35",
                          "HandleCombo: 1204-GR-D"}));
    QVERIFY(f.HasMessage("В БД отсутствуют данные для системы [9999]"_w));
    QCOMPARE(order.FurnSys, std::string("9999"));
    QCOMPARE(order.FurnColor, std::string("9016"));    // 1210 offers it too
    QCOMPARE(order.Handle, std::string("1204-GR-D"));  // a choice stays until another is made
  }

  // Escape discards the typed rate; Enter and leaving the editor keep it.
  void theRateEditorKeepsOrDiscards_data() {
    // Besides the way of leaving, each row gives the rate expected in the order and its text in
    // the table: a comma decimal with four places.
    QTest::addColumn<int>("how");  // 0 Escape, 1 Enter, 2 leaving
    QTest::addColumn<float>("rate");
    QTest::addColumn<QString>("shown");
    // Escape keeps 92.5, the rate the list held before typing.
    QTest::newRow("escape") << 0 << 92.5f << "92,5000";
    QTest::newRow("enter") << 1 << 95.25f << "95,2500";
    QTest::newRow("leaving") << 2 << 95.25f << "95,2500";
  }
  void theRateEditorKeepsOrDiscards() {
    QFETCH(int, how);
    QFETCH(float, rate);
    QFETCH(QString, shown);
    OrderFixture f;
    TrxfOrder order;
    order.OrderNo = "K-1";
    LoadCurrencyList(DemoCatalogue(), order.Currencies);
    order.Currency = 1;
    bool pricesChanged = false;
    bool activated = false;
    bool opened = false;
    bool stillOpen = false;
    bool dialogOpen = false;
    QString rateText;
    QVERIFY(RunOrderDialog(f, order, pricesChanged, [&](QDialog& dialog) {
      // Tab index 2 is the one holding the rate list. The window is activated so the focus moves
      // and key clicks below act as they would for a user. Whether that worked is checked after
      // Execute.
      dialog.findChild<QTabWidget*>()->setCurrentIndex(2);
      dialog.activateWindow();
      activated = QTest::qWaitForWindowActive(&dialog);
      auto* rates = Child<TRateList>(dialog, "RateList");
      rates->Table()->setFocus();
      // Return on row 1 opens the editor. The rate itself is shown in column 1 of the same row.
      rates->Table()->setCurrentCell(1, 0);
      QTest::keyClick(rates->Table(), Qt::Key_Return);
      opened = rates->RateEditor()->isVisible();
      // The rate is typed with a comma as the decimal mark, matching the text shown in the table.
      Type(rates->RateEditor(), "95,25");
      if (how == 0)
        QTest::keyClick(rates->RateEditor(), Qt::Key_Escape);
      if (how == 1)
        QTest::keyClick(rates->RateEditor(), Qt::Key_Return);
      if (how == 2)
        Child<QLineEdit>(dialog, "OrderNoEdit")->setFocus();
      // These are read inside the hook because the dialog is closed once Execute returns.
      stillOpen = rates->RateEditor()->isVisible();
      dialogOpen = dialog.isVisible();
      rateText = rates->Table()->item(1, 1)->text();
      return int(QDialog::Accepted);
    }));
    QVERIFY(activated);
    QVERIFY(opened);
    QVERIFY(!stillOpen);
    QVERIFY(dialogOpen);  // neither Enter nor Escape reached the dialog
    QCOMPARE(rateText, shown);
    QCOMPARE(order.Currencies.at(1).Value, rate);
  }

  void currentRatesReplaceTheDocumentsCopies() {
    OrderFixture f;
    TrxfOrder order;
    order.OrderNo = "K-2";
    // The document holds only currency 2, at a rate of 80.
    order.Currencies = {{2, 80.0f}};
    order.Currency = 2;
    bool pricesChanged = false;
    QString chosen;
    QVERIFY(RunOrderDialog(f, order, pricesChanged, [&chosen](QDialog& dialog) {
      // The button swaps the document's copy for the current list of two currencies. Index 1 then
      // holds 92.5, and currency 2 stays chosen.
      Child<QPushButton>(dialog, "CurrentRateButton")->click();
      chosen = Child<QComboBox>(dialog, "CurrencyCombo")->currentText();
      return int(QDialog::Accepted);
    }));
    QCOMPARE(chosen, QString("EUR"));
    QCOMPARE(order.Currencies.size(), std::size_t{2});
    QCOMPARE(order.Currencies.at(1).Value, 92.5f);
    QCOMPARE(order.Currency, 2);
    // The rate changed, yet pricesChanged is expected to stay false.
    QVERIFY(!pricesChanged);
  }

  void theSelectionDialog() {
    OrderFixture f;
    TrxfOrderSelection selection(f.config.OrdersDir);
    selection.SelectionNo = "В-1"_w;
    LoadCurrencyList(DemoCatalogue(), selection.Currencies);
    selection.Currency = 1;
    // One dialog is executed twice. Each hook lives in its own block, so the first is gone before
    // the second is installed.
    TSelectionPropDlg dialog(DemoCatalogue(), *f.setup, f.ui, DesktopFormats(), nullptr);
    QCOMPARE(dialog.windowTitle(), QString("Выборка"));
    // The flag starts as true, so the false expected after the first run shows that Execute wrote
    // it.
    bool pricesChanged = true;
    bool stayed = false;
    {
      ModalHookScope hook([&](QDialog& shown) {
        Type(Child<QLineEdit>(shown, "SelectionNoEdit"), " ");
        // A blank number is refused and the dialog stays open. The padded " В-2 " typed next is
        // expected to be stored trimmed.
        shown.accept();
        stayed = shown.isVisible();
        Type(Child<QLineEdit>(shown, "SelectionNoEdit"), " В-2 ");
        Type(Child<QLineEdit>(shown, "NameEdit"), "Квартал");
        return int(QDialog::Accepted);
      });
      QVERIFY(dialog.Execute(selection, pricesChanged));
    }
    QVERIFY(stayed);
    QVERIFY(f.HasMessage("Не указан номер выборки!"_w));
    QCOMPARE(selection.SelectionNo, std::string("В-2"_w));
    QCOMPARE(selection.Name, std::string("Квартал"_w));
    QVERIFY(!pricesChanged);
    {
      ModalHookScope hook([](QDialog& shown) {
        // Changing the rounding mode is expected to set pricesChanged and store RoundMode 1.
        Child<QComboBox>(shown, "RoundModeCombo")->setCurrentIndex(1);
        return int(QDialog::Accepted);
      });
      QVERIFY(dialog.Execute(selection, pricesChanged));
    }
    QVERIFY(pricesChanged);
    QCOMPARE(selection.RoundMode, std::uint8_t{1});
  }

  // The file name follows the firm code and the request number while they are typed.
  void theExportFileNameFollowsCodeAndNumber_data() {
    // The caption picks out the export dialog among those shown. With firm code "12" and number
    // "34", the name is expected to end in Z120034, the number being padded to four digits.
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("ending");
    QTest::newRow("TBM") << int(TExportFormat::TBM) << "Экспорт \"ТБМ Навигатор\""
                         << "/Z120034.txt";
    QTest::newRow("Vorne") << int(TExportFormat::Vorne) << "Экспорт \"Ворне Бела\""
                           << "/Z120034.txt";
    QTest::newRow("XML") << int(TExportFormat::XML) << "Экспорт XML"
                         << "/Z120034.xml";
  }
  void theExportFileNameFollowsCodeAndNumber() {
    QFETCH(int, format);
    QFETCH(QString, caption);
    QFETCH(QString, ending);
    OrderFixture f;
    TrxfOrder order;
    order.OrderNo = "X-1";
    LoadCurrencyList(DemoCatalogue(), order.Currencies);
    order.Currency = 1;
    order.Add(f.DemoPosition(order, kDemoPositions[0], "001"));
    f.ui.SetAnswer(false);  // keep the file closed afterwards
    QString fileName;
    QStringList tabOrder;
    {
      ModalHookScope hook([&](QDialog& dialog) {
        // Any other dialog with a different caption is rejected untouched.
        if (dialog.windowTitle() != caption)
          return int(QDialog::Rejected);
        // The focus chain is walked from FirmIDEdit, collecting up to nine named widgets that take
        // Tab focus. Widgets whose names start with "qt_" are skipped.
        for (QWidget* w = Child<QLineEdit>(dialog, "FirmIDEdit"); w && tabOrder.size() < 9;
             w = w->nextInFocusChain())
          if (w->focusPolicy() & Qt::TabFocus && !w->objectName().isEmpty() &&
              !w->objectName().startsWith("qt_"))
            tabOrder.append(w->objectName());
        Type(Child<QLineEdit>(dialog, "FirmIDEdit"), "12");
        Type(Child<TNumEdit>(dialog, "OrderNoEdit"), "34");
        fileName = Child<QLineEdit>(dialog, "FileNameEdit")->text();
        // Only some formats have this box, and the if handles its absence. Where it is present, it
        // is unchecked.
        if (auto* upload = Child<QCheckBox>(dialog, "UploadCheck"))
          upload->setChecked(false);
        return int(QDialog::Accepted);
      });
      // The context bundles config, setup, store, catalogue, formats and ui for the export call.
      const TExportContext context{f.config,        *f.setup,         f.store,
                                   DemoCatalogue(), DesktopFormats(), f.ui};
      QVERIFY(ExecuteExportDialog(static_cast<TExportFormat>(format), context, &order, nullptr,
                                  nullptr));
    }
    // QVERIFY2 prints the file name if the ending is wrong.
    QVERIFY2(fileName.endsWith(ending), qPrintable(fileName));
    // The export file is expected to exist on disk afterwards.
    QVERIFY(fs::exists(DiskPath(FromQ(fileName))));
    // The XML dialog's order adds OrderListEdit, CommentEdit and UploadCheck and drops
    // OrderNameEdit. The other formats are compared on six names.
    if (format == int(TExportFormat::XML))
      QCOMPARE(tabOrder.mid(0, 8).join(' '),
               QString("FirmIDEdit FirmNameEdit OrderNoEdit OrderDateEdit "
                       "OrderListEdit CommentEdit FileNameEdit UploadCheck"));
    else
      QCOMPARE(tabOrder.mid(0, 6).join(' '),
               QString("FirmIDEdit FirmNameEdit OrderNoEdit OrderNameEdit OrderDateEdit "
                       "FileNameEdit"));
  }

  void anExistingExportIsReplacedOnlyAfterAsking() {
    OrderFixture f;
    TrxfOrder order;
    order.OrderNo = "X-2";
    LoadCurrencyList(DemoCatalogue(), order.Currencies);
    order.Currency = 1;
    order.Add(f.DemoPosition(order, kDemoPositions[0], "001"));
    const TExportContext context{f.config,        *f.setup,         f.store,
                                 DemoCatalogue(), DesktopFormats(), f.ui};
    const fs::path file = DiskPath(f.config.ExportDir) / "mine.txt";
    // An existing file with known content is put where the export will write, so any overwrite can
    // be seen.
    TestHome::Put(file, "old");
    // The single hook serves both exports below and points each at the same file.
    ModalHookScope hook([&](QDialog& dialog) {
      Child<QLineEdit>(dialog, "FileNameEdit")->setText(QString::fromStdString(file.string()));
      return int(QDialog::Accepted);
    });
    // Declining the question leaves the file's content as "old". Execute is still expected to
    // return true.
    f.ui.SetAnswer(false);
    QVERIFY(ExecuteExportDialog(TExportFormat::TBM, context, &order, nullptr, nullptr));
    QVERIFY(f.HasMessage("Файл ["_w));
    QCOMPARE(TestHome::Get(file), std::string("old"));
    // Agreeing lets the export overwrite the file, whose text then contains the heading searched
    // for below.
    f.ui.SetAnswer(true);
    QVERIFY(ExecuteExportDialog(TExportFormat::TBM, context, &order, nullptr, nullptr));
    QVERIFY(TestHome::Get(file).find("Шифр фирмы"_w) != std::string::npos);
  }
};

}  // namespace rxf::ui

// QTEST_MAIN creates the application object and runs each private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(rxf::ui::PropertyDialogsTest)
#include "property_dialogs_test.moc"
