/*
 * Checks conversion between UTF-8 and the single-byte Windows-1251 code page: the _w literal
 * suffix that converts while compiling, the runtime Utf8ToCp1251 and Cp1251ToUtf8 pair with its
 * errors, IsCp1251Representable, and upper-casing and case-blind comparison of code-page bytes.
 * The letter-case cases convert both sides first, because AnsiUpperCase and AnsiSameText take
 * code-page text.
 */
#include "foundation/cp1251.h"

#include <gtest/gtest.h>

#include "foundation/error.h"
#include "support/messages.h"

namespace rxf {
namespace {

TEST(Cp1251, LiteralsConvertAtCompileTime) {
  constexpr std::string_view text = "Ошибка Ёё №1"_w;
  // The text has twelve characters and gives twelve bytes: each Cyrillic letter and the numero
  // sign take two or three bytes in UTF-8 but one here.
  static_assert(text.size() == 12);
  EXPECT_EQ(text, std::string_view("\xCE\xF8\xE8\xE1\xEA\xE0 \xA8\xB8 \xB9\x31"));
}

TEST(Cp1251, RuntimeConversionRoundTrips) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string cp1251;
  } cases[] = {
      {"ascii", "abc 123", "abc 123"},
      {"cyrillic", "Заказ №7", "\xC7\xE0\xEA\xE0\xE7 \xB9\x37"},
      {"yo", "Ёлка ёж", "\xA8\xEB\xEA\xE0 \xB8\xE6"},
      {"euro and quotes", "€ «»", "\x88 \xAB\xBB"},
      {"ukrainian", "Ґґ Її", "\xA5\xB4 \xAF\xBF"},
      {"empty", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToCp1251(c.utf8), c.cp1251) << c.name;
    EXPECT_EQ(Cp1251ToUtf8(c.cp1251), c.utf8) << c.name;
  }
}

TEST(Cp1251, EveryAssignedByteSurvivesBothWays) {
  for (int b = 1; b < 256; ++b) {
    // 0x98 is skipped because it decodes to the replacement character rather than to a character
    // of its own, as the test below shows.
    if (b == 0x98)
      continue;
    const std::string byte(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(byte)), byte) << "byte " << b;
  }
}

TEST(Cp1251, CharacterWithoutFormIsAClearError) {
  EXPECT_EQ(test::ErrorText([] { Utf8ToCp1251("Цена 5 ¥"); }),
            "Символ U+00A5 не имеет представления в кодировке Windows-1251");
  EXPECT_FALSE(IsCp1251Representable("中"));
  EXPECT_TRUE(IsCp1251Representable("Ручка"));
}

TEST(Cp1251, MalformedUtf8IsAnError) {
  for (const char* bad : {"\xD0", "a\xC0\xAF", "\xFF", "\xE2\x82"}) {
    EXPECT_THROW(Utf8ToCp1251(bad), Error) << bad;
    EXPECT_FALSE(IsCp1251Representable(bad));
  }
}

TEST(Cp1251, UnassignedByteDecodesToReplacementCharacter) {
  EXPECT_EQ(Cp1251ToUtf8("\x98"), "\xEF\xBF\xBD");
}

TEST(Cp1251, AnsiUpperCaseFoldsLatinCyrillicAndYo) {
  EXPECT_EQ(AnsiUpperCase(Utf8ToCp1251("abc-xyz абвгдеёжзийклмнопрстуфхцчшщъыьэюя 1.rfo")),
            Utf8ToCp1251("ABC-XYZ АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ 1.RFO"));
  EXPECT_EQ(AnsiUpperCase(Utf8ToCp1251("ґєіїўђ")), Utf8ToCp1251("ҐЄІЇЎЂ"));
  EXPECT_EQ(AnsiUpperCase("\xB5\xFF"), "\xB5\xDF");  // micro sign has no capital here
  EXPECT_TRUE(AnsiSameText(Utf8ToCp1251("Заказ ё"), Utf8ToCp1251("ЗАКАЗ Ё")));
  EXPECT_FALSE(AnsiSameText("abc", "abd"));
  // A prefix of a text does not count as the same text.
  EXPECT_FALSE(AnsiSameText("abc", "ab"));
}

}  // namespace
}  // namespace rxf
