// The order window driven as a user drives it: a whole day's scenario from a new order to the
// reopened file, and the edge cases of saving, enabling and recalculating.
#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTableView>
#include <QtTest>

#include "documents/last_order_no.h"
#include "model/furn_comp.h"
#include "model/furn_item.h"
#include "order_fixture.h"
#include "ui/main_form.h"
#include "ui/main_order_commands.h"
#include "ui/order_form.h"
#include "ui/order_menu_rules.h"
#include "ui/qt_text.h"
#include "ui/recalc_progress.h"
#include "ui/sketch_box.h"

namespace rxf::ui {

namespace {

// Returns one string per row: every column's display text, then "+" or "-" for inclusion, joined
// by "|". Whole lists can then be compared before and after an action.
QStringList Rows(const TOrderForm& form) {
  QStringList rows;
  const TOrderListModel& model = form.Model();
  for (int row = 0; row < model.rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < kOrderColumnCount; ++column)
      cells.append(model.index(row, column).data().toString());
    cells.append(model.Position(row).Included ? "+" : "-");
    rows.append(cells.join('|'));
  }
  return rows;
}

// Sends a real mouse click to the middle of the column's section in the header's viewport, so the
// window must be shown and laid out.
void ClickHeader(const TOrderForm& form, int column) {
  QHeaderView* header = form.ListView()->horizontalHeader();
  const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                  header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

// Makes the row current and selects it whole through the selection model, so the form reacts as it
// would to a user's selection.
void SelectRow(const TOrderForm& form, int row) {
  form.ListView()->selectionModel()->setCurrentIndex(
      form.Model().index(row, kPosNoColumn),
      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// The properties dialog answered with a number and a customer.
int AnswerProperties(QDialog& dialog, const char* number) {
  // Only the dialog titled "Заказ" is filled in; any other dialog is rejected.
  if (dialog.windowTitle() != "Заказ")
    return QDialog::Rejected;
  Type(Child<QLineEdit>(dialog, "OrderNoEdit"), QString::fromUtf8(number));
  Type(Child<QLineEdit>(dialog, "CustomerEdit"), "Иванов");
  Type(Child<QLineEdit>(dialog, "ObjectNameEdit"), "Дача");
  return QDialog::Accepted;
}

}  // namespace

// Each test builds an OrderFixture, whose recording UI, prepared answers and temporary folders
// stand in for the user and the disk.
class OrderWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row gives the state passed to OrderMenuRules and the names of the items expected to be
  // usable, in the fixed order of the list below.
  void menuRules_data() {
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("positions");
    QTest::addColumn<bool>("included");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("parts");  // fittings and report dialogs connected
    QTest::addColumn<QString>("expected");
    // Even a saved, empty order offers Save As and adding from a file.
    QTest::newRow("new empty order, parts missing")
        << true << false << false << false << false << "saveas addfromfile";
    QTest::newRow("new empty order")
        << true << false << false << false << true << "saveas newpos addfromfile";
    // A changed order enables Save; with every position excluded there is no print or
    // recalculation; a selected row enables the row items and position editing.
    QTest::newRow("changed, all excluded, row selected")
        << false << true << false << true << true
        << "save saveas rowitems editpos selectall newpos addfromfile";
    QTest::newRow("included, nothing selected")
        << true << true << true << false << true
        << "saveas print recalc selectall newpos addfromfile";
    // Without the parts, New Position disappears, while recalculation and the row items stay.
    QTest::newRow("included, selected, parts missing")
        << true << true << true << true << false << "saveas recalc rowitems selectall addfromfile";
  }
  void menuRules() {
    QFETCH(bool, saved);
    QFETCH(bool, positions);
    QFETCH(bool, included);
    QFETCH(bool, selected);
    QFETCH(bool, parts);
    QFETCH(QString, expected);
    // The parts flag is passed for both of the last two fields.
    const TOrderMenuRules r = OrderMenuRules({saved, positions, included, selected, parts, parts});
    QStringList usable;
    const std::pair<bool, const char*> items[] = {
        {r.Save, "save"},           {r.SaveAs, "saveas"},     {r.Print, "print"},
        {r.Recalc, "recalc"},       {r.RowItems, "rowitems"}, {r.EditPos, "editpos"},
        {r.SelectAll, "selectall"}, {r.NewPos, "newpos"},     {r.AddFromFile, "addfromfile"}};
    for (const auto& [on, name] : items)
      if (on)
        usable.append(name);
    // The names follow the array's order, so the expected string must list them in that order.
    QCOMPARE(usable.join(' '), expected);
  }

  // New order, properties, a position of each demo kind, exclusion, sorting, dragging,
  // recalculation, saving with registration, closing and reopening.
  void aDayWithAnOrder() {
    OrderFixture f;
    // With AutoReg on, saving also registers the number.
    f.setup->AutoReg = true;
    auto form = std::make_unique<TOrderForm>(*f.services);
    // A size and a shown window are needed for the header clicks made below.
    form->resize(900, 500);
    form->show();
    form->Activate();
    QCOMPARE(form->windowTitle(), QString("NewOrder.rfo370"));
    QVERIFY(form->IsNewDocument() && form->Saved());
    // A new order starts with the fixture's profile system and two currencies.
    QCOMPARE(form->Order().ProfSys, std::string("P58"));
    QCOMPARE(form->Order().Currencies.size(), std::size_t{2});
    {
      // The hook answers the properties dialog only while this block runs.
      ModalHookScope hook([](QDialog& dialog) { return AnswerProperties(dialog, "З-101"); });
      form->Actions().PropItem->trigger();
    }
    // Status fields 0 and 1 show the number and the customer just entered.
    QCOMPARE(form->StatusText(0), QString("З-101"));
    QCOMPARE(form->StatusText(1), QString("Иванов"));
    QVERIFY(!form->Saved());

    for (const char* file : kDemoPositions) {
      // Each demo input is stored in the fixture before the hook fills the new-position dialog
      // from it.
      f.fittings = DemoInput(file);
      ModalHookScope hook([&](QDialog& dialog) {
        if (dialog.windowTitle() != "Новая позиция")
          return int(QDialog::Rejected);
        FillPositionDialog(dialog, *f.fittings);
        return int(QDialog::Accepted);
      });
      form->Actions().NewPosItem->trigger();
    }
    QCOMPARE(form->Model().rowCount(), 6);
    for (int row = 0; row < 6; ++row) {
      const TrxfConstruction& position = form->Model().Position(row);
      const app::TPositionInput input = DemoInput(kDemoPositions[row]);
      // Positions are numbered with three zero-padded digits: row 0 becomes "001".
      QCOMPARE(position.PosNo, Format("%.3d", row + 1));
      QCOMPARE(form->Model().index(row, kWidthColumn).data().toString(),
               QString::number(input.Shape.Width));
      QCOMPARE(form->Model().index(row, kHeightColumn).data().toString(),
               QString::number(input.Shape.Height));
      // QVERIFY2 names the failing demo file in the message.
      QVERIFY2(position.Price > Money(), kDemoPositions[row]);
      QCOMPARE(form->Model().index(row, kPriceColumn).data().toString(),
               ToQ(FormatMoney(form->Formats(), position.Price)));
    }
    // The new order's prices carry the rouble suffix.
    QVERIFY(form->Model().index(0, kPriceColumn).data().toString().endsWith(" руб"));
    QCOMPARE(form->CurIndex(), 5);
    QVERIFY(form->ConstructionInfo()->toPlainText().startsWith("Фурнитура: "));
    // The sketch shows the last added position, the current one.
    QVERIFY(form->Sketch()->Position() == &form->Model().Position(5));

    SelectRow(*form, 1);
    // Space excludes row 1, leaving five of the six positions included.
    QTest::keyClick(form->ListView(), Qt::Key_Space);
    QVERIFY(!form->Model().Position(1).Included);
    QCOMPARE(form->Order().GetIncludedCount(), 5);

    ClickHeader(*form, kNameColumn);
    QStringList names;
    for (int row = 0; row < 6; ++row)
      names.append(ToQ(form->Model().Position(row).PosName));
    QStringList sorted = names;
    // The expected order compares the converted byte strings, not QStrings, so it matches a
    // byte-wise name sort.
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return FromQ(a) < FromQ(b); });
    QCOMPARE(names, sorted);

    const std::string dragged = form->Model().Position(0).PosNo;
    std::unique_ptr<QMimeData> data(form->Model().mimeData({form->Model().index(0, 1)}));
    // Dropping row 0 onto row 3 moves that position to index 3.
    form->Model().dropMimeData(data.get(), Qt::MoveAction, -1, -1, form->Model().index(3, 1));
    QCOMPARE(form->Model().Position(3).PosNo, dragged);

    // Every following question is answered yes, the recalculation's among them.
    f.ui.SetAnswer(true);
    const QStringList beforeRecalc = Rows(*form);
    form->Actions().RecalcItem->trigger();
    QVERIFY(f.HasMessage("Пересчитать выделенные изделия"_w));
    QCOMPARE(Rows(*form), beforeRecalc);  // the same catalogue gives the same prices

    // The answer points into another folder, yet the file lands in the orders folder.
    f.saveAnswer = f.home.Path() / "elsewhere" / "zakaz-101.rfo370";
    QVERIFY(form->SaveWithDialog(false));
    const fs::path saved = f.OrdersDir() / "zakaz-101.rfo370";
    QVERIFY(fs::exists(saved));
    QCOMPARE(form->FileName(), saved);
    QVERIFY(form->Saved() && !form->IsNewDocument());
    // The save registered the number and recorded it as the last order number.
    QVERIFY(f.registry->Find("З-101"_w).has_value());
    QCOMPARE(ReadLastOrderNo(LastOrderNoFile(f.config.OrdersDir)), std::string("З-101"_w));

    const QStringList rows = Rows(*form);
    // A saved order closes without a question.
    QVERIFY(form->close());
    // The window is destroyed before the same file is reopened.
    form.reset();
    TOrderForm reopened(*f.services);
    QVERIFY(reopened.OpenOrder(saved));
    reopened.Activate();
    // The reopened rows match, including inclusion and the sorted and dragged order.
    QCOMPARE(Rows(reopened), rows);
    QVERIFY(reopened.Saved());
  }

  // The active order window's menus stand in the main window's menu bar; its tool bar and save
  // commands reach it, a never-saved order through the save dialog with its number as the name.
  void theMainWindowCarriesTheActiveOrderWindow() {
    OrderFixture f;
    TMainForm main(f.config, *f.setup, DesktopFormats());
    // The main window gets its own copy of the fixture's services.
    main.SetOrderServices(std::make_unique<TOrderServices>(*f.services));
    main.show();
    // Lists the texts of the visible menus in the menu bar.
    const auto titles = [&main] {
      QStringList menus;
      for (QAction* menu : main.menuBar()->actions())
        if (menu->isVisible())
          menus.append(menu->text());
      return menus.join(' ');
    };
    QCOMPARE(titles(), QString("&Файл &Установки &Окно &Помощь"));
    QVERIFY(main.Actions().NewOrderItem->isEnabled());
    main.Actions().NewOrderItem->trigger();
    TOrderForm* form = main.OrderCommands()->ActiveOrder();
    QVERIFY(form != nullptr);
    // The order window's menus stand between "Установки" and "Окно".
    QCOMPARE(titles(), QString("&Файл &Установки &Редактировать &Заказ Сервис &Окно &Помощь"));
    QVERIFY(main.ToolBars().NewPosBut->isEnabled());
    // With no row selected, the delete button is disabled.
    QVERIFY(!main.ToolBars().DeletePosBut->isEnabled());
    // A new, unchanged order cannot be saved.
    QVERIFY(!main.Actions().SaveItem->isEnabled());
    form->Order().OrderNo = "М/1"_w;
    form->Model().Append(f.DemoPosition(form->Order(), kDemoPositions[0], "001"));
    SelectRow(*form, 0);
    // Toggling inclusion marks the order as changed, which enables Save.
    form->ToggleIncluded(0);
    QVERIFY(main.Actions().SaveItem->isEnabled());
    QVERIFY(main.ToolBars().DeletePosBut->isEnabled());
    f.saveAnswer = f.OrdersDir() / "m1.rfo370";
    main.Actions().SaveItem->trigger();
    // The proposed name is built from the number, with the slash replaced: "М_1.rfo370".
    QCOMPARE(f.proposedNames, std::vector<fs::path>({f.OrdersDir() / "М_1.rfo370"}));
    QVERIFY(fs::exists(f.OrdersDir() / "m1.rfo370"));
    QVERIFY(!main.Actions().SaveItem->isEnabled());
    // The menus are checked only after events are processed, once the closed windows are gone.
    main.MdiArea()->closeAllSubWindows();
    QCoreApplication::processEvents();
    QCOMPARE(titles(), QString("&Файл &Установки &Окно &Помощь"));
  }

  void aRegisteredNumberIsRefusedForANewOrderOnly() {
    OrderFixture f;
    // The first save registers "R-1".
    f.setup->AutoReg = true;
    TOrderForm first(*f.services);
    first.Order().OrderNo = "R-1";
    QVERIFY(first.SaveOrder(f.OrdersDir() / "r1.rfo370"));

    TOrderForm second(*f.services);
    // The number differs from the registered one only in letter case, and saving is still refused.
    second.Order().OrderNo = "r-1";
    QStringList shown;
    {
      // The hook records every dialog title and rejects the dialog.
      ModalHookScope hook([&](QDialog& dialog) {
        shown.append(dialog.windowTitle());
        return int(QDialog::Rejected);
      });
      QVERIFY(!second.SaveOrder(f.OrdersDir() / "r1-bis.rfo370"));
      QVERIFY(f.HasMessage("Заказ с номером r-1 был зарегистрирован "_w));
      QVERIFY(!fs::exists(f.OrdersDir() / "r1-bis.rfo370"));
      QCoreApplication::processEvents();  // the deferred properties dialog
    }
    // Only the properties dialog was opened, and only once.
    QCOMPARE(shown, QStringList({"Заказ"}));

    TOrderForm opened(*f.services);
    QVERIFY(opened.OpenOrder(f.OrdersDir() / "r1.rfo370"));
    opened.Order().Customer = "Петров"_w;
    // An order opened from its file saves under its own number without being refused.
    QVERIFY(opened.SaveOrder(std::nullopt));
  }

  void saveAsIntoAnotherFolderLandsInTheOrdersFolder() {
    OrderFixture f;
    TOrderForm form(*f.services);
    form.Order().OrderNo = "A-1";
    // The name is taken, but the folder is replaced by the orders folder.
    QVERIFY(form.SaveOrder(f.home.Path() / "other" / "mine.rfo370"));
    QVERIFY(fs::exists(f.OrdersDir() / "mine.rfo370"));
    QVERIFY(!fs::exists(f.home.Path() / "other" / "mine.rfo370"));
    QCOMPARE(form.FileName(), f.OrdersDir() / "mine.rfo370");
  }

  void aChangedNumberAsksToRenameTheFile() {
    OrderFixture f;
    TOrderForm form(*f.services);
    form.Order().OrderNo = "A-1";
    QVERIFY(form.SaveOrder(f.OrdersDir() / "a1.rfo370"));

    form.Order().OrderNo = "A-2";
    // The rename is declined: the file keeps its name while the last order number and PrevOrderNo
    // move to A-2.
    f.ui.SetAnswer(false);
    QVERIFY(form.SaveOrder(std::nullopt));
    QVERIFY(f.HasMessage("Изменился номер заказа."_w));
    QCOMPARE(form.FileName(), f.OrdersDir() / "a1.rfo370");
    QCOMPARE(ReadLastOrderNo(LastOrderNoFile(f.config.OrdersDir)), std::string("A-2"));
    QCOMPARE(form.PrevOrderNo(), std::string("A-2"));

    form.Order().OrderNo = "A/3";
    f.ui.SetAnswer(true);
    // The dialog's answer lies outside the orders folder, and the file still lands inside it.
    f.saveAnswer = f.home.Path() / "A_3.rfo370";
    QVERIFY(form.SaveOrder(std::nullopt));
    QCOMPARE(f.proposedNames.back(), f.OrdersDir() / "A_3.rfo370");
    QCOMPARE(form.FileName(), f.OrdersDir() / "A_3.rfo370");
    // The accepted rename removes the old file.
    QVERIFY(!fs::exists(f.OrdersDir() / "a1.rfo370"));
    QCOMPARE(ReadLastOrderNo(LastOrderNoFile(f.config.OrdersDir)), std::string("A/3"));
  }

  void renamingOntoAnExistingFileAsksFirst() {
    OrderFixture f;
    // The occupied file holds "old", so the overwrite can be seen.
    TestHome::Put(f.OrdersDir() / "taken.rfo370", "old");
    TOrderForm form(*f.services);
    form.Order().OrderNo = "B-1";
    QVERIFY(form.SaveOrder(f.OrdersDir() / "b1.rfo370"));
    form.Order().OrderNo = "B-2";
    f.ui.SetAnswer(true);
    f.saveAnswer = f.OrdersDir() / "taken.rfo370";
    // Every question is answered yes: the existing file is replaced.
    QVERIFY(form.SaveOrder(std::nullopt));
    QVERIFY(f.HasMessage(Format("Файл %s уже существует! Переписать поверх?"_w,
                                PathText(f.OrdersDir() / "taken.rfo370"))));
    QCOMPARE(form.FileName(), f.OrdersDir() / "taken.rfo370");
    QVERIFY(TestHome::Get(f.OrdersDir() / "taken.rfo370") != "old");
  }

  void printAndRecalculateNeedAnIncludedPosition() {
    OrderFixture f;
    f.services->PrintOrder = [](TrxfOrder&, const FormatSettings&, QWidget*) {};
    TOrderForm form(*f.services);
    // An empty order has no included position, so printing and recalculation are off.
    QVERIFY(!form.Rules().Print && !form.Rules().Recalc);
    QVERIFY(!form.Actions().RecalcItem->isEnabled());
    QVERIFY(!form.Commands().Print);
    form.Model().Append(f.DemoPosition(form.Order(), kDemoPositions[0], "001"));
    form.Model().Append(f.DemoPosition(form.Order(), kDemoPositions[4], "002"));
    // Both appended positions are included, so print and recalculation become available.
    SelectRow(form, 0);
    QVERIFY(form.Rules().Print && form.Rules().Recalc && form.Commands().Print);
    QVERIFY(form.Actions().RecalcItem->isEnabled());
    form.show();
    ClickHeader(form, kIncludedColumn);  // every check box takes the opposite of the first
    QCOMPARE(form.Order().GetIncludedCount(), 0);
    QVERIFY(!form.Rules().Print && !form.Rules().Recalc && !form.Commands().Print);
    QVERIFY(!form.Actions().RecalcItem->isEnabled());
    // The header click also marks the order as changed.
    QVERIFY(!form.Saved());
  }

  // Positions one and two are re-priced, three is restored as it was, four is not reached.
  void aRecalculationStopsAtTheFirstFailingPosition() {
    OrderFixture f;
    TOrderForm form(*f.services);
    for (const char* posNo : {"001", "002", "003", "004"})
      form.Model().Append(f.DemoPosition(form.Order(), kDemoPositions[0], posNo));
    // The first position's price is kept, then every price is zeroed, so re-priced positions can
    // be told apart.
    const Money price = form.Order().GetPosition(0).Price;
    for (std::size_t i = 0; i < 4; ++i)
      form.Order().GetPosition(i).Price = Money();
    TrxfConstruction& third = form.Order().GetPosition(2);
    // An unknown article makes the third position fail.
    third.Flugel1->FurnComp->Items.front()->Article = "НЕТ-ТАКОГО"_w;
    f.ui.SetAnswer(true);
    form.Recalculate();
    QCOMPARE(form.Order().GetPosition(0).Price, price);
    QCOMPARE(form.Order().GetPosition(1).Price, price);
    // The failing position keeps its zero price and its unknown article.
    QCOMPARE(form.Order().GetPosition(2).Price, Money());
    QCOMPARE(third.Flugel1->FurnComp->Items.front()->Article, std::string("НЕТ-ТАКОГО"_w));
    QCOMPARE(form.Order().GetPosition(3).Price, Money());
    QVERIFY(f.ui.Entries().back().kind == RecordingUi::Kind::Error);
    // The error ends with a line naming the failing position.
    QVERIFY(f.ui.Entries().back().text.ends_with("\r\n[Позиция: 003]"_w));
    QVERIFY(!form.Saved());
  }

  // The progress window hears of every position and is gone before the error is shown.
  void aLongRecalculationReportsItsProgress() {
    OrderFixture f;
    QStringList progress;
    // Start logs the total, Step keeps only the last count, and Finish logs that count and how
    // many messages the UI held at that moment.
    struct Recorder : TRecalcProgress {
      Recorder(QStringList& log, const RecordingUi& ui) : log_(log), ui_(ui) {}
      void Start(int total) override { log_.append(QString("start %1").arg(total)); }
      void Step(int done) override { last_ = done; }
      void Finish() override {
        log_.append(QString("last %1").arg(last_));
        log_.append(QString("finish, %1 messages").arg(ui_.Entries().size()));
      }
      QStringList& log_;
      const RecordingUi& ui_;
      int last_ = 0;
    };
    f.services->MakeProgress = [&](QWidget*) { return std::make_unique<Recorder>(progress, f.ui); };
    TOrderForm form(*f.services);
    const auto position = f.DemoPosition(form.Order(), kDemoPositions[0], "001");
    // 300 copies of one position, numbered 001 to 300.
    for (int i = 1; i <= 300; ++i) {
      auto copy = std::make_unique<TrxfConstruction>(&form.Order());
      copy->Assign(*position);
      copy->PosNo = Format("%.3d", i);
      form.Model().Append(std::move(copy));
    }
    // Excluding index 7 leaves 299 positions to recalculate.
    form.Order().GetPosition(7).Included = false;
    // Index 250 holds position 251, which will fail.
    form.Order().GetPosition(250).Flugel1->FurnComp->Items.front()->Article = "НЕТ"_w;
    f.ui.SetAnswer(true);
    form.Recalculate();
    // 249 included positions precede index 250, and only the yes-question was recorded when Finish
    // ran, so the error came after the progress window.
    QCOMPARE(progress, QStringList({"start 299", "last 249", "finish, 1 messages"}));
    QVERIFY(f.ui.Entries().back().text.ends_with("[Позиция: 251]"_w));
  }

  void aCancelledOrFailingNewPositionLeavesTheOrderAlone() {
    OrderFixture f;
    TOrderForm form(*f.services);
    {
      // Rejecting the position dialog adds nothing.
      ModalHookScope hook([](QDialog&) { return int(QDialog::Rejected); });
      form.NewPosition();
    }
    {
      f.fittings.reset();  // the fittings dialog is cancelled
      // The position dialog is accepted, but the fittings step yields nothing.
      ModalHookScope hook([](QDialog&) { return int(QDialog::Accepted); });
      form.NewPosition();
    }
    QCOMPARE(form.Model().rowCount(), 0);
    QVERIFY(form.Saved());
    // Neither attempt showed a message.
    QVERIFY(f.ui.Entries().empty());
  }

  void editingWorksOnACopy() {
    OrderFixture f;
    TOrderForm form(*f.services);
    form.Model().Append(f.DemoPosition(form.Order(), kDemoPositions[0], "001"));
    SelectRow(form, 0);
    const TrxfConstruction* original = &form.Model().Position(0);
    // Without fittings, the edit leaves the same position object in place and the order unchanged.
    f.fittings.reset();
    form.EditPosition();
    QVERIFY(&form.Model().Position(0) == original);
    QVERIFY(form.Saved());
    f.fittings = DemoInput(kDemoPositions[0]);
    form.EditPosition();
    // With fittings, the position is replaced by a new object that keeps its number.
    QVERIFY(&form.Model().Position(0) != original);
    QCOMPARE(form.Model().Position(0).PosNo, std::string("001"));
    QVERIFY(!form.Saved());
  }

  void deletingAndClearingAskFirst() {
    OrderFixture f;
    TOrderForm form(*f.services);
    for (const char* posNo : {"001", "002", "003"})
      form.Model().Append(f.DemoPosition(form.Order(), kDemoPositions[4], posNo));
    SelectRow(form, 1);
    // The deletion is declined and all three rows remain.
    f.ui.SetAnswer(false);
    form.Actions().DeletePosItem->trigger();
    QCOMPARE(form.Model().rowCount(), 3);
    f.ui.SetAnswer(true);
    form.Actions().DeletePosItem->trigger();
    // Position 002 is deleted, so 003 moves up to index 1.
    QCOMPARE(form.Order().GetPosition(1).PosNo, std::string("003"));
    QVERIFY(form.CurIndex() >= 0);
    // The yes answer still holds, so clearing proceeds after its own question.
    form.Actions().ClearItem->trigger();
    QCOMPARE(form.Model().rowCount(), 0);
    QVERIFY(f.HasMessage("Удалить все позиции?"_w));
  }

  void closingAnUnsavedOrderAsks_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    // Each row gives the answer to the save question, whether the window closes, and whether the
    // file is written.
    QTest::addColumn<bool>("savedFile");
    QTest::newRow("yes saves and closes") << int(QMessageBox::Yes) << true << true;
    QTest::newRow("no closes") << int(QMessageBox::No) << true << false;
    QTest::newRow("cancel stays") << int(QMessageBox::Cancel) << false << false;
  }
  void closingAnUnsavedOrderAsks() {
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, savedFile);
    OrderFixture f;
    TOrderForm form(*f.services);
    form.Order().OrderNo = "C-1";
    form.Model().Append(f.DemoPosition(form.Order(), kDemoPositions[0], "001"));
    // Toggling inclusion marks the order as changed, so closing asks.
    form.ToggleIncluded(0);
    f.saveAnswer = f.OrdersDir() / "c1.rfo370";
    form.show();
    QStringList asked;
    ModalHookScope hook([&](QDialog& dialog) {
      // Only a message box is expected here, so the dialog is cast to one to record its text.
      asked.append(static_cast<QMessageBox&>(dialog).text());
      return answer;
    });
    QCOMPARE(form.close(), closes);
    QCOMPARE(asked, QStringList({"Сохранить заказ?"}));
    QCOMPARE(fs::exists(f.OrdersDir() / "c1.rfo370"), savedFile);
  }

  // An order read only in part keeps its file name and is saved only under a name the user
  // chooses.
  void anOrderReadInPartIsNeverSavedOverItsFile() {
    OrderFixture f;
    const fs::path damaged = f.OrdersDir() / "damaged.rfo370";
    {
      TOrderForm form(*f.services);
      form.Order().OrderNo = "D-1";
      form.Model().Append(f.DemoPosition(form.Order(), kDemoPositions[0], "001"));
      QVERIFY(form.SaveOrder(damaged));
    }
    const std::string whole = TestHome::Get(damaged);
    // The file is cut to half its length.
    TestHome::Put(damaged, whole.substr(0, whole.size() / 2));
    TOrderForm form(*f.services);
    // OpenOrder reports a partial read, and the file name is still kept.
    QVERIFY(!form.OpenOrder(damaged));
    QCOMPARE(form.FileName(), damaged);
    // The save dialog is cancelled.
    f.saveAnswer.reset();
    QVERIFY(!form.SaveWithDialog(false));
    QCOMPARE(f.proposedNames.size(), std::size_t{1});
    // The dialog was offered once, and the damaged file is unchanged.
    QCOMPARE(TestHome::Get(damaged), whole.substr(0, whole.size() / 2));
  }

  // The positions of the chosen file are read but not added; the order is to be recalculated.
  void addingFromAFileAddsNothing() {
    OrderFixture f;
    const fs::path other = f.OrdersDir() / "other.rfo370";
    {
      TOrderForm source(*f.services);
      source.Order().OrderNo = "S-1";
      source.Model().Append(f.DemoPosition(source.Order(), kDemoPositions[0], "001"));
      QVERIFY(source.SaveOrder(other));
    }
    TOrderForm form(*f.services);
    form.Model().Append(f.DemoPosition(form.Order(), kDemoPositions[4], "001"));
    f.openAnswer = {other};
    form.Actions().AddFromFileItem->trigger();
    // The chosen file's position is not added.
    QCOMPARE(form.Model().rowCount(), 1);
    QVERIFY(f.HasMessage("Для корректной работы необходимо пересчитать заказ!"_w));
    // A file that does not exist leads to an error message.
    f.openAnswer = {f.OrdersDir() / "missing.rfo370"};
    form.Actions().AddFromFileItem->trigger();
    QVERIFY(f.HasMessage("Ошибка добаления изделий из файла ["_w));
    // The recalculations requested are declined.
    f.ui.SetAnswer(false);
    QCoreApplication::processEvents();  // the recalculations requested ask first
    QCOMPARE(form.Model().rowCount(), 1);
  }

  void registeringAsksFirst() {
    OrderFixture f;
    TOrderForm form(*f.services);
    form.Order().OrderNo = "G-1";
    // Registration is declined, so nothing is recorded.
    f.ui.SetAnswer(false);
    form.Actions().RegisterItem->trigger();
    QVERIFY(!f.registry->Find("G-1").has_value());
    f.ui.SetAnswer(true);
    form.Actions().RegisterItem->trigger();
    QVERIFY(f.registry->Find("G-1").has_value());
    QVERIFY(f.HasMessage("Зарегистрировать заказ / обновить данные в реестре?"_w));
  }

  // Each export asks its question, and about an order not wholly included when the settings say
  // so; a refusal opens no dialog.
  void anExportAsksBeforeItsDialog_data() {
    QTest::addColumn<bool>("alert");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("dialog");
    // Texts are written in UTF-8; the recorded entries are converted from CP1251 before
    // comparison.
    const QString xml = "Экспортировать данные в формат \"XML\"?";
    const QString partly = "Заказ включен в расчет не полностью!\r\nПродолжать работу с выборкой?";
    // A refused export question ends the export: no further question and no dialog.
    QTest::newRow("no alert, refused") << false << false << QStringList({xml}) << false;
    QTest::newRow("alert, refused") << true << false << QStringList({xml}) << false;
    QTest::newRow("alert, agreed") << true << true << QStringList({xml, partly}) << true;
  }
  void anExportAsksBeforeItsDialog() {
    QFETCH(bool, alert);
    QFETCH(bool, answer);
    QFETCH(QStringList, asked);
    QFETCH(bool, dialog);
    OrderFixture f;
    f.setup->AlertIfNotFull = alert;
    TOrderForm form(*f.services);
    form.Model().Append(f.DemoPosition(form.Order(), kDemoPositions[0], "001"));
    form.Model().Append(f.DemoPosition(form.Order(), kDemoPositions[0], "002"));
    // Excluding the second position leaves the order only partly included.
    form.ToggleIncluded(1);
    f.ui.SetAnswer(answer);
    QStringList shown;
    {
      // The hook records the export dialog's title and rejects it.
      ModalHookScope hook([&shown](QDialog& shownDialog) {
        shown.append(shownDialog.windowTitle());
        return int(QDialog::Rejected);
      });
      form.Actions().ExportXMLItem->trigger();
    }
    QStringList questions;
    for (const RecordingUi::Entry& entry : f.ui.Entries())
      questions.append(QString::fromStdString(Cp1251ToUtf8(entry.text)));
    QCOMPARE(questions, asked);
    QCOMPARE(shown, dialog ? QStringList({"Экспорт XML"}) : QStringList());
  }

  // A converted order counts as changed; one whose conversion is refused is read only in part.
  void openingFollowsTheLoadOutcome_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("convert");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<bool>("saved");
    // Each row gives the version text written into the file, the answer to the conversion
    // question, and the expected outcome.
    QTest::newRow("current") << "26.12.2019" << true << true << true;
    QTest::newRow("older, converted") << "10.12.2009" << true << true << false;
    QTest::newRow("older, refused") << "10.12.2009" << false << false << true;
  }
  void openingFollowsTheLoadOutcome() {
    QFETCH(QString, version);
    QFETCH(bool, convert);
    QFETCH(bool, whole);
    QFETCH(bool, saved);
    OrderFixture f;
    const fs::path file = f.OrdersDir() / "old.rfo370";
    {
      TOrderForm form(*f.services);
      form.Order().OrderNo = "O-1";
      QVERIFY(form.SaveOrder(file));
    }
    std::string bytes = TestHome::Get(file);
    // The saved file's version text is replaced by the row's text of the same length, at its first
    // occurrence.
    bytes.replace(bytes.find("26.12.2019"), 10, version.toStdString());
    TestHome::Put(file, bytes);
    f.ui.SetAnswer(convert);
    TOrderForm form(*f.services);
    // A refused conversion makes OpenOrder return false and leaves the order partial, under its
    // own file name.
    QCOMPARE(form.OpenOrder(file), whole);
    QCOMPARE(form.Saved(), saved);
    QCOMPARE(form.FileName(), file);
    QCOMPARE(form.Order().IsPartial(), !whole);
    QVERIFY(!form.IsNewDocument());
  }

  void priceRelevantPropertiesAskForARecalculation() {
    OrderFixture f;
    TOrderForm form(*f.services);
    form.Order().OrderNo = "E-1";
    form.Model().Append(f.DemoPosition(form.Order(), kDemoPositions[0], "001"));
    {
      ModalHookScope hook([](QDialog& dialog) {
        // Changing this field counts as a change to a price-relevant setting.
        Type(Child<TNumEdit>(dialog, "NDSTaxEdit"), "10");
        return int(QDialog::Accepted);
      });
      form.ShowProperties();
    }
    QVERIFY(f.HasMessage("Были изменены настройки, влияющие на цену изделий."_w));
    f.ui.SetAnswer(false);
    QCoreApplication::processEvents();  // the deferred recalculation asks
    // The deferred recalculation still asks its question before running.
    QVERIFY(f.HasMessage("Пересчитать выделенные изделия"_w));
  }
};

}  // namespace rxf::ui

// QTEST_MAIN runs every private slot; the moc include is needed because the Q_OBJECT class is
// defined in this .cpp file.
QTEST_MAIN(rxf::ui::OrderWindowTest)
#include "order_window_test.moc"
