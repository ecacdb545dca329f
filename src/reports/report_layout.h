// The layout of a report: the template's bands filled with the data and set on pages, as page
// primitives. It paints nothing; text is measured through the measurer given.
//
// Page rules: the report header opens the first page, then the page header (on the first page
// unless the template says otherwise) and on every later page; the room of the page footer is kept
// free at the bottom of every page and the footer printed there. A band goes whole onto a page: a
// band that does not fit opens a new page, and a band taller than a whole page gets a page of its
// own and is cut at the page's edge. A data header goes with the first row of its data and is
// printed again at the top of every page its data continues on, outer data first; header and footer
// are printed only for data with rows.
#pragma once

#include "reports/report_events.h"
#include "reports/report_page.h"
#include "reports/report_template.h"
#include "reports/text_measure.h"

namespace rxf {

class TDM;

struct TLayoutInput {
  TReportTemplate* Template = nullptr;  // its sketch views take the bindings of the data
  TReportEvents* Events = nullptr;      // may be null
  const TDM* Catalogue = nullptr;       // may be null: then no catalogue table can be walked
  const FormatSettings* Formats = nullptr;
  const TTextMeasurer* Measurer = nullptr;
  int TotalPages = 0;  // what TOTALPAGES says
};

// One pass over the data. Raises Error for a data set nobody knows and passes on the errors of
// expressions and data.
TPreparedReport LayOutReport(const TLayoutInput& input);

}  // namespace rxf
