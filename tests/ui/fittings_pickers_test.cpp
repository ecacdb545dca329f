// The pickers of the fittings dialog on the demo catalogue: group trees filtering the grid, the
// search by typed prefix (letter case and Cyrillic), ordering by indexed columns only, the line
// editor; the grid model under Qt's model tester.
#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

#include "catalogue/catalog_lookups.h"
#include "catalogue/csv_reader.h"
#include "dialog_log.h"
#include "foundation/recording_ui.h"
#include "ui/change_furn_dlg.h"
#include "ui/num_edit.h"
#include "ui/qt_text.h"
#include "ui/select_article_dlg.h"
#include "ui/select_complect_dlg.h"

namespace rxf::ui {

namespace {

// Both statics are built on the first call and kept until the program exits, so every slot in the
// run shares one parsed demo catalogue. The reader is declared first, so it already exists when
// the TDM is constructed from it.
const TDM& Demo() {
  static CsvCatalogueReader reader(RXF_DEMO_CATALOGUE);
  static const TDM dm(reader);
  return dm;
}

// The ID column of every grid row, in grid order.
QStringList GridIds(const TCataloguePicker& picker) {
  // The IDs are read through the model's display data, so the list follows the picker's current
  // filter and order rather than the catalogue table.
  QStringList ids;
  for (int row = 0; row < picker.Rows().rowCount(); ++row)
    ids << picker.Rows().index(row, 0).data().toString();
  return ids;
}

// Whether every grid row's Group is within [low, high).
bool GroupsWithin(const TCataloguePicker& picker, int column, int low, int high) {
  // The column argument says which grid column holds the group number. The bound high is
  // exclusive, so the pair 210 and 211 accepts only group 210.
  for (int row = 0; row < picker.Rows().rowCount(); ++row) {
    const int group = picker.Rows().index(row, column).data().toInt();
    if (group < low || group >= high)
      return false;
  }
  // An empty grid counts as failure, so a filter that hides every row cannot pass the range check
  // by default.
  return picker.Rows().rowCount() > 0;
}

// Types text key by key; QTest::keyClicks takes only Latin-1 keys.
void Type(QWidget* widget, const QString& text) {
  // Each character goes out as its own click with Key_unknown and the character as the event's
  // text; typing "угловой" therefore sends seven key events to the widget.
  for (const QChar c : text)
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

}  // namespace

// Each slot builds its own picker on the shared demo catalogue, and a slot with a _data twin runs
// once per named row.
class FittingsPickersTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row pairs a group-tree entry with the exact kit IDs the grid must show after that entry
  // is chosen. An empty list means the entry exists but leaves no rows.
  void kitPickerFiltersByGroup_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("a leaf") << "Ручка оконная" << QStringList{"1204-RU-35"};
    QTest::newRow("another leaf") << "Доводчик" << QStringList{"1204-DOV"};
    QTest::newRow("a group without kits") << "Фрамужный механизм" << QStringList{};
  }

  void kitPickerFiltersByGroup() {
    QFETCH(QString, entry);
    QFETCH(QStringList, ids);
    TSelectComplectDlg picker(Demo(), nullptr);
    // The tester stays attached for the whole slot and checks every signal the filtering emits, so
    // a model that reports its rows inconsistently fails here.
    QAbstractItemModelTester tester(&picker.Rows());
    const int all = picker.Rows().rowCount();
    // Before any group is chosen, the grid shows every row of the catalogue's kit table.
    QCOMPARE(all, int(Demo().T_FrnComp().Rows().size()));
    QVERIFY(picker.ChooseGroup(entry));
    QCOMPARE(GridIds(picker), ids);
    // The chosen ID follows the first remaining row and is empty when the filter leaves none.
    QCOMPARE(picker.ChosenId(), ids.isEmpty() ? "" : ids.front().toStdString());
    // Choosing this entry must bring the grid back to the count taken at the start, which shows
    // that the earlier filter was removed.
    QVERIFY(picker.ChooseGroup("Все комплекты"));
    QCOMPARE(picker.Rows().rowCount(), all);
  }

  void articlePickerTreeAndFilterCaption() {
    RecordingUi ui;
    TSelectArticleDlg picker(Demo(), ui, nullptr);
    // Before a group is chosen, the filter label shows its off text. After a choice it shows the
    // chosen entry's name.
    QCOMPARE(picker.FilterLabel()->text(), "Отключен");
    QVERIFY(picker.ChooseGroup("Фурнитура"));  // an entry with children: 200 .. 299
    // Column 3 holds the group number, and the half-open range 200 to 300 is how GroupsWithin
    // expresses the span given in the comment above.
    QVERIFY(GroupsWithin(picker, 3, 200, 300));
    QCOMPARE(picker.Rows().rowCount(), 143);
    QCOMPARE(picker.FilterLabel()->text(), "Фурнитура");
    // A leaf entry narrows the grid to a single group, so the range 210 to 211 admits only 210.
    QVERIFY(picker.ChooseGroup("Ножницы"));
    QVERIFY(GroupsWithin(picker, 3, 210, 211));
    QCOMPARE(picker.Rows().rowCount(), 13);
    QVERIFY(picker.ChooseGroup("Прочие материалы"));
    QVERIFY(GroupsWithin(picker, 3, 1000, 1001));
  }

  void articleSearchByTypedPrefix_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("found");  // the ID of the current row; empty: none moved to
    // A lower-case prefix finds an upper-case code, so the prefix match on the ID ignores letter
    // case.
    QTest::newRow("code, any case") << "ID"
                                    << "ft1020"
                                    << "FT10201";
    QTest::newRow("name, Cyrillic lower case") << "Name"
                                               << "угловой"
                                               << "FT10201";
    // Upper-case Cyrillic followed by a space and digits checks that case folding works beyond
    // Latin-1 and that the space is part of the prefix.
    QTest::newRow("name, Cyrillic upper case") << "Name"
                                               << "НОЖНИЦЫ 300"
                                               << "FT103011";
    // No row starts with this prefix, so the current row stays unset after the slot clears it.
    QTest::newRow("nothing starts so") << "Name"
                                       << "яяя"
                                       << "";
  }

  void articleSearchByTypedPrefix() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, found);
    RecordingUi ui;
    TSelectArticleDlg picker(Demo(), ui, nullptr);
    // SearchBy takes the field name as Latin-1 bytes. The combo caption must then end with the
    // upper-cased field in brackets: "Name" gives a caption ending "(NAME)".
    picker.SearchBy(field.toLatin1().constData());
    QCOMPARE(picker.SearchColumn()->currentText().endsWith("(" + field.toUpper() + ")"), true);
    // The current index is cleared first, so any found ID can only come from the typed search.
    picker.Grid()->setCurrentIndex({});
    Type(picker.SearchEdit(), typed);
    QCOMPARE(ToQ(picker.ChosenId()), found);
  }

  void orderingOnlyByIndexedColumns() {
    RecordingUi ui;
    TSelectArticleDlg picker(Demo(), ui, nullptr);
    QAbstractItemModelTester tester(&picker.Rows());
    const auto title = [&](int column) {
      return picker.Rows().headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    };
    QVERIFY(title(0).startsWith("▽"));  // ID has an index
    QCOMPARE(title(1), "Наименование");
    // Clicking the title of a column without an index does not sort. It shows exactly one message
    // through the recording UI, yet still moves the search combo to that column.
    picker.TitleClicked(1);
    QCOMPARE(ui.Entries().size(), 1u);
    QVERIFY(ToQ(ui.Entries()[0].text).startsWith("Не могу установить индекс по данному полю\n"));
    QCOMPARE(picker.SearchColumn()->currentIndex(), 1);
    // Clicking the indexed ID column adds no message and switches its title marker from one
    // triangle to the other.
    picker.TitleClicked(0);
    QCOMPARE(ui.Entries().size(), 1u);
    QVERIFY(title(0).startsWith("▼"));
    // The grid order must equal a plain QString sort of the same IDs, so after the click the rows
    // run in ascending order.
    const QStringList ids = GridIds(picker);
    QStringList sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(ids, sorted);
    QCOMPARE(picker.SearchColumn()->currentIndex(), 0);
  }

  void lineEditorReturnsItsValuesAndPicksArticles() {
    RecordingUi ui;
    DialogLog log;
    // This handler runs when PickArticle opens the picker. It accepts only if the picker opened
    // searching by ID and already stood on the code typed into the editor. It then types another
    // code, which becomes the picked article.
    log.handlers["Выбор артикула"] = [](QDialog& shown) {
      auto& picker = static_cast<TSelectArticleDlg&>(shown);
      const bool byId = picker.SearchColumn()->currentIndex() == 0;
      const bool onTyped = picker.ChosenId() == "FT10201";
      Type(picker.SearchEdit(), "FT10901");
      return int(byId && onTyped ? QDialog::Accepted : QDialog::Rejected);
    };
    // Handlers are keyed by dialog title. This one fills every field while the editor is shown, so
    // Execute reads these values when the dialog closes.
    log.handlers["Изменить"] = [](QDialog& shown) {
      auto& editor = static_cast<TChangeFurnDlg&>(shown);
      editor.Article()->setText("FT10201");
      editor.PickArticle();
      editor.Count()->SetText("4");
      // The length is typed with a comma as the decimal separator and must read back as 125.5.
      editor.Length()->SetText("125,5");
      editor.Comment()->setText("вручную");
      return int(QDialog::Accepted);
    };
    TChangeFurnDlg editor(Demo(), ui, DesktopFormats(), nullptr);
    // The last value, 2, is never touched by the handler, and the final check on SideNo shows that
    // Execute keeps fields the editor does not change.
    THandItem values{"OLD", 1, 0, "", 2};
    QVERIFY(editor.Execute(values));
    // The result is the code typed inside the accepted picker, not the code first set in the
    // editor's article field.
    QCOMPARE(values.Article, "FT10901");
    QCOMPARE(values.Count, 4);
    QCOMPARE(values.Length, 125.5f);
    QCOMPARE(ToQ(values.Comment), "вручную");
    QCOMPARE(values.SideNo, 2);
  }
};

}  // namespace rxf::ui

// QTEST_MAIN creates the application object the widgets need, then runs every private slot in
// turn.
QTEST_MAIN(rxf::ui::FittingsPickersTest)
#include "fittings_pickers_test.moc"
