/*
 * Checks the fixed-width TBM and Vorne order files that TextExportContent writes, using one shared
 * header and the test catalogue. Each test renders a file to a string and splits it into UTF-8
 * lines with FileLines, then compares whole files, line widths or byte ranges of one row. A file
 * has five header lines indented by 20 blanks, then a rule, a column heading and another rule. One
 * line per list entry follows, then a closing rule, a blank line and a signature line. An empty
 * list therefore gives 11 lines, and the first row is at index 8.
 */
#include "exports/text_export.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "support/messages.h"

namespace rxf {
namespace {

using test::ExportCatalogue;
using test::Lines;

// The firm name is held in Windows-1251, like the file itself. The 0.75 day fraction on the date
// is not written, since the expected date line shows only 15.01.2020.
TExportFields Header() {
  TExportFields fields;
  fields.FirmID = "12";
  fields.FirmName = Utf8ToCp1251("ООО «Окна»");
  fields.OrderNo = 34;
  fields.OrderName = "A-1";
  fields.OrderDate = EncodeDate(2020, 1, 15) + 0.75;
  return fields;
}

// The file as lines of UTF-8 text, each checked to end with CR LF.
std::vector<std::string> FileLines(const std::string& content) {
  // Splits the content on CR LF and converts each line back from Windows-1251. The check below
  // fails when bytes follow the last CR LF. An empty content passes and yields no lines.
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = content.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(Cp1251ToUtf8(content.substr(start, end - start)));
  EXPECT_EQ(start, content.size()) << "the file must end with CR LF";
  return lines;
}

// DesktopFormats is the default; its decimal separator is the comma seen in the expected prices.
std::string Content(TExportFormat format, const TMatList& list,
                    const FormatSettings& formats = DesktopFormats()) {
  return TextExportContent(format, Header(), list, ExportCatalogue(), formats);
}

const std::string kBlanks20(20, ' ');

std::vector<std::string> HeaderLines() {
  return {kBlanks20 + "Шифр фирмы 12", kBlanks20 + "Фирма ООО «Окна»", kBlanks20 + "Заявка № 34",
          kBlanks20 + "Название A-1", kBlanks20 + "Дата заявки 15.01.2020"};
}

TEST(TextExportTest, TbmFileByteForByte) {
  // Rows keep the list's order rather than the code order, so C-300 comes first. Its quantity of
  // 2.5 is written as 3, rounded away from zero.
  const TMatList list = Lines({{"C-300", 2.5f, "46.25"}, {"A-100", 4, "12.34"}, {"B-200", 3, "5"}});
  const std::string hyphens(80, '-');
  std::vector<std::string> expected = HeaderLines();
  // The row columns are 16, 45, 7 and 9 wide, so a row is 77 characters, three short of the
  // 80-wide rules. C-300 and B-200 leave the article column blank because only A-100 has a second
  // manufacturer article (TB-100) in this catalogue.
  for (const std::string& line : {
           hyphens,
           std::string("    Артикул                       Название                      Кол.  "
                       "Ед.изм.   "),
           hyphens,
           // article 16 | name 45 | quantity 7 | unit 9: the rows in the list's order
           std::string("                ") + "Винт                                         " +
               "      3" + "        м",
           std::string("TB-100          ") + "Петля                                        " +
               "      4" + "       шт",
           std::string("                ") + "Ручка оконная двусторонняя с ключом и замком " +
               "      3" + "   компл.",
           hyphens,
           std::string(80, ' '),
           kBlanks20 + "Заявку составил________________________" + std::string(21, ' '),
       })
    expected.push_back(line);
  EXPECT_EQ(FileLines(Content(TExportFormat::TBM, list)), expected);
}

TEST(TextExportTest, VorneFileByteForByte) {
  // A Vorne row adds four 17-wide price columns, and the discount is 0,0000 here. The sum uses the
  // unrounded quantity: C-300 gives 2.5 × 46.25 = 115.6250, while its quantity column shows 3.
  const TMatList list = Lines({{"A-100", 4, "12.34"}, {"B-200", 3, "5"}, {"C-300", 2.5f, "46.25"}});
  const std::string hyphens(148, '-');
  std::vector<std::string> expected = HeaderLines();
  for (const std::string& line : {
           hyphens,
           std::string("    Артикул                       Название                      Кол.  "
                       "Ед.изм. Цена без скидки      Скидка       Цена со скидкой        Сумма    "
                       "    "),
           hyphens,
           // as TBM, the catalogue's first manufacturer article, then four prices of 17
           std::string("PA-100          ") + "Петля                                        " +
               "      4" + "       шт" + "          12,3400" + "           0,0000" +
               "          12,3400" + "          49,3600",
           std::string("                ") + "Ручка оконная двусторонняя с ключом и замком " +
               "      3" + "   компл." + "           5,0000" + "           0,0000" +
               "           5,0000" + "          15,0000",
           std::string("PC-300          ") + "Винт                                         " +
               "      3" + "        м" + "          46,2500" + "           0,0000" +
               "          46,2500" + "         115,6250",
           hyphens,
           std::string(148, ' '),
           std::string(64, ' ') + "Заявку составил________________________" + std::string(45, ' '),
       })
    expected.push_back(line);
  EXPECT_EQ(FileLines(Content(TExportFormat::Vorne, list)), expected);
}

// Every line from the first rule (index 5) onward must be exactly as wide as the rules. Widths are
// counted in Windows-1251 bytes, so each Cyrillic letter counts once.
TEST(TextExportTest, FixedLinesHaveTheirWidths) {
  for (const auto& [format, width] :
       {std::pair{TExportFormat::TBM, 80u}, std::pair{TExportFormat::Vorne, 148u}}) {
    const std::vector<std::string> lines = FileLines(Content(format, {}));
    ASSERT_EQ(lines.size(), 11u);
    for (std::size_t i = 5; i < lines.size(); ++i)
      EXPECT_EQ(Utf8ToCp1251(lines[i]).size(), width) << "line " << i + 1 << ": " << lines[i];
  }
}

TEST(TextExportTest, AnEmptyListWritesTheFrameWithoutRows) {
  // With no rows, the rule under the heading (index 7) and the closing rule (index 8) are
  // adjacent.
  const std::vector<std::string> lines = FileLines(Content(TExportFormat::TBM, {}));
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5), HeaderLines());
  EXPECT_EQ(lines[5], std::string(80, '-'));
  EXPECT_EQ(lines[7], std::string(80, '-'));
  EXPECT_EQ(lines[8], std::string(80, '-'));
  EXPECT_EQ(lines[9], std::string(80, ' '));
  EXPECT_TRUE(lines[10].find("Заявку составил") != std::string::npos);
}

// The row of a one-line list, in UTF-8.
std::string RowOf(TExportFormat format, const test::LineSpec& line,
                  const FormatSettings& formats = DesktopFormats()) {
  // Index 8 is the single row, because five header lines and three heading lines come first.
  return FileLines(Content(format, Lines({line}), formats)).at(8);
}

// Each case compares only the part of the row that starts at byte from. Offset 16 is the name, 61
// (16 + 45) is the quantity, and 77 (61 + 7 + 9) is the first Vorne price.
TEST(TextExportTest, RowFields) {
  struct Case {
    const char* name;
    TExportFormat format;
    test::LineSpec line;
    FormatSettings formats;
    std::size_t from;  // the part of the row compared
    const char* expected;
  };
  const FormatSettings desktop = DesktopFormats();
  const Case cases[] = {
      {"a quantity of 3.0 is six blanks and the digit",
       TExportFormat::TBM,
       {"A-100", 3, "1"},
       desktop,
       61,
       "      3       шт"},
      {"a quantity of 0.4 rounds to 0",
       TExportFormat::TBM,
       {"A-100", 0.4f, "1"},
       desktop,
       61,
       "      0       шт"},
      {"a quantity of 0.5 rounds away from zero",
       TExportFormat::TBM,
       {"A-100", 0.5f, "1"},
       desktop,
       61,
       "      1       шт"},
      {"a quantity wider than its column keeps its last seven characters",
       TExportFormat::TBM,
       {"A-100", 12345678, "1"},
       desktop,
       61,
       "2345678       шт"},
      {"the catalogue's blanks around a name are trimmed",
       TExportFormat::TBM,
       {"C-300", 1, "1"},
       desktop,
       16,
       "Винт                                         "},
      {"a name longer than 45 characters is cut",
       TExportFormat::TBM,
       {"B-200", 1, "1"},
       desktop,
       16,
       "Ручка оконная двусторонняя с ключом и замком "},
      {"TBM takes the second manufacturer article",
       TExportFormat::TBM,
       {"A-100", 1, "1"},
       desktop,
       0,
       "TB-100          Петля"},
      {"Vorne takes the first manufacturer article",
       TExportFormat::Vorne,
       {"A-100", 1, "1"},
       desktop,
       0,
       "PA-100          Петля"},
      {"prices take the decimal separator of the formats",
       TExportFormat::Vorne,
       {"A-100", 2, "123456.5"},
       InvariantFormats(),
       77,
       "      123456.5000           0.0000      123456.5000      246913.0000"},
      {"prices are never grouped in thousands",
       TExportFormat::Vorne,
       {"A-100", 2, "123456.5"},
       desktop,
       77,
       "      123456,5000           0,0000      123456,5000      246913,0000"},
  };
  for (const Case& c : cases) {
    const std::string row = RowOf(c.format, c.line, c.formats);
    const std::string bytes = Utf8ToCp1251(row);
    // Rows stay 77 bytes for TBM and 145 for Vorne (77 + 4 × 17) whatever the values. A too-wide
    // quantity or name is cut rather than widening the row.
    EXPECT_EQ(bytes.size(), c.format == TExportFormat::TBM ? 77u : 145u) << c.name;
    // Offsets count Windows-1251 bytes, one per character, so the expected text is converted to
    // that encoding to get its width.
    EXPECT_EQ(Cp1251ToUtf8(bytes.substr(c.from, Utf8ToCp1251(c.expected).size())), c.expected)
        << c.name << "\n"
        << row;
  }
}

TEST(TextExportTest, ACodeMissingFromTheCatalogueRaisesTheNameLookupsError) {
  for (const TExportFormat format : {TExportFormat::TBM, TExportFormat::Vorne}) {
    // A-100 resolves, and the missing Z-999 then aborts the whole export with the catalogue name
    // lookup's message, identically for both layouts.
    EXPECT_EQ(test::ErrorText([&] {
                Content(format, Lines({{"A-100", 1, "1"}, {"Z-999", 1, "1"}}));
              }),
              "В каталоге отсутствуют данные для [Z-999]!\r\n(Поиск [Наименование] через [Код])");
  }
}

// Only the date's format comes from the settings; index 4 is the date line.
TEST(TextExportTest, TheDateFollowsTheShortDateFormat) {
  FormatSettings formats = DesktopFormats();
  formats.ShortDateFormat = "yyyy-mm-dd";
  EXPECT_EQ(FileLines(Content(TExportFormat::TBM, {}, formats)).at(4),
            kBlanks20 + "Дата заявки 2020-01-15");
}

}  // namespace
}  // namespace rxf
