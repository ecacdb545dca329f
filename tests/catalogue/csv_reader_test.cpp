/*
 * Tests reading a catalogue from a folder of CSV files: how file and column names are matched, how
 * quotes, line breaks and UTF-8 text are read and recoded, how autoinc keys are numbered, and how
 * each error names its place. CsvFolder gives each test a fresh temporary folder and writes files
 * as exact bytes. Texts and Numbers read one column through a view's rows, in walk order.
 */
#include "catalogue/csv_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "catalogue/data_module.h"
#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "support/csv_table.h"
#include "support/messages.h"
#include "support/temp_dir.h"

namespace rxf {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, and CSV files written into it as literal texts: the bytes of a file
// are what these tests are about.
class CsvFolder : public ::testing::Test {
 protected:
  void Write(const std::string& name, const std::string& content) {
    // Binary mode keeps each byte as written, with no line-ending translation.
    std::ofstream(folder_ / name, std::ios::binary) << content;
  }
  void Clear() {
    // Empties the folder between cases of one test, so a file from an earlier case is not read
    // again.
    for (const auto& entry : fs::directory_iterator(folder_))
      fs::remove(entry.path());
  }

  // Declared before folder_, which is initialised from it, so the order of these two members
  // matters.
  const test::TempDir temp_;
  const fs::path folder_ = temp_.Path();
};

std::vector<std::string> Texts(const TableView& view, std::string_view column) {
  std::vector<std::string> texts;
  const int index = view.Table().ColumnIndex(column);
  for (const RowIndex row : view.Rows())
    texts.emplace_back(view.Table().Text(row, index));
  return texts;
}

std::vector<std::int64_t> Numbers(const TableView& view, std::string_view column) {
  std::vector<std::int64_t> numbers;
  const int index = view.Table().ColumnIndex(column);
  for (const RowIndex row : view.Rows())
    numbers.push_back(view.Table().Integer(row, index));
  return numbers;
}

TEST_F(CsvFolder, ReadsQuotedFieldsRecodedTextAndHeadersInAnyOrderAndCase) {
  // Starts with a UTF-8 byte order mark. Headers are lower case and out of schema order, a quoted
  // field holds a comma, doubled quotes and a CRLF, and the second row leaves Color and the note
  // empty.
  Write("FrnArt.csv",
        "\xEF\xBB\xBF"
        "color,catalogid,Id,Примечание\r\n"
        "9016,\"C,1\",I1,\"Сказал \"\"да\"\"\r\nи ушёл\"\r\n"
        ",C2,I1,\r\n");
  // Never read: while FrnArt.csv exists, the differently cased name is passed over, and its
  // unclosed quote would otherwise fail the load.
  Write("FRNART.CSV", "the exact name wins over this file\n\"");
  CsvCatalogueReader reader(folder_);
  const TDM dm(reader);
  const TableView& articles = dm.T_FrnArt();
  EXPECT_EQ(Texts(articles, "CatalogID"), (std::vector<std::string>{"C,1", "C2"}));
  EXPECT_EQ(Texts(articles, "Color"), (std::vector<std::string>{"9016", ""}));
  // An empty unquoted field is a cell without value, and its text reads as empty.
  EXPECT_TRUE(articles.Table().IsNull(1, articles.Table().ColumnIndex("Color")));
  EXPECT_EQ(Texts(articles, "примечание"_w),
            (std::vector<std::string>{std::string("Сказал \"да\"\r\nи ушёл"_w), ""}));
  // The file has no Key column, so the autoinc values are numbered 1, 2 by row.
  EXPECT_EQ(Numbers(articles, "Key"), (std::vector<std::int64_t>{1, 2}));
}

TEST_F(CsvFolder, NumbersAutoincByFileRowAndSkipsBlankLines) {
  // The lower-case name with an upper-case extension is still found. Blanks around " Item " and "
  // 40 " are dropped, the blank line is skipped, and the file ends without a line break.
  Write("frnset.CSV",
        "ID, Item ,Key,FFBMin,FFAMin\n"
        "K1,I1,,12,-1.5\n"
        "\n"
        "K1,I2,7, 40 ,\n"
        "K1,I3,,,90");
  CsvCatalogueReader reader(folder_);
  const TDM dm(reader);
  const TableView& set = dm.T_FrnSet();
  EXPECT_EQ(Texts(set, "Item"), (std::vector<std::string>{"I1", "I2", "I3"}));
  // Key counts data rows and ignores the blank line, so the third row gets 3 even though the
  // second row held 7.
  EXPECT_EQ(Numbers(set, "Key"), (std::vector<std::int64_t>{1, 7, 3}));
  // An empty whole-number cell reads as 0.
  EXPECT_EQ(Numbers(set, "FFBMin"), (std::vector<std::int64_t>{12, 40, 0}));
  EXPECT_DOUBLE_EQ(set.Table().Float(0, set.Table().ColumnIndex("FFAMin")), -1.5);
  EXPECT_DOUBLE_EQ(set.Table().Float(2, set.Table().ColumnIndex("FFAMin")), 90);
}

TEST_F(CsvFolder, EveryErrorNamesFileLineAndColumnAndStopsTheLoad) {
  struct Case {
    const char* name;
    const char* file;
    std::string content;
    const char* message;
  } cases[] = {
      {"character without a Windows-1251 form", "Catalog.csv", "ID,Name\nA-1,Ок\nA-2,中\n",
       "Файл Catalog.csv, строка 3, столбец 2 (Name): Символ U+4E2D не имеет "
       "представления в кодировке Windows-1251"},
      {"malformed UTF-8", "Catalog.csv", "ID,Name\nA-1,\xFF\n",
       "Файл Catalog.csv, строка 2, столбец 2 (Name): Текст не в кодировке UTF-8: "
       "неверная последовательность в байте 1"},
      {"fraction in a whole-number column", "FrnSet.csv", "ID,Item,FFBMin\nK1,I1,12\nK1,I2,1.5\n",
       "Файл FrnSet.csv, строка 3, столбец 3 (FFBMin): \"1.5\" не является целым "
       "числом"},
      {"decimal comma", "FrnArt.csv", "ID,DornMassMin\nI1,\"7,5\"\n",
       "Файл FrnArt.csv, строка 2, столбец 2 (DornMassMin): \"7,5\" не является "
       "числом"},
      {"line counted past a quoted line break", "Catalog.csv",
       "ID,Name,Price\n\"A\n1\",Ок,1\nA-2,x,abc\n",
       "Файл Catalog.csv, строка 4, столбец 3 (Price): \"abc\" не является суммой "
       "(не более четырёх знаков после точки)"},
      {"quote not closed", "Catalog.csv", "ID,Name\nA-1,\"Ок\n",
       "Файл Catalog.csv, строка 2, столбец 2: не закрыта кавычка"},
      {"text after the closing quote", "Catalog.csv", "ID,Name\nA-1,\"Ок\"x\n",
       "Файл Catalog.csv, строка 2, столбец 2: после закрывающей кавычки ожидается "
       "запятая"},
      {"too few fields", "Catalog.csv", "ID,Name\nA-1,x\nA-2\n",
       "Файл Catalog.csv, строка 3: полей 1, а в заголовке 2"},
      {"column named twice", "Catalog.csv", "ID,Name,id\n",
       "Файл Catalog.csv, строка 1, столбец 3 (id): Столбец [id] повторяется"},
  };
  for (const auto& c : cases) {
    Clear();
    Write("Material.csv", "ID,Name\n1,ПВХ\n");
    Write(c.file, c.content);
    CsvCatalogueReader reader(folder_);
    EXPECT_EQ(test::ErrorText([&] { const TDM dm(reader); }), c.message) << c.name;
  }
}

TEST_F(CsvFolder, AFolderThatDoesNotExistIsAnError) {
  // Both a missing folder and a path to a file throw at construction, before any table is read.
  EXPECT_THROW(CsvCatalogueReader(folder_ / "missing"), Error);
  Write("Catalog.csv", "ID\n");
  EXPECT_THROW(CsvCatalogueReader(folder_ / "Catalog.csv"), Error);
}

TEST_F(CsvFolder, EmptyFileAndHeaderOnlyGiveEmptyTables) {
  // A file without even a header reads as an empty table, just like a header-only file.
  Write("Catalog.csv", "");
  Write("Material.csv", "ID,Name\r\n");
  CsvCatalogueReader reader(folder_);
  const TDM dm(reader);
  EXPECT_EQ(dm.Table(CatalogueTable::Catalog).RowCount(), 0u);
  EXPECT_EQ(dm.Table(CatalogueTable::Material).RowCount(), 0u);
}

// The files other tests write through test::WriteCsvTable read back cell for cell: texts that
// need quotes, Cyrillic letters, blanks around a text, cells without value, rows by column.
TEST_F(CsvFolder, TablesWrittenForOtherTestsReadBackCellForCell) {
  // The last name is empty and must come back as a cell without value. The others test quoting,
  // doubled quotes, a line break inside a field, and blanks that text cells keep.
  const std::vector<std::string> names = {"a,b", "Сказал \"да\"", "две\r\nстроки", " поля ", ""};
  test::TextTable catalog{"Catalog", {"ID", "Name"}, {}};
  for (std::size_t row = 0; row < names.size(); ++row)
    catalog.rows.push_back({"A-" + std::to_string(row), names[row]});
  test::WriteCsvTable(folder_, catalog);
  test::WriteCsvTable(folder_, "FrnSet",
                      {{{"ID", "K1"}, {"Item", "I1"}}, {{"ID", "K2"}, {"FFBMin", "40"}}});
  CsvCatalogueReader reader(folder_);
  const TDM dm(reader);
  std::vector<std::string> stored;
  for (const std::string& name : names)
    stored.push_back(Utf8ToCp1251(name));
  EXPECT_EQ(Texts(dm.T_Catalog(), "Name"), stored);
  EXPECT_TRUE(dm.T_Catalog().Table().IsNull(4, dm.T_Catalog().Table().ColumnIndex("Name")));
  EXPECT_EQ(Texts(dm.T_FrnSet(), "Item"), (std::vector<std::string>{"I1", ""}));
  EXPECT_EQ(Numbers(dm.T_FrnSet(), "FFBMin"), (std::vector<std::int64_t>{0, 40}));
}

}  // namespace
}  // namespace rxf
