/*
 * Builds the supplier's XML order in memory with pugixml and writes it out as one UTF-8 string.
 * XmlOrderContent lays out the declaration, the Order root, the Property header and one Item per
 * material line. Every attribute value passes through XmlText, which converts Windows-1251 to
 * UTF-8 and replaces the control bytes XML 1.0 refuses. Lookups in dm supply each item's three
 * articles and its name; an empty article falls back to the line's own code.
 */
#include "exports/xml_export.h"

#include <pugixml.hpp>
#include <sstream>

#include "catalogue/catalog_lookups.h"
#include "foundation/cp1251.h"
#include "foundation/numbers.h"
#include "foundation/paths.h"

namespace rxf {

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// Tab, LF and CR are the only bytes below 0x20 that XML 1.0 accepts. The unsigned cast matters:
// UTF-8 bytes of 0x80 and up are negative as char and would otherwise pass the < 0x20 test.
bool IsForbiddenInXml(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

void SetAttribute(pugi::xml_node node, const char* name, std::string_view text) {
  // The string from XmlText lives only until the end of this statement. That is enough, because
  // pugixml copies the value into the document.
  node.append_attribute(name).set_value(XmlText(text).c_str());
}

// The code itself where the catalogue has no such article.
std::string ArticleOrCode(std::string article, std::string_view code) {
  return article.empty() ? std::string(code) : article;
}

// Reads the ProdArticle3 column of the row found for code. It gives empty text when no row is
// found, and ArticleOrCode then writes the code itself.
std::string ProdArticle3(const TDM& dm, std::string_view code) {
  const auto row = LocateCatalog(dm, code);
  return row ? row->Text("ProdArticle3") : std::string();
}

void AppendItem(pugi::xml_node itemList, const TrxfMatListItem& line, const TDM& dm) {
  const std::string_view code = line.ID;
  pugi::xml_node item = itemList.append_child("Item");
  SetAttribute(item, "Article", ArticleOrCode(GetProdArticle(dm, code, 1, true), code));
  SetAttribute(item, "Article2", ArticleOrCode(GetProdArticle(dm, code, 2, true), code));
  SetAttribute(item, "Article3", ArticleOrCode(ProdArticle3(dm, code), code));
  SetAttribute(item, "Name", GetCatalogName(dm, code, false));
  SetAttribute(item, "Number", std::to_string(RoundHalfAway(line.Number)));
}

}  // namespace

std::string XmlText(std::string_view text) {
  // UTF-8 puts no byte below 0x80 into a multi-byte sequence: the control characters are found
  // byte by byte.
  std::string utf8;
  // Each forbidden byte becomes the three bytes of kReplacementCharacter, so the result can be
  // longer than the converted text.
  for (const char c : Cp1251ToUtf8(text))
    if (IsForbiddenInXml(c))
      utf8 += kReplacementCharacter;
    else
      utf8 += c;
  return utf8;
}

std::string XmlOrderContent(const TExportFields& fields, const TMatList& list, const TDM& dm,
                            const FormatSettings& formats) {
  pugi::xml_document document;
  // Appended before the root so that pugixml writes this declaration first when the document is
  // saved.
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version").set_value("1.0");
  pugi::xml_node order = document.append_child("Order");
  SetAttribute(order, "Type", "XML Order File");
  SetAttribute(order, "FileName", ExtractFilePart(fields.FileName, false, true, true));
  pugi::xml_node property = order.append_child("Property");
  SetAttribute(property, "CustomerID", fields.FirmID);
  SetAttribute(property, "Customer", fields.FirmName);
  SetAttribute(property, "No", std::to_string(fields.OrderNo));
  SetAttribute(property, "OrderList", fields.OrderList);
  SetAttribute(property, "Comment", fields.Comment);
  SetAttribute(property, "Date", FormatDate(formats.ShortDateFormat, fields.OrderDate));
  pugi::xml_node itemList = order.append_child("ItemList");
  for (const auto& line : list)
    AppendItem(itemList, *line, dm);
  std::ostringstream out;
  // format_raw writes no indentation or newlines, so the empty indent string is never used. The
  // output is UTF-8, which matches the text XmlText has already produced.
  document.save(out, "", pugi::format_raw, pugi::encoding_utf8);
  return out.str();
}

}  // namespace rxf
