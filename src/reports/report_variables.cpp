// The variable groups of the report data module: firm, order, positions, selection, material list
// line, kit and kit item. Each group answers only its own names.
#include "catalogue/catalog_lookups.h"
#include "catalogue/comp_lookups.h"
#include "catalogue/currency_list.h"
#include "catalogue/system_lookups.h"
#include "documents/order.h"
#include "documents/order_selection.h"
#include "foundation/cp1251.h"
#include "foundation/text.h"
#include "model/construction.h"
#include "model/flugel.h"
#include "model/furn_comp.h"
#include "reports/dm_report.h"

namespace rxf {

namespace {

using Value = std::optional<TReportValue>;

Value Text(std::string text) {
  return TReportValue::Text(std::move(text));
}

// A catalogue cell of the article as stored; Null where the article or the column is missing.
Value CatalogCell(const TDM& dm, std::string_view code, std::string_view column) {
  return TReportValue::Stored(GetCatalogValue(dm, code, column, true));
}

}  // namespace

// Firm and configuration texts are looked up by exact, case-sensitive name in the table below;
// nullopt means the name is not a firm variable.
std::optional<TReportValue> TDM_Report::FirmValue(const std::string& name) const {
  const std::pair<std::string_view, const std::string*> fields[] = {
      {"_RXF_CONFIGNAME", &config_.ConfigName},
      {"_RXF_FIRMNAME", &setup_.Name},
      {"_RXF_ADDRESS", &setup_.Address},
      {"_RXF_JUSTADDRESS", &setup_.JustAddress},
      {"_RXF_ZIPCODE", &setup_.ZipCode},
      {"_RXF_PHONE_1", &setup_.Phone1},
      {"_RXF_PHONE_2", &setup_.Phone2},
      {"_RXF_PHONE_3", &setup_.Phone3},
      {"_RXF_FAX", &setup_.Fax},
      {"_RXF_EMAIL", &setup_.EMail},
      {"_RXF_INTERNET", &setup_.Internet},
      {"_RXF_INN", &setup_.INN},
      {"_RXF_ACCOUNT", &setup_.Account},
      {"_RXF_DIRECTOR", &setup_.Director},
      {"_RXF_BOOKKEEPER", &setup_.BookKeeper}};
  for (const auto& [field, value] : fields)
    if (name == field)
      return Text(*value);
  // The only firm value that does not come from a single field: it comes from
  // setup_.GetFirmPhones().
  if (name == "_RXF_PHONES")
    return Text(setup_.GetFirmPhones());
  return std::nullopt;
}

// FOrder must be bound. It is dereferenced before any name is compared, so even an unknown name
// needs an order.
std::optional<TReportValue> TDM_Report::OrderValue(const std::string& name) const {
  const TrxfOrder& order = *FOrder;
  const std::pair<std::string_view, const std::string*> texts[] = {
      {"_ORDER_NO", &order.OrderNo},        {"_ORDER_ALTNO", &order.AltOrderNo},
      {"_ORDER_CUSTOMER", &order.Customer}, {"_ORDER_OBJ", &order.ObjectName},
      {"_ORDER_ADDRESS", &order.Address},   {"_ORDER_PHONE", &order.Phones},
      {"_ORDER_REMARK", &order.Remark}};
  for (const auto& [field, value] : texts)
    if (name == field)
      return Text(*value);
  // The registration date keeps the Date kind, so DisplayText prints it in the short date format.
  if (name == "_ORDER_DATE")
    return TReportValue::Date(order.RegDate);
  // Code fields are printed as the texts the catalogue lookups return for them, not as the stored
  // codes.
  if (name == "_ORDER_FURNSYS")
    return Text(GetSystemName(dm_, order.FurnSys));
  if (name == "_ORDER_FURNCOLOR")
    return Text(GetColorName(dm_, order.FurnColor));
  if (name == "_ORDER_PROFSYS")
    return Text(GetSchlSysName(dm_, order.ProfSys));
  if (name == "_ORDER_PRICEGROUPNO")
    return TReportValue::Integer(order.PriceGroupNo);
  // Flags are Boolean, so an Auto text object prints them as Да or Нет.
  if (name == "_ORDER_GETTOTALNDS")
    return TReportValue::Boolean(order.GetTotalNDS);
  if (name == "_ORDER_SHOWINCLUDENDS")
    return TReportValue::Boolean(order.ShowIncludingNDS);
  if (name == "_ORDER_NDSTAX")
    return TReportValue::Real(order.NDSTax);
  if (name == "_ORDER_CURRENCY")
    return Text(GetCurrencyName(dm_, order.Currency));
  // The totals an order form prints, computed as the order window computes them.
  if (name == "_ORDER_COST")
    return TReportValue::Amount(order.GetCost());
  if (name == "_ORDER_NDS")
    return TReportValue::Amount(order.GetNDS());
  if (name == "_ORDER_TOTALCOST")
    return TReportValue::Amount(order.GetTotalCost());
  return std::nullopt;
}

// Positions of a selection: _POS_ORDERNO comes from the current selection item and needs no
// position. Every other name needs FCurPosition and then reads as in an order.
std::optional<TReportValue> TDM_Report::SelPositionValue(const std::string& name) const {
  if (name == "_POS_ORDERNO")
    return Text(FCurSelItem->OrderNo);
  // Without a current position, the remaining position names go unanswered rather than being
  // dereferenced.
  if (!FCurPosition)
    return std::nullopt;
  return PositionValue(name);
}

// FCurPosition is dereferenced at once and must be set.
std::optional<TReportValue> TDM_Report::PositionValue(const std::string& name) const {
  const TrxfConstruction& position = *FCurPosition;
  if (name == "_POS_NO")
    return Text(position.PosNo);
  if (name == "_POS_NAME")
    return Text(position.PosName);
  if (name == "_POS_NUMBER")
    return TReportValue::Integer(position.Number);
  if (name == "_POS_OBJECTTYPE")
    return TReportValue::Integer(position.ObjectType);
  if (name == "_POS_NOTE")
    return Text(LinesToText(position.Note));
  if (name == "_POS_PROFSYS")
    return Text(GetSchlSysName(dm_, position.ProfSys));
  if (name == "_POS_FURNSYS")
    return Text(GetSystemName(dm_, position.FurnSys));
  if (name == "_POS_COLOR")
    return Text(GetColorName(dm_, position.FurnColor));
  // Sizes and money of the position, which an order form prints beside its sketch.
  std::int32_t width = 0, height = 0;
  // GetSize runs for every name that reaches this point, including price, cost and unknown names;
  // the sizes are whole numbers.
  position.GetSize(width, height);
  if (name == "_POS_WIDTH")
    return TReportValue::Integer(width);
  if (name == "_POS_HEIGHT")
    return TReportValue::Integer(height);
  if (name == "_POS_PRICE")
    return TReportValue::Amount(position.Price);
  if (name == "_POS_COST")
    return TReportValue::Amount(position.GetCost());
  return std::nullopt;
}

// FSelection must be set, since it is dereferenced before any comparison.
std::optional<TReportValue> TDM_Report::SelectionValue(const std::string& name) const {
  const TrxfOrderSelection& selection = *FSelection;
  if (name == "_SEL_NO")
    return Text(selection.SelectionNo);
  if (name == "_SEL_DATE")
    return TReportValue::Date(selection.RegDate);
  if (name == "_SEL_NAME")
    return Text(selection.Name);
  if (name == "_SEL_NOTE")
    return Text(LinesToText(selection.Note));
  // The selection itself builds the order list text, given ui_.
  if (name == "_SEL_ORDERLIST")
    return Text(selection.GetOrderListText(ui_));
  if (name == "_SEL_PRICEGROUPNO")
    return TReportValue::Integer(selection.PriceGroupNo);
  if (name == "_SEL_NDSTAX")
    return TReportValue::Real(selection.NDSTax);
  if (name == "_SEL_CURRENCY")
    return Text(GetCurrencyName(dm_, selection.Currency));
  return std::nullopt;
}

// Precondition: FMatList is set and FMatListIndex is a valid index into it.
std::optional<TReportValue> TDM_Report::MatLineValue(const std::string& name) const {
  const TrxfMatListItem& line = *(*FMatList)[static_cast<std::size_t>(FMatListIndex)];
  if (name == "_OMS_ID")
    return Text(line.ID);
  // Names built from these suffixes are read as catalogue cells of line.ID: _OMS_PRODARTICLE2
  // reads column PRODARTICLE2 and keeps the stored kind (text or real, Null when missing).
  for (const std::string_view field :
       {"ARTICLE", "PRODARTICLE", "PRODARTICLE1", "PRODARTICLE2", "PRODARTICLE3"})
    if (name == "_OMS_" + std::string(field))
      return CatalogCell(dm_, line.ID, field);
  // Name and unit go through their own lookups instead of raw cells.
  if (name == "_OMS_NAME")
    return Text(GetCatalogName(dm_, line.ID, false));
  if (name == "_OMS_UNIT")
    return Text(GetCatalogUnit(dm_, line.ID));
  // Quantity is Real while price and cost are Money, so Auto shows the quantity with up to three
  // decimals and money with two.
  if (name == "_OMS_NUMBER")
    return TReportValue::Real(line.Number);
  if (name == "_OMS_PRICE")
    return TReportValue::Amount(line.Price);
  if (name == "_OMS_COST")
    return TReportValue::Amount(line.Cost);
  return std::nullopt;
}

// FCurFurnComp must be set. The three sash names need kit.Flugel; a kit without one answers them
// with nullopt, as if they were unknown.
std::optional<TReportValue> TDM_Report::KitValue(const std::string& name) const {
  const TrxfFurnComp& kit = *FCurFurnComp;
  if (name == "_CFCS_FALZSIZE_WIDTH" || name == "_CFCS_FALZSIZE_HEIGHT" ||
      name == "_CFCS_HANDLEHEIGHT") {
    if (!kit.Flugel)
      return std::nullopt;
    // Both sizes are read even for the handle height, which comes from its own call.
    std::int32_t width = 0, height = 0;
    kit.Flugel->GetSize(width, height);
    if (name == "_CFCS_HANDLEHEIGHT")
      return TReportValue::Integer(kit.Flugel->GetHandleHeight());
    return TReportValue::Integer(name == "_CFCS_FALZSIZE_WIDTH" ? width : height);
  }
  if (name == "_CFCS_FURNSYS")
    return Text(GetSystemName(dm_, kit.FurnSys));
  if (name == "_CFCS_PROFSYS")
    return Text(GetSchlSysName(dm_, kit.ProfSys));
  if (name == "_CFCS_FURNCOLOR")
    return Text(GetColorName(dm_, kit.FurnColor));
  // _CFCS_PRINTABLE is a Boolean from the kit's print info, unlike _FCIS_PRINTABLE, which is the
  // raw catalogue cell.
  if (name == "_CFCS_COMPLECTNAME")
    return Text(GetCompPrintInfo(dm_, kit.ComplectID).PrintName);
  if (name == "_CFCS_PRINTABLE")
    return TReportValue::Boolean(GetCompPrintInfo(dm_, kit.ComplectID).Printable);
  // Both names read the kit's properties; the second argument is true only for _CFCS_ALLPROPERTY.
  if (name == "_CFCS_PROPERTY" || name == "_CFCS_ALLPROPERTY")
    return Text(GetPropertyList(LinesToText(kit.Properties), name == "_CFCS_ALLPROPERTY"));
  return std::nullopt;
}

// Needs FCurFurnComp, with FFurnItemIndex pointing at one of its Items.
std::optional<TReportValue> TDM_Report::KitItemValue(const std::string& name) const {
  const TrxfFurnItem& item = *FCurFurnComp->Items[static_cast<std::size_t>(FFurnItemIndex)];
  // The index is printed as it stands in FFurnItemIndex, so the first item prints 0.
  if (name == "_FCIS_INDEX")
    return TReportValue::Integer(FFurnItemIndex);
  if (name == "_FCIS_ID")
    return Text(item.Article);
  // As with material lines, _FCIS_NAME, _FCIS_UNIT and _FCIS_PRINTABLE are catalogue cells of
  // item.Article read as stored, not through the name and unit lookups.
  for (const std::string_view field :
       {"ARTICLE", "PRODARTICLE", "PRODARTICLE1", "PRODARTICLE2", "PRODARTICLE3", "NAME",
        "SHORTNAME", "GOST", "UNIT", "PRINTABLE"})
    if (name == "_FCIS_" + std::string(field))
      return CatalogCell(dm_, item.Article, field);
  if (name == "_FCIS_SIDENO")
    return TReportValue::Integer(item.SideNo);
  if (name == "_FCIS_PARENTCOMPLECT")
    return Text(item.ParentComplect);
  // This gives the parent kit's name from GetCompName; the line above gives the plain code field.
  if (name == "_FCIS_PARENTCOMPLECT_NAME")
    return Text(GetCompName(dm_, item.ParentComplect));
  if (name == "_FCIS_LENGTH")
    return TReportValue::Real(item.Length);
  if (name == "_FCIS_COUNT")
    return TReportValue::Integer(item.Count);
  if (name == "_FCIS_HISTORY")
    return Text(item.History);
  if (name == "_FCIS_COMMENT")
    return Text(item.Comment);
  return std::nullopt;
}

}  // namespace rxf
