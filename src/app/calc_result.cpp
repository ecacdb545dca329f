/*
 * Builds the two outputs of a calculated position from its sashes. PositionResultJson walks
 * Flugel1, and Flugel2 when HasTwoSashes, through SashJson. SashJson gathers the sides, the kit's
 * items, the material lines, and, when a trace is passed, the entries TraceBySash recorded under
 * that sash's address. PositionResultTable lays each sash out in fixed-width Windows-1251 columns,
 * converting each row to UTF-8 only after padding. In the table, the i-th item is shown with the
 * i-th material line.
 */
#include "app/calc_result.h"

#include <charconv>

#include "app/console.h"
#include "app/document_json.h"
#include "catalogue/catalog_lookups.h"
#include "foundation/cp1251.h"
#include "foundation/format.h"
#include "foundation/text.h"
#include "model/furn_comp.h"
#include "model/mat_list_item.h"

namespace rxf::app {

namespace {

using nlohmann::json;

// Floats go through FloatJson, so 0.1f appears as 0.1 instead of its widened double digits.
json LinesJson(const TrxfFlugel& sash) {
  json lines = json::array();
  for (const auto& line : sash.Lines)
    lines.push_back({{"Length", FloatJson(line->Length())},
                     {"Radius", FloatJson(line->Radius)},
                     {"OpenMark", line->OpenMark},
                     {"OpenTarget", line->OpenTarget},
                     {"Handled", line->Handled},
                     {"HandleHeight", line->HandleHeight},
                     {"HandleX", line->HandleX},
                     {"HandleY", line->HandleY},
                     {"Banded", line->Banded},
                     {"Drived", line->Drived}});
  return lines;
}

json ItemsJson(const TrxfFlugel& sash) {
  json items = json::array();
  // A sash without a kit gives an empty array here, not null.
  if (!sash.FurnComp)
    return items;
  for (const auto& item : sash.FurnComp->Items)
    items.push_back({{"Article", Cp1251ToUtf8(item->Article)},
                     {"Count", item->Count},
                     {"Length", FloatJson(item->Length)},
                     {"SideNo", item->SideNo},
                     {"ParentComplect", Cp1251ToUtf8(item->ParentComplect)},
                     {"Comment", Cp1251ToUtf8(item->Comment)},
                     {"History", Cp1251ToUtf8(item->History)}});
  return items;
}

json MatListJson(const TrxfFlugel& sash) {
  json lines = json::array();
  for (const auto& line : sash.MatList)
    lines.push_back({{"ID", Cp1251ToUtf8(line->ID)},
                     {"Number", FloatJson(line->Number)},
                     {"Price", line->Price.ToText()},
                     {"Cost", line->Cost.ToText()}});
  return lines;
}

json TraceJson(const std::vector<TTraceEntry>& entries) {
  json trace = json::array();
  for (const TTraceEntry& entry : entries)
    trace.push_back({{"Kit", Cp1251ToUtf8(entry.Kit)},
                     {"Item", Cp1251ToUtf8(entry.Item)},
                     {"Key", entry.Key},
                     {"Used", entry.Used},
                     {"Reason", Cp1251ToUtf8(entry.Reason)}});
  return trace;
}

json SashJson(const TrxfFlugel& sash, const TraceBySash* trace) {
  std::int32_t width = 0, height = 0;
  sash.GetSize(width, height);
  json result = {
      {"Width", width},           {"Height", height},         {"DornType", sash.DornType},
      {"Lines", LinesJson(sash)}, {"Items", ItemsJson(sash)}, {"MatList", MatListJson(sash)}};
  if (trace) {
    // With a trace given, a sash with nothing recorded still gets "Trace": [], so every sash has
    // the key.
    const std::vector<TTraceEntry>* entries = trace->Of(sash);
    result["Trace"] = entries ? TraceJson(*entries) : json::array();
  }
  return result;
}

// Text cut or padded to width characters; Windows-1251 has one byte per character.
std::string Column(std::string_view cp1251, int width, bool right = false) {
  // Padding is done on Windows-1251 bytes, where one byte is one character. After conversion a
  // Cyrillic letter takes two UTF-8 bytes and the columns would drift.
  std::string text(cp1251);
  if (right)
    PadLeft(text, width, false, ' ');
  else
    PadRight(text, width, false, ' ');
  return text;
}

void AppendSashTable(std::string& out, const TDM& dm, const TrxfFlugel& sash, const char* title) {
  out += std::string(title) + "\n";
  // The headers are Windows-1251 literals; the whole row is padded first and converted once.
  out += Cp1251ToUtf8(Column("Артикул"_w, 16) + " " + Column("Наименование"_w, 40) + " " +
                      Column("Кол."_w, 5, true) + " " + Column("Длина"_w, 8, true) + " " +
                      Column("Стор."_w, 5, true) + " " + Column("Цена"_w, 12, true) + " " +
                      Column("Сумма"_w, 12, true)) +
         "\n";
  if (!sash.FurnComp)
    return;
  const auto& items = sash.FurnComp->Items;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const TrxfFurnItem& item = *items[i];
    // Item i takes its price from material line i. When MatList is shorter, the price and cost
    // columns stay blank.
    const TrxfMatListItem* line = i < sash.MatList.size() ? sash.MatList[i].get() : nullptr;
    // Length is blank when not above 0 and the side is blank when 0, so absent values show as
    // empty cells rather than zeros.
    out += Cp1251ToUtf8(Column(item.Article, 16) + " " +
                        Column(GetCatalogName(dm, item.Article, true), 40) + " " +
                        Column(Format("%d", item.Count), 5, true) + " " +
                        Column(item.Length > 0 ? FormatForUser("%.1f", item.Length) : "", 8, true) +
                        " " + Column(item.SideNo ? Format("%d", item.SideNo) : "", 5, true) + " " +
                        Column(line ? FormatForUser("%.2n", line->Price) : "", 12, true) + " " +
                        Column(line ? FormatForUser("%.2n", line->Cost) : "", 12, true)) +
           "\n";
  }
}

}  // namespace

const std::vector<TTraceEntry>* TraceBySash::Of(const TrxfFlugel& flugel) const {
  // Keyed by address, so only the very sash objects that were recorded are found; a copy of a sash
  // finds nothing.
  const auto found = entries_.find(&flugel);
  return found == entries_.end() ? nullptr : &found->second;
}

json PositionResultJson(const TrxfConstruction& position, const TraceBySash* trace) {
  std::int32_t width = 0, height = 0;
  position.GetSize(width, height);
  // Flugel2 is null in the JSON for a one-sash position, and its object is then never read.
  return {
      {"Width", width},
      {"Height", height},
      {"Price", position.Price.ToText()},
      {"Flugel1", SashJson(*position.Flugel1, trace)},
      {"Flugel2", !position.HasTwoSashes() ? json(nullptr) : SashJson(*position.Flugel2, trace)}};
}

std::string PositionResultTable(const TDM& dm, const TrxfConstruction& position) {
  std::int32_t width = 0, height = 0;
  position.GetSize(width, height);
  std::string out = Cp1251ToUtf8(Format("Позиция %d x %d мм"_w, width, height)) + "\n\n";
  // A single sash gets a plain title; two sashes get numbered titles naming left and right.
  AppendSashTable(out, dm, *position.Flugel1,
                  !position.HasTwoSashes() ? "Створка" : "Створка 1 (левая)");
  if (position.HasTwoSashes()) {
    out += "\n";
    AppendSashTable(out, dm, *position.Flugel2, "Створка 2 (правая)");
  }
  // The price uses the command formats: decimal comma and blank thousands separator.
  out += "\n" + Cp1251ToUtf8(FormatForUser("Цена позиции: %.2n"_w, position.Price)) + "\n";
  return out;
}

}  // namespace rxf::app
