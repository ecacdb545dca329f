/*
 * Tests importing a catalogue into one SQLite file: each table is reported to the callback in
 * table order, a failed import leaves the target path as it was, and tables read on several
 * threads match those read on one. Contents flattens a whole data module into one text, so two
 * loads can be compared with a single equality.
 */
#include "catalogue/catalogue_import.h"

extern "C" {
#include <paradox.h>
}

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/catalogue_opener.h"
#include "catalogue/csv_reader.h"
#include "catalogue/data_module.h"
#include "catalogue_files.h"
#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "paradox_writer.h"
#include "support/csv_table.h"
#include "support/temp_dir.h"

namespace rxf {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Names of the entries directly inside a folder, in the iterator's order; it is compared only
// against a single expected name, so the order does not matter.
std::vector<std::string> FileNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  return names;
}

TEST(CatalogueImport, WritesEveryTableAndReportsEachInTurn) {
  TempDir source;
  test::WriteCsvTable(source.Path(),
                      {"Catalog", {"ID", "Name"}, {{"A-1", "Петля"}, {"A-2", "Ручка"}}});
  TempDir target;
  std::vector<std::string> reported;
  // The callback fires once per table, including tables with no CSV file, which arrive empty; each
  // report is the table's name and its row count.
  ImportCatalogue(source.Path(), target / "catalogue.sqlite", [&](const MemoryTable& table) {
    reported.push_back(std::string(table.Name()) + ":" + std::to_string(table.RowCount()));
  });

  ASSERT_EQ(reported.size(), kCatalogueTableCount);
  EXPECT_EQ(reported.front(), "COLORSET:0");
  // Reports arrive in enum order, so the enum value of Catalog is its position in the list.
  EXPECT_EQ(reported[static_cast<std::size_t>(CatalogueTable::Catalog)], "Catalog:2");
  const auto dm = OpenCatalogue(target / "catalogue.sqlite");
  // Row 1 is the second CSV row, so the SQLite file must keep rows in their file order.
  EXPECT_EQ(RowRef(dm->Table(CatalogueTable::Catalog), 1).Text("Name"), "Ручка"_w);
}

TEST(CatalogueImport, LeavesAnExistingFileAsItWasWhenTheImportFails) {
  struct Case {
    const char* name;
    std::function<void(const TempDir&)> writeSource;
  } cases[] = {
      {"reading fails: a value that does not fit its column",
       [](const TempDir& dir) {
         // "x" in the whole-number column FFBMin makes the read throw before anything is written.
         test::WriteCsvTable(dir.Path(), {"FrnSet", {"ID", "Item", "FFBMin"}, {{"K1", "I1", "x"}}});
       }},
      {"writing fails: a Paradox text with a byte UTF-8 cannot carry back",
       [](const TempDir& dir) {
         // Per its case name, this text reads in but cannot be written to the target, so this
         // failure comes from the writing stage.
         test::WriteParadoxTable(dir / "COLORSET.DB", {{"Color", pxfAlpha, 10}}, {{"\x98"}});
       }},
  };
  for (const auto& c : cases) {
    TempDir source;
    c.writeSource(source);
    TempDir target;
    // A catalogue already stands at the target, and both failures must leave its bytes untouched.
    test::WriteFile(target / "catalogue.sqlite", "the previous catalogue");
    EXPECT_THROW(
        ImportCatalogue(source.Path(), target / "catalogue.sqlite", [](const MemoryTable&) {}),
        Error)
        << c.name;
    EXPECT_EQ(test::ReadFile(target / "catalogue.sqlite"), "the previous catalogue") << c.name;
    // No partial or side file may remain next to the kept catalogue.
    EXPECT_EQ(FileNames(target.Path()), std::vector<std::string>{"catalogue.sqlite"})
        << c.name << ": nothing else is left beside it";
  }
}

TEST(CatalogueImport, LeavesNoFileBehindWhenTheTargetCannotBeWritten) {
  TempDir source;
  test::WriteCsvTable(source.Path(), {"Catalog", {"ID"}, {{"A"}}});
  TempDir target;
  // The parent folder "missing" does not exist, so writing the target fails.
  EXPECT_THROW(ImportCatalogue(source.Path(), target / "missing" / "catalogue.sqlite",
                               [](const MemoryTable&) {}),
               Error);
  // Not even an empty file or folder may remain after the failure.
  EXPECT_TRUE(fs::is_empty(target.Path()));
}

// Every cell of every table, with the table's name and columns: what a catalogue holds.
std::string Contents(const TDM& dm) {
  std::string text;
  for (const MemoryTable& table : dm.Tables()) {
    text += std::string(table.Name()) + "\n";
    for (int column = 0; column < table.ColumnCount(); ++column)
      text += table.ColumnAt(column).Name() + ";";
    for (RowIndex row = 0; row < table.RowCount(); ++row) {
      text += "\n";
      for (int column = 0; column < table.ColumnCount(); ++column) {
        const ExprValue value = table.Value(row, column);
        // ExprValue index 0 is a cell without value and is written as "-"; index 1 is a number;
        // anything else is a text.
        text += value.index() == 0   ? "-"
                : value.index() == 1 ? std::to_string(std::get<double>(value))
                                     : std::get<std::string>(value);
        text += ";";
      }
    }
    text += "\n";
  }
  return text;
}

// Tables read on several threads at once are those read in turn, from a CSV folder and from the
// catalogue file; of several broken tables the first in table order is the one reported.
TEST(CatalogueImport, TablesReadAtOnceAreThoseReadInTurn) {
  TempDir source;
  test::WriteCsvTable(
      source.Path(),
      {"Catalog", {"ID", "Name", "Price"}, {{"A-1", "Петля", "1.5"}, {"A-2", "Ручка", "2"}}});
  test::WriteCsvTable(source.Path(),
                      {"FrnSet",
                       {"ID", "Item", "FFBMin", "Key"},
                       {{"K2", "I1", "10", ""}, {"K1", "I2", "20", ""}, {"K1", "I1", "", "9"}}});
  test::WriteCsvTable(source.Path(),
                      {"FrnArt", {"ID", "CatalogID"}, {{"I1", "A-1"}, {"I2", "A-2"}}});
  TempDir target;
  ImportCatalogue(source.Path(), target / "catalogue.sqlite", [](const MemoryTable&) {});
  // Both the CSV folder and the imported SQLite file are checked, each through its own reader.
  for (const fs::path& path : {source.Path(), target / "catalogue.sqlite"}) {
    const auto reader = OpenCatalogueReader(path);
    // The second TDM argument is the job count. One job reads the tables in turn, and that load is
    // the reference.
    const std::string inTurn = Contents(TDM(*reader, 1));
    // Guards against two empty loads comparing equal.
    EXPECT_NE(inTurn.find("Ручка"_w), std::string::npos) << path;
    EXPECT_EQ(Contents(TDM(*reader, 4)), inTurn) << path;
  }

  // Rewrites two tables so that both fail: FrnArt has "x" in a whole-number column and Catalog has
  // "y" as Price. Catalog is the one the message must name.
  test::WriteCsvTable(source.Path(), {"FrnArt", {"ID", "FFBMin"}, {{"I1", "x"}}});
  test::WriteCsvTable(source.Path(), {"Catalog", {"ID", "Price"}, {{"A-1", "y"}}});
  const auto failure = [&](int jobs) {
    CsvCatalogueReader reader(source.Path());
    try {
      TDM dm(reader, jobs);
    } catch (const Error& e) {
      return std::string(e.what());
    }
    // Reached only when the load succeeds, which makes the expectations below fail.
    return std::string("no error");
  };
  const std::string inTurn = failure(1);
  // The message is in Windows-1251, so it is recoded only for the failure output.
  EXPECT_NE(inTurn.find("Catalog"), std::string::npos) << Cp1251ToUtf8(inTurn);
  EXPECT_EQ(failure(4), inTurn);
}

}  // namespace
}  // namespace rxf
