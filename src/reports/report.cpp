/*
 * Holds one report template and prepares its pages by running the layout over it with the events,
 * catalogue and formats set on the instance. FindObject searches every band of the template for a
 * named object, and Prepare runs the layout twice.
 */
#include "reports/report.h"

#include "reports/report_layout.h"
#include "reports/template_reader.h"

namespace rxf {

void TReport::LoadFromFile(const std::filesystem::path& file) {
  template_ = ReadReportTemplate(file);
}

// The search order is report header, page header, each data band depth first (header, row, footer,
// then its details), report footer and page footer; the first match wins, and unnamed objects
// never match.
TReportObject* TReport::FindObject(std::string_view name) {
  const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  const auto inBand = [&](TBand& band) -> TReportObject* {
    for (TReportObject& object : band.Objects)
      if (!object.Name.isEmpty() && object.Name.compare(wanted, Qt::CaseInsensitive) == 0)
        return &object;
    return nullptr;
  };
  const auto inOptional = [&](std::optional<TBand>& band) {
    return band ? inBand(*band) : nullptr;
  };
  // Held in a std::function so the lambda can call itself for nested detail bands.
  const std::function<TReportObject*(TDataBand&)> inData = [&](TDataBand& data) {
    TReportObject* found = inOptional(data.Header);
    found = found ? found : inBand(data.Row);
    found = found ? found : inOptional(data.Footer);
    for (TDataBand& detail : data.Details)
      found = found ? found : inData(detail);
    return found;
  };
  TReportObject* found = inOptional(template_.ReportHeader);
  found = found ? found : inOptional(template_.PageHeader);
  for (TDataBand& data : template_.Data)
    found = found ? found : inData(data);
  found = found ? found : inOptional(template_.ReportFooter);
  return found ? found : inOptional(template_.PageFooter);
}

TPreparedReport TReport::Prepare(const TTextMeasurer& measurer) {
  // The first pass runs with TotalPages 0 only to count pages; the second lays out again with that
  // count, so expressions printing the total see it.
  TLayoutInput input{&template_, events_, catalogue_, &formats_, &measurer, 0};
  const int pages = static_cast<int>(LayOutReport(input).Pages.size());
  input.TotalPages = pages;
  return LayOutReport(input);
}

}  // namespace rxf
