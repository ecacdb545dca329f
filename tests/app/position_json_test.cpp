// Reading the position file: numbers at and beyond the range of their members, and texts that
// cannot be read, each refused with one line that says why.
#include "app/position_json.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "app/command_run.h"
#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "foundation/temp_home.h"

namespace rxf::app {
namespace {

// The message ParsePositionJson raises, in UTF-8; "accepted" when it raises none.
std::string Refusal(std::string_view json) {
  // Only Error is caught here. Any other exception escapes and fails the test.
  try {
    ParsePositionJson(json);
  } catch (const Error& e) {
    return Cp1251ToUtf8(e.what());
  }
  return "accepted";
}

// A number too large for a double fails inside the JSON parser, and its message follows "malformed
// JSON: ". A number that parses but does not fit its member's type is refused with the member's
// path, down to a list index as in Currencies[0].Value. An underflow such as 1e-400 is accepted.
TEST(PositionJson, NumbersBeyondTheirMembersRangeAreRefused) {
  struct Case {
    const char* name;
    std::string json;
    std::string says;
  } cases[] = {
      {"beyond a double", R"({"Width": 1e400})",
       "malformed JSON: [json.exception.out_of_range.406] number overflow parsing '1e400'"},
      {"beyond a double, negative", R"({"Radius": -1e400})",
       "malformed JSON: [json.exception.out_of_range.406] number overflow parsing '-1e400'"},
      {"beyond 64 bits unsigned", R"({"Width": 18446744073709551615})",
       "Width: expected a whole number in range"},
      {"beyond 63 bits", R"({"Height": 9223372036854775808})",
       "Height: expected a whole number in range"},
      {"beyond 32 bits", R"({"Width": 2147483648})", "Width: expected a whole number in range"},
      {"beyond a byte", R"({"FlugelMode": 256})", "FlugelMode: expected a whole number in range"},
      {"beyond a single", R"({"Radius": 3.5e38})", "Radius: expected a number in range"},
      {"beyond a single, in a list", R"({"Currencies": [{"ID": 1, "Value": -1e39}]})",
       "Currencies[0].Value: expected a number in range"},
      {"smallest 32 bits", R"({"Width": -2147483648})", "accepted"},
      {"largest byte", R"({"FlugelMode": 255})", "accepted"},
      {"largest single", R"({"Radius": 3.4028234e38})", "accepted"},
      {"below the smallest double", R"({"Radius": 1e-400})", "accepted"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Refusal(c.json), c.says) << c.name;
}

// The edges of each range must arrive unchanged. Width and Height take the 32-bit minimum and
// maximum, and FlugelMode takes 255, the largest byte.
TEST(PositionJson, ExtremeValuesInRangeArriveWhole) {
  const TPositionInput in = ParsePositionJson(
      R"({"Width": -2147483648, "Height": 2147483647, "Radius": 3.4028234e38,
          "FlugelMode": 255})");
  EXPECT_EQ(in.Shape.Width, std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(in.Shape.Height, std::numeric_limits<std::int32_t>::max());
  // 3.4028234e38 lies just below the largest float, about 3.40282347e38, and the nearest float to
  // it is that largest value.
  EXPECT_EQ(in.Shape.Radius, std::numeric_limits<float>::max());
  EXPECT_EQ(in.FlugelMode, 255);
}

// Bad UTF-8 and a raw line break inside a string fail in the JSON parser. A character the
// conversion cannot express fails later and names its member, FurnSys. Every message, whatever the
// cause, must stay on one line.
TEST(PositionJson, UnreadableTextIsRefusedOnOneLine) {
  struct Case {
    const char* name;
    std::string json;
    std::string starts;
  } cases[] = {
      {"bytes that are no UTF-8", "{\"FurnSys\": \"\xFF\xFE\"}", "malformed JSON: "},
      {"a line break inside a text", "{\"FurnSys\": \"a\nb\"}", "malformed JSON: "},
      {"a character without a form", "{\"FurnSys\": \"\xE4\xB8\xAD\"}", "FurnSys: "},
      {"cut short after a character without a form", "{\"\xE4\xB8\xAD", "malformed JSON: "},
  };
  for (const auto& c : cases) {
    const std::string says = Refusal(c.json);
    // rfind with position 0 returns 0 only when the message begins with the expected prefix.
    EXPECT_EQ(says.rfind(c.starts, 0), 0u) << c.name << ": " << says;
    EXPECT_EQ(says.find_first_of("\r\n"), std::string::npos) << c.name << ": " << says;
  }
}

// TempHome supplies the home folder that Home() returns and that Put writes into.
class CalcInput : public TempHome {};

// The whole command: the number that once ended it with an uncaught exception.
TEST_F(CalcInput, ANumberBeyondADoubleEndsCalcWithBadInput) {
  const auto position = Home() / "overflow.json";
  Put(position, R"({"Width": 1e400})");
  const test::CommandRun run = test::Ramulex("calc --catalogue " + std::string(RXF_REPOSITORY) +
                                             "/data/demo/catalogue " + position.string());
  // Through the whole program, the refusal gives status 2, an empty stdout and a single stderr
  // line prefixed "ramulex calc: ".
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "ramulex calc: malformed JSON: [json.exception.out_of_range.406] number overflow "
            "parsing '1e400'\n");
}

}  // namespace
}  // namespace rxf::app
