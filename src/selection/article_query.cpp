/*
 * Resolves a documentation item to one row of FrnArt. QueryArticle checks that the item exists,
 * reads its flags from FrnItem, and MatchingRows tries structured terms from BuildArticleTerms
 * first. When those cannot be built, it uses the text filter from BuildArticleFilters instead. In
 * either case, a coloured search that finds nothing is retried for colourless articles. When
 * several rows qualify, the context's chooser picks one, and that row gives the article code and,
 * if asked, the handle height.
 */
#include "selection/article_query.h"

#include <optional>

#include "catalogue/data_module.h"
#include "catalogue/schema.h"
#include "catalogue/table_filter.h"
#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "foundation/format.h"
#include "foundation/numbers.h"
#include "selection/article_terms.h"
#include "selection/row_codes.h"

namespace rxf {

namespace {

// Filter numbers are written with "." whatever the user's formats.
template <typename... Args>
std::string Clause(std::string_view format, const Args&... args) {
  return FormatWith(InvariantFormats(), format, {FormatArg(args)...});
}

// One range clause, with the measure that the default handle height is derived from.
struct RangeClause {
  std::string Text;
  double PrimaryMeasure = 0;
};

// Gives exactly one clause per Condition. PrimaryMeasure is set only for the rebate width and
// height and for the length cases, and is zero otherwise. For example, kBySide1Length with Length1
// 1234.6 writes "FFL1Min <= 1235 and FFL1Max >= 1235 " but keeps 1234.6 unrounded as the measure.
RangeClause RangeClauseOf(const TArticleQuery& q) {
  const double l1 = q.Length1, l2 = q.Length2, h = q.Handle, r1 = q.Radius1, r2 = q.Radius2;
  switch (q.Condition) {
    case kByRebateWidth:
      return {Clause("FFBMin <= %d and FFBMax >= %d ", q.FFB, q.FFB), double(q.FFB)};
    case kByRebateHeight:
      return {Clause("FFHMin <= %d and FFHMax >= %d ", q.FFH, q.FFH), double(q.FFH)};
    case kByRebateSize:
      return {Clause("FFBMin <= %d and FFBMax >= %d and FFHMin <= %d and FFHMax >= %d ", q.FFB,
                     q.FFB, q.FFH, q.FFH)};
    case kBySide1Length:
      return {Clause("FFL1Min <= %.0f and FFL1Max >= %.0f ", l1, l1), l1};
    case kBySide2Length:
      return {Clause("FFL2Min <= %.0f and FFL2Max >= %.0f ", l2, l2), l2};
    case kByBothLengths:
      return {Clause("FFL1Min <= %.0f and FFL1Max >= %.0f and FFL2Min <= %.0f and FFL2Max >= %.0f ",
                     l1, l1, l2, l2),
              l1};
    case kByAngle:
      // Angles keep two decimals, while lengths, radii and handle heights are rounded to whole
      // numbers by %.0f.
      return {Clause("FFAMin <= %.2f and FFAMax >= %.2f ", q.Angle, q.Angle)};
    case kBySide1Radius:
      return {Clause("FFR1Min <= %.0f and FFR1Max >= %.0f ", r1, r1)};
    case kBySide2Radius:
      return {Clause("FFR2Min <= %.0f and FFR2Max >= %.0f ", r2, r2)};
    case kByBothRadii:
      return {Clause("FFR1Min <= %.0f and FFR1Max >= %.0f and FFR2Min <= %.0f and FFR2Max >= %.0f ",
                     r1, r1, r2, r2)};
    case kByHandleHeight:
      return {Clause("HandleMin <= %.0f and HandleMax >= %.0f ", h, h)};
    case kBySide1LengthAndHandle:
      return {
          Clause("FFL1Min <= %.0f and FFL1Max >= %.0f and HandleMin <= %.0f and HandleMax >= %.0f ",
                 l1, l1, h, h),
          l1};
    case kBySide2LengthAndHandle:
      return {
          Clause("FFL2Min <= %.0f and FFL2Max >= %.0f and HandleMin <= %.0f and HandleMax >= %.0f ",
                 l2, l2, h, h),
          l2};
    case kByBothLengthsAndHandle:
      return {
          Clause("FFL1Min <= %.0f and FFL1Max >= %.0f and FFL2Min <= %.0f and FFL2Max >= %.0f and "
                 "HandleMin <= %.0f and HandleMax >= %.0f ",
                 l1, l1, l2, l2, h, h),
          l1};
    // An unknown condition gives no text and a zero measure, so the filter starts with the
    // attribute clauses.
    default:
      return {};
  }
}

// Appends a clause in its plain form to an empty filter, in its "and" form otherwise.
void Append(std::string& filter, const std::string& plain, const std::string& andForm) {
  filter += filter.empty() ? plain : andForm;
}

// Clauses are added in a fixed order, and each one is gated by its own flag from the item row.
void AppendAttributeClauses(std::string& f, const TArticleQuery& q, const TItemFlags& flags) {
  const TFlugelParams& p = q.Params;
  if (flags.HasFalzLuft)
    Append(f, Clause("FalzLuft = %d ", p.FalzLuft), Clause("and FalzLuft = %d ", p.FalzLuft));
  if (flags.HasFalzSize)
    Append(f, Clause("FalzSize = %d ", p.FalzSize), Clause("and FalzSize = %d ", p.FalzSize));
  if (flags.HasFalzPos)
    Append(f, Clause("FalzPos = %d ", p.FalzPos), Clause("and FalzPos = %d ", p.FalzPos));
  if (flags.CheckWeight)
    Append(f, Clause("WeightMin <= %.2f and  WeightMax >= %.2f ", q.Weight, q.Weight),
           Clause("and WeightMin <= %.2f and  WeightMax >= %.2f ", q.Weight, q.Weight));
  if (flags.HasDornMass)
    Append(f, Clause("DornMassMin <= %.2f and DornMassMax >= %.2f ", p.DornMass, p.DornMass),
           Clause("and DornMassMin <= %.2f and DornMassMax >= %.2f ", p.DornMass, p.DornMass));
  if (flags.CheckThickness)
    Append(
        f,
        Clause("ThicknessMin <= %.0f and ThicknessMax >= %.0f ", p.ProfThickness, p.ProfThickness),
        Clause(" and ThicknessMin <= %.0f and ThicknessMax >= %.0f ", p.ProfThickness,
               p.ProfThickness));
  if (flags.CheckProfWidth)
    Append(f, Clause("ProfWidthMin <= %.0f and ProfWidthMax >= %.0f ", q.ProfWidth, q.ProfWidth),
           Clause(" and ProfWidthMin <= %.0f and ProfWidthMax >= %.0f ", q.ProfWidth, q.ProfWidth));
  // RequireProfSys raises before anything is appended, so a flagged item with an empty ProfSys
  // never yields a filter.
  if (flags.HasProfSys) {
    RequireProfSys(q);
    const std::string value = QuotedText(q.ProfSys);
    Append(f, "ProfSys = " + value + " ", "and ProfSys = " + value + " ");
  }
  if (flags.CheckStulpType)
    Append(f, Clause("StulpType = %d ", q.StulpType), Clause("and StulpType = %d ", q.StulpType));
  // Articles whose Direct is 3 qualify whatever q.Direct is.
  if (flags.CheckDirect)
    Append(f, Clause("(Direct = %d or Direct = %d) ", 3, q.Direct),
           Clause("and (Direct = %d or Direct = %d) ", 3, q.Direct));
}

consteval int ItemColumn(std::string_view name) {
  return SchemaColumn(CatalogueTable::FrnItem, name);
}

// A flag counts only when its column holds exactly 1. The brace order must follow the field order
// of TItemFlags.
TItemFlags FlagsOf(const RowRef& item) {
  const auto flag = [&](int column) { return item.Integer(column) == 1; };
  return {flag(ItemColumn("HasFalzLuft")),    flag(ItemColumn("HasFalzSize")),
          flag(ItemColumn("HasFalzPos")),     flag(ItemColumn("CheckWeight")),
          flag(ItemColumn("HasDornMass")),    flag(ItemColumn("CheckThickness")),
          flag(ItemColumn("CheckProfWidth")), flag(ItemColumn("HasProfSys")),
          flag(ItemColumn("CheckStulpType")), flag(ItemColumn("CheckDirect")),
          flag(ItemColumn("HasColor"))};
}

// Returns the first row when there is nothing to choose or no chooser. It also returns the first
// row when the chooser gives an index past the end.
std::size_t ChooseRow(const TSelectionContext& context, std::span<const RowIndex> rows) {
  if (rows.size() < 2 || !context.Chooser)
    return 0;
  const std::size_t chosen = context.Chooser(
      {std::string("Список артикулов"_w),
       std::string("В документации присутствует несколько альтернативных вариантов. Выберите "
                   "нужный элемент."_w),
       "CatalogID", "CatalogNameLookup", rows});
  return chosen < rows.size() ? chosen : 0;
}

// The articles of the filter, or of its colourless fallback when the filter finds none.
struct Matches {
  std::vector<RowIndex> Rows;
  bool FellBack = false;
  double PrimaryMeasure = 0;
};

Matches MatchingRows(const TableView& articles, const TArticleQuery& query,
                     const TItemFlags& flags) {
  Matches matches;
  // An empty colour makes MatchArticles keep only rows whose Color is empty, the same as the text
  // fallback's Color = ''.
  const std::string noColor;
  // BuildArticleTerms gives nullopt when a literal is not a plain decimal. Only then is the text
  // filter run through articles.Query.
  if (const std::optional<TArticleTerms> terms = BuildArticleTerms(query, flags)) {
    matches.PrimaryMeasure = terms->PrimaryMeasure;
    matches.Rows = MatchArticles(articles, *terms, flags.HasColor ? &query.Color : nullptr);
    // The retry happens only when the item checks colour; without HasColor the colour pointer is
    // null and nothing is retried.
    if (matches.Rows.empty() && flags.HasColor) {
      matches.FellBack = true;
      matches.Rows = MatchArticles(articles, *terms, &noColor);
    }
    return matches;
  }
  const TArticleFilters filters = BuildArticleFilters(query, flags);
  matches.PrimaryMeasure = filters.PrimaryMeasure;
  matches.Rows = articles.Query(filters.Filter);
  if (matches.Rows.empty() && flags.HasColor) {
    matches.FellBack = true;
    matches.Rows = articles.Query(filters.Fallback);
  }
  return matches;
}

// The text filter is rebuilt even when terms did the matching, so a trace shows the equivalent
// text for the attempt that produced the rows.
std::string UsedFilter(const TArticleQuery& query, const TItemFlags& flags, bool fellBack) {
  const TArticleFilters filters = BuildArticleFilters(query, flags);
  return fellBack ? filters.Fallback : filters.Filter;
}

}  // namespace

void RequireProfSys(const TArticleQuery& query) {
  if (query.ProfSys.empty())
    throw Error(Format("Для комплекта фурнитуры [%s]\r\nне указана система ответных планок!"_w,
                       query.KitName));
}

// The order is range, then attributes, then ID, then colour. Fallback copies the filter before the
// colour clause is added and appends the empty-colour test. For example, kBySide1Length with
// Length1 800 gives Filter "FFL1Min <= 800 and FFL1Max >= 800 and ID=… and Color = … ".
TArticleFilters BuildArticleFilters(const TArticleQuery& query, const TItemFlags& flags) {
  const RangeClause range = RangeClauseOf(query);
  TArticleFilters filters;
  filters.PrimaryMeasure = range.PrimaryMeasure;
  std::string& f = filters.Filter;
  f = range.Text;
  AppendAttributeClauses(f, query, flags);
  const std::string item = QuotedText(query.Item);
  Append(f, "ID=" + item + " ", "and ID=" + item + " ");
  if (flags.HasColor) {
    filters.Fallback = f + (f.empty() ? "Color = '' " : "and Color = '' ");
    const std::string color = QuotedText(query.Color);
    Append(f, "Color = " + color + " ", "and Color = " + color + " ");
  }
  return filters;
}

TArticleResult QueryArticle(const TSelectionContext& context, const TArticleQuery& query) {
  TArticleResult result;
  const TDM& dm = context.Catalogue;
  // An item that has no rows in FrnArt is not an error, even when Required. The result stays Found
  // == false with an empty Filter.
  if (!dm.T_FrnArt().Locate(SchemaColumn(CatalogueTable::FrnArt, "ID"), query.Item))
    return result;
  const auto item = dm.T_FrnItem().Locate(ItemColumn("ID"), query.Item);
  // An item present in FrnArt but absent from FrnItem is an error, because its flags cannot be
  // read.
  if (!item)
    throw Error(Format("Элемент фурнитуры [%s] не найден в документации!"_w, query.Item));
  const std::string itemName = item->Text(ItemColumn("Name"));
  const TItemFlags flags = FlagsOf(*item);

  const Matches matches = MatchingRows(dm.T_FrnArt(), query, flags);
  const std::vector<RowIndex>& rows = matches.Rows;
  // Rebuilding the text costs more than the match, so it is done only for traces and failures.
  if (rows.empty() || context.Trace)
    result.Filter = UsedFilter(query, flags, matches.FellBack);
  if (rows.empty()) {
    // An optional item that is missing returns Found == false, with Filter set for the caller's
    // trace.
    if (!query.Required)
      return result;
    // A custom alert replaces the standard message entirely.
    if (!query.AlertText.empty())
      throw Error(query.AlertText);
    // The message quotes the coloured filter, not the fallback that was tried last.
    throw Error(
        Format("В БД артикулов фурнитуры не найден подходящий\r\nартикул для элемента "
               "фурнитуры [%s]!\r\n\r\nИскомый запрос:\r\n%s"_w,
               itemName, BuildArticleFilters(query, flags).Filter));
  }
  const RowRef chosen(dm.T_FrnArt().Table(), rows[ChooseRow(context, rows)]);
  result.Article = chosen.Text(SchemaColumn(CatalogueTable::FrnArt, "CatalogID"));
  // A matching row with an empty CatalogID is treated as a fault in the catalogue, not as "not
  // found".
  if (result.Article.empty())
    throw Error(
        Format("В БД артикулов фурнитуры найден пустой\r\nартикул для элемента фурнитуры [%s]!"_w,
               itemName));
  const auto rowHeight = static_cast<std::int32_t>(
      chosen.Integer(SchemaColumn(CatalogueTable::FrnArt, "HandleHeight")));
  result.Found = true;
  if (query.DefineHandle)
    result.HandleHeight = rowHeight != 0 ? rowHeight : RoundHalfAway(matches.PrimaryMeasure / 2);
  return result;
}

}  // namespace rxf
