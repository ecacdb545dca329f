// Reads a report template file (XML, doc/report-template.md). Every fault of the file, an unknown
// element or attribute, a number that is none, an expression that does not parse, raises Error
// naming the file, the line and the column.
#pragma once

#include <QByteArray>
#include <filesystem>

#include "reports/report_template.h"

namespace rxf {

TReportTemplate ReadReportTemplate(const std::filesystem::path& file);
// The template as the file would read with text in it (an editor's unsaved text): faults name the
// file and pictures are found beside it.
TReportTemplate ReadReportTemplateText(const QByteArray& text, const std::filesystem::path& file);

}  // namespace rxf
