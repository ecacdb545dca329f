/*
 * Checks XmlOrderContent, which renders an order header and a material list as an XML order
 * document. Also checks XmlText, which turns Windows-1251 text into UTF-8 that XML can hold. Tests
 * compare whole documents byte for byte, or read them back with pugixml through Parsed to check
 * single attributes. Unlike the text export, names keep the catalogue's blanks and full length,
 * articles fall back to the code, and quantities are written without padding.
 */
#include "exports/xml_export.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "fixture.h"
#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "support/messages.h"

namespace rxf {
namespace {

using test::ExportCatalogue;
using test::Lines;

// Only the last part of FileName reaches the document, and OrderName is not written at all.
TExportFields Header() {
  TExportFields fields;
  fields.FirmID = "12";
  fields.FirmName = Utf8ToCp1251("ООО «Окна»");
  fields.OrderNo = 34;
  fields.OrderList = "A-1,B-2";
  fields.OrderDate = EncodeDate(2020, 1, 15) + 0.75;
  fields.FileName = "/srv/export/Z120034.xml";
  fields.OrderName = "not exported";
  return fields;
}

std::string Content(const TExportFields& fields, const TMatList& list) {
  return XmlOrderContent(fields, list, ExportCatalogue(), DesktopFormats());
}

// The document as an XML reader sees it; the test fails on a document it cannot read.
pugi::xml_document Parsed(const std::string& content) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_string(content.c_str());
  EXPECT_TRUE(result) << result.description() << "\n" << content;
  return document;
}

TEST(XmlExportTest, OrderFileByteForByte) {
  const TMatList list =
      Lines({{"C-300", 2.5f, "46.25"}, {"A-100", 4, "12.34"}, {"B-200", 0.4f, "5"}});
  EXPECT_EQ(Content(Header(), list),
            "<?xml version=\"1.0\"?>"
            "<Order Type=\"XML Order File\" FileName=\"Z120034.xml\">"
            "<Property CustomerID=\"12\" Customer=\"ООО «Окна»\" No=\"34\" OrderList=\"A-1,B-2\" "
            "Comment=\"\" Date=\"15.01.2020\"/>"
            "<ItemList>"
            "<Item Article=\"PC-300\" Article2=\"C-300\" Article3=\"C-300\" Name=\"  Винт  \" "
            "Number=\"3\"/>"
            "<Item Article=\"PA-100\" Article2=\"TB-100\" Article3=\"P3-100\" Name=\"Петля\" "
            "Number=\"4\"/>"
            "<Item Article=\"B-200\" Article2=\"B-200\" Article3=\"B-200\" "
            "Name=\"Ручка оконная двусторонняя с ключом и замком белая RAL 9016\" Number=\"0\"/>"
            "</ItemList>"
            "</Order>");
}

TEST(XmlExportTest, AnEmptyListGivesAnItemListWithoutChildrenAndEmptyAttributesStay) {
  // Default fields still produce every attribute, empty ones included, and the default date is
  // written as 30.12.1899.
  TExportFields fields;
  fields.FileName = "Z0000.xml";
  EXPECT_EQ(Content(fields, {}),
            "<?xml version=\"1.0\"?><Order Type=\"XML Order File\" FileName=\"Z0000.xml\">"
            "<Property CustomerID=\"\" Customer=\"\" No=\"0\" OrderList=\"\" Comment=\"\" "
            "Date=\"30.12.1899\"/><ItemList/></Order>");
}

TEST(XmlExportTest, ArticlesFallBackToTheCode) {
  struct Case {
    const char* code;
    const char* article;
    const char* article2;
    const char* article3;
  };
  // Each article takes its manufacturer article when one exists and the code otherwise. B-200 has
  // none, and C-300 has only a first one.
  for (const Case& c :
       {Case{"A-100", "PA-100", "TB-100", "P3-100"}, Case{"B-200", "B-200", "B-200", "B-200"},
        Case{"C-300", "PC-300", "C-300", "C-300"}}) {
    const pugi::xml_document document = Parsed(Content(Header(), Lines({{c.code, 1, "1"}})));
    const pugi::xml_node item = document.child("Order").child("ItemList").child("Item");
    EXPECT_STREQ(item.attribute("Article").value(), c.article) << c.code;
    EXPECT_STREQ(item.attribute("Article2").value(), c.article2) << c.code;
    EXPECT_STREQ(item.attribute("Article3").value(), c.article3) << c.code;
  }
}

TEST(XmlExportTest, TheNumberIsRoundedHalfAwayFromZero) {
  struct Case {
    float quantity;
    const char* number;
  };
  // -2.5 gives -3, so halves round away from zero on both sides. 1250.49 stays below one half and
  // gives 1250.
  for (const Case& c : {Case{2.5f, "3"}, Case{0.4f, "0"}, Case{0.5f, "1"}, Case{1.5f, "2"},
                        Case{3.0f, "3"}, Case{-2.5f, "-3"}, Case{1250.49f, "1250"}}) {
    const pugi::xml_document document =
        Parsed(Content(Header(), Lines({{"A-100", c.quantity, "1"}})));
    EXPECT_STREQ(
        document.child("Order").child("ItemList").child("Item").attribute("Number").value(),
        c.number)
        << c.quantity;
  }
}

TEST(XmlExportTest, TextsReachTheReaderCharacterForCharacter) {
  TExportFields fields = Header();
  // The comment mixes Cyrillic, Windows-1251 punctuation and characters XML must escape. Read back
  // through a parser it must equal the UTF-8 original exactly.
  fields.Comment = Utf8ToCp1251("№ 5 «срочно» — ёЁ €, <a & \"b\"> 'c'\tтаб\r\nстрока");
  const pugi::xml_document document = Parsed(Content(fields, {}));
  EXPECT_STREQ(document.child("Order").child("Property").attribute("Comment").value(),
               "№ 5 «срочно» — ёЁ €, <a & \"b\"> 'c'\tтаб\r\nстрока");
}

TEST(XmlExportTest, ControlCharactersXmlCannotHoldBecomeReplacementCharacters) {
  TExportFields fields = Header();
  // The literal is split so that each hex escape ends where intended, since "\x01b" would be read
  // as one escape. The count 5 takes exactly a, 0x01, b, 0x1F and c.
  fields.Comment = std::string(
                       "a\x01"
                       "b\x1f"
                       "c",
                       5) +
                   std::string(1, '\0') + "d";
  const std::string content = Content(fields, {});
  // Each of the three disallowed characters becomes U+FFFD, whose UTF-8 bytes are EF BF BD.
  EXPECT_NE(content.find("Comment=\"a\xEF\xBF\xBD"
                         "b\xEF\xBF\xBD"
                         "c\xEF\xBF\xBD"
                         "d\""),
            std::string::npos)
      << content;
  // Every C0 control except tab, LF and CR (the bytes absent from this list) must be missing from
  // the whole document.
  for (const char c :
       std::string_view("\x01\x02\x03\x04\x05\x06\x07\x08\x0b\x0c\x0e\x0f\x10\x11\x12"
                        "\x13\x14\x15\x16\x17\x18\x19\x1a\x1b\x1c\x1d\x1e\x1f"))
    EXPECT_EQ(content.find(c), std::string::npos) << static_cast<int>(c);
}

TEST(XmlExportTest, ACodeMissingFromTheCatalogueRaisesTheNameLookupsError) {
  EXPECT_EQ(test::ErrorText([&] {
              Content(Header(), Lines({{"A-100", 1, "1"}, {"Z-999", 1, "1"}}));
            }),
            "В каталоге отсутствуют данные для [Z-999]!\r\n(Поиск [Наименование] через [Код])");
}

TEST(XmlTextTest, Cp1251ToXmlText) {
  struct Case {
    const char* name;
    std::string text;
    const char* expected;
  };
  const Case cases[] = {
      {"empty", "", ""},
      {"Cyrillic", Utf8ToCp1251("Петля ёЁ №"), "Петля ёЁ №"},
      {"tab, CR and LF stay", "a\tb\r\nc", "a\tb\r\nc"},
      {"other control characters", std::string("\x01\x08\x0b\x0c\x0e\x1f", 6),
       "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"a NUL", std::string(1, '\0'), "\uFFFD"},
      {"the unassigned byte 0x98", "\x98", "\uFFFD"},
      {"DEL is allowed", "\x7f", "\x7f"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(XmlText(c.text), c.expected) << c.name;
}

}  // namespace
}  // namespace rxf
