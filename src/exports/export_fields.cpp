#include "exports/export_fields.h"

#include "foundation/format.h"

namespace rxf {

std::string ExportFileName(TExportFormat format, std::string_view exportDir,
                           std::string_view firmID, std::int32_t orderNo) {
  const std::string_view extension = format == TExportFormat::XML ? "xml" : "txt";
  // Only digits and the code are formatted: no setting of the formats can change them.
  return std::string(exportDir) +
         FormatWith(InvariantFormats(), "/Z%s%.4d.%s", {firmID, orderNo, extension});
}

}  // namespace rxf
