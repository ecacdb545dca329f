// The layout as tables of named cases: which texts land on which page, and where.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "layout_fixture.h"
#include "report_data_fixture.h"

namespace rxf::test {
namespace {

// A 100 x 100 mm page with 10 mm margins, a 10 mm page header and footer: 60 mm of body.
std::string Report(const std::string& bands) {
  // Bands are inserted after the page footer and before the closing tag. The footer's
  // [PAGE]/[TOTALPAGES] is why every expected page ends in "PF n/N", e.g. "PF 2/3" on the second
  // of three pages.
  return R"(<report><page width="100" height="100" left="10" top="10" right="10" bottom="10"/>
    <page-header height="10"><text x="0" y="0" width="80" height="10">PH</text></page-header>
    <page-footer height="10"><text x="0" y="0" width="80" height="10">PF [PAGE]/[TOTALPAGES]</text></page-footer>
    )" + bands +
         "</report>";
}

// A data band over M whose row prints "R" and the row's ROW_M value; inner is placed inside the
// band, so headers, footers and nested data belong to it. std::to_string writes the height with
// six decimals, e.g. "10.000000", and the default 10 mm lets six rows share the 60 mm body.
std::string Rows(const std::string& inner, double height = 10) {
  return R"(<data dataset="M" height=")" + std::to_string(height) +
         R"("><text x="0" y="0" width="80" height="5">R[ROW_M]</text>)" + inner + "</data>";
}

// Takes 10 mm like a row, so on a page that repeats it only five 10 mm rows fit: 10 + 5 × 10 = 60.
const std::string kHeader =
    R"(<header height="10"><text x="0" y="0" width="80" height="10">H</text></header>)";
const std::string kFooter =
    R"(<footer height="10"><text x="0" y="0" width="80" height="10">F</text></footer>)";

// One named row of the table; pages holds, per page and in order, the texts TextsOf is expected to
// give.
struct LayoutCase {
  const char* name;
  std::string bands;
  int rows;     // of data set M
  int details;  // of data set D
  std::vector<QStringList> pages;
};

class LayoutTable : public ::testing::TestWithParam<LayoutCase> {};

// Each case loads its template into a fresh folder, answers M and D with counted rows and compares
// the prepared pages. The page count is asserted first, as a fatal check, so the loop never
// indexes past c.pages.
TEST_P(LayoutTable, PlacesTextsOnPages) {
  const LayoutCase& c = GetParam();
  TempDir folder;
  TReport report;
  LoadTemplate(report, folder, Report(c.bands));
  CountedData data;
  data.Add("M", c.rows);
  data.Add("D", c.details);
  report.SetEvents(&data);
  const auto pages = PageTexts(report.Prepare(FixedMeasurer()));
  ASSERT_EQ(pages.size(), c.pages.size()) << c.name;
  for (std::size_t i = 0; i < pages.size(); ++i)
    EXPECT_EQ(TextsOf(pages[i]), c.pages[i]) << c.name << ", page " << i + 1;
}

// Traced with 60 mm of body: six 10 mm rows fill page 1 and a seventh opens page 2; with the data
// header repeated, 11 rows split 5, 5 and 1, and F follows R11. A 70 mm row fits no body yet still
// gets a page. A 50 mm report header leaves 10 mm, too little for H with R1, so both move on.
// Nested: PH, H, R1, DH and D1 to D3 fill page 1, and page 2 repeats H before DH. Each case name
// becomes the test name, so names must stay unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutTable,
    ::testing::Values(
        LayoutCase{
            "NoRowsPrintsNoDataHeaderOrFooter",
            R"(<report-header height="10"><text x="0" y="0" width="80" height="10">RH</text></report-header>)" +
                Rows(kHeader + kFooter) +
                R"(<report-footer height="10"><text x="0" y="0" width="80" height="10">RF</text></report-footer>)",
            0,
            0,
            {{"RH", "PH", "RF", "PF 1/1"}}},
        LayoutCase{"RowsExactlyFillingOnePage",
                   Rows(""),
                   6,
                   0,
                   {{"PH", "R1", "R2", "R3", "R4", "R5", "R6", "PF 1/1"}}},
        LayoutCase{"OneRowMoreOpensAPage",
                   Rows(""),
                   7,
                   0,
                   {{"PH", "R1", "R2", "R3", "R4", "R5", "R6", "PF 1/2"}, {"PH", "R7", "PF 2/2"}}},
        LayoutCase{"RowTallerThanAPageGetsAPageOfItsOwn",
                   Rows("", 70),
                   2,
                   0,
                   {{"PH", "R1", "PF 1/2"}, {"PH", "R2", "PF 2/2"}}},
        LayoutCase{"DataHeaderRepeatedOnEveryPageOfItsData",
                   Rows(kHeader + kFooter),
                   11,
                   0,
                   {{"PH", "H", "R1", "R2", "R3", "R4", "R5", "PF 1/3"},
                    {"PH", "H", "R6", "R7", "R8", "R9", "R10", "PF 2/3"},
                    {"PH", "H", "R11", "F", "PF 3/3"}}},
        LayoutCase{
            "HeaderGoesWithItsFirstRow",
            R"(<report-header height="50"><text x="0" y="0" width="80" height="10">RH</text></report-header>)" +
                Rows(kHeader),
            1,
            0,
            {{"RH", "PH", "PF 1/2"}, {"PH", "H", "R1", "PF 2/2"}}},
        LayoutCase{
            "NestedDataWalkedForEveryRow",
            Rows(
                R"(<data dataset="D" height="10"><text x="0" y="0" width="80" height="5">D[ROW_D]</text></data>)"),
            2,
            2,
            {{"PH", "R1", "D1", "D2", "R2", "D1", "D2", "PF 1/1"}}},
        LayoutCase{
            "NestedHeadersRepeatedOuterFirst",
            Rows(
                kHeader +
                R"(<data dataset="D" height="10"><header height="10"><text x="0" y="0" width="80" height="10">DH</text></header><text x="0" y="0" width="80" height="5">D[ROW_D]</text></data>)"),
            1,
            5,
            {{"PH", "H", "R1", "DH", "D1", "D2", "D3", "PF 1/2"},
             {"PH", "H", "DH", "D4", "D5", "PF 2/2"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Twenty rows with the data header, five per page, make four pages. The footer is taken as each
// page's last text, and its top is 100 − 10 bottom margin − 10 footer height = 80 mm.
TEST(Layout, PageFooterSitsAtTheSamePlaceOnEveryPage) {
  TempDir folder;
  TReport report;
  LoadTemplate(report, folder, Report(Rows(kHeader)));
  CountedData data;
  data.Add("M", 20);
  report.SetEvents(&data);
  const auto pages = PageTexts(report.Prepare(FixedMeasurer()));
  ASSERT_EQ(pages.size(), 4u);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    EXPECT_EQ(pages[i].back().text, QString("PF %1/4").arg(i + 1));
    EXPECT_DOUBLE_EQ(pages[i].back().top, 80) << "page " << i + 1;
  }
}

TEST(Layout, WordWrappedTextGrowsItsBand) {
  TempDir folder;
  TReport report;
  // 24 mm less the padding holds 11 characters of 2 mm: two lines of 4 mm and the padding.
  LoadTemplate(report, folder, Report(R"(<data dataset="M" height="5">
      <text x="0" y="0" width="24" height="5" wrap="true" grow="true">[TEXT]</text>
      <rect x="30" y="0" width="10" height="5" stretch="true"/></data>)"));
  CountedData data;
  data.Add("M", 2);
  // Every row prints the same text, so both rows grow alike. At 11 characters a line it wraps as
  // "aaaa bbbb" and "cccc dddd": adding " cccc" to the first line would make 14 characters.
  data.Text = "aaaa bbbb cccc dddd";
  report.SetEvents(&data);
  const TPreparedReport prepared = report.Prepare(FixedMeasurer());
  const auto pages = PageTexts(prepared);
  ASSERT_EQ(pages.size(), 1u);
  const auto& rows = pages[0];
  ASSERT_EQ(rows.size(), 4u);  // PH, two rows, PF
  EXPECT_EQ(rows[1].lines, 2);
  // 8.6 = two lines of 4 mm plus 0.6 mm of padding; the 1e-9 tolerance absorbs floating-point
  // error.
  EXPECT_NEAR(rows[1].height, 8.6, 1e-9);
  EXPECT_NEAR(rows[2].top, rows[1].top + 8.6, 1e-9) << "the next row starts below the grown band";
  // Counts the page boxes exactly as tall as the grown band; with two rows, one stretched
  // rectangle each gives 2.
  int stretchedBoxes = 0;
  for (const TPageItem& item : prepared.Pages[0].Items)
    if (const auto* box = std::get_if<TPageBox>(&item))
      stretchedBoxes += std::abs(box->Rect.height() - 8.6) < 1e-9;
  EXPECT_EQ(stretchedBoxes, 2) << "a stretching rectangle reaches the bottom of its grown band";
}

// The expected lines match 2 mm per character: width 10 holds five, so "ab cd" fits and "ef"
// wraps; width 6 holds three, so "abcdefgh" is cut into "abc", "def" and "gh". An empty text gives
// one empty line, not none.
TEST(Layout, WrapsAtWordsAndInsideTooLongWords) {
  const FixedMeasurer measurer;
  const struct {
    const char* name;
    QString text;
    double width;
    QStringList lines;
  } cases[] = {
      {"fits", "ab cd", 10, {"ab cd"}},
      {"between words", "ab cd ef", 10, {"ab cd", "ef"}},
      {"line break kept", "ab\ncd", 100, {"ab", "cd"}},
      {"long word cut", "abcdefgh", 6, {"abc", "def", "gh"}},
      {"empty", "", 10, {""}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WrapText(c.text, c.width, TFontSpec(), measurer), c.lines) << c.name;
}

// The total adds ROW_M * 2 over the rows: 2 × (1 + 2 + 3 + 4) = 20, which the footer after R4
// prints; [LINE] gives 0 there.
TEST(Layout, TotalsAddUpTheRowsOfTheirData) {
  TempDir folder;
  TReport report;
  LoadTemplate(report, folder,
               Report(R"(<data dataset="M" height="5"><total name="Sum" value="ROW_M * 2"/>
      <text x="0" y="0" width="80" height="5">R[ROW_M]</text>
      <footer height="5"><text x="0" y="0" width="80" height="5">S [SUM] of [LINE]</text></footer></data>)"));
  CountedData data;
  data.Add("M", 4);
  report.SetEvents(&data);
  const auto pages = PageTexts(report.Prepare(FixedMeasurer()));
  EXPECT_EQ(TextsOf(pages.at(0)),
            (QStringList{"PH", "R1", "R2", "R3", "R4", "S 20 of 0", "PF 1/1"}));
}

// FAIL returns from the test, so it only fires when Prepare did not throw. The message is
// converted from CP1251 and must name both the template file and the missing data set.
TEST(Layout, UnknownDatasetNamesTheTemplate) {
  TempDir folder;
  TReport report;
  LoadTemplate(report, folder, Report(R"(<data dataset="Nowhere" height="5"/>)"));
  CountedData data;
  report.SetEvents(&data);
  try {
    report.Prepare(FixedMeasurer());
    FAIL() << "an unknown data set must stop the report";
  } catch (const Error& e) {
    const std::string message = Cp1251ToUtf8(e.what());
    EXPECT_NE(message.find("report.xml"), std::string::npos) << message;
    EXPECT_NE(message.find("Nowhere"), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace rxf::test

namespace rxf::test {
namespace {

// No events are set: T_Currency is answered from the catalogue given by SetCatalogue. The visible
// condition leaves row 1's second text off the page, and on row 2 the IIF gives "foreign", so
// Value exceeds 1 there.
TEST(Layout, CatalogueTablesConditionsAndChoices) {
  TempDir folder;
  TReport report;
  LoadTemplate(report, folder, Report(R"(<data dataset="T_Currency" height="5">
      <text x="0" y="0" width="40" height="5">[ID] [Name]</text>
      <text x="40" y="0" width="40" height="5" visible="ID = 2">[IIF(Value > 1, 'foreign', 'home')]</text>
      </data>)"));
  report.SetCatalogue(&DemoCatalogue());
  const auto pages = PageTexts(report.Prepare(FixedMeasurer()));
  EXPECT_EQ(TextsOf(pages.at(0)), (QStringList{"PH", "1 руб", "2 EUR", "foreign", "PF 1/1"}));
}

}  // namespace
}  // namespace rxf::test
