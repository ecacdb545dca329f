// The selection window on a temporary configuration: adding orders, the width column's two
// formats, sorts, inclusion, deleting, refreshing, saving with the number check and the rename,
// a file read only in part, closing, the exports' questions and the selection's currency.
#include "ui/order_selection_form.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QMimeData>
#include <QTableView>
#include <QtTest>

#include "catalogue/catalogue_opener.h"
#include "catalogue/data_module.h"
#include "documents/order_selection.h"
#include "ui/order_selection_model.h"
#include "ui/qt_text.h"
#include "window_fixture.h"

namespace rxf::ui {

namespace fs = std::filesystem;

namespace {

using Column = TOrderSelectionModel::Column;

// Reads a cell's text through the model's default display role, so a test checks what the view
// would show rather than the value the selection stores.
QString Cell(const TOrderSelectionForm& form, int row, int column) {
  return form.Model().index(row, column).data().toString();
}

// "order/position" of every item, in list order.
QString Items(const TOrderSelectionForm& form) {
  // Walks the selection document itself rather than the model, so the checked order is the
  // document's own and not the model's rows.
  QStringList items;
  for (std::size_t i = 0; i < form.Selection().Count(); ++i) {
    const TrxfOrderSelectionItem& item = form.Selection().GetItem(i);
    items.append(ToQ(item.OrderNo) + '/' + ToQ(item.PosNo));
  }
  return items.join(' ');
}

}  // namespace

// Each test builds its own WindowFixture and a form on the fixture's context, so no test sees
// files, answers or shown messages left by another.
class OrderSelectionFormTest : public QObject {
  Q_OBJECT

 private slots:
  // The tester is attached before any change, so every insert, move, reset and removal that
  // follows is checked against the item-model contract, and breaches fail the test through QtTest.
  void theModelKeepsItsContractWhileItemsChange() {
    WindowFixture f;
    const fs::path a = WriteOrderFile(f.Orders() / "a.rfo370", {"A", "", "", 45000, {700, 800}});
    const fs::path b = WriteOrderFile(f.Orders() / "b.rfo370", {"B", "", "", 45000, {900}});
    TOrderSelectionForm form(f.context);
    QAbstractItemModelTester tester(&form.Model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Files go in the order given, b first, so the list starts as B/1 A/1 A/2.
    form.AddOrderFiles({b, a});
    form.SortBy(TSelectionSort::ByOrder);
    // The two moves go in opposite directions, so the tester sees both kinds of move notification.
    form.Model().MoveItem(0, 2);
    form.Model().MoveItem(2, 1);
    form.Model().SetAllIncluded(false);
    // The Ok answer stands for every confirmation asked from here on: the deletion's and the
    // refresh's.
    f.answer = QMessageBox::Ok;
    form.SetCurrentRow(1);
    form.DeleteItem();
    form.RefreshItems();
    // One of the three items was deleted, and the refresh does not bring it back: two items
    // remain.
    QCOMPARE(Items(form), QString("A/2 B/1"));
  }

  // The view removes no row itself: the drop reports that it did nothing after moving the item.
  void draggingARowOntoAnotherMovesItsItem() {
    WindowFixture f;
    const fs::path a = WriteOrderFile(f.Orders() / "a.rfo370", {"A", "", "", 45000, {7, 8, 9}});
    TOrderSelectionForm form(f.context);
    form.AddOrderFiles({a});
    // Adding a readable order file shows no message.
    QVERIFY(f.TakeShown().isEmpty());
    TOrderSelectionModel& model = form.Model();
    // The drag starts from the first row's order cell; the unique_ptr owns the QMimeData because
    // mimeData hands a new object to its caller.
    std::unique_ptr<QMimeData> dragged(model.mimeData({model.index(0, Column::OrderColumn)}));
    // A row and column of -1 with a valid parent index means a drop onto that item, here row 2.
    QVERIFY(model.canDropMimeData(dragged.get(), Qt::MoveAction, -1, -1, model.index(2, 1)));
    QVERIFY(!model.dropMimeData(dragged.get(), Qt::MoveAction, -1, -1, model.index(2, 1)));
    // The dragged first item A/1 now stands where the drop landed, at the end.
    QCOMPARE(Items(form), QString("A/2 A/3 A/1"));
    // The moved row keeps its width without decimals, unlike rows rewritten by a sort.
    QCOMPARE(Cell(form, 2, Column::WidthColumn), QString("7"));
  }

  void addingThroughTheOpenDialogTakesTheFilesInTheirOrder() {
    WindowFixture f;
    WriteOrderFile(f.Orders() / "a.rfo370", {"A", "", "", 45000, {700, 800}});
    WriteOrderFile(f.Orders() / "b.rfo370", {"B", "", "", 45000, {900}});
    TOrderSelectionForm form(f.context);
    // The dialog's answer lists b before a, and the items keep that order.
    FileAnswer files{{"b.rfo370", "a.rfo370"}};
    // Handlers are keyed by dialog title; files() installs the handler that answers with the
    // listed names and records what the dialog was given.
    f.log.handlers["Открыть заказ..."] = files();
    form.AddOrders();
    QCOMPARE(files.title, QString("Открыть заказ..."));
    QCOMPARE(files.filters, QStringList({"Заказ (*.rfo)", "Все файлы (*.*)"}));
    QCOMPARE(files.selectedFilter, QString("Заказ (*.rfo)"));
    QCOMPARE(files.folder, QString::fromStdString(f.Orders().string()));
    QCOMPARE(Items(form), QString("B/1 A/1 A/2"));
    // The file column shows the second item's file name in capitals with a leading percent sign.
    QCOMPARE(Cell(form, 1, Column::FileColumn), QString("%A.RFO370"));
    QCOMPARE(form.CurrentRow(), 2);  // the last item touched
    // Adding orders marks the selection as changed, which enables Save.
    QVERIFY(!form.Saved());
    QVERIFY(form.Commands().Save);
  }

  // The same order added again refreshes its items: counts follow the file, inclusion stays.
  void theSameOrderAddedTwiceGivesOneItemPerPosition() {
    WindowFixture f;
    const fs::path a = WriteOrderFile(f.Orders() / "a.rfo370", {"A", "", "", 45000, {700, 800}});
    TOrderSelectionForm form(f.context);
    form.AddOrderFiles({a});
    // Inclusion is cleared through setData with the check-state role, the way the view would clear
    // it.
    form.Model().setData(form.Model().index(1, Column::IncludedColumn), Qt::Unchecked,
                         Qt::CheckStateRole);
    // The same path is rewritten with a lower-case order number and a third position.
    WriteOrderFile(a, {"a", "", "", 45000, {700, 800, 900}});
    form.AddOrderFiles({a});
    // Adding the file again gives one item per position of the new file, with no duplicates, and
    // the order number follows the file.
    QCOMPARE(Items(form), QString("a/1 a/2 a/3"));
    // The second position's exclusion survives the re-read.
    QVERIFY(!form.Selection().GetItem(1).Included);
    QCOMPARE(Cell(form, 2, Column::CountColumn), QString("3"));
  }

  // Rows written when added show the sizes without decimals, rows rewritten in place with one.
  void theWidthColumnAfterSortingAndAfterAdding() {
    WindowFixture f;
    const fs::path a = WriteOrderFile(f.Orders() / "a.rfo370", {"A", "", "", 45000, {1250}});
    const fs::path b = WriteOrderFile(f.Orders() / "b.rfo370", {"B", "", "", 45000, {700}});
    TOrderSelectionForm form(f.context);
    // With b first, row 0 is B's single position, shown as 700 wide and 1400 high.
    form.AddOrderFiles({b, a});
    QCOMPARE(Cell(form, 0, Column::WidthColumn), QString("700"));
    QCOMPARE(Cell(form, 0, Column::HeightColumn), QString("1400"));
    // The sort rewrites the rows in place, so both widths switch to one decimal with a comma.
    form.SortBy(TSelectionSort::ByOrder);
    QCOMPARE(Items(form), QString("A/1 B/1"));
    QCOMPARE(Cell(form, 0, Column::WidthColumn), QString("1250,0"));
    QCOMPARE(Cell(form, 1, Column::WidthColumn), QString("700,0"));
    const fs::path c = WriteOrderFile(f.Orders() / "c.rfo370", {"C", "", "", 45000, {950}});
    form.AddOrderFiles({c});
    // The newly added C row is shown without decimals while the sorted A row keeps "1250,0": the
    // format depends on how each row was written.
    QCOMPARE(Cell(form, 2, Column::WidthColumn), QString("950"));
    QCOMPARE(Cell(form, 0, Column::WidthColumn), QString("1250,0"));
    QCOMPARE(
        form.Model().headerData(Column::WidthColumn, Qt::Horizontal, Qt::DisplayRole).toString(),
        QString("Ширина"));
    // The count column is right-aligned and vertically centred.
    QCOMPARE(form.Model().index(0, Column::CountColumn).data(Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignRight | Qt::AlignVCenter));
  }

  // Each row gives the column whose title is clicked and the item order expected afterwards.
  void theSortsByMenuAndColumnTitles_data() {
    QTest::addColumn<int>("title");
    QTest::addColumn<QString>("items");
    QTest::newRow("order") << int(Column::OrderColumn) << "A/1 A/2 B/1";
    // Sorting by position puts both first positions, A/1 and B/1, ahead of A/2.
    QTest::newRow("position") << int(Column::PosColumn) << "A/1 B/1 A/2";
    // Compared byte by byte, "Окно 1250" < "Окно 700" < "Окно 800", which gives A/2, B/1, A/1.
    QTest::newRow("product") << int(Column::NameColumn) << "A/2 B/1 A/1";
    // The A order's file is named z.rfo370 so that sorting by file puts B's b.rfo370 first, an
    // order different from the order sort.
    QTest::newRow("file") << int(Column::FileColumn) << "B/1 A/1 A/2";
  }

  void theSortsByMenuAndColumnTitles() {
    QFETCH(int, title);
    QFETCH(QString, items);
    WindowFixture f;
    // Products "Окно 800", "Окно 1250" and "Окно 700": the name sorts them byte by byte.
    const fs::path a = WriteOrderFile(f.Orders() / "z.rfo370", {"A", "", "", 45000, {800, 1250}});
    const fs::path b = WriteOrderFile(f.Orders() / "b.rfo370", {"B", "", "", 45000, {700}});
    TOrderSelectionForm form(f.context);
    form.AddOrderFiles({a, b});
    form.Model().MoveItem(1, 0);  // A/2 A/1 B/1, in none of the sorted orders
    // Emitting sectionClicked directly stands in for a mouse click, so the window need not be
    // shown.
    form.List()->horizontalHeader()->sectionClicked(title);
    QCOMPARE(Items(form), items);
  }

  void inclusionByCheckBoxSpaceAndTheColumnTitle() {
    WindowFixture f;
    // A print hook that does nothing, so the Print command can be checked without anything being
    // printed.
    f.context.Hooks.PrintSelection = [](TrxfOrderSelection&, const FormatSettings&, QWidget*) {};
    const fs::path a = WriteOrderFile(f.Orders() / "a.rfo370", {"A", "", "", 45000, {700, 800}});
    TOrderSelectionForm form(f.context);
    form.AddOrderFiles({a});
    form.Selection().SelectionNo = "S";
    // Saving first makes Saved() true, so the test can see the key press clear it.
    QVERIFY(form.SaveSelection(f.Selections() / "s.rfs370"));
    QVERIFY(form.Saved());
    // The window is shown so the key press reaches the list view.
    form.show();
    form.SetCurrentRow(1);
    // Space toggles the inclusion of the current row.
    QTest::keyClick(form.List(), Qt::Key_Space);
    QVERIFY(!form.Selection().GetItem(1).Included);
    QVERIFY(!form.Saved());
    // Print stays available while at least one item is included.
    QVERIFY(form.Commands().Print);
    // Item 0 is included and item 1 is not; the click gives every item the opposite of the first
    // item's state, so both become excluded.
    form.List()->horizontalHeader()->sectionClicked(Column::IncludedColumn);
    QVERIFY(!form.Selection().GetItem(0).Included && !form.Selection().GetItem(1).Included);
    // With no item included, Print is disabled.
    QVERIFY(!form.Commands().Print);
    // The first item is now excluded, so the second click includes every item.
    form.List()->horizontalHeader()->sectionClicked(Column::IncludedColumn);
    QVERIFY(form.Selection().GetItem(0).Included && form.Selection().GetItem(1).Included);
  }

  void deletingAsksFirst() {
    WindowFixture f;
    const fs::path a = WriteOrderFile(f.Orders() / "a.rfo370", {"A", "", "", 45000, {7, 8, 9}});
    TOrderSelectionForm form(f.context);
    form.AddOrderFiles({a});
    form.SetCurrentRow(1);
    // Cancel leaves the list untouched.
    f.answer = QMessageBox::Cancel;
    form.DeleteItem();
    QCOMPARE(Items(form), QString("A/1 A/2 A/3"));
    f.answer = QMessageBox::Ok;
    form.DeleteItem();
    QCOMPARE(Items(form), QString("A/1 A/3"));
    // The current row stays at index 1, which now holds A/3.
    QCOMPARE(form.CurrentRow(), 1);
    // Both attempts asked the question, so it comes before the deletion whatever the answer.
    QCOMPARE(f.TakeShown(),
             QStringList({"Подтверждение: Удалить позицию?", "Подтверждение: Удалить позицию?"}));
  }

  void refreshingAsksAndCopiesThePositionsInclusion() {
    WindowFixture f;
    const fs::path a = WriteOrderFile(f.Orders() / "a.rfo370", {"A", "", "", 45000, {700, 800}});
    TOrderSelectionForm form(f.context);
    form.AddOrderFiles({a});
    // Every item is excluded first, so the refresh can be seen to restore inclusion from the
    // positions.
    form.Model().SetAllIncluded(false);
    form.RefreshItems();
    // The refresh asks exactly one question.
    QCOMPARE(f.TakeShown(), QStringList({"Подтверждение: Обновить данные выборки?"}));
    QVERIFY(form.Selection().GetItem(0).Included);
    QCOMPARE(Cell(form, 0, Column::WidthColumn), QString("700"));  // the list rebuilt
  }

  // The number check, then a save under a new number asks to rename the file, which never
  // replaces another file.
  void savingChecksTheNumberAndRenamingOntoAnExistingFileIsRefused() {
    WindowFixture f;
    int propertiesShown = 0;
    // The properties hook counts how often it is called and returns false, as if the dialog were
    // cancelled.
    f.context.Hooks.EditSelection = [&](TrxfOrderSelection&, QWidget*) {
      ++propertiesShown;
      return false;
    };
    TOrderSelectionForm form(f.context);
    // A selection with no number is not saved: an error is shown instead.
    QVERIFY(!form.SaveSelection(f.Selections() / "x.rfs370"));
    QCOMPARE(f.TakeShown(), QStringList({"Ошибка: Не указан номер выборки!"}));
    // The properties dialog is opened only once events are processed, so the count is checked
    // after that.
    QCoreApplication::processEvents();
    QCOMPARE(propertiesShown, 1);
    QVERIFY(!fs::exists(f.Selections() / "x.rfs370"));

    // The number contains a slash, and the dialog proposes S_1 with the slash replaced by an
    // underscore.
    form.Selection().SelectionNo = "S/1";
    FileAnswer saveAs{{"S_1.rfs370"}};
    f.log.handlers["Сохранить выборку..."] = saveAs();
    QVERIFY(form.Save());  // a new selection goes through the dialog
    QCOMPARE(f.TakeShown(), QStringList({"Сохранить выборку..."}));
    QCOMPARE(QFileInfo(saveAs.proposed).completeBaseName(), QString("S_1"));
    QCOMPARE(saveAs.folder, QString::fromStdString(f.Selections().string()));
    QCOMPARE(saveAs.filters, QStringList({"Выборка (*.rfs370)", "Все файлы (*.*)"}));
    QCOMPARE(form.FileName(), f.Selections() / "S_1.rfs370");

    // S2.rfs370 is occupied beforehand, so the rename to the new number's file must fail.
    TestHome::Put(f.Selections() / "S2.rfs370", "another selection");
    form.Selection().SelectionNo = "S2";
    FileAnswer rename{{"S2.rfs370"}};
    f.log.handlers["Сохранить выборку..."] = rename();
    // Save still reports success, but the move is refused with an error and the selection keeps
    // its old file name.
    QVERIFY(form.Save());
    QCOMPARE(f.TakeShown(),
             QStringList({"Подтверждение: Изменился номер выборки. Переименовать "
                          "файл согласно нового номера?",
                          "Сохранить выборку...", "Ошибка: Ошибка переноса файла!"}));
    QCOMPARE(form.FileName(), f.Selections() / "S_1.rfs370");
    // The other file's content is untouched.
    QCOMPARE(TestHome::Get(f.Selections() / "S2.rfs370"), std::string("another selection"));

    form.Selection().SelectionNo = "S3";
    FileAnswer renameFree{{"S3.rfs370"}};
    f.log.handlers["Сохранить выборку..."] = renameFree();
    // With a free name, the file is moved: the new name is kept and the old file is gone.
    QVERIFY(form.Save());
    QCOMPARE(form.FileName(), f.Selections() / "S3.rfs370");
    QVERIFY(!fs::exists(f.Selections() / "S_1.rfs370"));
    // A separate selection object reads the file back, and ReadWhole checks that the load was
    // complete.
    TrxfOrderSelection reread(f.config.OrdersDir);
    QVERIFY(ReadWhole(reread.LoadFromFile(f.Selections() / "S3.rfs370", f.ui)));
    QCOMPARE(ToQ(reread.SelectionNo), QString("S3"));
  }

  void openingASavedSelectionRebuildsTheList() {
    WindowFixture f;
    const fs::path a = WriteOrderFile(f.Orders() / "a.rfo370", {"A", "", "", 45000, {700, 800}});
    {
      TOrderSelectionForm form(f.context);
      form.AddOrderFiles({a});
      form.Selection().SelectionNo = "S";
      // The name is stored in CP1251, and StatusName gives it back as the UTF-8 text "Май".
      form.Selection().Name = Utf8ToCp1251("Май");
      QVERIFY(form.SaveSelection(f.Selections() / "s.rfs370"));
    }
    TOrderSelectionForm form(f.context);
    form.OpenSelection(f.Selections() / "s.rfs370");
    QCOMPARE(Items(form), QString("A/1 A/2"));
    QVERIFY(form.Saved() && !form.IsNewDocument() && !form.ReadInPart());
    QCOMPARE(form.StatusNumber(), QString("S"));
    QCOMPARE(form.StatusName(), QString("Май"));
    // The window title is the file's full path.
    QCOMPARE(form.windowTitle(), QString::fromStdString((f.Selections() / "s.rfs370").string()));
  }

  void aSelectionReadInPart_data() {
    // Each row gives the raw file content and the one message expected on opening it.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a selection file")
        << QByteArray("\x1c\0\0\0Ramulex Furniture Order File", 32)
        << "Ошибка: Данный файл не является файлом Korvat Tessarin!";
    // Only 50 bytes are written, and the message reports the unexpected end at the 50th byte.
    QTest::newRow("cut short") << QByteArray(
                                      "\x20\0\0\0Ramulex Furniture Selection File\x0a\0\0\0"
                                      "06.10.2015",
                                      50)
                               << "Ошибка: Ошибка загрузки выборки!\n(Неожиданный конец файла на "
                                  "50-м байте)";
  }

  // The window keeps the file's name, says it was read in part, and saves only under a name chosen
  // anew: the file itself is refused.
  void aSelectionReadInPart() {
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    WindowFixture f;
    const fs::path file = f.Selections() / "part.rfs370";
    // The bytes are written as they are, bypassing the selection writer.
    TestHome::Put(file, content.toStdString());
    TOrderSelectionForm form(f.context);
    form.OpenSelection(file);
    // Opening shows exactly this one message.
    QCOMPARE(f.TakeShown(), QStringList({message}));
    QVERIFY(form.ReadInPart());
    QCOMPARE(form.FileName(), file);
    QVERIFY(form.windowTitle().endsWith(" (прочитан не полностью)"));
    form.Selection().SelectionNo = "P";
    FileAnswer same{{"part.rfs370"}};
    f.log.handlers["Сохранить выборку..."] = same();
    // Saving under the file's own name is refused, the dialog having proposed that name with its
    // full path.
    QVERIFY(!form.Save());
    QCOMPARE(same.proposed, QString::fromStdString(file.string()));
    // The file read only in part keeps its original bytes.
    QCOMPARE(TestHome::Get(file), content.toStdString());
    QVERIFY(f.TakeShown().last().startsWith("Ошибка: Ошибка сохранения выборки!"));
    FileAnswer other{{"whole.rfs370"}};
    f.log.handlers["Сохранить выборку..."] = other();
    // A different name is accepted and clears the read-in-part state.
    QVERIFY(form.Save());
    QVERIFY(!form.ReadInPart());
    QCOMPARE(form.FileName(), f.Selections() / "whole.rfs370");
  }

  void closingAChangedSelectionAsks_data() {
    // Each row gives the answer to the save question and whether the window then closes.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("cancel keeps the window") << int(QMessageBox::Cancel) << false;
    QTest::newRow("no closes without saving") << int(QMessageBox::No) << true;
  }

  void closingAChangedSelectionAsks() {
    QFETCH(int, answer);
    QFETCH(bool, closed);
    WindowFixture f;
    const fs::path a = WriteOrderFile(f.Orders() / "a.rfo370", {"A"});
    TOrderSelectionForm form(f.context);
    form.show();
    QVERIFY(form.close());  // nothing changed: no question
    form.show();
    form.AddOrderFiles({a});
    // The answer is set only after the first close, which asked nothing.
    f.answer = static_cast<QMessageBox::StandardButton>(answer);
    QCOMPARE(form.close(), closed);
    QCOMPARE(f.TakeShown(), QStringList({"Подтверждение: Сохранить выборку?"}));
    // Neither answer writes a file: No closes without saving and Cancel keeps the window.
    QVERIFY(!fs::exists(f.Selections() / "NewSel.rfs370"));
  }

  void exportsAskAndWarnWhenNotEveryItemIsIncluded_data() {
    QTest::addColumn<bool>("alert");
    QTest::addColumn<QStringList>("questions");
    // The question names the format in quotes.
    const QString question = "Подтверждение: Экспортировать данные в формат \"XML\"?";
    QTest::newRow("alert off") << false << QStringList({question});
    // With the alert on, the partial-inclusion warning follows the export question.
    QTest::newRow("alert on") << true
                              << QStringList(
                                     {question,
                                      "Подтверждение: Выборка включена в расчет не полностью!\n"
                                      "Продолжать работу с частью позиций?"});
  }

  void exportsAskAndWarnWhenNotEveryItemIsIncluded() {
    QFETCH(bool, alert);
    QFETCH(QStringList, questions);
    WindowFixture f;
    // The alert setting decides whether a selection that is not wholly included draws a second
    // question.
    f.setup.AlertIfNotFull = alert;
    std::vector<TExportFormat> exported;
    // The hook records each requested format instead of exporting.
    f.context.Hooks.ExportSelection = [&](TExportFormat format, TrxfOrderSelection&,
                                          const FormatSettings&,
                                          QWidget*) { exported.push_back(format); };
    const fs::path a = WriteOrderFile(f.Orders() / "a.rfo370", {"A", "", "", 45000, {7, 8}});
    TOrderSelectionForm form(f.context);
    form.Export(TExportFormat::XML);  // nothing included yet: nothing asked
    QVERIFY(f.TakeShown().isEmpty());
    form.AddOrderFiles({a});
    // Row 0's check state is cleared, leaving the selection only partly included.
    form.Model().setData(form.Model().index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
    form.Export(TExportFormat::XML);
    QCOMPARE(f.TakeShown(), questions);
    // The export runs once, for the second call only.
    QCOMPARE(exported.size(), 1u);
    QVERIFY(exported[0] == TExportFormat::XML);
    // Among the actions whose text starts with "Формат", exactly one is visible.
    int visibleFormats = 0;
    for (QAction* item : form.findChildren<QAction*>())
      if (item->text().startsWith("Формат"))
        visibleFormats += item->isVisible();
    QCOMPARE(visibleFormats, 1);
  }

  void activationTakesTheSelectionsCurrencyAndDecimals() {
    WindowFixture f;
    // The catalogue is declared before the form, so it is destroyed after the form that points to
    // it through the context.
    const auto catalogue = OpenCatalogue(RXF_DEMO_CATALOGUE);
    f.context.Catalogue = catalogue.get();
    // A new selection takes the setup's current currency.
    f.setup.CurCurrency = 2;
    TOrderSelectionForm form(f.context);
    QCOMPARE(form.Selection().Currency, 2);
    QCOMPARE(form.Selection().Currencies.size(), std::size_t(2));
    // Activate loads the formats from the selection's currency.
    form.Activate();
    QCOMPARE(ToQ(form.Formats().CurrencyString), QString("EUR"));
    // The expected text reads 12345678 ticks as 1234.5678, rounded to two decimals and grouped
    // with a space: "1 234,57 EUR".
    QCOMPARE(ToQ(FormatMoney(form.Formats(), Money::FromTicks(12345678))), QString("1 234,57 EUR"));
    // The currency is not among the selection's currencies.
    form.Selection().Currency = 7;  // not in the table
    form.Activate();
    // Even with an unknown currency, two decimals are used.
    QCOMPARE(form.Formats().CurrencyDecimals, 2);
  }
};

}  // namespace rxf::ui

// QTEST_MAIN creates the application and runs every private slot; the moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(rxf::ui::OrderSelectionFormTest)
#include "order_selection_form_test.moc"
