// The two fixed-width text formats in which suppliers take orders: "ТБМ Навигатор" (TBM, lines
// of 80 characters) and "Ворне Бела" (Vorne, 148 characters, with four price columns). Both have
// the same five header lines, a column header between hyphen lines, one row per material line,
// and a signature line; every line ends with CR LF, in Windows-1251. doc/exports.md shows the
// layout column by column.
#pragma once

#include <string>

#include "catalogue/data_module.h"
#include "documents/mat_list.h"
#include "exports/export_fields.h"
#include "foundation/format.h"

namespace rxf {

// The whole file for format TBM or Vorne: the header from fields (firm code and name, request
// number, name and date), then one row per line of list in its order. Articles, names and units
// come from the catalogue; a code missing from it raises the name lookup's Error. Numbers and the
// date follow formats (the decimal separator of the prices, the short date).
std::string TextExportContent(TExportFormat format, const TExportFields& fields,
                              const TMatList& list, const TDM& dm, const FormatSettings& formats);

}  // namespace rxf
