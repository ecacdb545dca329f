/*
 * Builds the same conditions that BuildArticleFilters writes as text, but as column, operator and
 * value terms, and matches them against the in-memory FrnArt rows. BuildArticleTerms fills AllOf,
 * where every term must hold, and AnyOf, where one must hold, through TermList, AddRange and
 * AddAttributes. If any literal would not read back as a plain decimal, it returns nullopt so the
 * caller falls back to the text filter. MatchArticles starts from the rows with the item's ID and
 * drops those that fail a term or the optional colour.
 */
#include "selection/article_terms.h"

#include <algorithm>
#include <charconv>

#include "catalogue/schema.h"
#include "foundation/format.h"
#include "selection/row_codes.h"

namespace rxf {

namespace {

using Op = ExprNode::Op;

consteval int Art(std::string_view name) {
  return SchemaColumn(CatalogueTable::FrnArt, name);
}

// The number a filter literal written with that many decimals stands for, read as the filter's
// reader reads it; nullopt for anything but a plain decimal.
std::optional<double> Literal(double value, int decimals) {
  // The value is formatted exactly as the filter text writes it, so a term compares against the
  // rounded literal and not the raw value. For example, 1234.6 with 0 decimals becomes "1235",
  // then 1235.0.
  const std::string text = FormatWith(InvariantFormats(), decimals == 0 ? "%.0f" : "%.2f", {value});
  // The sign is skipped so that the check below admits only digits and a point after it. Text such
  // as "inf" or "nan" fails that check.
  const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
  if (text.find_first_not_of("0123456789.", start) != std::string::npos)
    return std::nullopt;
  double number = 0;
  const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), number);
  // The whole text must be consumed; any leftover characters also give nullopt.
  if (error != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return start == 1 ? -number : number;
}

// Adds the terms; fails for a literal that is no plain decimal.
class TermList {
 public:
  explicit TermList(TArticleTerms& terms) : terms_(terms) {}

  // "Min <= value and Max >= value".
  void Range(int min, int max, double value, int decimals) {
    const std::optional<double> literal = Literal(value, decimals);
    // Once any literal fails, no terms are added for it and the list stays marked non-plain.
    // BuildArticleTerms then discards every term.
    if (!literal) {
      plain_ = false;
      return;
    }
    terms_.AllOf.emplace_back(min, Op::Le, *literal);
    terms_.AllOf.emplace_back(max, Op::Ge, *literal);
  }
  // The same for a whole number, which the filter writes as it is.
  void Range(int min, int max, std::int64_t value) {
    // Whole numbers are written with %d in the text, so they convert exactly and need no reading
    // back.
    terms_.AllOf.emplace_back(min, Op::Le, static_cast<double>(value));
    terms_.AllOf.emplace_back(max, Op::Ge, static_cast<double>(value));
  }
  void Equal(int column, ExprValue value) {
    terms_.AllOf.emplace_back(column, Op::Eq, std::move(value));
  }
  bool Plain() const { return plain_; }

 private:
  TArticleTerms& terms_;
  bool plain_ = true;
};

// The range clause of the calculation principle, as RangeClauseOf writes it.
void AddRange(TermList& list, TArticleTerms& terms, const TArticleQuery& q) {
  switch (q.Condition) {
    case kByRebateWidth:
      list.Range(Art("FFBMin"), Art("FFBMax"), q.FFB);
      terms.PrimaryMeasure = q.FFB;
      break;
    case kByRebateHeight:
      list.Range(Art("FFHMin"), Art("FFHMax"), q.FFH);
      terms.PrimaryMeasure = q.FFH;
      break;
    case kByRebateSize:
      // Without an ID term, an unknown condition leaves the range empty, just as the text filter
      // does.
      list.Range(Art("FFBMin"), Art("FFBMax"), q.FFB);
      list.Range(Art("FFHMin"), Art("FFHMax"), q.FFH);
      break;
    case kBySide1Length:
      list.Range(Art("FFL1Min"), Art("FFL1Max"), q.Length1, 0);
      terms.PrimaryMeasure = q.Length1;
      break;
    case kBySide2Length:
      list.Range(Art("FFL2Min"), Art("FFL2Max"), q.Length2, 0);
      terms.PrimaryMeasure = q.Length2;
      break;
    case kByBothLengths:
      list.Range(Art("FFL1Min"), Art("FFL1Max"), q.Length1, 0);
      list.Range(Art("FFL2Min"), Art("FFL2Max"), q.Length2, 0);
      terms.PrimaryMeasure = q.Length1;
      break;
    case kByAngle:
      list.Range(Art("FFAMin"), Art("FFAMax"), q.Angle, 2);
      break;
    case kBySide1Radius:
      list.Range(Art("FFR1Min"), Art("FFR1Max"), q.Radius1, 0);
      break;
    case kBySide2Radius:
      list.Range(Art("FFR2Min"), Art("FFR2Max"), q.Radius2, 0);
      break;
    case kByBothRadii:
      list.Range(Art("FFR1Min"), Art("FFR1Max"), q.Radius1, 0);
      list.Range(Art("FFR2Min"), Art("FFR2Max"), q.Radius2, 0);
      break;
    case kByHandleHeight:
      list.Range(Art("HandleMin"), Art("HandleMax"), q.Handle, 0);
      break;
    case kBySide1LengthAndHandle:
      list.Range(Art("FFL1Min"), Art("FFL1Max"), q.Length1, 0);
      list.Range(Art("HandleMin"), Art("HandleMax"), q.Handle, 0);
      terms.PrimaryMeasure = q.Length1;
      break;
    case kBySide2LengthAndHandle:
      list.Range(Art("FFL2Min"), Art("FFL2Max"), q.Length2, 0);
      list.Range(Art("HandleMin"), Art("HandleMax"), q.Handle, 0);
      terms.PrimaryMeasure = q.Length2;
      break;
    case kByBothLengthsAndHandle:
      list.Range(Art("FFL1Min"), Art("FFL1Max"), q.Length1, 0);
      list.Range(Art("FFL2Min"), Art("FFL2Max"), q.Length2, 0);
      list.Range(Art("HandleMin"), Art("HandleMax"), q.Handle, 0);
      terms.PrimaryMeasure = q.Length1;
      break;
    default:
      break;
  }
}

// The attribute clauses, as AppendAttributeClauses writes them.
void AddAttributes(TermList& list, TArticleTerms& terms, const TArticleQuery& q,
                   const TItemFlags& flags) {
  const TFlugelParams& p = q.Params;
  // Integer attributes are compared as doubles, matching how the filter reads its numbers.
  if (flags.HasFalzLuft)
    list.Equal(Art("FalzLuft"), static_cast<double>(p.FalzLuft));
  if (flags.HasFalzSize)
    list.Equal(Art("FalzSize"), static_cast<double>(p.FalzSize));
  if (flags.HasFalzPos)
    list.Equal(Art("FalzPos"), static_cast<double>(p.FalzPos));
  if (flags.CheckWeight)
    list.Range(Art("WeightMin"), Art("WeightMax"), q.Weight, 2);
  if (flags.HasDornMass)
    list.Range(Art("DornMassMin"), Art("DornMassMax"), p.DornMass, 2);
  if (flags.CheckThickness)
    list.Range(Art("ThicknessMin"), Art("ThicknessMax"), p.ProfThickness, 0);
  if (flags.CheckProfWidth)
    list.Range(Art("ProfWidthMin"), Art("ProfWidthMax"), q.ProfWidth, 0);
  if (flags.HasProfSys) {
    RequireProfSys(q);
    // ProfSys is compared as a string, and the check above raises before the term is added when
    // ProfSys is empty.
    list.Equal(Art("ProfSys"), q.ProfSys);
  }
  if (flags.CheckStulpType)
    list.Equal(Art("StulpType"), static_cast<double>(q.StulpType));
  // The text filter writes the Direct test as an "or", so both terms go into AnyOf rather than
  // AllOf.
  if (flags.CheckDirect) {
    terms.AnyOf.emplace_back(Art("Direct"), Op::Eq, 3.0);
    terms.AnyOf.emplace_back(Art("Direct"), Op::Eq, static_cast<double>(q.Direct));
  }
}

bool Holds(const MemoryTable& table, RowIndex row, const TArticleTerm& term) {
  return table.Holds(row, term.Column, term.Op, term.Value);
}

}  // namespace

std::optional<TArticleTerms> BuildArticleTerms(const TArticleQuery& query,
                                               const TItemFlags& flags) {
  TArticleTerms terms;
  // The item is kept apart from the terms because MatchArticles selects its rows by ID first.
  terms.Item = query.Item;
  TermList list(terms);
  AddRange(list, terms, query);
  AddAttributes(list, terms, query, flags);
  if (!list.Plain())
    return std::nullopt;
  return terms;
}

std::vector<RowIndex> MatchArticles(const TableView& articles, const TArticleTerms& terms,
                                    const std::string* color) {
  const MemoryTable& table = articles.Table();
  // Narrowing by ID first means the terms are tested only on that item's rows.
  std::vector<RowIndex> rows = articles.RowsWhere(Art("ID"), terms.Item);
  std::erase_if(rows, [&](RowIndex row) {
    for (const TArticleTerm& term : terms.AllOf)
      if (!Holds(table, row, term))
        return true;
    // An empty AnyOf imposes nothing; otherwise at least one of its terms must hold.
    if (!terms.AnyOf.empty() &&
        std::none_of(terms.AnyOf.begin(), terms.AnyOf.end(),
                     [&](const TArticleTerm& term) { return Holds(table, row, term); }))
      return true;
    // A null colour skips the colour test; otherwise Color must equal the given text exactly.
    return color && !table.Equals(row, Art("Color"), *color);
  });
  return rows;
}

}  // namespace rxf
