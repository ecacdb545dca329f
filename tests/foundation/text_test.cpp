/*
 * Checks the text helpers through table-driven cases: picking and counting fields in delimited
 * strings, appending to such lists, search and replace, blank removal, padding, file-name cleanup,
 * hexadecimal and decimal parsing, and the CRLF form in which line lists are stored. Each table
 * row carries a name that is streamed into the failure message, so a failing row is identified
 * while the loop still runs the rest. Cyrillic literals are written with the _w suffix.
 */
#include "foundation/text.h"

#include <gtest/gtest.h>

#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "support/messages.h"

namespace rxf {
namespace {

// Field numbers start at 1, and index 0, negative indexes and indexes past the last field all give
// an empty field rather than an error. An empty delimiter set makes the whole text one field.
// Trimming removes blanks and control characters such as tab, CR and LF, but the high bytes in the
// Cyrillic row are kept. Any character of the delimiter set splits, so "a,b;c" with ",;" has "c"
// as field 3.
TEST(Text, GetTokenPicksTheFieldByNumber) {
  struct Case {
    const char* name;
    std::string text;
    int index;
    std::string delimiters;
    bool doTrim;
    std::string field;
  } cases[] = {
      {"after an empty field", "a;;b", 3, ";", true, "b"},
      {"empty field", "a;;b", 2, ";", true, ""},
      {"past the last field", "a;;b", 4, ";", true, ""},
      {"first field", "a;;b", 1, ";", true, "a"},
      {"index zero", "a;;b", 0, ";", true, ""},
      {"negative index", "a;;b", -1, ";", true, ""},
      {"trimmed", " 26 . 12 . 2019", 2, ".", true, "12"},
      {"untrimmed", " 26 . 12 . 2019", 2, ".", false, " 12 "},
      {"trims control characters", "x|\t7\r\n", 2, "|", true, "7"},
      {"keeps Cyrillic at the edges", "1;\xFF\xC0;2", 2, ";", true, "\xFF\xC0"},
      {"any delimiter character", "a,b;c", 3, ",;", false, "c"},
      {"no delimiters: one field", "a;b", 1, "", false, "a;b"},
      {"empty text", "", 1, ";", true, ""},
      {"trailing delimiter", "a;b;", 3, ";", false, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GetToken(c.text, c.index, c.delimiters, c.doTrim), c.field) << c.name;
}

// The count is delimiters plus one, except that empty text has no fields at all: ";;" counts 3,
// "a;b;" counts 3, and "" counts 0.
TEST(Text, CountTokensCountsDelimitersPlusOne) {
  struct Case {
    const char* name;
    std::string text;
    std::string delimiters;
    int count;
  } cases[] = {
      {"trailing delimiter", "a;b;", ";", 3}, {"empty text", "", ";", 0},
      {"no delimiter", "abc", ";", 1},        {"only delimiters", ";;", ";", 3},
      {"two kinds", "a,b;c", ",;", 3},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CountTokens(c.text, c.delimiters), c.count) << c.name;
}

// Fields are trimmed before an exact, case-sensitive comparison, so " b " matches "b" but "ab"
// does not match "a". An empty token is found in the empty middle field of "a;;c", yet not in
// empty text, which by the CountTokens rule has no fields.
TEST(Text, ContainsTokenComparesTrimmedFieldsExactly) {
  struct Case {
    const char* name;
    std::string text;
    std::string token;
    bool contains;
  } cases[] = {
      {"middle field", "a; b ;c", "b", true}, {"last field", "a;b;c", "c", true},
      {"case matters", "a;b;c", "B", false},  {"part of a field", "ab;c", "a", false},
      {"empty field", "a;;c", "", true},      {"empty text has no fields", "", "", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ContainsToken(c.text, c.token, ";"), c.contains) << c.name;
}

// With unique set, a held item is recognised after trimming, so "a; b" already holds "b" and stays
// unchanged. Appending to an empty list adds no leading separator.
TEST(Text, AppendUniqueJoinsWithTheSeparator) {
  struct Case {
    const char* name;
    std::string list;
    std::string item;
    bool unique;
    std::string result;
  } cases[] = {
      {"into empty", "", "a", true, "a"},
      {"new item", "a", "b", true, "a;b"},
      {"held item, unique", "a;b", "b", true, "a;b"},
      {"held item, not unique", "a;b", "b", false, "a;b;b"},
      {"held item with blanks", "a; b", "b", true, "a; b"},
  };
  for (const auto& c : cases) {
    std::string list = c.list;
    AppendUnique(list, c.item, ";", c.unique);
    EXPECT_EQ(list, c.result) << c.name;
  }
}

// Occurrences are taken left to right without overlap ("aaaa" with "aa" gives "bb"), and scanning
// resumes after the inserted text, so "aaa" with "a" to "aa" ends as six letters instead of
// looping. An empty search text changes non-empty text, but matches empty text as a whole. With
// case ignored, the test expects no change when the new text differs from the old only in case.
TEST(Text, ReplaceText) {
  struct Case {
    const char* name;
    std::string text, oldText, newText;
    bool ignoreCase, firstOnly;
    std::string result;
  } cases[] = {
      {"all, ignoring case", "aXbxc", "x", "Y", true, false, "aYbYc"},
      {"first only", "aXbxc", "x", "Y", true, true, "aYbxc"},
      {"case kept", "aXbxc", "x", "Y", false, false, "aXbYc"},
      {"case variant changes nothing", "abc", "b", "B", true, false, "abc"},
      {"case variant replaced when case counts", "abc", "b", "B", false, false, "aBc"},
      {"Cyrillic ignoring case", std::string("ёлка и ЁЛКА"_w), std::string("ЁЛКА"_w),
       std::string("ель"_w), true, false, std::string("ель и ель"_w)},
      {"whole text", "AbC", "abc", "x", true, false, "x"},
      {"no occurrence", "abc", "z", "y", false, false, "abc"},
      {"scan continues after the new text", "aaa", "a", "aa", false, false, "aaaaaa"},
      {"occurrences do not overlap", "aaaa", "aa", "b", false, false, "bb"},
      {"empty old in text", "abc", "", "x", false, false, "abc"},
      {"empty old in empty text", "", "", "x", false, false, "x"},
      {"removal", "a-b-c", "-", "", false, false, "abc"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReplaceText(c.text, c.oldText, c.newText, c.ignoreCase, c.firstOnly), c.result)
        << c.name;
}

// Every blank is removed; when nothing is left, the result is "0" instead of an empty string.
TEST(Text, RemoveBlanks) {
  EXPECT_EQ(RemoveBlanks(" 1 234 567 "), "1234567");
  EXPECT_EQ(RemoveBlanks("   "), "0");
  EXPECT_EQ(RemoveBlanks(""), "0");
}

// Both functions change the text in place to exactly width characters. Too long text is cut:
// PadLeft keeps the last characters ("12345" at 3 gives "345"), PadRight keeps the first. Zero or
// negative width yields an empty string. With doTrim off, inner and edge blanks count toward the
// width, so " 7 " at 4 gains one pad character.
TEST(Text, PaddingMakesTheExactWidth) {
  struct Case {
    const char* name;
    void (*pad)(std::string&, int, bool, char);
    std::string text;
    int width;
    bool doTrim;
    char padChar;
    std::string result;
  } cases[] = {
      {"left, cut to the last characters", PadLeft, "12345", 3, false, '0', "345"},
      {"left, padded", PadLeft, "7", 3, false, '0', "007"},
      {"left, trimmed first", PadLeft, " 7 ", 3, true, '0', "007"},
      {"left, blanks kept", PadLeft, " 7 ", 4, false, '0', "0 7 "},
      {"left, zero width", PadLeft, "7", 0, false, '0', ""},
      {"left, negative width", PadLeft, "7", -2, false, '0', ""},
      {"right, padded with blanks", PadRight, "ab", 4, false, ' ', "ab  "},
      {"right, cut to the first characters", PadRight, "abcdef", 2, false, ' ', "ab"},
      {"right, trimmed first", PadRight, "\tab ", 3, true, '.', "ab."},
      {"right, negative width", PadRight, "ab", -1, false, ' ', ""},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    c.pad(text, c.width, c.doTrim, c.padChar);
    EXPECT_EQ(text, c.result) << c.name;
  }
}

// Each listed punctuation character becomes the replacement, while the dot of the extension is
// kept. The second check shows Cyrillic letters, the number sign, hyphens, blanks and dots pass
// through unchanged.
TEST(Text, SanitizeFileNameReplacesEveryForbiddenCharacter) {
  std::string name = "a\\b/c:d*e?f,g;h\"i`j!k(l)m{n}o[p]q<r>s|t%u'v.rfo";
  SanitizeFileName(name, '_');
  EXPECT_EQ(name, "a_b_c_d_e_f_g_h_i_j_k_l_m_n_o_p_q_r_s_t_u_v.rfo");

  std::string cyrillic(std::string("Заказ №5-А 1.rfo"_w));
  const std::string kept = cyrillic;
  SanitizeFileName(cyrillic, '_');
  EXPECT_EQ(cyrillic, kept);
}

// Digits of either case are accepted and any length is read. "abc" gives 10·256 + 11·16 + 12 =
// 2748, and a non-hex character counts as digit zero, so "1g" gives 1·16 + 0 = 16. Leading zeros
// do not count toward the limit: "000ffff" is 65535.
TEST(Text, HexToWord) {
  struct Case {
    const char* name;
    std::string text;
    std::uint16_t value;
  } cases[] = {
      {"lower case", "ff", 255},
      {"upper case", "FF", 255},
      {"odd length", "abc", 2748},
      {"largest", "FFFF", 65535},
      {"leading zeros", "000ffff", 65535},
      {"empty", "", 0},
      {"non-hex counts as zero", "1g", 0x10},
  };
  for (const auto& c : cases)
    EXPECT_EQ(HexToWord(c.text), c.value) << c.name;
}

// "10000" is 65536, one past the word range, and the error message quotes the text. Twenty F
// digits exceed any built-in integer width and must still raise Error rather than wrap.
TEST(Text, HexAboveAWordIsAnErrorNamingTheText) {
  EXPECT_EQ(test::ErrorText([] { HexToWord("10000"); }),
            "Шестнадцатеричное число «10000» вне диапазона 0..FFFF");
  EXPECT_THROW(HexToWord("FFFFFFFFFFFFFFFFFFFF"), Error);
}

// Only an optional single sign followed by digits is accepted; blanks anywhere, a bare sign, two
// signs or a decimal point give 0. Values outside the 32-bit range also give 0 instead of
// wrapping: 2147483648 is one past the largest. The smallest value is written as -2147483647 - 1
// because the literal 2147483648 alone does not fit an int.
TEST(Text, StrToIntOrZero) {
  struct Case {
    const char* name;
    std::string text;
    std::int32_t value;
  } cases[] = {
      {"plain", "123", 123},
      {"negative", "-45", -45},
      {"plus sign", "+7", 7},
      {"largest", "2147483647", 2147483647},
      {"smallest", "-2147483648", -2147483647 - 1},
      {"too large", "2147483648", 0},
      {"far too large", "99999999999999999999999", 0},
      {"blank inside", "1 2", 0},
      {"leading blank", " 12", 0},
      {"sign only", "-", 0},
      {"two signs", "+-5", 0},
      {"decimal", "1.5", 0},
      {"empty", "", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StrToIntOrZero(c.text), c.value) << c.name;
}

// Each line is followed by CR LF, including the last. Reading back accepts CR LF, LF or a lone CR
// as a line end; a final line end adds no empty line, so "a\r\rb\r" gives three lines and "\r\n"
// gives one empty line.
TEST(Text, LinesAndTheirStoredText) {
  EXPECT_EQ(LinesToText({"0=1231", "1=1302"}), "0=1231\r\n1=1302\r\n");
  EXPECT_EQ(LinesToText({}), "");
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"0=1231\r\n1=1302\r\n", {"0=1231", "1=1302"}},
      {"a\nb", {"a", "b"}},
      {"a\r\rb\r", {"a", "", "b"}},
      {"", {}},
      {"\r\n", {""}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TextToLines(c.text), c.lines) << c.text;
}

}  // namespace
}  // namespace rxf
