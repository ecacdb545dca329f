// TDM_Report: the report data module, the only door from report templates to the documents. It is
// bound to an order or a selection for one run, answers the names of its variable groups, walks its
// five data sets, computes its user functions and binds sketch views to the position being printed.
// One module lives for the whole run of the program; runs are not nested and all calls come from
// the thread that prepares the report.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "documents/mat_list.h"
#include "foundation/configuration.h"
#include "foundation/format.h"
#include "foundation/setup.h"
#include "foundation/ui_services.h"
#include "reports/report.h"
#include "reports/report_events.h"

namespace rxf {

class TDM;
class TrxfConstruction;
class TrxfFurnComp;
class TrxfOrder;
class TrxfOrderSelection;
class TrxfOrderSelectionItem;

// The document a run prints: an order, a selection, or neither.
struct TReportDocument {
  TrxfOrder* Order = nullptr;
  TrxfOrderSelection* Selection = nullptr;
};

class TDM_Report : public TReportEvents {
 public:
  // Everything is read at the moment of a request and must outlive the module. formats are those
  // of the sketches' dimension lines and of numbers turned into text for the functions.
  TDM_Report(const TDM& dm, const TrxfSetup& setup, const TConfiguration& config, UiServices& ui,
             const FormatSettings& formats);
  ~TDM_Report() override;
  TDM_Report(const TDM_Report&) = delete;
  TDM_Report& operator=(const TDM_Report&) = delete;

  // Binds the document: clears the order, the selection, the current position and selection item,
  // then takes the order or the selection of document.
  void SetReportData(const TReportDocument& document);
  // Makes this module the report's handler of names, functions, data sets and views.
  void AssignReport(TReport& report);
  // Unbinds the order and frees the material list and the orders read for selection rows: call it
  // when the preview or print of the prepared pages has ended, since their sketches draw those.
  void ClearReportData();

  TReportDataset* FindDataset(std::string_view name) override;
  std::optional<TReportValue> GetValue(std::string_view name) override;
  std::optional<TReportValue> UserFunction(std::string_view name,
                                           std::span<const ExprArgument> args) override;
  void BeforePrint(TReportObject& view) override;

  // Draws the position into the rectangle with its dimension lines, fitted, unscrolled.
  void DrawPositionSketch(TCanvas& canvas, const TIntRect& rect,
                          const TrxfConstruction* position) const;

  // The ";"-separated keys of the kit properties of text (lines "kind=ID", joined by CR LF) that
  // the property table has and, unless all, marks printable.
  std::string GetPropertyList(std::string_view text, bool all) const;

  // The state of the walk, as the data sets leave it (read by tests).
  TrxfOrder* Order() const { return FOrder; }
  TrxfOrderSelection* Selection() const { return FSelection; }
  const TrxfConstruction* CurPosition() const { return FCurPosition; }
  const TrxfFurnComp* CurFurnComp() const { return FCurFurnComp; }
  const TMatList* MatList() const { return FMatList.get(); }

 private:
  class TDataset;

  // The variable groups, each consulted under its condition.
  std::optional<TReportValue> FirmValue(const std::string& name) const;
  std::optional<TReportValue> OrderValue(const std::string& name) const;
  std::optional<TReportValue> SelPositionValue(const std::string& name) const;
  std::optional<TReportValue> PositionValue(const std::string& name) const;
  std::optional<TReportValue> SelectionValue(const std::string& name) const;
  std::optional<TReportValue> MatLineValue(const std::string& name) const;
  std::optional<TReportValue> KitValue(const std::string& name) const;
  std::optional<TReportValue> KitItemValue(const std::string& name) const;

  // The user functions.
  void DoInitFunction(const std::string& name, const std::string& sortMode);
  void LoadLogo();
  std::string MoneyByWord(std::span<const ExprArgument> args) const;
  TReportValue CatalogFieldById(const std::string& code, const std::string& field) const;
  std::string CatalogFieldListById(const std::string& codes, const std::string& pieces,
                                   std::string separator) const;
  std::string SysPropFieldListById(const std::string& keys, const std::string& fields,
                                   std::string separator) const;
  TReportValue FurnItemFieldById(const std::string& key, const std::string& field) const;
  std::string CellText(const ExprValue& value) const;

  // The data sets' walks.
  void OrderPosFirst();
  void OrderPosNext();
  void SelPosFirst();
  void SelPosNext();
  void SelectItemFrom(std::size_t start);
  void KitFirst();
  void KitNext();

  const TDM& dm_;
  const TrxfSetup& setup_;
  const TConfiguration& config_;
  UiServices& ui_;
  FormatSettings formats_;

  TReport* FReport = nullptr;
  TrxfOrder* FOrder = nullptr;
  TrxfOrderSelection* FSelection = nullptr;
  std::int32_t FOrderPosIndex = -1;
  std::int32_t FSelItemIndex = -1;
  TrxfConstruction* FCurPosition = nullptr;
  TrxfOrderSelectionItem* FCurSelItem = nullptr;
  TrxfFurnComp* FCurFurnComp = nullptr;
  std::unique_ptr<TMatList> FMatList;
  std::int32_t FMatListIndex = 0;
  std::int32_t FFurnItemIndex = 0;
  std::vector<TrxfFurnComp*> kits_;  // the kits of FCurPosition, as its kit walk gives them
  std::size_t kitIndex_ = 0;
  // The orders read for selection rows, kept until ClearReportData.
  std::vector<std::unique_ptr<TrxfOrder>> heldOrders_;
  std::vector<std::unique_ptr<TDataset>> datasets_;
};

}  // namespace rxf
