// The XML order a supplier takes: a declaration of version "1.0" without an encoding (so UTF-8),
// the root "Order" with "Type" and "FileName", then "Property" with the header and "ItemList"
// with one "Item" per material line, attributes in a fixed order, no whitespace between elements.
// doc/exports.md describes every attribute.
#pragma once

#include <string>
#include <string_view>

#include "catalogue/data_module.h"
#include "documents/mat_list.h"
#include "exports/export_fields.h"
#include "foundation/format.h"

namespace rxf {

// The whole file from the header fields (firm code and name, request number, order list,
// comment, date, and the file name's last part) and the lines of list in their order. Articles
// and names come from the catalogue; a code missing from it raises the name lookup's Error, as
// does a quantity beyond 32 bits. The date follows the short date format of formats.
std::string XmlOrderContent(const TExportFields& fields, const TMatList& list, const TDM& dm,
                            const FormatSettings& formats);

// Windows-1251 text as XML 1.0 can hold it, in UTF-8: character for character, except that the
// control characters XML 1.0 does not allow at all (all below a blank but tab, LF and CR) become
// U+FFFD, the replacement character, so that the file stays readable by every XML reader.
std::string XmlText(std::string_view text);

}  // namespace rxf
