// The order registry window on a temporary configuration: registering files, the four sorts, the
// search, opening, deleting and archiving, the particulars page, and rows another copy added.
#include "ui/order_list_form.h"

#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include "ui/order_registry_model.h"
#include "ui/qt_text.h"
#include "window_fixture.h"

namespace rxf::ui {

namespace fs = std::filesystem;

namespace {

// Three orders that sort differently by each named order.
void RegisterThree(WindowFixture& f) {
  // The fourth value is what the date sort follows: 45001 for order 3, 45002 for order 2 and 45003
  // for order 1, so that sort gives 3 2 1. The objects Дача, Квартира and Офис give 2 3 1. The
  // lower-case "иванов" lands after Петров and Сидоров, so the customer sort gives 2 1 3.
  f.Register({"2", "Петров П.", "Дача", 45002}, "b.rfo370");
  f.Register({"1", "Сидоров С.", "Офис", 45003}, "a.rfo370");
  f.Register({"3", "иванов И.", "Квартира", 45001}, "c.rfo370");
}

// Gives the position numbers of the rows in the order the form shows them, joined by single
// spaces, so a whole sort compares as one string such as "1 2 3".
QString Numbers(const TOrderListForm& form) {
  QStringList numbers;
  for (int row = 0; row < form.RowCount(); ++row)
    numbers.append(ToQ(form.Model().Row(row).No));
  return numbers.join(' ');
}

QString Current(const TOrderListForm& form) {
  return ToQ(form.CurrentNumber());
}

// Gives the sorted file names of the folder, or an empty list when the folder does not exist, so a
// folder never created compares equal to one that was emptied.
QStringList FilesIn(const fs::path& folder) {
  QStringList names;
  if (fs::exists(folder))
    for (const auto& entry : fs::directory_iterator(folder))
      names.append(QString::fromStdString(entry.path().filename().string()));
  names.sort();
  return names;
}

}  // namespace

class OrderListFormTest : public QObject {
  Q_OBJECT

 private slots:
  // The tester checks every signal the model sends while all rows are marked, one is unchecked,
  // the rows are resorted and the form refreshes. The fourth order is registered after the form
  // was built, and only Activate brings it into the rows.
  void theModelKeepsItsContractWhileRowsAndMarksChange() {
    WindowFixture f;
    RegisterThree(f);
    TOrderListForm form(f.context);
    QAbstractItemModelTester tester(&form.Model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    form.Model().MarkAll();
    form.Model().setData(form.Model().index(1, TOrderRegistryModel::SelectedColumn), Qt::Unchecked,
                         Qt::CheckStateRole);
    form.SortBy(TRegistryIndex::CustName);
    f.Register({"4", "Алексеев", "Дом"}, "d.rfo370");
    form.Activate();
    QCOMPARE(form.RowCount(), 4);
  }

  void registeringOrderFilesChosenInTheDialog() {
    WindowFixture f;
    WriteOrderFile(f.Orders() / "a.rfo370", {"A-1", "Иванов"});
    WriteOrderFile(f.Orders() / "b.rfo370", {"A-2", "Петров"});
    TOrderListForm form(f.context);
    QVERIFY(!form.HasRows());
    // Each call of files() gives a handler for the dialog titled "Открыть заказ...". The handler
    // picks both names and records the filters and the folder the form offered.
    FileAnswer files{{"a.rfo370", "b.rfo370"}};
    f.log.handlers["Открыть заказ..."] = files();
    form.RegisterOrderFiles();
    QCOMPARE(files.filters, QStringList({"Заказ (*.rfo)", "Все файлы (*.*)"}));
    QCOMPARE(files.selectedFilter, QString("Заказ (*.rfo)"));
    QCOMPARE(files.folder, QString::fromStdString(f.Orders().string()));
    QCOMPARE(Numbers(form), QString("A-1 A-2"));
    QCOMPARE(form.StatusText(), QString("Заказов: 2"));
    // The registry keeps the file name upper-cased behind a percent sign, not the path the dialog
    // returned.
    QCOMPARE(ToQ(f.registry.Find("A-2")->OrderFile), QString("%B.RFO370"));
    // A number the registry holds already is refused with the registry's message.
    f.log.handlers["Открыть заказ..."] = files();
    // The same two files are offered again. A-1 is already registered, so the registry refuses it
    // and its message ends up among the shown texts.
    form.RegisterOrderFiles();
    QVERIFY(
        f.TakeShown().contains("Ошибка: Загружаемый заказ № A-1 уже существует\nв реестре "
                               "заказов, Вы можете только\nобновить данные!"));
  }

  void theFourSorts_data() {
    QTest::addColumn<int>("title");  // the column whose title button is clicked
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("numbers");
    QTest::newRow("number") << int(TOrderRegistryModel::NoColumn) << "По номеру заказа"
                            << "1 2 3";
    QTest::newRow("date") << int(TOrderRegistryModel::RegDateColumn) << "По дате"
                          << "3 2 1";
    QTest::newRow("customer") << int(TOrderRegistryModel::CustomerColumn) << "По Ф.И.О. заказчика"
                              << "2 1 3";
    QTest::newRow("object") << int(TOrderRegistryModel::ObjectColumn) << "По наименованию объекта"
                            << "2 3 1";
    // The cost column has no sort of its own: its title gives the number sort and checks that menu
    // item.
    QTest::newRow("cost, like the number")
        << int(TOrderRegistryModel::CostColumn) << "По номеру заказа"
        << "1 2 3";
  }

  // Title buttons and the radio items of the menu give the same order, and the item is checked.
  void theFourSorts() {
    QFETCH(int, title);
    QFETCH(QString, menuItem);
    QFETCH(QString, numbers);
    WindowFixture f;
    RegisterThree(f);
    TOrderListForm form(f.context);
    // The test starts from the object sort, so in every row but "object" the click has to change
    // the order.
    form.SortBy(TRegistryIndex::ObjName);
    // The signal is emitted directly, as the header does on a click, with no mouse event.
    form.Grid()->horizontalHeader()->sectionClicked(title);
    QCOMPARE(Numbers(form), numbers);
    // Looks for a checked item among the checkable menu actions; if several are checked, the last
    // one found is kept.
    QAction* checked = nullptr;
    for (QAction* item : form.findChildren<QAction*>())
      if (item->isCheckable() && item->isChecked())
        checked = item;
    QVERIFY(checked != nullptr);
    QCOMPARE(checked->text(), menuItem);
    for (QAction* item : form.findChildren<QAction*>())
      if (item->text() == menuItem) {
        // Resetting to Primary first means the order compared below comes from the trigger itself,
        // not from the earlier click.
        form.SortBy(TRegistryIndex::Primary);
        item->trigger();
      }
    QCOMPARE(Numbers(form), numbers);
  }

  void search_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("found");  // the current number afterwards
    // Matching ignores case, so "пет" finds Петров П., order 2.
    QTest::newRow("customer, lower-case Cyrillic prefix")
        << int(TOrderRegistryModel::CustomerColumn) << "пет"
        << "Заказчик"
        << "2";
    // The upper-case "ИВ" finds the customer stored as "иванов", order 3.
    QTest::newRow("customer written in lower case, upper-case prefix")
        << int(TOrderRegistryModel::CustomerColumn) << "ИВ"
        << "Заказчик"
        << "3";
    QTest::newRow("object") << int(TOrderRegistryModel::ObjectColumn) << "оф"
                            << "Объект"
                            << "1";
    // The date column has no search of its own, so the order number is searched.
    QTest::newRow("any other column searches the number")
        << int(TOrderRegistryModel::RegDateColumn) << "3"
        << "Номер заказа"
        << "3";
    // With no match, the current row stays on row 0, order 1, where the test put it.
    QTest::newRow("no match stays") << int(TOrderRegistryModel::CustomerColumn) << "Я"
                                    << "Заказчик"
                                    << "1";
    // Only prefixes match: "ров" ends both Петров and Сидоров but begins no name.
    QTest::newRow("not a prefix") << int(TOrderRegistryModel::CustomerColumn) << "ров"
                                  << "Заказчик"
                                  << "1";
  }

  void search() {
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, prompt);
    QFETCH(QString, found);
    WindowFixture f;
    RegisterThree(f);
    TOrderListForm form(f.context);
    // The current cell's column chooses which field FindOrder searches and which prompt the dialog
    // shows. Row 0 is order 1 in the number order the form opens with.
    form.Grid()->setCurrentIndex(form.Model().index(0, column));
    QString shownPrompt;
    // Answers the dialog as a user would: it records the prompt, types the text and accepts.
    f.log.handlers["Поиск"] = [&](QDialog& dialog) {
      auto& input = static_cast<QInputDialog&>(dialog);
      shownPrompt = input.labelText();
      input.setTextValue(typed);
      return int(QDialog::Accepted);
    };
    form.FindOrder();
    QCOMPARE(shownPrompt, prompt);
    QCOMPARE(Current(form), found);
  }

  void enterAndDoubleClickOpenTheOrderAfterTheHandler() {
    WindowFixture f;
    const fs::path a = f.Register({"A"}, "a.rfo370");
    f.Register({"B"}, "b.rfo370");
    std::vector<fs::path> opened;
    // The hook records the file instead of opening it, so the test sees which file is opened and
    // when.
    f.context.Hooks.OpenOrder = [&](const fs::path& file) { opened.push_back(file); };
    TOrderListForm form(f.context);
    form.show();
    form.Grid()->setFocus();
    QTest::keyClick(form.Grid(), Qt::Key_Return);
    // Enter only queues the open; it happens once the event loop runs.
    QVERIFY(opened.empty());  // deferred
    QCoreApplication::processEvents();
    QCOMPARE(opened.size(), 1u);
    // The first row, order A, is current after the form is built.
    QVERIFY(fs::equivalent(opened[0], a));
    form.SetCurrentNumber("B");
    // With B's file gone, the double-click opens nothing and reports the missing file instead, so
    // opened keeps its single entry.
    fs::remove(f.Orders() / "b.rfo370");
    emit form.Grid()->doubleClicked(form.Model().index(1, 1));
    QCoreApplication::processEvents();
    QCOMPARE(opened.size(), 1u);
    const QStringList shown = f.TakeShown();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown[0].startsWith("Ошибка: Невозможно найти файл заказа № B!\nФайл: "),
             qPrintable(shown[0]));
  }

  // Marked rows go all together into the recycle folder, next to a file of the same name that is
  // already there; without marks the current row goes.
  void deletingMovesFilesIntoTheRecycleFolderNeverOverwriting() {
    WindowFixture f;
    f.setup.MoveToRecycled = true;
    RegisterThree(f);
    // A file named a.rfo already sits in the recycle folder, so moving order 1 has to choose
    // another name.
    TestHome::Put(DiskPath(f.config.RecycledDir) / "a.rfo", "older");
    TOrderListForm form(f.context);
    form.Model().setData(form.Model().index(0, 0), Qt::Checked, Qt::CheckStateRole);  // 1: a
    form.Model().setData(form.Model().index(2, 0), Qt::Checked, Qt::CheckStateRole);  // 3: c
    // Cancel leaves both rows and both marks. One question covers all marked rows, so the two
    // calls show two questions in all.
    f.answer = QMessageBox::Cancel;
    form.DeleteEntries(true);
    QCOMPARE(Numbers(form), QString("1 2 3"));
    QCOMPARE(form.MarkedOrders().size(), 2u);
    f.answer = QMessageBox::Ok;
    form.DeleteEntries(true);
    QCOMPARE(f.TakeShown(),
             QStringList({"Подтверждение: Удалить заказ?", "Подтверждение: Удалить заказ?"}));
    QCOMPARE(Numbers(form), QString("2"));
    QVERIFY(form.MarkedOrders().empty());
    // The moved files take the .rfo extension. The older a.rfo keeps its content and order 1 lands
    // as a~1.rfo.
    QCOMPARE(FilesIn(DiskPath(f.config.RecycledDir)), QStringList({"a.rfo", "a~1.rfo", "c.rfo"}));
    QCOMPARE(TestHome::Get(DiskPath(f.config.RecycledDir) / "a.rfo"), std::string("older"));
    // Ctrl+Delete deletes the current row without asking.
    form.show();
    // Only order 2 is left and it is current. Ctrl+Delete removes it without a question, and its
    // file leaves the orders folder as well.
    QTest::keyClick(form.Grid(), Qt::Key_Delete, Qt::ControlModifier);
    QVERIFY(!form.HasRows());
    QVERIFY(f.TakeShown().isEmpty());
    QCOMPARE(FilesIn(f.Orders()), QStringList());
  }

  void archivingAsksAndMovesIntoTheArchive() {
    WindowFixture f;
    RegisterThree(f);
    // An older b.rfo in the archive makes the moved order 2 go in as b~1.rfo.
    TestHome::Put(DiskPath(f.config.ArchiveDir) / "b.rfo", "older");
    TOrderListForm form(f.context);
    form.SetCurrentNumber("2");
    form.ArchiveEntries(true);
    QCOMPARE(f.TakeShown(),
             QStringList({"Подтверждение: Поместить заказ в архив и удалить его из реестра?"}));
    QCOMPARE(Numbers(form), QString("1 3"));
    QCOMPARE(FilesIn(DiskPath(f.config.ArchiveDir)), QStringList({"b.rfo", "b~1.rfo"}));
    // The files of the other orders stay in the orders folder.
    QCOMPARE(FilesIn(f.Orders()), QStringList({"a.rfo370", "c.rfo370"}));
  }

  void titleButtonOfTheCheckColumnMarksAllOrNone() {
    WindowFixture f;
    RegisterThree(f);
    TOrderListForm form(f.context);
    // With one of the three rows marked, the first title click clears all marks and the second
    // click marks all three rows.
    form.Model().setData(form.Model().index(1, 0), Qt::Checked, Qt::CheckStateRole);
    form.Grid()->horizontalHeader()->sectionClicked(TOrderRegistryModel::SelectedColumn);
    QVERIFY(form.MarkedOrders().empty());
    form.Grid()->horizontalHeader()->sectionClicked(TOrderRegistryModel::SelectedColumn);
    QCOMPARE(form.MarkedOrders().size(), 3u);
  }

  void particularsPageShowsTheRowAndWritesBackFileAndNote() {
    WindowFixture f;
    RegisterThree(f);
    TOrderListForm form(f.context);
    form.show();
    form.SetCurrentNumber("2");
    // Page 1 is the particulars page, and it shows the current row, order 2.
    form.Pages()->setCurrentIndex(1);
    QCOMPARE(form.OrderFileEdit()->text(), QString("%B.RFO370"));
    form.OrderFileEdit()->setFocus();
    form.OrderFileEdit()->selectAll();
    // Replaces the file name and confirms it with Return; the name is plain ASCII, so key clicks
    // can type it.
    QTest::keyClicks(form.OrderFileEdit(), "%X.RFO370");
    QTest::keyClick(form.OrderFileEdit(), Qt::Key_Return);
    form.NoteEdit()->setFocus();
    form.NoteEdit()->insertPlainText("Позвонить");  // typed: key clicks know only ASCII
    // Back on the list page, the registry row holds both edits and keeps the customer it had.
    form.Pages()->setCurrentIndex(0);
    const auto row = f.registry.Find("2");
    QCOMPARE(ToQ(row->OrderFile), QString("%X.RFO370"));
    QCOMPARE(ToQ(row->Note), QString("Позвонить"));
    QCOMPARE(ToQ(row->Customer), QString("Петров П."));
  }

  void refreshingAfterAnotherCopyRegisteredAnOrder() {
    WindowFixture f;
    RegisterThree(f);
    TOrderListForm form(f.context);
    form.SetCurrentNumber("3");
    // Another running copy of the system registers an order.
    const pid_t copy = fork();
    if (copy == 0) {
      RecordingUi quiet;
      TOrderRegistry other(f.config, quiet, f.formats);
      // _exit ends the child without running the destructors and exit handlers it inherited from
      // the test. The exit code carries whether the registration succeeded.
      _exit(other.RegisterOrder(*MakeOrder({"0"}), f.Orders() / "z.rfo370", "", true) ? 0 : 1);
    }
    int status = -1;
    QCOMPARE(waitpid(copy, &status, 0), copy);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The form does not notice the new row on its own. Activate rereads the registry, puts order 0
    // first and keeps order 3 current.
    QCOMPARE(Numbers(form), QString("1 2 3"));
    form.Activate();
    QCOMPARE(Numbers(form), QString("0 1 2 3"));
    QCOMPARE(Current(form), QString("3"));
    QCOMPARE(form.StatusText(), QString("Заказов: 4"));
  }

  void refreshEntryAndClearingAsk() {
    WindowFixture f;
    RegisterThree(f);
    // The file of order 2 is rewritten with a new customer, so only RefreshEntry can bring the new
    // name into the row.
    WriteOrderFile(f.Orders() / "b.rfo370", {"2", "Петров-Водкин", "Дача"});
    TOrderListForm form(f.context);
    form.SetCurrentNumber("2");
    form.RefreshEntry();
    QCOMPARE(ToQ(form.Model().Row(1).Customer), QString("Петров-Водкин"));
    // Cancel keeps all three rows. The refresh and each clear ask once, so three questions are
    // shown in all.
    f.answer = QMessageBox::Cancel;
    form.ClearRegistry();
    QCOMPARE(form.RowCount(), 3);
    f.answer = QMessageBox::Ok;
    form.ClearRegistry();
    QCOMPARE(form.RowCount(), 0);
    QCOMPARE(f.TakeShown(),
             QStringList({"Подтверждение: Обновить данные по заказу?",
                          "Подтверждение: Очистить реестр заказов не удаляя файлы заказов?",
                          "Подтверждение: Очистить реестр заказов не удаляя файлы заказов?"}));
    // Clearing the registry leaves every order file on disk.
    QCOMPARE(FilesIn(f.Orders()), QStringList({"a.rfo370", "b.rfo370", "c.rfo370"}));
    // With no rows left, the file name field can no longer be edited.
    QVERIFY(form.OrderFileEdit()->isReadOnly());
  }
};

}  // namespace rxf::ui

QTEST_MAIN(rxf::ui::OrderListFormTest)
#include "order_list_form_test.moc"
