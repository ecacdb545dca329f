/*
 * Tests row filters over catalogue tables: which rows a filter text selects and in what order, how
 * QuotedText keeps a value inside one literal, which errors bad texts raise, when an index narrows
 * the rows to test, and how Locate finds the first row with given values. Indexed paths are
 * checked against a full scan with Matches, on tables generated by ManyItoI and ManyProps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/table_filter.h"
#include "catalogue/table_view.h"
#include "fixture.h"
#include "foundation/error.h"
#include "support/messages.h"

namespace rxf {
namespace {

using test::BuildTable;

// Articles of three items; the Color of C3 holds no value, that of C4 an empty text.
MemoryTable Articles() {
  // Builds the table from typed cells rather than texts, so SourceCell{} gives a cell without
  // value and an empty string_view gives an empty text.
  TableBuilder builder(SchemaOf(CatalogueTable::FrnArt));
  const std::vector<std::string> columns = {"ID", "CatalogID", "Color", "FFBMin", "FFBMax"};
  builder.SetSourceColumns(columns);
  const std::vector<std::vector<SourceCell>> rows = {
      {std::string_view("I1"), std::string_view("C1"), std::string_view("9016"), std::int64_t{40},
       std::int64_t{80}},
      {std::string_view("I1"), std::string_view("C2"), std::string_view("8017"), std::int64_t{81},
       std::int64_t{120}},
      {std::string_view("I1"), std::string_view("C3"), SourceCell{}, SourceCell{}, SourceCell{}},
      {std::string_view("I2"), std::string_view("C4"), std::string_view(""), std::int64_t{0},
       std::int64_t{200}},
      {std::string_view("It's"), std::string_view("C5"), std::string_view("9016"), std::int64_t{0},
       std::int64_t{200}},
  };
  for (const auto& row : rows)
    builder.AddRow(row);
  return std::move(builder).Finish();
}

// Maps selected rows to their CatalogID, which differs in every row and so names the row in the
// cases.
std::vector<std::string> CatalogIds(const MemoryTable& table, const std::vector<RowIndex>& rows) {
  std::vector<std::string> ids;
  for (const RowIndex row : rows)
    ids.emplace_back(table.Text(row, table.ColumnIndex("CatalogID")));
  return ids;
}

TEST(Filter, SelectsRowsInWalkOrder) {
  struct Case {
    std::string text;
    std::vector<std::string> ids;
  } cases[] = {
      {"Color = ''", {"C3", "C4"}},
      {"Color <> ''", {"C1", "C2", "C5"}},
      {"ID = 'I1' and FFBMin <= 80 and FFBMax >= 80", {"C1"}},
      {"ID = 'I1' and FFBMin <= 81 and FFBMax >= 81", {"C2"}},
      // A range column without value lies in no range, not even around 0.
      {"FFBMin <= 0 and FFBMax >= 0", {"C4", "C5"}},
      {"(ID = 'I1' or ID = 'I2') and (Color = '9016' or Color = '')", {"C1", "C3", "C4"}},
      {"id = 'I1' AND color = '8017'", {"C2"}},
      {"ID = " + QuotedText("It's"), {"C5"}},
      {"ID = 'i1'", {}},
      {"'I2' = ID", {"C4"}},
      {"CatalogID = 'C3' and ID = 'I1'", {"C3"}},
      {"not (ID = 'I1')", {"C4", "C5"}},
  };
  // A cell without value and an empty text both equal ''. Column names and keywords match in any
  // case, but values do not. A range column without value fails every comparison, so C3 falls in
  // no range.
  const MemoryTable table = Articles();
  const TableView view(table);
  for (const auto& c : cases)
    EXPECT_EQ(CatalogIds(table, view.Query(c.text)), c.ids) << c.text;
}

TEST(Filter, QuotedValueCannotBreakOrWidenAFilter) {
  const MemoryTable table = Articles();
  const TableView view(table);
  // QuotedText doubles the inner quotes, so the whole input stays one literal that equals no ID,
  // instead of adding an or.
  EXPECT_TRUE(view.Query("ID = " + QuotedText("x' or ID <> '")).empty());
  EXPECT_TRUE(view.Query("ID = " + QuotedText("'")).empty());
}

TEST(Filter, QuotedTextDoublesQuotes) {
  struct Case {
    const char* value;
    const char* quoted;
  } cases[] = {
      {"K1", "'K1'"},
      {"It's", "'It''s'"},
      {"", "''"},
      {"''", "''''''"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(QuotedText(c.value), c.quoted) << c.value;
}

TEST(Filter, RejectsMalformedTextsAndUnknownColumns) {
  const MemoryTable table = Articles();
  EXPECT_EQ(test::ErrorText([&] { TableFilter(table, "Colour = ''"); }),
            "Ошибка в фильтре \"Colour = ''\": В таблице FrnArt нет поля [Colour]");
  // An unclosed quote and a dangling and each throw when the filter is constructed.
  EXPECT_THROW(TableFilter(table, "ID = 'I1"), Error);
  EXPECT_THROW(TableFilter(table, "ID = 'I1' and"), Error);
}

TEST(Filter, PinnedKeyNarrowsTheRowsTested) {
  struct Case {
    const char* text;
    std::optional<std::size_t> candidates;
  } cases[] = {
      {"ID = 'I1'", 3},
      {"ID = 'I1' and CatalogID = 'C2'", 1},  // the narrower index wins
      {"FFBMin > 0 and (ID = 'I2')", 1},
      {"ID = 'I1' or ID = 'I2'", std::nullopt},  // not in the top-level "and" chain
      {"ID <> 'I1'", std::nullopt},
      {"Color = '9016'", std::nullopt},  // no index on Color
      {"ID = 5", std::nullopt},          // a number against a text column compares by value
  };
  const MemoryTable table = Articles();
  for (const auto& c : cases) {
    // In these cases, Candidates is set when an equality on an indexed column in the top-level and
    // chain pins a key. It then holds that key's rows, three for I1, and the smaller set wins when
    // two terms pin.
    const TableFilter filter(table, c.text);
    const auto& candidates = filter.Candidates();
    EXPECT_EQ(candidates ? std::optional(candidates->size()) : std::nullopt, c.candidates)
        << c.text;
  }
}

// 300 rows over a few kits, PropKey without value in every seventh row; ItemSideNo numbers them.
MemoryTable ManyItoI() {
  std::vector<std::vector<std::string>> rows;
  // IDs cycle A, B, empty, C, A by row % 5. PropKey is empty when row % 7 is 0 and otherwise row %
  // 4; row 9, for example, gets A, 1, 9.
  const char* const kits[] = {"A", "B", "", "C", "A"};
  for (int row = 0; row < 300; ++row)
    rows.push_back(
        {kits[row % 5], row % 7 == 0 ? "" : std::to_string(row % 4), std::to_string(row)});
  return BuildTable(SchemaOf(CatalogueTable::FrnItoI), {"ID", "PropKey", "ItemSideNo"}, rows);
}

// The same keys in the whole-number index of FrnProp; ID numbers the rows.
MemoryTable ManyProps() {
  std::vector<std::vector<std::string>> rows;
  // PropKey follows the same rule and ID carries the row number, so row 10 holds PropKey 2, ID 10.
  for (int row = 0; row < 300; ++row)
    rows.push_back({row % 7 == 0 ? "" : std::to_string(row % 4), std::to_string(row)});
  return BuildTable(SchemaOf(CatalogueTable::FrnProp), {"PropKey", "ID"}, rows);
}

TEST(Filter, IndexedQueryReturnsTheRowsOfAFullScan) {
  const MemoryTable itoi = ManyItoI();
  const MemoryTable props = ManyProps();
  const struct Case {
    const MemoryTable& table;
    const char* text;
  } cases[] = {
      {itoi, "ID = 'A'"},
      {itoi, "ID = ''"},
      {itoi, "ID = 'A' and ItemSideNo < 100"},
      {itoi, "ItemSideNo >= 10 and PropKey = 3 and ID = 'C'"},
      {itoi, "ID = 'missing'"},
      {props, "PropKey = 2"},
      {props, "PropKey = 2 and ID >= 150"},
      {props, "PropKey = 0"},
      {props, "PropKey = 2.5"},
      {props, "PropKey = '2'"},
      {props, "PropKey = 1 or PropKey = 2"},
  };
  // The cases mix indexed text keys, an empty key, a key found nowhere, a number index searched
  // with a fraction or a quoted text, and an or.
  for (const auto& c : cases) {
    const TableView view(c.table);
    const TableFilter filter(c.table, c.text);
    // A full scan with Matches is the reference for both the indexed Query and Count.
    std::vector<RowIndex> scanned;
    for (RowIndex row = 0; row < c.table.RowCount(); ++row)
      if (filter.Matches(row))
        scanned.push_back(row);
    EXPECT_EQ(view.Query(filter), scanned) << c.text;
    EXPECT_EQ(view.Count(filter), scanned.size()) << c.text;
  }
}

// Thousands of rows holding hundreds of distinct keys, negative numbers and one long text among
// them: every key finds exactly the rows a full scan finds, in walk order.
TEST(Filter, IndexFindsEveryKeyAmongManyDistinctOnes) {
  // Key 17 gets a 300-character ID, so one long text sits among the short ones.
  const auto idOf = [](int key) {
    return key == 17 ? std::string(300, 'x') : "K" + std::to_string(key);
  };
  std::vector<std::vector<std::string>> rows;
  for (int row = 0; row < 3000; ++row) {
    // For example, row 1 gives key 563. Over 3000 rows every key from 0 to 612 occurs, and PropKey
    // = key - 300 spreads from -300 to 312.
    const int key = row * 7919 % 613;
    rows.push_back({idOf(key), std::to_string(key - 300), std::to_string(row)});
  }
  const MemoryTable table =
      BuildTable(SchemaOf(CatalogueTable::FrnItoI), {"ID", "PropKey", "ItemSideNo"}, rows);
  const TableView view(table);
  const int id = table.ColumnIndex("ID");
  const int propKey = table.ColumnIndex("PropKey");
  // Keys -1 and 613 occur in no row, which tests a key absent from the index.
  for (int key = -1; key <= 613; ++key) {
    const TableFilter filter(table, "ID = " + QuotedText(idOf(key)));
    ASSERT_TRUE(filter.Candidates()) << key;
    std::vector<RowIndex> scanned;
    std::optional<RowIndex> firstOfNumber;
    for (RowIndex row = 0; row < table.RowCount(); ++row) {
      if (table.Text(row, id) == idOf(key))
        scanned.push_back(row);
      if (!firstOfNumber && table.Integer(row, propKey) == key - 300)
        firstOfNumber = row;
    }
    EXPECT_EQ(view.Query(filter), scanned) << key;
    EXPECT_EQ(scanned.empty(), key < 0 || key == 613) << key;
    // Locate on the number column must find the first row holding key - 300, and nothing for the
    // absent keys.
    const auto located = view.Locate("PropKey", {double(key - 300)});
    EXPECT_EQ(located ? std::optional(located->Index()) : std::nullopt, firstOfNumber) << key;
  }
}

// A cell compared in place compares as the filter's evaluation compares the cell's value: texts,
// numbers, empty cells, text that reads as a number, for every operator.
TEST(Filter, CellsCompareInPlaceAsFiltersCompare) {
  // Row 1 is empty in every column. Note holds "12", a text that reads as a number, and "a1"
  // differs from "A1" only in case.
  const MemoryTable table = BuildTable(SchemaOf(CatalogueTable::FrnItoI), {"ID", "PropKey", "Note"},
                                       {{"A1", "5", "12"}, {"", "", ""}, {"a1", "-3", "x"}});
  const std::vector<ExprValue> values = {
      std::string("A1"), std::string(""), std::string("12"), std::string("b"), 5.0, -3.0, 12.0,
      std::monostate{}};
  using Op = ExprNode::Op;
  // Holds compares a cell where it is stored. It must agree with CompareHolds on the cell's Value
  // for every row, column, value and operator.
  for (RowIndex row = 0; row < table.RowCount(); ++row)
    for (int column = 0; column < table.ColumnCount(); ++column)
      for (const ExprValue& value : values)
        for (const Op op : {Op::Eq, Op::Ne, Op::Lt, Op::Le, Op::Gt, Op::Ge})
          EXPECT_EQ(table.Holds(row, column, op, value),
                    CompareHolds(op, table.Value(row, column), value))
              << "row " << row << ", column " << column << ", op " << static_cast<int>(op)
              << ", value index " << value.index();
}

TEST(Filter, LocateFindsTheFirstRowOfEqualValues) {
  const MemoryTable itoi = ManyItoI();
  const MemoryTable props = ManyProps();
  const struct Case {
    const char* name;
    const MemoryTable& table;
    const char* columns;
    std::vector<ExprValue> values;
    std::optional<std::int64_t> row;  // ItemSideNo or ID: the row's number
  } cases[] = {
      {"indexed number", props, "PropKey", {2.0}, 2},
      {"indexed and plain", props, "PropKey;ID", {2.0, 10.0}, 10},
      {"names with blanks", props, " PropKey ; ID ", {2.0, 10.0}, 10},
      {"no such pair", props, "PropKey;ID", {2.0, 11.0}, std::nullopt},
      {"plain number", props, "ID", {299.0}, 299},
      {"indexed text", itoi, "ID;PropKey", {std::string("C"), 3.0}, 3},
      {"empty text finds no value", itoi, "ID", {std::string("")}, 2},
  };
  // Names are separated by ';' and may carry blanks. In ManyProps, PropKey 2 first occurs in row 2
  // and the pair 2, 10 in row 10, while ID 11 has PropKey 3, so no pair exists. In ManyItoI, C
  // with PropKey 3 is row 3 and the first empty ID is row 2.
  for (const auto& c : cases) {
    const TableView view(c.table);
    const auto found = c.values.size() == 1 ? view.Locate(c.columns, {c.values[0]})
                                            : view.Locate(c.columns, {c.values[0], c.values[1]});
    // The two generated tables keep the row number in different columns.
    const std::string number = &c.table == &props ? "ID" : "ItemSideNo";
    EXPECT_EQ(found ? std::optional(found->Integer(number)) : std::nullopt, c.row) << c.name;
  }
  const TableView view(props);
  // A value count other than the column count throws, and so does an unknown column.
  EXPECT_THROW(view.Locate("PropKey;ID", {2.0}), Error);
  EXPECT_THROW(view.Locate("Missing", {2.0}), Error);
}

}  // namespace
}  // namespace rxf
