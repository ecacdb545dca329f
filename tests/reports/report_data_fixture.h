// Small documents for the report data tests, built in code over the demo catalogue: positions with
// kits and items, orders and selections, and a report data module bound to them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "catalogue/data_module.h"
#include "documents/order.h"
#include "documents/order_selection.h"
#include "foundation/configuration.h"
#include "foundation/recording_ui.h"
#include "foundation/setup.h"
#include "foundation/user_store.h"
#include "model/construction.h"
#include "model/furn_comp.h"
#include "reports/dm_report.h"
#include "support/temp_dir.h"

namespace rxf::test {

std::string W(std::string_view utf8);

// data/demo/catalogue, read once.
const TDM& DemoCatalogue();

struct ItemSpec {
  const char* article;
  int count;
  float length = 0;
  int side = 0;
};

// A 700 x 1400 window of one sash, or of two 600 x 1400 sashes.
std::unique_ptr<TrxfConstruction> Window(const std::string& posNo, bool twoSash = false);
// Gives the sash a kit with the items, each also a material line at the catalogue price.
TrxfFurnComp& AddKit(TrxfFlugel& sash, const std::string& complectId,
                     const std::vector<ItemSpec>& items);

// The settings, configuration and report data module of a test.
class ReportDataFixture {
 public:
  ReportDataFixture();
  TempDir Folder;
  TConfiguration Config;
  UserStore Store;
  RecordingUi Ui;
  TrxfSetup Setup;
  TDM_Report Data;

  std::optional<TReportValue> Value(const std::string& name) { return Data.GetValue(name); }
  // The text a name gives, or "<none>" when no group answers it.
  std::string Text(const std::string& name);
  // A call of a user function with arguments written as expressions; a bare name is called
  // without arguments and gives "".
  std::string Call(const std::string& expression);
  // Walks a data set from First to its end, giving what each row answers to name.
  std::vector<std::string> Walk(const std::string& dataset, const std::string& name);
};

}  // namespace rxf::test
