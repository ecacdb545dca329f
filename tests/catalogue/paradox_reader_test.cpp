/*
 * Checks ParadoxCatalogueReader by writing small Paradox tables with the tests' own writer into a
 * temporary directory and loading them through a TDM, whose construction raises any load error.
 * The tests cover the field kinds read and how nulls come out, and the recoding of text from a
 * table's header code page into Windows-1251. They also check the errors for unreadable or damaged
 * files, each of which names the table and stops the load.
 */
#include "catalogue/paradox_reader.h"

extern "C" {
#include <paradox.h>
}

#include <gtest/gtest.h>

#include "catalogue/data_module.h"
#include "catalogue_files.h"
#include "foundation/cp1251.h"
#include "paradox_writer.h"
#include "support/messages.h"
#include "support/temp_dir.h"

namespace rxf {
namespace {

using test::ParadoxField;
using test::TempDir;
using test::WriteParadoxTable;

// Converts UTF-8 to Windows-1251 for field names and cells written into 1251 tables.
std::string Cp(std::string_view utf8) {
  return Utf8ToCp1251(utf8);
}

// Each readable field kind maps to a column. Alpha, logical and date are read as text, with
// logical as 1 or 0 and date as yyyy-mm-dd. Short and long become integers, bcd and number become
// floats, and currency becomes Money, so 1234.5678 is 12345678 ticks. A bytes field gives no
// column. In the second row an empty cell is null, while a stored 0 is a value.
TEST(ParadoxReader, ReadsEveryFieldKindWithNullsAndExtraFields) {
  TempDir dir;
  WriteParadoxTable(
      dir / "catalog.DB",
      {{"ID", pxfAlpha, 30},
       {"Group", pxfShort, 2},
       {"PriceList", pxfLong, 4},
       {"Coef", pxfBCD, 17, 6},
       {"Price", pxfCurrency, 8},
       {"Weight", pxfNumber, 8},
       {Cp("Готов"), pxfLogical, 1},
       {Cp("Дата"), pxfDate, 4},
       {"Picture", pxfBytes, 10}},
      {{Cp("Петля-1"), "-3", "70000", "-0.125", "1234.5678", "2.5", "1", "2024-06-11", ""},
       {"B", "0", "", "", "", "", "0", "", ""}});
  ParadoxCatalogueReader reader(dir.Path());
  const TDM dm(reader);
  const MemoryTable& catalog = dm.Table(CatalogueTable::Catalog);
  ASSERT_EQ(catalog.RowCount(), 2u);
  const RowRef first(catalog, 0);
  EXPECT_EQ(first.Text("ID"), "Петля-1"_w);
  EXPECT_EQ(first.Integer("Group"), -3);
  EXPECT_EQ(first.Integer("PriceList"), 70000);
  EXPECT_DOUBLE_EQ(first.Float("Coef"), -0.125);
  EXPECT_EQ(first.Currency("Price"), Money::FromTicks(12345678));
  EXPECT_DOUBLE_EQ(first.Float("Weight"), 2.5);
  EXPECT_EQ(first.Text("Готов"_w), "1");
  EXPECT_EQ(first.Text("Дата"_w), "2024-06-11");
  EXPECT_FALSE(catalog.FindColumn("Picture")) << "a field of bytes holds no value to keep";

  const RowRef second(catalog, 1);
  EXPECT_FALSE(second.IsNull("Group")) << "a stored 0 is a value";
  EXPECT_EQ(second.Text("Готов"_w), "0");
  for (const char* column : {"PriceList", "Coef", "Price", "Weight", "Дата"})
    EXPECT_TRUE(second.IsNull(Cp(column))) << column;
}

// The writer stamps code page 866 in the header and stores the name as CP866 bytes; the reader
// must recode them so that the column holds Windows-1251 text.
TEST(ParadoxReader, RecodesTextFromTheTablesCodePage) {
  TempDir dir;
  const std::string privetCp866 = "\x8F\xE0\xA8\xA2\xA5\xE2";
  WriteParadoxTable(dir / "COLORSET.DB", {{"Color", pxfAlpha, 10}, {"Name", pxfAlpha, 30}},
                    {{"9016", privetCp866}}, 866);
  ParadoxCatalogueReader reader(dir.Path());
  const TDM dm(reader);
  EXPECT_EQ(RowRef(dm.Table(CatalogueTable::COLORSET), 0).Text("Name"), "Привет"_w);
}

TEST(ParadoxReader, KeepsTheBytesOfAWindows1251Table) {
  TempDir dir;
  // 0x98 has no character in Windows-1251; a 1251 table keeps its bytes as they are.
  WriteParadoxTable(dir / "COLORSET.DB", {{"Color", pxfAlpha, 10}, {"Name", pxfAlpha, 30}},
                    {{"9016", Cp("Белый") + "\x98"}});
  ParadoxCatalogueReader reader(dir.Path());
  const TDM dm(reader);
  EXPECT_EQ(RowRef(dm.Table(CatalogueTable::COLORSET), 0).Text("Name"), Cp("Белый") + "\x98");
}

// Three failures each raise during TDM construction: a file that is not a Paradox table, a
// non-integer text in a column the schema reads as an integer, and a schema column stored as an
// unread kind (bytes, reported as type 24). Only the start of each message is compared.
TEST(ParadoxReader, EveryErrorNamesTheTableAndStopsTheLoad) {
  struct Case {
    const char* name;
    std::vector<ParadoxField> fields;
    std::vector<std::vector<std::string>> rows;
    std::string garbage;  // written instead of a table when not empty
    std::string message;
  } cases[] = {
      {"not a Paradox file",
       {},
       {},
       "plain text, no table header at all",
       "Таблица Catalog.db: не открывается как таблица Paradox"},
      {"text in a whole-number field",
       {{"ID", pxfAlpha, 30}, {"Group", pxfAlpha, 10}},
       {{"A", "1"}, {"B", "abc"}},
       "",
       "Таблица Catalog.db, запись 2, поле Group: \"abc\" не является целым числом"},
      {"a schema column of a kind that is not read",
       {{"ID", pxfAlpha, 30}, {"Name", pxfBytes, 10}},
       {},
       "",
       "Таблица Catalog.db: поле Name типа 24 не читается"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    if (c.garbage.empty())
      WriteParadoxTable(dir / "Catalog.db", c.fields, c.rows);
    else
      test::WriteFile(dir / "Catalog.db", c.garbage + std::string(4096, 'x'));
    ParadoxCatalogueReader reader(dir.Path());
    const std::string error = test::ErrorText([&] { const TDM dm(reader); });
    EXPECT_TRUE(error.starts_with(c.message)) << c.name << ": " << error;
  }
}

// Damage that pxlib would take on trust: a chain of data blocks that comes back to itself (pxlib
// would follow it forever), an encrypted table, field lengths beyond the record (the reader would
// read past it), a field count far beyond the header (pxlib would read names for minutes), a file
// cut inside its header. Each is refused with the table's name.
TEST(ParadoxReader, DamagedTablesAreRefusedBeforePxlibTrustsThem) {
  // Returns the table with bytes overwritten at offset; table is taken by value, so the sample
  // stays intact for the next case.
  const auto patched = [](std::string table, std::size_t offset, std::string_view bytes) {
    return table.replace(offset, bytes.size(), bytes);
  };
  // Reads the little-endian 16-bit header size from bytes 2 and 3. The first case patches the
  // block link found at that offset.
  const auto headerSize = [](const std::string& table) {
    return static_cast<unsigned char>(table[2]) | static_cast<unsigned char>(table[3]) << 8;
  };
  TempDir sample;
  WriteParadoxTable(sample / "sample.db", {{"ID", pxfAlpha, 30}, {"Group", pxfShort, 2}},
                    {{"A", "1"}, {"B", "2"}});
  // One valid two-row table is written once and read back as bytes, and each case damages a copy
  // of it.
  const std::string table = test::ReadFile(sample / "sample.db");
  struct Case {
    const char* name;
    std::string file;
    std::string message;
  } cases[] = {
      {"block 1 naming itself the next",
       patched(table, headerSize(table), std::string_view("\x01\x00", 2)),
       "Таблица Catalog.db: таблица повреждена: цепочка блоков данных замкнута"},
      {"encrypted", patched(table, 0x5C, "\x01\x02\x03\x04"),
       "Таблица Catalog.db: таблица защищена паролем и не читается"},
      {"a field longer than the record", patched(table, 0x78, "\x01\xFF"),
       "Таблица Catalog.db: таблица повреждена: поля длиннее записи"},
      {"more fields than a table holds", patched(table, 0x21, std::string_view("\xF7\xFF", 2)),
       "Таблица Catalog.db: не открывается как таблица Paradox"},
      {"cut inside the header", table.substr(0, 0x60),
       "Таблица Catalog.db: не открывается как таблица Paradox"},
  };
  // Every case is loaded under the name Catalog.db, so that is the table the message must name.
  // The error text is Windows-1251 and is recoded before the comparison, and a load that raises
  // nothing is reported as a failure.
  for (const auto& c : cases) {
    TempDir dir;
    test::WriteFile(dir / "Catalog.db", c.file);
    ParadoxCatalogueReader reader(dir.Path());
    try {
      const TDM dm(reader);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const Error& error) {
      EXPECT_EQ(Cp1251ToUtf8(error.what()), c.message) << c.name;
    }
  }
}

}  // namespace
}  // namespace rxf
