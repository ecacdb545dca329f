// How values print: by their kind, or as a text object's format says.
#include "reports/report_value.h"

#include <gtest/gtest.h>

#include "foundation/cp1251.h"
#include "foundation/datetime.h"

namespace rxf::test {
namespace {

// Auto prints money with two decimals and a space between thousands, e.g. 52115.7436 as "52
// 115,74"; reals drop trailing zeros and round to three decimals, 0.12345 to "0,123". A format
// changes numbers only: null prints "", text stays as it is, and 2.5 as Integer rounds to "3".
TEST(ReportValue, PrintsByKindOrFormat) {
  const struct {
    const char* name;
    TReportValue value;
    TDisplayFormat format;
    const char* text;
  } cases[] = {
      {"money", TReportValue::Amount(*Money::Parse("52115.7436")), TDisplayFormat::Auto,
       "52 115,74"},
      {"integer", TReportValue::Integer(1400), TDisplayFormat::Auto, "1400"},
      {"real without trailing zeros", TReportValue::Real(1420.80), TDisplayFormat::Auto, "1 420,8"},
      {"whole real", TReportValue::Real(320), TDisplayFormat::Auto, "320"},
      {"real rounded to three decimals", TReportValue::Real(0.12345), TDisplayFormat::Auto,
       "0,123"},
      {"date", TReportValue::Date(EncodeDate(2026, 12, 13)), TDisplayFormat::Auto, "13.12.2026"},
      {"boolean", TReportValue::Boolean(true), TDisplayFormat::Auto, "Да"},
      {"null", TReportValue::Null(), TDisplayFormat::Money, ""},
      {"text stays text", TReportValue::Text("12.5"), TDisplayFormat::Money, "12.5"},
      {"number as money", TReportValue::Real(7.5), TDisplayFormat::Money, "7,50"},
      {"money as integer", TReportValue::Amount(*Money::Parse("2.5")), TDisplayFormat::Integer,
       "3"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Cp1251ToUtf8(DisplayText(c.value, c.format, DesktopFormats())), c.text) << c.name;
}

// Names are matched exactly: "money" parses but "Money" gives nullopt, and "" means Auto.
TEST(ReportValue, FormatNames) {
  EXPECT_EQ(ParseDisplayFormat(""), TDisplayFormat::Auto);
  EXPECT_EQ(ParseDisplayFormat("money"), TDisplayFormat::Money);
  EXPECT_EQ(ParseDisplayFormat("date"), TDisplayFormat::Date);
  EXPECT_EQ(ParseDisplayFormat("Money"), std::nullopt);
}

}  // namespace
}  // namespace rxf::test
