/*
 * Checks printf-style formatting under two settings sets. DesktopFormats uses a decimal comma,
 * space grouping and a currency string; InvariantFormats uses a point and no grouping. FormatWith
 * takes the settings, the format and a list of FormatArg values, while Format is called without
 * settings. Money output, short dates and the serial day numbers behind them are covered too.
 */
#include "foundation/format.h"

#include <gtest/gtest.h>

#include "foundation/cp1251.h"
#include "foundation/error.h"

namespace rxf {
namespace {

template <typename... Args>
std::string Desktop(std::string_view format, const Args&... args) {
  // Each argument is wrapped in a FormatArg, so one helper takes any mix of types.
  return FormatWith(DesktopFormats(), format, {FormatArg(args)...});
}

TEST(FormatTest, DirectivesUnderTheDesktopFormats) {
  struct Case {
    const char* name;
    std::string got;
    const char* expected;
  } cases[] = {
      {"text", Desktop("[%s]", "abc"), "[abc]"},
      {"integer", Desktop("%d шт", 42), "42 шт"},
      {"least digits", Desktop("Z%s%.4d.xml", "0000", 1), "Z00000001.xml"},
      {"three digits", Desktop("%.3d", 7), "007"},
      {"negative least digits", Desktop("%.3d", -7), "-007"},
      {"hex", Desktop("%X/%x", 255, -1), "FF/FFFFFFFF"},
      {"one decimal", Desktop("%.1f", -4420.0), "-4420,0"},
      {"four decimals", Desktop("%.4f", 92.5), "92,5000"},
      {"no decimals rounds half away", Desktop("%.0f|%.0f|%.0f", 2.5, -2.5, 0.49), "3|-3|0"},
      {"decimal tie of the printed digits", Desktop("%.2f", 0.125), "0,13"},
      {"binary value below the tie", Desktop("%.2f", 2.675), "2,67"},
      {"width one without precision", Desktop("%1.f", 1234.4), "1234"},
      {"default two decimals", Desktop("%f", 3.14159), "3,14"},
      {"carry into a new digit", Desktop("%.1f", 99.96), "100,0"},
      {"no negative zero", Desktop("%.2f", -0.001), "0,00"},
      {"thousands", Desktop("%n", 1234567.891), "1 234 567,89"},
      {"money type", Desktop("%m", Money::FromUnits(-1234)), "-1 234,00  "},
      {"money as fixed", Desktop("%.4f", *Money::Parse("114.1912")), "114,1912"},
      {"width and left align", Desktop("[%5s|%-5d]", "ab", 12), "[   ab|12   ]"},
      {"precision cuts text", Desktop("%.2s", "abcdef"), "ab"},
      {"percent", Desktop("100%%"), "100%"},
      {"cyrillic text", Desktop("Заказ %s"_w, std::string("№1"_w)),
       "\xC7\xE0\xEA\xE0\xE7 \xB9\x31"},
  };
  // %.0f takes 2.5 and -2.5 away from zero to 3 and -3. 0.125 is exact in binary, so its tie
  // rounds up, while 2.675 lies just below and gives 2,67. 99.96 carries to 100,0. -0.001 loses
  // its sign. %.3d pads the digits after the sign. %X prints -1 as 32-bit FFFFFFFF.
  for (const auto& c : cases)
    EXPECT_EQ(c.got, c.expected) << c.name;
}

TEST(FormatTest, InvariantFormatsKeepThePointAndNoGrouping) {
  // 1e6 prints in full, with no exponent and no grouping.
  EXPECT_EQ(FormatWith(InvariantFormats(), "FFB >= %.2f AND X = %.0f", {12.345, 1e6}),
            "FFB >= 12.35 AND X = 1000000");
}

TEST(FormatTest, MoneyFormatUsesTheCurrencySymbolAndDecimals) {
  // 1234.565 is exact in ticks, and its tie rounds up to 57.
  EXPECT_EQ(FormatMoney(DesktopFormats(), *Money::Parse("1234.565")), "1 234,57  ");
  FormatSettings settings = DesktopFormats();
  settings.CurrencyString = "\xF0\xF3\xE1";  // руб
  settings.CurrencyDecimals = 4;
  // With four currency decimals, -0.5 prints as -0,5000, then a space and the currency text.
  EXPECT_EQ(FormatMoney(settings, *Money::Parse("-0.5")), "-0,5000 \xF0\xF3\xE1");
}

TEST(FormatTest, ArgumentsThatDoNotFitRaise) {
  EXPECT_THROW(Format("%d", "text"), Error);
  EXPECT_THROW(Format("%s", 5), Error);
  // An integer is not accepted for %f.
  EXPECT_THROW(Desktop("%f", 5), Error);
  EXPECT_THROW(Format("%d %d", 5), Error);
  EXPECT_THROW(Desktop("%q", 5), Error);
  EXPECT_THROW(Format("trailing %"), Error);
}

// Format takes only texts whose result no formats change; the rest must name their formats.
static_assert(IsNeutralFormat("[%s] %d шт, %-5s %.3d %X 100%%"));
// %f depends on the separators, %n on grouping and %m on the currency settings. One such directive
// among neutral ones is enough to refuse the text.
static_assert(!IsNeutralFormat("%.1f"));
static_assert(!IsNeutralFormat("%n"));
static_assert(!IsNeutralFormat("Сумма %15.2m"));
static_assert(!IsNeutralFormat("%d%% %f"));

TEST(FormatTest, ShortDate) {
  EXPECT_EQ(FormatShortDate(DesktopFormats(), EncodeDate(2019, 12, 26)), "26.12.2019");
  // The fraction 0.75 is a time of day, and day zero is 30.12.1899.
  EXPECT_EQ(FormatShortDate(DesktopFormats(), 0.75), "30.12.1899");
  EXPECT_EQ(FormatDate("d.m.yy", EncodeDate(2009, 3, 5)), "5.3.09");
}

TEST(DateTime, EncodesDaysSinceTheEpochOfTheFiles) {
  struct Case {
    int y, m, d;
    double serial;
  } cases[] = {{1899, 12, 30, 0},     {1900, 1, 1, 2},      {2000, 1, 1, 36526},
               {2019, 12, 26, 43825}, {2024, 2, 29, 45351}, {1800, 1, 1, -36522}};
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.serial) << c.y << "-" << c.m << "-" << c.d;
    // Adding half a day shows that DecodeDate drops the time fraction. Serials go negative before
    // day zero.
    EXPECT_EQ(DecodeDate(c.serial + 0.5), (CivilDate{c.y, c.m, c.d})) << c.serial;
  }
  EXPECT_THROW(EncodeDate(2023, 2, 29), Error);
  EXPECT_THROW(EncodeDate(2023, 13, 1), Error);
  // An infinite serial decodes to day zero instead of raising.
  EXPECT_EQ(DecodeDate(std::numeric_limits<double>::infinity()), (CivilDate{1899, 12, 30}));
}

}  // namespace
}  // namespace rxf
