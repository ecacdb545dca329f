// One report engine instance: a template loaded from its file, the handlers that answer its names
// and data sets, and the preparing of its pages. One instance serves one run and is then freed.
#pragma once

#include <filesystem>
#include <string_view>

#include "foundation/format.h"
#include "reports/report_events.h"
#include "reports/report_page.h"
#include "reports/report_template.h"
#include "reports/text_measure.h"

namespace rxf {

class TDM;

class TReport {
 public:
  // Replaces the template by the one in the file; raises Error as ReadReportTemplate does.
  void LoadFromFile(const std::filesystem::path& file);
  void SetTemplate(TReportTemplate report) { template_ = std::move(report); }
  const TReportTemplate& Template() const { return template_; }

  // Not owned; null answers nothing.
  void SetEvents(TReportEvents* events) { events_ = events; }
  // Data bands may walk the catalogue's tables by name ("Catalog" or "T_Catalog"); not owned.
  void SetCatalogue(const TDM* catalogue) { catalogue_ = catalogue; }
  void SetFormats(const FormatSettings& formats) { formats_ = formats; }

  // The object of that name on any band, letter case ignored; null when there is none.
  TReportObject* FindObject(std::string_view name);

  // Lays the report out in two passes, the first counting the pages for the total page count.
  // Errors of expressions and data sets raise Error and stop it.
  TPreparedReport Prepare(const TTextMeasurer& measurer);

 private:
  TReportTemplate template_;
  TReportEvents* events_ = nullptr;
  const TDM* catalogue_ = nullptr;
  FormatSettings formats_ = DesktopFormats();
};

}  // namespace rxf
