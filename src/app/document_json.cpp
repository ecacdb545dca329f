/*
 * Turns a loaded order into JSON that mirrors its records field by field. OrderJson walks the
 * positions through PositionJson, each sash through SashJson, and the sash's points, sides, kit
 * and material lines through their own builders. Windows-1251 text goes through Text to UTF-8,
 * floats through FloatJson and money through ToText. A side names its end points by index in the
 * sash's Points, so the output holds no addresses. Costs and taxes the order computes are written
 * beside the stored fields.
 */
#include "app/document_json.h"

#include <charconv>
#include <cstddef>
#include <string>
#include <vector>

#include "foundation/cp1251.h"
#include "foundation/datetime.h"
#include "model/furn_comp.h"
#include "model/furn_item.h"
#include "model/mat_list_item.h"

namespace rxf::app {

using nlohmann::json;

namespace {

json Text(const std::string& cp1251) {
  return Cp1251ToUtf8(cp1251);
}

// Each line is converted on its own, keeping order and count; an empty list gives [].
json Texts(const std::vector<std::string>& lines) {
  json texts = json::array();
  for (const std::string& line : lines)
    texts.push_back(Text(line));
  return texts;
}

// The index of the vertex in the sash's list; -1 for none.
int VertexIndex(const TrxfFlugel& sash, const TrxfPoint* point) {
  // Linear search by address; a null end point or one not in this sash's list gives -1.
  for (std::size_t i = 0; i < sash.Points.size(); ++i)
    if (sash.Points[i].get() == point)
      return static_cast<int>(i);
  return -1;
}

json SideJson(const TrxfFlugel& sash, const TrxfLine& side) {
  return {{"Radius", FloatJson(side.Radius)},
          {"Radius2", FloatJson(side.Radius2)},
          {"CenterX", FloatJson(side.CenterX)},
          {"CenterY", FloatJson(side.CenterY)},
          {"StartPoint", VertexIndex(sash, side.StartPoint)},
          {"EndPoint", VertexIndex(sash, side.EndPoint)},
          {"OpenMark", side.OpenMark},
          {"OpenTarget", side.OpenTarget},
          {"Handled", side.Handled},
          {"Banded", side.Banded},
          {"Drived", side.Drived},
          {"HandleHeight", side.HandleHeight},
          {"HandleX", side.HandleX},
          {"HandleY", side.HandleY}};
}

// Every field is written, the Reserved ones included, so the record can be compared whole.
json ItemJson(const TrxfFurnItem& item) {
  return {{"Article", Text(item.Article)}, {"Length", FloatJson(item.Length)},
          {"Count", item.Count},           {"History", Text(item.History)},
          {"Comment", Text(item.Comment)}, {"SideNo", item.SideNo},
          {"Reserved1", item.Reserved1},   {"Reserved2", item.Reserved2},
          {"Reserved3", item.Reserved3},   {"ParentComplect", Text(item.ParentComplect)}};
}

json KitJson(const TrxfFurnComp& kit) {
  json items = json::array();
  for (const auto& item : kit.Items)
    items.push_back(ItemJson(*item));
  return {{"FurnSys", Text(kit.FurnSys)},
          {"ProfSys", Text(kit.ProfSys)},
          {"FurnColor", Text(kit.FurnColor)},
          {"ComplectID", Text(kit.ComplectID)},
          {"HandleID", Text(kit.HandleID)},
          {"HingeID", Text(kit.HingeID)},
          {"LockID", Text(kit.LockID)},
          {"CylinderID", Text(kit.CylinderID)},
          {"DriveID", Text(kit.DriveID)},
          {"LatchID", Text(kit.LatchID)},
          {"ComplectImage", kit.ComplectImage},
          {"HandleImage", kit.HandleImage},
          {"HingeImage", kit.HingeImage},
          {"DriveImage", kit.DriveImage},
          {"SpareImage", kit.SpareImage},
          {"HandleColor", kit.HandleColor},
          {"HingeColor", kit.HingeColor},
          {"DriveColor", kit.DriveColor},
          {"SpareColor", kit.SpareColor},
          {"HandleHeight", kit.HandleHeight},
          {"UserDefineHeight", kit.UserDefineHeight},
          {"Properties", Texts(kit.Properties)},
          {"AddComplects", Texts(kit.AddComplects)},
          {"Items", items}};
}

json MatLineJson(const TrxfMatListItem& line) {
  return {{"ID", Text(line.ID)},
          {"Number", FloatJson(line.Number)},
          {"BasePrice", line.BasePrice.ToText()},
          {"ReservedReal", FloatJson(line.ReservedReal)},
          {"Discount", line.Discount.ToText()},
          {"Price", line.Price.ToText()},
          {"Cost", line.Cost.ToText()}};
}

json SashJson(const TrxfFlugel& sash) {
  json points = json::array();
  for (const auto& point : sash.Points)
    points.push_back({{"X", point->X}, {"Y", point->Y}});
  json sides = json::array();
  for (const auto& side : sash.Lines)
    sides.push_back(SideJson(sash, *side));
  json lines = json::array();
  for (const auto& line : sash.MatList)
    lines.push_back(MatLineJson(*line));
  // A sash without a kit gives "FurnComp": null, whereas the calculation result gives an empty
  // Items array.
  return {{"DornType", sash.DornType},
          {"Points", points},
          {"Lines", sides},
          {"FurnComp", sash.FurnComp ? KitJson(*sash.FurnComp) : json(nullptr)},
          {"MatList", lines}};
}

// Both sashes are written without checking HasTwoSashes, unlike the calculation result.
json PositionJson(const TrxfConstruction& position) {
  std::int32_t width = 0, height = 0;
  position.GetSize(width, height);
  return {{"Included", position.Included},
          {"PosNo", Text(position.PosNo)},
          {"PosName", Text(position.PosName)},
          {"Number", position.Number},
          {"ObjectType", position.ObjectType},
          {"FurnSys", Text(position.FurnSys)},
          {"ProfSys", Text(position.ProfSys)},
          {"FurnColor", Text(position.FurnColor)},
          {"FalzType", position.FalzType},
          {"StulpFalzType", position.StulpFalzType},
          {"FlugelType", position.FlugelType},
          {"ProfWidth", FloatJson(position.ProfWidth)},
          {"ProfThickness", FloatJson(position.ProfThickness)},
          {"Price", position.Price.ToText()},
          {"Note", Texts(position.Note)},
          {"FlugelMode", position.FlugelMode},
          {"Width", width},
          {"Height", height},
          {"Cost", position.GetCost().ToText()},
          {"Flugel1", SashJson(*position.Flugel1)},
          {"Flugel2", SashJson(*position.Flugel2)}};
}

json CurrenciesJson(const TCurrencyList& rates) {
  json list = json::array();
  // Each rate's float Value goes through FloatJson, like every other float here.
  for (const TrxfCurrencyItem& rate : rates)
    list.push_back({{"ID", rate.ID}, {"Value", FloatJson(rate.Value)}});
  return list;
}

}  // namespace

// to_chars on a float writes its shortest round-trip digits, 0.1f as "0.1"; reading them back as a
// double gives 0.1. Widening the float directly would give 0.10000000149011612.
json FloatJson(float value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  double shortest = 0;
  std::from_chars(buffer, end, shortest);
  return shortest;
}

json OrderJson(const TrxfOrder& order) {
  json positions = json::array();
  // Positions are taken by index from 0 to Count(), in the order's own order.
  for (std::size_t i = 0; i < order.Count(); ++i)
    positions.push_back(PositionJson(order.GetPosition(i)));
  return {{"Version", Text(order.Version)},
          {"Reserved1", order.Reserved1},
          {"Reserved2", order.Reserved2},
          {"TimeStamp1", order.TimeStamp1},
          {"TimeStamp2", order.TimeStamp2},
          {"Reserved3", order.Reserved3},
          {"OrderNo", Text(order.OrderNo)},
          {"AltOrderNo", Text(order.AltOrderNo)},
          {"Customer", Text(order.Customer)},
          {"ObjectName", Text(order.ObjectName)},
          {"Address", Text(order.Address)},
          {"Phones", Text(order.Phones)},
          {"Remark", Text(order.Remark)},
          {"RegDate", FormatDate("yyyy-mm-dd", order.RegDate)},
          {"RegDateChecked", order.RegDateChecked},
          {"ProfSys", Text(order.ProfSys)},
          {"InnerProfColor", Text(order.InnerProfColor)},
          {"OuterProfColor", Text(order.OuterProfColor)},
          {"FurnSys", Text(order.FurnSys)},
          {"FurnColor", Text(order.FurnColor)},
          {"Handle", Text(order.Handle)},
          {"Falz", order.Falz},
          {"Dorn", order.Dorn},
          {"StulpType", order.StulpType},
          {"OpenType", order.OpenType},
          {"PriceGroupNo", order.PriceGroupNo},
          {"NDSTax", FloatJson(order.NDSTax)},
          {"GetTotalNDS", order.GetTotalNDS},
          {"ShowIncludingNDS", order.ShowIncludingNDS},
          {"Currency", order.Currency},
          {"Currencies", CurrenciesJson(order.Currencies)},
          {"Note", Texts(order.Note)},
          {"Cost", order.GetCost().ToText()},
          {"NDS", order.GetNDS().ToText()},
          {"TotalCost", order.GetTotalCost().ToText()},
          {"Positions", positions}};
}

}  // namespace rxf::app
