// Editing the reference tables: every save reaches the catalogue file in one transaction and the
// tables in memory at once; a refused change writes nothing; a delivered folder stays as it is.
// The dataset's row numbering while a row is inserted, and the record clipboard.
#include "catalogue/catalogue_editor.h"

#include <gtest/gtest.h>

#include "catalogue/catalog_price.h"
#include "catalogue/catalogue_dataset.h"
#include "catalogue/catalogue_import.h"
#include "catalogue/record_clipboard.h"
#include "catalogue_files.h"
#include "foundation/cp1251.h"
#include "foundation/sqlite.h"
#include "support/csv_table.h"
#include "support/messages.h"
#include "support/temp_dir.h"

namespace rxf {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Column indices are resolved by name from the schema at compile time.
constexpr int kCatalogId = SchemaColumn(CatalogueTable::Catalog, "ID");
constexpr int kCatalogName = SchemaColumn(CatalogueTable::Catalog, "Name");
constexpr int kPrice = SchemaColumn(CatalogueTable::Catalog, "Price");
constexpr int kCatalogCurrency = SchemaColumn(CatalogueTable::Catalog, "Currency");
constexpr int kRate = SchemaColumn(CatalogueTable::Currency, "Value");
constexpr int kCurrencyName = SchemaColumn(CatalogueTable::Currency, "Name");
constexpr int kGroupId = SchemaColumn(CatalogueTable::PriceGrp, "GroupID");

// Turns UTF-8 literals into Windows-1251, the form in which table texts are compared here and
// converted back by Cp1251ToUtf8.
std::string W(std::string_view utf8) {
  return Utf8ToCp1251(utf8);
}

// Two currencies, two price groups and two articles in a CSV folder, and unless delivered, the
// catalogue file imported from it beside them.
struct EditedCatalogue {
  // Import must run before OpenCatalogue, so the catalogue then comes from the file. Without
  // import, the editor gets a catalogue read from the CSV folder alone. The callback passed to the
  // import ignores each table.
  explicit EditedCatalogue(bool imported = true) {
    test::WriteCsvTable(dir.Path(), {"Currency",
                                     {"ID", "Name", "Value", "Dec"},
                                     {{"1", "руб", "1.0000", "2"}, {"2", "EUR", "92.5000", "2"}}});
    test::WriteCsvTable(dir.Path(), {"PriceGrp",
                                     {"GroupID", "Name", "Reduce_1"},
                                     {{"1", "Фурнитура", "-10.00"}, {"2", "Ручки", "0.00"}}});
    test::WriteCsvTable(dir.Path(), {"Catalog",
                                     {"ID", "Name", "Price", "Currency", "PriceGrp"},
                                     {{"A-1", "Петля", "5.1000", "2", "1"},
                                      {"B-2", "Ручка", "12.0000", "1", "2"}}});
    if (imported)
      ImportCatalogue(dir.Path(), File(), [](const MemoryTable&) {});
    dm = OpenCatalogue(dir.Path());
    editor = std::make_unique<TCatalogueEditor>(*dm, dir.Path());
  }

  // The catalogue file, named kCatalogueFileName, sits in the same folder as the CSV tables.
  fs::path File() const { return dir / std::string(kCatalogueFileName); }
  // The catalogue as its file holds it, read afresh.
  std::unique_ptr<TDM> Stored() const { return OpenCatalogue(File()); }

  // dir is declared first, so it is built before dm and editor and destroyed after them.
  TempDir dir;
  std::unique_ptr<TDM> dm;
  std::unique_ptr<TCatalogueEditor> editor;
};

// Returns one column's texts in row order, converted to UTF-8.
std::vector<std::string> Ids(const MemoryTable& table, int column) {
  std::vector<std::string> ids;
  for (RowIndex row = 0; row < table.RowCount(); ++row)
    ids.push_back(Cp1251ToUtf8(table.Text(row, column)));
  return ids;
}

// A-1 costs 5.1 in currency 2 at rate 92.5, which gives 471.75. Group 1 has a reduction of -10.00,
// which brings it to 424.575 roubles. At 10.2 the same steps give 943.5 and then 849.15.
TEST(CatalogueEditor, SavedRowsReachTheFileAndTheTablesTheLookupsRead) {
  EditedCatalogue c;
  const TCurrencyList rates{{1, 1.0f}, {2, 92.5f}};
  const TActiveCurrency rubles{1, &rates};
  EXPECT_EQ(GetCatalogPrice(*c.dm, rubles, "A-1", false), Money::Parse("424.5750"));

  const TFieldChange price[] = {{kPrice, *Money::Parse("10.2")}};
  // SaveRow returns the index of the stored row. It returns 0 when row 0 is edited and 2 when a
  // new row is appended after the two existing ones.
  EXPECT_EQ(c.editor->SaveRow(CatalogueTable::Catalog, 0, price), 0u);
  EXPECT_EQ(GetCatalogPrice(*c.dm, rubles, "A-1", false), Money::Parse("849.1500"));
  EXPECT_EQ(c.Stored()->Table(CatalogueTable::Catalog).Currency(0, kPrice), Money::Parse("10.2"));

  const TFieldChange added[] = {{kCatalogId, std::string("C-3")}, {kCatalogName, W("Упор")}};
  EXPECT_EQ(c.editor->SaveRow(CatalogueTable::Catalog, std::nullopt, added), 2u);
  const RowIndex deleted[] = {1};
  // Deleting row 1 (B-2) must leave A-1 and C-3 both in memory and in the file.
  c.editor->DeleteRows(CatalogueTable::Catalog, deleted);
  const std::vector<std::string> expected{"A-1", "C-3"};
  EXPECT_EQ(Ids(c.dm->Table(CatalogueTable::Catalog), kCatalogId), expected);
  EXPECT_EQ(Ids(c.Stored()->Table(CatalogueTable::Catalog), kCatalogId), expected);
  // The new row is found by its ID through the same lookup the calculation uses.
  EXPECT_EQ(Cp1251ToUtf8(c.dm->T_Catalog().Locate(kCatalogId, "C-3")->Text(kCatalogName)), "Упор");
}

// Each case starts from a fresh catalogue and makes a single change. It expects the exact message,
// a byte-for-byte unchanged file and the Catalog table still at two rows.
TEST(CatalogueEditor, RefusedChangesWriteNothing) {
  struct Case {
    const char* name;
    CatalogueTable table;
    std::optional<RowIndex> row;
    TFieldChange change;
    std::string message;
  } cases[] = {
      {"smallint out of range",
       CatalogueTable::Catalog,
       0,
       {kCatalogCurrency, std::int64_t{40000}},
       "Значение не помещается в поле Currency"},
      {"text longer than its field",
       CatalogueTable::Currency,
       0,
       {kCurrencyName, std::string("RUBLES")},
       "Значение не помещается в поле Name"},
      {"text where money goes",
       CatalogueTable::Catalog,
       0,
       {kPrice, std::string("5")},
       "Значение не помещается в поле Price"},
      {"rate 0", CatalogueTable::Currency, 1, {kRate, 0.0}, "Курс валюты должен быть больше нуля"},
      {"rate removed",
       CatalogueTable::Currency,
       1,
       {kRate, std::monostate{}},
       "Курс валюты должен быть больше нуля"},
      {"article code taken",
       CatalogueTable::Catalog,
       0,
       {kCatalogId, std::string("B-2")},
       "В таблице Catalog уже есть запись с таким значением поля ID"},
      {"new article without code",
       CatalogueTable::Catalog,
       std::nullopt,
       {kCatalogName, W("Упор")},
       "Поле ID должно быть заполнено"},
      {"byte 0x98",
       CatalogueTable::Catalog,
       0,
       {kCatalogName, std::string("a\x98")},
       "Поле Name: текст содержит байт 0x98, который не обозначает никакого знака Windows-1251"},
  };
  for (const Case& refusal : cases) {
    EditedCatalogue c;
    const std::string before = test::ReadFile(c.File());
    const TFieldChange changes[] = {refusal.change};
    EXPECT_EQ(test::ErrorText([&] { c.editor->SaveRow(refusal.table, refusal.row, changes); }),
              refusal.message)
        << refusal.name;
    EXPECT_EQ(test::ReadFile(c.File()), before) << refusal.name;
    // The Catalog row count is checked even in the Currency cases.
    EXPECT_EQ(c.dm->Table(CatalogueTable::Catalog).RowCount(), 2u) << refusal.name;
  }
}

TEST(CatalogueEditor, PriceGroupsAndCurrenciesMayRepeatTheirNumbers) {
  // Their tables have no primary key: only the article catalogue refuses a code twice.
  EditedCatalogue c;
  // Giving group row 1 GroupID 1 repeats row 0's number, and the save must go through to the file.
  const TFieldChange group[] = {{kGroupId, std::int64_t{1}}};
  EXPECT_EQ(test::ErrorText([&] { c.editor->SaveRow(CatalogueTable::PriceGrp, 1, group); }),
            test::kNoError);
  EXPECT_EQ(c.Stored()->Table(CatalogueTable::PriceGrp).Integer(1, kGroupId), 1);
}

TEST(CatalogueEditor, ADeliveredFolderIsReadOnlyUntilImported) {
  // Both runs start from CSV files only. Without import, a save is refused with the read-only note
  // as its message: no catalogue file appears and the rate stays 92.5. After
  // ImportIntoCatalogueFile, the same save reaches both the file and memory. In either case
  // Currency.csv is left byte for byte as it was.
  for (const bool importIt : {false, true}) {
    EditedCatalogue c(false);
    const std::string csv = test::ReadFile(c.dir / "Currency.csv");
    EXPECT_FALSE(c.editor->Editable());
    const std::string note = Cp1251ToUtf8(c.editor->ReadOnlyNote());
    EXPECT_EQ(note, "Каталог в папке " + c.dir.Path().string() +
                        " прочитан из файлов CSV и здесь только просматривается; чтобы править "
                        "справочники, импортируйте его в файл каталога " +
                        c.File().string() + " (как команда \"ramulex catalogue import\").");
    const TFieldChange rate[] = {{kRate, 90.0}};
    if (importIt) {
      c.editor->ImportIntoCatalogueFile();
      EXPECT_TRUE(c.editor->Editable());
      c.editor->SaveRow(CatalogueTable::Currency, 1, rate);
      EXPECT_EQ(c.Stored()->Table(CatalogueTable::Currency).Float(1, kRate), 90.0);
      EXPECT_EQ(c.dm->Table(CatalogueTable::Currency).Float(1, kRate), 90.0);
    } else {
      EXPECT_EQ(test::ErrorText([&] { c.editor->SaveRow(CatalogueTable::Currency, 1, rate); }),
                note);
      EXPECT_FALSE(fs::exists(c.File()));
      EXPECT_EQ(c.dm->Table(CatalogueTable::Currency).Float(1, kRate), 92.5);
    }
    EXPECT_EQ(test::ReadFile(c.dir / "Currency.csv"), csv) << importIt;
  }
}

TEST(CatalogueEditor, ATableAnotherProgramChangedIsReadAgainAndTheChangeRefused) {
  EditedCatalogue c;
  {
    // A second connection writes to the file behind the editor's back and is closed at the end of
    // this block.
    SqliteDb other = SqliteDb::OpenReadWrite(c.File());
    other.Execute("INSERT INTO \"Catalog\" (\"ID\") VALUES ('Z-9')");
  }
  const TFieldChange price[] = {{kPrice, *Money::Parse("1")}};
  // The editor notices the change, reloads the Catalog table and refuses the edit instead of
  // applying it over the other program's row.
  EXPECT_EQ(test::ErrorText([&] { c.editor->SaveRow(CatalogueTable::Catalog, 0, price); }),
            "Таблица Catalog файла каталога изменена другой программой: она прочитана заново, "
            "повторите правку");
  // After the reload, memory shows Z-9 and A-1 still costs 5.1.
  EXPECT_EQ(Ids(c.dm->Table(CatalogueTable::Catalog), kCatalogId),
            (std::vector<std::string>{"A-1", "B-2", "Z-9"}));
  EXPECT_EQ(c.dm->Table(CatalogueTable::Catalog).Currency(0, kPrice), Money::Parse("5.1"));
}

TEST(CatalogueDataSet, ARowInsertedInTheMiddleIsStoredLastWhenTheCursorLeavesIt) {
  EditedCatalogue c;
  // Insert at cursor 1 gives three records, with the new one at RecNo 1 and B-2 pushed down to 2.
  // Leaving the new row posts it. The stored row goes after the existing ones, and the cursor
  // follows B-2, which is now at RecNo 1.
  TCatalogueDataSet data(*c.editor, CatalogueTable::Catalog);
  data.MoveTo(1);
  data.Insert();
  EXPECT_EQ(data.State(), TDataSetState::Insert);
  EXPECT_EQ(data.RecordCount(), 3);
  EXPECT_EQ(data.RecNo(), 1);
  EXPECT_EQ(data.Value(2, kCatalogId), TFieldValue(std::string("B-2")));
  data.SetValue(kCatalogId, std::string("C-3"));
  data.MoveTo(2);  // the row shown below the new one: B-2
  EXPECT_EQ(data.State(), TDataSetState::Browse);
  EXPECT_EQ(data.RecNo(), 1);
  EXPECT_EQ(Ids(c.Stored()->Table(CatalogueTable::Catalog), kCatalogId),
            (std::vector<std::string>{"A-1", "B-2", "C-3"}));

  // Cancelling an insert removes the unsaved row and returns the cursor to where it was.
  data.Insert();
  data.Cancel();
  EXPECT_EQ(data.RecordCount(), 3);
  EXPECT_EQ(data.RecNo(), 1);
}

TEST(CatalogueDataSet, ARefusedRowKeepsItsChangesAndTheCursor) {
  EditedCatalogue c;
  TCatalogueDataSet data(*c.editor, CatalogueTable::Catalog);
  // Setting a value without Insert puts the dataset into Edit on row 0. B-2 repeats another
  // article's code, so leaving the row fails.
  data.SetValue(kCatalogId, std::string("B-2"));
  EXPECT_NE(test::ErrorText([&] { data.MoveTo(1); }), test::kNoError);
  // After the refusal, the dataset stays in Edit on row 0 with the typed value kept. Only Cancel
  // brings back A-1.
  EXPECT_EQ(data.State(), TDataSetState::Edit);
  EXPECT_EQ(data.RecNo(), 0);
  EXPECT_EQ(data.Value(0, kCatalogId), TFieldValue(std::string("B-2")));
  data.Cancel();
  EXPECT_EQ(data.Value(0, kCatalogId), TFieldValue(std::string("A-1")));
}

TEST(RecordClipboard, OnePastedRecordStaysUnpostedSeveralArePosted) {
  // An empty selection copies the current record, row 0 with GroupID 1. Pasting that one record
  // leaves it unposted in Insert, with the file still at two rows. Two selected records are
  // appended and posted in the order they were selected, so rows 2 and 3 hold groups 2 and 1.
  for (const int copied : {1, 2}) {
    EditedCatalogue c;
    TCatalogueDataSet groups(*c.editor, CatalogueTable::PriceGrp);
    TRecClipBoard clipboard;
    const std::vector<int> selected = copied == 2 ? std::vector<int>{1, 0} : std::vector<int>{};
    clipboard.CopyRecords(groups, nullptr, false, selected);
    clipboard.PasteRecords(groups, 0, false);
    const auto file = c.Stored();
    const MemoryTable& stored = file->Table(CatalogueTable::PriceGrp);
    if (copied == 1) {
      EXPECT_EQ(groups.State(), TDataSetState::Insert);
      EXPECT_EQ(stored.RowCount(), 2u);
      EXPECT_EQ(groups.Value(groups.RecNo(), kGroupId), TFieldValue(std::int64_t{1}));
    } else {
      EXPECT_EQ(groups.State(), TDataSetState::Browse);
      ASSERT_EQ(stored.RowCount(), 4u);
      EXPECT_EQ(stored.Integer(2, kGroupId), 2);  // in the order they were selected
      EXPECT_EQ(stored.Integer(3, kGroupId), 1);
      // Row 2 is the copy of group 2, whose Reduce_1 is 0.00.
      EXPECT_EQ(stored.Float(2, SchemaColumn(CatalogueTable::PriceGrp, "Reduce_1")), 0.0);
    }
    // The clipboard keeps its records after pasting, so they can be pasted again.
    EXPECT_EQ(clipboard.Count(), static_cast<std::size_t>(copied)) << "a paste keeps them";
  }
}

TEST(RecordClipboard, RecordsTakeTheNamedFieldsAndGoOnlyToTheirTable) {
  EditedCatalogue c;
  TCatalogueDataSet articles(*c.editor, CatalogueTable::Catalog);
  TCatalogueDataSet groups(*c.editor, CatalogueTable::PriceGrp);
  const std::vector<std::string> names{"price", "ID", "NoSuchField"};
  const auto fieldNames = [](const TCustomRec& record) {
    std::vector<std::string> taken;
    for (const TRecField& field : record.Fields())
      taken.push_back(field.Name);
    return taken;
  };
  // Names match without regard to case, unknown names are dropped, and the fields follow the order
  // of the names list.
  EXPECT_EQ(fieldNames(TCustomRec(articles, 0, false, &names)),
            (std::vector<std::string>{"Price", "ID"}));
  // With the exclude flag set, the record takes every column except the two named ones it found.
  const TCustomRec allBut(articles, 0, true, &names);
  EXPECT_EQ(allBut.Fields().size(),
            static_cast<std::size_t>(c.dm->Table(CatalogueTable::Catalog).ColumnCount() - 2));
  // A record applies only to the table it came from. Here nothing is written and groups stays in
  // Browse.
  EXPECT_FALSE(allBut.ApplyTo(groups));
  EXPECT_EQ(groups.State(), TDataSetState::Browse);

  TCustomRec price(articles, 1, false, &names);
  const std::string id[] = {"id"};
  const TFieldValue newId[] = {std::string("D-4")};
  articles.Append();
  // The "id" override replaces the copied fields' ID with D-4 while B-2's price of 12 is kept. The
  // following Post stores the result as row 2.
  EXPECT_TRUE(price.ApplyToWith(articles, id, newId));
  articles.Post();
  const auto file = c.Stored();
  const MemoryTable& stored = file->Table(CatalogueTable::Catalog);
  EXPECT_EQ(stored.Text(2, kCatalogId), "D-4");
  EXPECT_EQ(stored.Currency(2, kPrice), Money::Parse("12"));
}

}  // namespace
}  // namespace rxf
