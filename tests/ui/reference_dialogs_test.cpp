// The reference dialogs over the system's catalogue file (imported from the demo catalogue):
// their models under the model tester, edits reaching the file and the next calculation, the grid
// keys with the record clipboard, a delivered catalogue shown read-only until imported, the
// currency command and its load date, the list chooser, the progress window and the file
// dialogs' settings.
#include <QAbstractItemModelTester>
#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QMdiArea>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "app/position_calc.h"
#include "app/position_json.h"
#include "catalogue/catalogue_editor.h"
#include "catalogue/catalogue_import.h"
#include "dialog_log.h"
#include "foundation/cp1251.h"
#include "foundation/currency_load_file.h"
#include "foundation/recording_ui.h"
#include "model/construction.h"
#include "model/flugel.h"
#include "model/mat_list_item.h"
#include "test_home.h"
#include "ui/ani_form.h"
#include "ui/catalog_dlg.h"
#include "ui/currency_dlg.h"
#include "ui/file_dialogs.h"
#include "ui/lookup2_dlg.h"
#include "ui/main_form.h"
#include "ui/price_group_dlg.h"
#include "ui/printer_setup.h"
#include "ui/qt_text.h"
#include "ui/read_only_banner.h"

namespace rxf::ui {

namespace fs = std::filesystem;

namespace {

// The demo catalogue in a folder of its own: as delivered (CSV files) or imported into the
// system's catalogue file beside them.
struct DemoCatalogue {
  // Copies the whole demo catalogue into the temporary folder, so every test edits its own copy.
  // When imported is set, the catalogue file is built beside the CSV files before the data module
  // is opened, and the import's per-table callback is ignored. The editor works over the opened
  // data module and the same folder, so dm has to exist before it is built.
  explicit DemoCatalogue(bool imported = true) {
    fs::copy(RXF_DEMO_CATALOGUE, Folder(), fs::copy_options::recursive);
    if (imported)
      ImportCatalogue(Folder(), File(), [](const MemoryTable&) {});
    dm = OpenCatalogue(Folder());
    editor = std::make_unique<TCatalogueEditor>(*dm, Folder());
  }
  // The path is rebuilt from the temporary folder on each call, so Folder() and File() always name
  // the live copy.
  fs::path Folder() const { return fs::path(dir.path().toStdString()); }
  fs::path File() const { return Folder() / std::string(kCatalogueFileName); }
  // Opens a second data module straight from the catalogue file, so a test sees what was actually
  // written rather than the rows held in dm.
  std::unique_ptr<TDM> Stored() const { return OpenCatalogue(File()); }

  // Declared first, so it is destroyed last: the editor goes first, then the data module, and only
  // then is the folder removed.
  QTemporaryDir dir;
  std::unique_ptr<TDM> dm;
  std::unique_ptr<TCatalogueEditor> editor;
};

// The row of the model whose first column shows text.
int RowShowing(const QAbstractItemModel& model, const QString& text) {
  // Linear scan that stops at the first row whose column 0 matches exactly; -1 when none does,
  // which the callers reject with QVERIFY(row >= 0).
  for (int row = 0; row < model.rowCount(); ++row)
    if (model.index(row, 0).data().toString() == text)
      return row;
  return -1;
}

// Binary mode keeps the bytes as they are, so two reads of an unchanged file compare equal.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The per-piece price of the article in the demo one-sash window, calculated anew in roubles at
// the catalogue's rates (the position file's own rates are left out, as a new order has none).
Money PriceInCalculation(const TDM& dm, std::string_view article) {
  // The same demo position file is parsed on every call, so calculations before and after an edit
  // differ only in the catalogue.
  app::TPositionInput input = app::ParsePositionJson(
      ReadText(fs::path(RXF_DEMO_POSITIONS) / "okno-1-stvorka-700x1400.json"));
  input.Currencies.reset();
  // Only the first sash's material list is searched, and the first line with a matching ID wins.
  // An absent article yields a default Money, which the callers' before > Money() check turns into
  // a failure.
  const app::TCalculatedPosition calculated =
      app::CalculatePosition(dm, DesktopFormats(), input, nullptr);
  for (const auto& line : calculated.Position->Flugel1->MatList)
    if (line->ID == article)
      return line->Price;
  return Money();
}

// A view column: callers map it to the dataset's field through FieldIndex before reading the
// stored value.
constexpr int kPriceColumn = 4;  // "Цена" of the catalogue browser

}  // namespace

class ReferenceDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row picks one dialog by number: 0 the rates grid, 1 the price groups, 2 the catalogue
  // browser.
  void gridModelsKeepTheirContract_data() {
    QTest::addColumn<int>("dialog");
    QTest::newRow("currency rates") << 0;
    QTest::newRow("price groups") << 1;
    QTest::newRow("catalogue browser") << 2;
  }

  // Every change of rows a grid makes, watched by the model tester.
  void gridModelsKeepTheirContract() {
    QFETCH(int, dialog);
    // The setup, store and clipboard below are needed only by the price group dialog, but all rows
    // build them so the three branches stay alike.
    DemoCatalogue c;
    TRecClipBoard clipboard;
    TestHome home;
    TConfiguration config;
    UserStore store{UserStore::DefaultFile()};
    RecordingUi recording;
    TrxfSetup setup{config, store, recording, DesktopFormats()};
    // Owns whichever dialog is built, since each one has no parent. grid is only borrowed from it.
    std::unique_ptr<QDialog> shown;
    TDBGrid* grid = nullptr;
    if (dialog == 0) {
      auto* rates = new TCurrencyDlg(*c.editor, DesktopFormats(), {}, nullptr);
      grid = rates->Grid();
      shown.reset(rates);
    } else if (dialog == 1) {
      auto* groups = new TPriceGroupDlg(*c.editor, clipboard, setup, DesktopFormats(), nullptr);
      grid = groups->Grid();
      shown.reset(groups);
    } else {
      auto* articles = new TCatalogDlg(*c.editor, DesktopFormats(), {}, nullptr);
      grid = articles->Grid();
      shown.reset(articles);
    }
    TDataSetModel& model = grid->Model();
    // Declared after shown, so it is destroyed first and stops watching before the model goes
    // away. With QtTest reporting, any breach of the model contract fails this test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const int rows = model.rowCount();
    // Column 1 is "Курс", "Наименование" or the first maker's article: a text for every kind.
    grid->setCurrentIndex(model.index(1, 1));
    QVERIFY(model.setData(model.index(1, 1), model.index(0, 1).data(Qt::EditRole)));
    grid->setCurrentIndex(model.index(0, 0));  // leaving the row posts it
    QVERIFY(model.DataSet().State() == TDataSetState::Browse);
    // The rates grid is left out of this part. Insert followed by Cancel, and Append followed by
    // Delete, must each leave the row count where it started.
    if (dialog != 0) {
      QVERIFY(model.Insert());
      QCOMPARE(model.rowCount(), rows + 1);
      QVERIFY(model.Cancel());
      QCOMPARE(model.rowCount(), rows);
      QVERIFY(model.Append());
      QVERIFY(model.Delete());
      QCOMPARE(model.rowCount(), rows);
    }
  }

  void aCataloguePriceReachesTheFileAndTheNextCalculation() {
    DemoCatalogue c;
    const Money before = PriceInCalculation(*c.dm, "FT10115");
    QVERIFY(before > Money());
    TCatalogDlg dialog(*c.editor, DesktopFormats(), {}, nullptr);
    TDataSetModel& model = dialog.Grid()->Model();
    const int row = RowShowing(model, "FT10115");
    QVERIFY(row >= 0);
    // Reads the stored Money rather than the shown text, so doubling starts from the exact value.
    const Money price = std::get<Money>(model.DataSet().Value(row, model.FieldIndex(kPriceColumn)));
    // Formats the doubled price with four decimals and a comma, as the grid shows numbers. For
    // example a price of 12.5 becomes "25,0000".
    const QString doubled = QString::number((price + price).ToDouble(), 'f', 4).replace('.', ',');
    QVERIFY(model.setData(model.index(row, kPriceColumn), doubled));
    // Accepting the dialog is what commits the edit. The reopened file must then hold exactly
    // twice the old price.
    dialog.done(QDialog::Accepted);

    const auto stored = c.Stored();
    const auto entry = stored->T_Catalog().Locate("ID", {std::string("FT10115")});
    QVERIFY(entry->Currency("Price") == price + price);
    const Money after = PriceInCalculation(*c.dm, "FT10115");
    // A tolerance of one tick allows for rounding in the recalculation. For example before = 1001
    // ticks passes with after = 2001, 2002 or 2003.
    QVERIFY(std::abs(after.Ticks() - 2 * before.Ticks()) <= 1);
  }

  void aRateBeingEditedIsStoredEvenWhenTheDialogIsCancelled() {
    DemoCatalogue c;
    const Money before = PriceInCalculation(*c.dm, "FT10115");
    // The title is passed in and shown as it is.
    TCurrencyDlg dialog(*c.editor, DesktopFormats(), "Курсы валют на 01.02.2026", nullptr);
    QCOMPARE(dialog.windowTitle(), QString("Курсы валют на 01.02.2026"));
    TDataSetModel& model = dialog.Grid()->Model();
    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));  // "Валюта" is fixed
    const int euro = RowShowing(model, "EUR");
    QCOMPARE(model.index(euro, 1).data().toString(), QString("92,5000"));
    // 185 is exactly twice the shown 92,5, so the article's recalculated price is expected to
    // double as well.
    QVERIFY(model.setData(model.index(euro, 1), "185"));
    // Rejecting does not discard the edit: the rate being edited is still written to the file.
    dialog.done(QDialog::Rejected);
    QCOMPARE(c.Stored()->T_Currency().Locate("Name", {std::string("EUR")})->Float("Value"), 185.0);
    const Money after = PriceInCalculation(*c.dm, "FT10115");
    QVERIFY(std::abs(after.Ticks() - 2 * before.Ticks()) <= 1);
  }

  void aRefusedRateIsReportedAndNothingWritten() {
    DemoCatalogue c;
    const std::string file = ReadText(c.File());
    DialogLog log;
    TCurrencyDlg dialog(*c.editor, DesktopFormats(), {}, nullptr);
    TDataSetModel& model = dialog.Grid()->Model();
    // The result of setData is not checked here. The refusal shows up only when the dialog is
    // closed.
    model.setData(model.index(0, 1), "0");
    // Closing with a zero rate shows the error once, leaves the file byte for byte as read before,
    // and returns the dataset to Browse.
    dialog.done(QDialog::Accepted);
    QCOMPARE(log.shown, QStringList{"Ошибка: Курс валюты должен быть больше нуля"});
    QCOMPARE(ReadText(c.File()), file);
    QVERIFY(model.DataSet().State() == TDataSetState::Browse);
  }

  void priceGroupKeysCopyPasteAndDelete() {
    DemoCatalogue c;
    TestHome home;
    TConfiguration config;
    UserStore store{UserStore::DefaultFile()};
    RecordingUi recording;
    TrxfSetup setup{config, store, recording, DesktopFormats()};
    TRecClipBoard clipboard;
    TPriceGroupDlg dialog(*c.editor, clipboard, setup, DesktopFormats(), nullptr);
    TDBGrid& grid = *dialog.Grid();
    // The starting count, used below as the base for the rows expected after paste, delete and
    // refused delete-all. For example with 5 groups: 6 after the paste, 4 after deleting two, and
    // still 4 after the refusal.
    const int groups = grid.Model().rowCount();
    DialogLog log;

    // One row copied and pasted: inserted before the current row and left for the user.
    grid.setCurrentIndex(grid.Model().index(1, 0));
    // The grid's shortcuts are driven here by key release events. Ctrl+C takes row 1 into the
    // record clipboard, and Ctrl+V inserts a copy of it.
    QTest::keyRelease(&grid, Qt::Key_C, Qt::ControlModifier);
    QTest::keyRelease(&grid, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(grid.Model().DataSet().State() == TDataSetState::Insert);
    QCOMPARE(grid.Model().rowCount(), groups + 1);
    // The copy sits at row 1 and the original has moved down to row 2, so their column 1 texts
    // match.
    QCOMPARE(grid.Model().index(1, 1).data().toString(),
             grid.Model().index(2, 1).data().toString());
    // Nothing reaches the file while the pasted row is still being inserted.
    QCOMPARE(c.Stored()->T_PriceGrp().Rows().size(), static_cast<std::size_t>(groups));
    QVERIFY(grid.Model().setData(grid.Model().index(1, 0), "7"));
    // Posting the pending insert is what writes the new group to the file.
    QVERIFY(grid.PostPending());
    QCOMPARE(c.Stored()->T_PriceGrp().Rows().size(), static_cast<std::size_t>(groups + 1));

    // Two rows selected and deleted after the question with their number.
    log.handlers["Подтверждение"] = [](QDialog&) { return int(QMessageBox::Ok); };
    grid.clearSelection();
    grid.selectionModel()->select(grid.Model().index(0, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    grid.selectionModel()->select(grid.Model().index(1, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyRelease(&grid, Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(log.shown, QStringList{"Подтверждение: Удалить 2 записей?"});
    // Two rows removed from groups + 1 leaves groups - 1 stored.
    QCOMPARE(c.Stored()->T_PriceGrp().Rows().size(), static_cast<std::size_t>(groups - 1));

    // All rows, after their own question; a refusal keeps them.
    log.handlers["Подтверждение"] = [](QDialog&) { return int(QMessageBox::Cancel); };
    // Ctrl+Shift+Delete asks about every row. The Cancel answer leaves the grid at groups - 1.
    QTest::keyRelease(&grid, Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(log.shown.last(), QString("Подтверждение: Удалить все записи?"));
    QCOMPARE(grid.Model().rowCount(), groups - 1);
  }

  void theNamesPageListsTheTenPriceColumns() {
    DemoCatalogue c;
    TestHome home;
    TConfiguration config;
    UserStore store{UserStore::DefaultFile()};
    RecordingUi recording;
    TrxfSetup setup{config, store, recording, DesktopFormats()};
    // Ten names with only the first one filled in.
    setup.PriceGroupNames.assign(10, "");
    setup.PriceGroupNames[0] = "Розница"_w;
    TRecClipBoard clipboard;
    TPriceGroupDlg dialog(*c.editor, clipboard, setup, DesktopFormats(), nullptr);
    // The table shows one row more than the ten names. Row 1 holds the first price column with its
    // name, so row k shows name k - 1.
    QCOMPARE(dialog.Names()->rowCount(), 11);
    QCOMPARE(dialog.Names()->item(1, 0)->text(), QString("Reduce_1"));
    QCOMPARE(dialog.Names()->item(1, 1)->text(), QString("Розница"));
  }

  void aDeliveredCatalogueIsShownReadOnlyUntilImported() {
    // Left as delivered: only the CSV files exist and there is no catalogue file.
    DemoCatalogue c(false);
    // Read up front to prove later that the import and the edit leave the CSV file untouched.
    const std::string csv = ReadText(c.Folder() / "Catalog.csv");
    TCatalogDlg dialog(*c.editor, DesktopFormats(), {}, nullptr);
    TDataSetModel& model = dialog.Grid()->Model();
    QVERIFY(dialog.Banner()->isVisibleTo(&dialog));
    const QString note = dialog.Banner()->findChild<QLabel*>()->text();
    QVERIFY(note.contains("только просматривается"));
    // The banner's note names both the read-only state and the command line import.
    QVERIFY(note.contains("ramulex catalogue import"));
    QVERIFY(!(model.flags(model.index(0, 1)) & Qt::ItemIsEditable));
    QVERIFY(!model.setData(model.index(0, 1), "X"));
    QVERIFY(!dialog.Navigator()->Button("nbInsert")->isEnabled());
    QVERIFY(!dialog.PrintButton()->isEnabled());
    // While read-only, the grid, the navigator's insert and printing are all refused, and nothing
    // is written.
    QVERIFY(!fs::exists(c.File()));

    // The banner's own button imports the catalogue. After that the same open dialog becomes
    // editable, without being reopened.
    dialog.Banner()->ImportButton()->click();
    QVERIFY(fs::exists(c.File()));
    QVERIFY(!dialog.Banner()->isVisibleTo(&dialog));
    QVERIFY(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
    QVERIFY(dialog.Navigator()->Button("nbInsert")->isEnabled());
    QVERIFY(model.setData(model.index(0, 1), "NV-1"));
    dialog.done(QDialog::Accepted);
    // The edit at view column 1 lands in column 5 of the stored catalogue table's first row.
    QCOMPARE(ToQ(c.Stored()->Table(CatalogueTable::Catalog).Text(0, 5)), QString("NV-1"));
    QCOMPARE(ReadText(c.Folder() / "Catalog.csv"), csv);
  }

  // The date is recorded only when the load is confirmed and automatic loading is on. The other
  // two rows each drop one of these conditions.
  void theCurrencyCommandRecordsTheDayOfAConfirmedLoad_data() {
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("autoLoad");
    QTest::addColumn<bool>("recorded");
    QTest::newRow("ok, loaded automatically") << true << true << true;
    QTest::newRow("cancelled") << false << true << false;
    QTest::newRow("ok, not loaded automatically") << true << false << false;
  }

  void theCurrencyCommandRecordsTheDayOfAConfirmedLoad() {
    QFETCH(bool, confirm);
    QFETCH(bool, autoLoad);
    QFETCH(bool, recorded);
    DemoCatalogue c;
    TestHome home;
    TConfiguration config;
    // The server folder is created under the test home before the form is built, and the load-date
    // file is then located from this configuration.
    config.ServerDir = (home.Path() / "server").string();
    fs::create_directories(config.ServerDir);
    UserStore store{UserStore::DefaultFile()};
    RecordingUi recording;
    TrxfSetup setup{config, store, recording, DesktopFormats()};
    setup.AutoLoadCurrency = autoLoad;
    TMainForm form(config, setup, DesktopFormats());
    // The currency command stays disabled until a catalogue is set.
    QVERIFY(!form.Actions().CurrencyItem->isEnabled());
    form.SetCatalogue(c.editor.get());
    QVERIFY(form.Actions().CurrencyItem->isEnabled());
    const QString caption = form.Actions().CurrencyItem->text();
    DialogLog log;
    // The dialog is matched by the action's caption, which is also the dialog's title. The one
    // handler serves both runs below.
    log.handlers[caption] = [&](QDialog&) {
      return int(confirm ? QDialog::Accepted : QDialog::Rejected);
    };
    // The menu command and the start-up first action each show the dialog, so the log holds the
    // caption twice.
    form.Actions().CurrencyItem->trigger();
    form.RunFirstAction(TFirstAction::LoadCurrencyRates);
    QCOMPARE(log.shown, (QStringList{caption, caption}));
    const std::string file = LastCurrencyLoadFile(config);
    QCOMPARE(ReadLastCurrencyLoad(file).has_value(), recorded);
    if (recorded)
      QCOMPARE(ReadLastCurrencyLoad(file).value_or(0), Today());
  }

  void theReferenceItemsOpenTheirDialogs() {
    DemoCatalogue c;
    TestHome home;
    TConfiguration config;
    // Developer mode is switched on before the form is built.
    config.DeveloperMode = true;
    UserStore store{UserStore::DefaultFile()};
    RecordingUi recording;
    TrxfSetup setup{config, store, recording, DesktopFormats()};
    TMainForm form(config, setup, DesktopFormats());
    form.SetCatalogue(c.editor.get());
    // The form is resized and shown so the MDI area has a real size, which sets the catalogue
    // dialog's size: the area less 100 pixels each way.
    form.resize(900, 700);
    form.show();
    DialogLog log;
    QSize catalogSize;
    log.handlers["Справочник комплектующих"] = [&](QDialog& dialog) {
      catalogSize = dialog.size();
      return int(QDialog::Rejected);
    };
    log.handlers["Настройка принтера"] = [](QDialog&) { return int(QDialog::Rejected); };
    form.Actions().PriceGrpItem->trigger();
    form.Actions().CatalogItem->trigger();
    form.Actions().PrinterSetup->trigger();
    // Dialogs are logged in the order their actions are triggered. The price group dialog has no
    // handler of its own here.
    QCOMPARE(log.shown, (QStringList{"Справочник ценновых групп (скидки)",
                                     "Справочник комплектующих", "Настройка принтера"}));
    QCOMPARE(catalogSize, form.MdiArea()->size() - QSize(100, 100));
  }

  void theListChooserPreselectsTheBoundKeyAndWritesTheChoice() {
    DemoCatalogue c;
    DialogLog log;
    QString preselected;
    log.handlers["Валюты"] = [&](QDialog& dialog) {
      auto& chooser = static_cast<TDBLookup2Dlg&>(dialog);
      // Reads column 1 of the row the chooser opened on. The bound value is lowercase "eur" while
      // the row shows "EUR", so the preselection here does not depend on case.
      preselected = chooser.Grid()->currentIndex().siblingAtColumn(1).data().toString();
      // F3 must switch the grid to selecting single items. If it does not, the handler rejects, no
      // key comes back, and the "руб" comparisons fail.
      QTest::keyClick(chooser.Grid(), Qt::Key_F3);
      if (chooser.Grid()->selectionBehavior() != QAbstractItemView::SelectItems)
        return int(QDialog::Rejected);
      // Row 0 is chosen on accepting. Its key is both returned and written into bound.
      chooser.Grid()->setCurrentIndex(chooser.Grid()->model()->index(0, 0));
      return int(QDialog::Accepted);
    };
    std::string bound = "eur";
    TDBLookup2Dlg chooser(nullptr);
    // "ID > 0" filters the table only while the chooser runs. Afterwards the table is back to its
    // 2 rows.
    const auto key = chooser.Execute(c.dm->T_Currency(), "Name", "Выберите валюту", "Валюты",
                                     "ID > 0", &bound, {"ID", "Name", "Value"});
    QCOMPARE(preselected, QString("EUR"));
    QCOMPARE(ToQ(key.value_or("none")), QString("руб"));
    QCOMPARE(ToQ(bound), QString("руб"));
    QCOMPARE(int(c.dm->T_Currency().Rows().size()), 2);  // the filter was the chooser's only
  }

  void theArticleChooserShowsTheArticlesWithTheirNames() {
    DemoCatalogue c;
    const TableView& articles = c.dm->T_FrnArt();
    // Only the first two article rows are offered, so the list grid has two lines.
    const std::vector<RowIndex> rows{articles.Rows()[0], articles.Rows()[1]};
    const TArticleChoice choice{std::string("Список артикулов"_w), std::string("Выберите"_w),
                                "CatalogID", "CatalogNameLookup", rows};
    const TArticleChooser chooser = MakeArticleChooser(*c.dm, nullptr);
    for (const bool confirm : {true, false}) {
      DialogLog log;
      QString name;
      log.handlers["Список артикулов"] = [&](QDialog& dialog) {
        auto& list = static_cast<TDBLookup2Dlg&>(dialog);
        // Lives only while the dialog is open, checking the list's model for that time.
        QAbstractItemModelTester tester(list.Grid()->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        list.Grid()->setCurrentIndex(list.Grid()->model()->index(1, 0));
        name = list.Grid()->model()->index(1, 1).data().toString();
        return int(confirm ? QDialog::Accepted : QDialog::Rejected);
      };
      // Cancel too takes the line the user moved to.
      QCOMPARE(chooser(choice), std::size_t{1});
      // The article code is column 1 of the second offered row. The name shown beside it must be
      // that code's Name in the catalogue.
      const std::string code(articles.Table().Text(rows[1], 1));
      const auto entry = c.dm->T_Catalog().Locate("ID", {code});
      QVERIFY(entry.has_value());
      QCOMPARE(name, ToQ(entry->Text("Name")));
    }
  }

  void theProgressWindowAnimatesOnlyWhileActive() {
    TAniForm progress(nullptr);
    QCOMPARE(progress.windowTitle(), QString("Процесс"));
    // Not animating before it is shown.
    QVERIFY(!progress.Animating());
    progress.show();
    progress.activateWindow();
    // Activation happens asynchronously, so the test waits for the window to become active before
    // checking the animation.
    QVERIFY(QTest::qWaitForWindowActive(&progress));
    QVERIFY(progress.Animating());
    // Setting a value and then hiding the window stops the animation.
    progress.ProgressBar()->setValue(40);
    progress.hide();
    QVERIFY(!progress.Animating());
  }

  void fileDialogsOfOrdersAndSelections_data() {
    QTest::addColumn<bool>("save");
    QTest::addColumn<int>("kind");  // 0 orders, 1 selections
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("filters");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("suffix");
    // Both kinds open with the same three filters. Only the preselected filter and the folder
    // differ.
    const QString open = "Заказ 370 (*.rfo370);Заказ 317 (*.rfo);Выборка (*.rfs370)";
    // Filter numbers start at 1: 1 picks "Заказ 370" and 3 picks "Выборка".
    QTest::newRow("open orders") << false << 0 << "Открыть..." << open << 1 << "/srv/Orders"
                                 << "rfo370";
    QTest::newRow("open selections") << false << 1 << "Открыть..." << open << 3 << "/srv/Selection"
                                     << "rfo370";
    // Saving offers just the kind's own format plus all files, with filter 1 preselected. The
    // default suffix follows the kind.
    QTest::newRow("save an order") << true << 0 << "Сохранить заказ..."
                                   << "Заказ (*.rfo370);Все файлы (*.*)" << 1 << "/srv/Orders"
                                   << "rfo370";
    QTest::newRow("save a selection")
        << true << 1 << "Сохранить выборку..."
        << "Выборка (*.rfs370);Все файлы (*.*)" << 1 << "/srv/Selection"
        << "rfs370";
  }

  void fileDialogsOfOrdersAndSelections() {
    QFETCH(bool, save);
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QString, filters);
    QFETCH(int, filter);
    QFETCH(QString, folder);
    QFETCH(QString, suffix);
    TConfiguration config;
    config.OrdersDir = "/srv/Orders";
    config.SelectionDir = "/srv/Selection";
    const auto document = kind == 0 ? TDocumentKind::Order : TDocumentKind::Selection;
    // Only the save spec takes a file name, "A-12". The open spec's name stays empty.
    const TFileDialogSpec spec =
        save ? SaveDocumentSpec(document, config, "A-12") : OpenDocumentSpec(document, config);
    QCOMPARE(spec.Title, title);
    QCOMPARE(spec.Filters.join(';'), filters);
    QCOMPARE(spec.Filter, filter);
    QCOMPARE(spec.Folder, folder);
    QCOMPARE(spec.DefaultSuffix, suffix);
    QCOMPARE(spec.FileName, save ? QString("A-12") : QString());
  }

  void theOpenDialogTellsWhatItsFilesOpenAs() {
    TestHome home;
    const fs::path orders = home.Path() / "Orders";
    fs::create_directories(orders);
    // The file's content is never read; only the chosen path and filter are checked.
    TestHome::Put(orders / "A.rfs370", "x");
    TConfiguration config;
    config.OrdersDir = orders.string();
    config.SelectionDir = orders.string();
    DialogLog log;
    log.handlers["Открыть..."] = [&](QDialog& dialog) {
      auto& files = static_cast<QFileDialog&>(dialog);
      // Index 2 is the third filter, "Выборка", which comes back as filter number 3.
      files.selectNameFilter(files.nameFilters()[2]);
      files.selectFile(QString::fromStdString((orders / "A.rfs370").string()));
      return int(QDialog::Accepted);
    };
    const auto chosen = RunOpenDialog(OpenDocumentSpec(TDocumentKind::Order, config), nullptr);
    QVERIFY(chosen.has_value());
    QCOMPARE(chosen->Filter, 3);
    // Filter 3 opens as a selection. Filter 2, the older order format, gives no kind at all.
    QVERIFY(OpenedKind(chosen->Filter) == TDocumentKind::Selection);
    QVERIFY(!OpenedKind(2).has_value());
    QCOMPARE(chosen->Files.size(), qsizetype(1));
  }

  void printerSetupRunsThePrinterDialog() {
    QPrinter printer;
    DialogLog log;
    log.handlers["Настройка принтера"] = [](QDialog&) { return int(QDialog::Rejected); };
    // The printer dialog is shown under its title. Rejecting it makes SetupPrinter return false.
    QVERIFY(!SetupPrinter(printer, nullptr));
    QCOMPARE(log.shown, QStringList{"Настройка принтера"});
  }
};

}  // namespace rxf::ui

// The moc output is included because the Q_OBJECT test class is defined in this .cpp file.
QTEST_MAIN(rxf::ui::ReferenceDialogsTest)
#include "reference_dialogs_test.moc"
