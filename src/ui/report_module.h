// The desktop's report module: the report list of the configuration's report folder and the one
// report data module of the run. The data module keeps the orders that selection rows load until a
// run's preview or print has ended, and lives as long as the windows that print through it.
#pragma once

#include <QWidget>
#include <memory>

#include "foundation/configuration.h"
#include "foundation/format.h"
#include "foundation/setup.h"
#include "foundation/ui_services.h"
#include "reports/dm_report.h"
#include "reports/report_list.h"

namespace rxf::ui {

class TReportModule {
 public:
  // Opens the report list, creating it when missing; raises Error when it cannot be opened.
  TReportModule(const TConfiguration& config, const TrxfSetup& setup, UiServices& ui,
                const FormatSettings& formats);
  ~TReportModule();

  // The data module reads the catalogue: nothing prints before it is given; dm outlives the module.
  void SetCatalogue(const TDM& dm);
  bool CanPrint() const { return data_ != nullptr; }

  // The print dialog for the order or the selection, money shown in formats.
  void PrintDocument(const TReportDocument& document, const FormatSettings& formats,
                     QWidget* owner);
  // The preview of the catalogue list.
  void PreviewCatalogueList(QWidget* owner);

  TDM_Report* Data() const { return data_.get(); }
  const TDM* Catalogue() const { return dm_; }
  const TConfiguration& Config() const { return config_; }

 private:
  const TConfiguration& config_;
  const TrxfSetup& setup_;
  UiServices& ui_;
  FormatSettings formats_;
  TReportListTable table_;
  const TDM* dm_ = nullptr;
  std::unique_ptr<TDM_Report> data_;
};

}  // namespace rxf::ui
