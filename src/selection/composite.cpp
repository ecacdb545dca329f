/*
 * Expands a composite fittings item into its sub items, and adds the follow-up items that the
 * articles already in a kit's list call for. ExpandComposite reads the FrnItoI rows of an item and
 * filters them by properties and mullion type. It queries an article for each remaining row and
 * adds it with the caller's count multiplied in. AddFollowUps makes three passes over run.Kit's
 * item list in a fixed order: counter plates, covers, accessories. It then drops the items counted
 * zero and sorts the list by article.
 */
#include "selection/composite.h"

#include <algorithm>
#include <charconv>

#include "catalogue/data_module.h"
#include "catalogue/property_check.h"
#include "catalogue/schema.h"
#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "foundation/format.h"
#include "model/furn_comp.h"
#include "selection/article_query.h"

namespace rxf {

namespace {

// Evaluated at compile time from a literal name, so walking the rows performs no search by column
// name.
template <CatalogueTable Table>
consteval int Col(std::string_view name) {
  return SchemaColumn(Table, name);
}

// Whether the cell equals one of two values, as "(Column = a or Column = b)" in a filter counts.
bool EqualsEither(const MemoryTable& table, RowIndex row, int column, const ExprValue& a,
                  const ExprValue& b) {
  return table.Equals(row, column, a) || table.Equals(row, column, b);
}

// The rows of FrnSchl or FrnDop that hold for an item: its article, the run's mullion type or
// all, its side or all, its kit or all.
template <CatalogueTable Table>
std::vector<RowIndex> FollowUpRows(const TableView& view, const TKitRun& run,
                                   const TrxfFurnItem& item) {
  const MemoryTable& table = view.Table();
  std::vector<RowIndex> rows = view.RowsWhere(Col<Table>("CatalogID"), item.Article);
  // A zero mullion type, a zero side and an empty kit ID on a row act as wildcards. A row is kept
  // only when each of the three columns matches the item or holds its wildcard. Example: StulpType
  // 0, ItemSideNo 2 and an empty ItemComplectID fit an item on side 2 of any kit and any mullion
  // type, but no item on side 1.
  std::erase_if(rows, [&](RowIndex row) {
    return !EqualsEither(table, row, Col<Table>("StulpType"), static_cast<double>(run.StulpType),
                         0.0) ||
           !EqualsEither(table, row, Col<Table>("ItemSideNo"), static_cast<double>(item.SideNo),
                         0.0) ||
           !EqualsEither(table, row, Col<Table>("ItemComplectID"), item.ParentComplect,
                         std::string());
  });
  return rows;
}

// The covers of an item's article in a colour, on its side or on all.
std::vector<RowIndex> CoverRows(const TableView& view, const TrxfFurnItem& item,
                                const std::string& color) {
  constexpr auto kAbd = CatalogueTable::FrnAbd;
  const MemoryTable& table = view.Table();
  std::vector<RowIndex> rows = view.RowsWhere(Col<kAbd>("CatalogID"), item.Article);
  // The colour has no wildcard here: an empty colour matches only rows whose Color is empty, and
  // AddCovers falls back to exactly those.
  std::erase_if(rows, [&](RowIndex row) {
    return !table.Equals(row, Col<kAbd>("Color"), color) ||
           !EqualsEither(table, row, Col<kAbd>("ItemSideNo"), static_cast<double>(item.SideNo),
                         0.0);
  });
  return rows;
}

// The fittings system as a number; the group itself when the system is not numeric.
std::int64_t SystemNumber(const std::string& furnSys, std::int64_t group) {
  std::int64_t value = 0;
  // The whole string must parse as an integer. "12" gives 12. "12a", " 12" and an empty string
  // give the group, which makes SystemGroupAdmits accept the item.
  const auto [end, error] = std::from_chars(furnSys.data(), furnSys.data() + furnSys.size(), value);
  return (furnSys.empty() || error != std::errc() || end != furnSys.data() + furnSys.size())
             ? group
             : value;
}

// A counter-plate item of group G fits system G exactly, or, for a group G of whole hundreds,
// every system of that hundred.
bool SystemGroupAdmits(const TKitRun& run, std::string_view item) {
  const auto row = run.Context.Catalogue.T_FrnItem().Locate(Col<CatalogueTable::FrnItem>("ID"),
                                                            std::string(item));
  // An item unknown to FrnItem, or one with CommonGrp 0, is not restricted by system.
  if (!row)
    return true;
  const std::int64_t group = row->Integer(Col<CatalogueTable::FrnItem>("CommonGrp"));
  if (group == 0)
    return true;
  const std::int64_t system = SystemNumber(run.Kit.FurnSys, group);
  // Example: group 315 admits only system 315. Group 300 admits systems 300 to 399, since 342 /
  // 100 * 100 is 300.
  return group % 100 != 0 ? system == group : (system / 100) * 100 == group;
}

void AddFollowUp(const TKitRun& run, const TrxfFurnItem& from, const std::string& article,
                 const std::string& history, std::int64_t number) {
  // The follow-up inherits the source item's kit, comment and side. Its count is the row's Number
  // times the source count, so 2 per item on an item counted 3 gives 6.
  run.Kit.AddItem(run.Context.Catalogue,
                  {.Article = article,
                   .ParentComplect = from.ParentComplect,
                   .History = history,
                   .Comment = from.Comment,
                   .Count = static_cast<std::int32_t>(number * from.Count),
                   .SideNo = from.SideNo},
                  run.Context.DebugMode);
}

void AddCounterPlates(const TKitRun& run, const TrxfFurnItem& item) {
  const TDM& dm = run.Context.Catalogue;
  const MemoryTable& table = dm.T_FrnSchl().Table();
  for (const RowIndex index : FollowUpRows<CatalogueTable::FrnSchl>(dm.T_FrnSchl(), run, item)) {
    const RowRef row(table, index);
    if (!CheckProperties(
            dm, static_cast<std::int32_t>(row.Integer(Col<CatalogueTable::FrnSchl>("PropKey"))),
            run.Kit.Properties, 0))
      continue;
    const std::string plate = row.Text(Col<CatalogueTable::FrnSchl>("Item"));
    // An article is queried only after both the properties and the system group admit the plate. A
    // plate with no found article adds nothing.
    if (!SystemGroupAdmits(run, plate))
      continue;
    TArticleQuery query;
    query.Item = plate;
    query.KitName = std::string("Подбор ответных планок"_w);
    query.ProfSys = run.Kit.ProfSys;
    // Always required here, whereas for kit and composite rows the Required column decides.
    query.Required = true;
    query.Direct = run.Direct;
    query.StulpType = run.StulpType;
    query.Params = run.Params;
    const TArticleResult found = QueryArticle(run.Context, query);
    if (!found.Found)
      continue;
    AddFollowUp(
        run, item, found.Article,
        ItemHistory(run, "%s -> Элемент:%s -> Артикул:%s"_w, item.History, plate, found.Article),
        row.Integer(Col<CatalogueTable::FrnSchl>("Number")));
  }
}

void AddCovers(const TKitRun& run, const TrxfFurnItem& item) {
  const TDM& dm = run.Context.Catalogue;
  // Covers in the kit's fittings colour take precedence; the colourless rows are used only when
  // none exist for that colour. When FurnColor is empty, both lookups return the same rows.
  std::vector<RowIndex> rows = CoverRows(dm.T_FrnAbd(), item, run.Kit.FurnColor);
  if (rows.empty())
    rows = CoverRows(dm.T_FrnAbd(), item, "");
  const MemoryTable& table = dm.T_FrnAbd().Table();
  // Covers take no property test, no mullion-type test and no article query: AccessoryID is added
  // as the article just as it stands.
  for (const RowIndex index : rows) {
    const RowRef row(table, index);
    const std::string cover = row.Text(Col<CatalogueTable::FrnAbd>("AccessoryID"));
    AddFollowUp(run, item, cover, ItemHistory(run, "%s -> Артикул:%s"_w, item.History, cover),
                row.Integer(Col<CatalogueTable::FrnAbd>("Number")));
  }
}

void AddAccessories(const TKitRun& run, const TrxfFurnItem& item) {
  const TDM& dm = run.Context.Catalogue;
  const MemoryTable& table = dm.T_FrnDop().Table();
  // Same row filter and property test as counter plates, but AccessoryID is added directly, with
  // no system-group test and no article query.
  for (const RowIndex index : FollowUpRows<CatalogueTable::FrnDop>(dm.T_FrnDop(), run, item)) {
    const RowRef row(table, index);
    if (!CheckProperties(
            dm, static_cast<std::int32_t>(row.Integer(Col<CatalogueTable::FrnDop>("PropKey"))),
            run.Kit.Properties, 0))
      continue;
    const std::string accessory = row.Text(Col<CatalogueTable::FrnDop>("AccessoryID"));
    AddFollowUp(run, item, accessory,
                ItemHistory(run, "%s -> Артикул:%s"_w, item.History, accessory),
                row.Integer(Col<CatalogueTable::FrnDop>("Number")));
  }
}

// Walks the items that were in the list when the pass began. The item is copied: adding may
// move the list's storage.
template <typename Pass>
void ForEachItemAtStart(const TKitRun& run, Pass&& pass) {
  // The size is read once, so a pass does not visit the items it adds itself. The next pass reads
  // the size again and visits them.
  const std::size_t count = run.Kit.Items.size();
  for (std::size_t i = 0; i < count; ++i) {
    const TrxfFurnItem item = *run.Kit.Items[i];
    pass(run, item);
  }
}

}  // namespace

void ExpandComposite(const TKitRun& run, std::string_view item, std::string_view kitId,
                     std::int32_t count, double profWidth, double weight, int kind,
                     std::int32_t sideNo) {
  const TDM& dm = run.Context.Catalogue;
  const std::string itemId(item);
  const std::vector<RowIndex> rows =
      dm.T_FrnItoI().RowsWhere(Col<CatalogueTable::FrnItoI>("ID"), itemId);
  // An item with no FrnItoI rows is not composite and adds nothing. Only an item that has rows
  // must also exist in FrnItem; otherwise an error is raised.
  if (rows.empty())
    return;
  const auto composite = dm.T_FrnItem().Locate(Col<CatalogueTable::FrnItem>("ID"), itemId);
  if (!composite)
    throw Error(Format("Элемент фурнитуры [%s] не найден в документации!"_w, itemId));
  const std::string compName = composite->Text(Col<CatalogueTable::FrnItem>("Name"));
  const MemoryTable& table = dm.T_FrnItoI().Table();
  for (const RowIndex index : rows) {
    const RowRef row(table, index);
    const std::string sub = row.Text(Col<CatalogueTable::FrnItoI>("Item"));
    if (sub.empty())
      throw Error(
          Format("В составе составного элемента [%s] содержится пустой элемент!"_w, compName));
    const auto rowSide =
        static_cast<std::int32_t>(row.Integer(Col<CatalogueTable::FrnItoI>("ItemSideNo")));
    // A row's own nonzero side wins, and a zero side inherits the caller's: row side 0 with sideNo
    // 3 gives 3.
    const std::int32_t side = rowSide != 0 ? rowSide : sideNo;
    if (!CheckProperties(
            dm, static_cast<std::int32_t>(row.Integer(Col<CatalogueTable::FrnItoI>("PropKey"))),
            run.Kit.Properties, kind))
      continue;
    if (!StulpTypeAdmits(row.Integer(Col<CatalogueTable::FrnItoI>("StulpType")), run.StulpType))
      continue;
    TArticleQuery query;
    query.Item = sub;
    query.KitName = compName;
    query.ProfSys = run.Kit.ProfSys;
    query.AlertText = row.Text(Col<CatalogueTable::FrnItoI>("AlertIfNoArt"));
    // Only the exact value 1 makes the sub item required.
    query.Required = row.Integer(Col<CatalogueTable::FrnItoI>("Required")) == 1;
    query.Direct = run.Direct;
    query.StulpType = run.StulpType;
    query.ProfWidth = profWidth;
    query.Color = run.ColorFor(row.Integer(Col<CatalogueTable::FrnItoI>("ColorCondition")));
    query.Weight = weight;
    query.Params = run.Params;
    const TArticleResult found = QueryArticle(run.Context, query);
    if (!found.Found)
      continue;
    const std::string history =
        ItemHistory(run, "Комплект:%s -> Элемент:%s -> Элемент:%s -> Артикул:%s"_w,
                    std::string(kitId), itemId, sub, found.Article);
    const std::string note = row.Text(Col<CatalogueTable::FrnItoI>("Note"));
    // Sub items are filed under the calling kit's ID, not under the composite item. Their count is
    // the row's Number times the caller's count: Number 2 with count 3 adds 6.
    run.Kit.AddItem(dm,
                    {.Article = found.Article,
                     .ParentComplect = kitId,
                     .History = history,
                     .Comment = note,
                     .Count = static_cast<std::int32_t>(
                         row.Integer(Col<CatalogueTable::FrnItoI>("Number")) * count),
                     .SideNo = side},
                    run.Context.DebugMode);
  }
}

void AddFollowUps(const TKitRun& run) {
  // The order matters: covers see the counter plates just added, and accessories see both. Counter
  // plates are looked up only for items present before the follow-ups began.
  ForEachItemAtStart(run, AddCounterPlates);
  ForEachItemAtStart(run, AddCovers);
  ForEachItemAtStart(run, AddAccessories);
  auto& items = run.Kit.Items;
  // Zero counts are dropped only after every pass. An item counted 0 still yields follow-ups, and
  // those also get count 0 (Number times 0) and are dropped with it.
  std::erase_if(items, [](const auto& item) { return item->Count == 0; });
  // stable_sort keeps items with equal articles in the order they were added.
  std::stable_sort(items.begin(), items.end(),
                   [](const auto& a, const auto& b) { return a->Article < b->Article; });
}

}  // namespace rxf
