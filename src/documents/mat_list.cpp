/*
 * Builds, prices and sorts material lists. TMatListMerger keeps a map from article code to the
 * line already in the list, so merging a line either adds to that line's quantity or appends a
 * scaled copy. Every quantity or price change in this code is followed by RecomputeCost, so Cost
 * follows Number and Price. Name sorting looks up every name before it moves any line.
 */
#include "documents/mat_list.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "catalogue/catalog_lookups.h"
#include "catalogue/catalog_price.h"
#include "foundation/money.h"
#include "model/construction.h"

namespace rxf {

namespace {

// Cost is Price times Number, rounded once after the product rather than per unit.
void RecomputeCost(TrxfMatListItem& line) {
  line.Cost = ExactAmount(line.Price).Times(static_cast<double>(line.Number)).Round();
}

}  // namespace

TrxfMatListItem* FindMatLine(const TMatList& list, std::string_view id) {
  for (const auto& line : list)
    if (line->ID == id)
      return line.get();
  return nullptr;
}

// A code that appears twice in the list keeps its first line in the index, because emplace does
// not replace an existing key. Merges then go to that first line, the same line FindMatLine
// returns.
TMatListMerger::TMatListMerger(TMatList& list) : list_(list) {
  for (const auto& line : list_)
    byId_.emplace(line->ID, line.get());
}

void TMatListMerger::MergeSashLines(const TMatList& lines, std::int32_t count) {
  for (const auto& line : lines)
    MergeLine(*line, count);
}

void TMatListMerger::MergeLine(const TrxfMatListItem& line, std::int32_t count) {
  const auto found = byId_.find(line.ID);
  // For a code already present only the quantity grows, and the stored line keeps its Price. For
  // example, line Number 2.5 merged into Number 4 with count 3 gives 4 + 7.5 = 11.5.
  if (found != byId_.end()) {
    TrxfMatListItem& merged = *found->second;
    // The sum is taken in extended precision and stored as the line's single.
    merged.Number = static_cast<float>(static_cast<long double>(merged.Number) +
                                       static_cast<long double>(line.Number) * count);
    RecomputeCost(merged);
    return;
  }
  // For a new code the copy's own quantity is scaled by count before it enters the index and the
  // list, so Number 1.5 with count 4 becomes 6.
  auto copy = CopyMatLine(line);
  copy->Number = static_cast<float>(static_cast<long double>(copy->Number) * count);
  RecomputeCost(*copy);
  // The index holds raw pointers owned by the unique_ptrs. They stay valid when list_ reallocates,
  // because only the owning pointers move.
  byId_.emplace(copy->ID, copy.get());
  list_.push_back(std::move(copy));
}

void TMatListMerger::AddPositionLines(const TrxfConstruction& position) {
  MergeSashLines(position.Flugel1->MatList, position.Number);
  MergeSashLines(position.Flugel2->MatList, position.Number);
}

void RepriceMatList(TMatList& list, const TDM& dm, const TActiveCurrency& active) {
  for (const auto& line : list) {
    // Price is reset to the catalogue price, dropping any price the line carried from its sash.
    line->BasePrice = GetCatalogPrice(dm, active, line->ID, false);
    line->Price = line->BasePrice;
    RecomputeCost(*line);
  }
}

bool CompareByID(const TrxfMatListItem& a, const TrxfMatListItem& b) {
  return a.ID < b.ID;
}

bool CompareByName(const TDM& dm, const TrxfMatListItem& a, const TrxfMatListItem& b) {
  return GetCatalogName(dm, a.ID, false) < GetCatalogName(dm, b.ID, false);
}

void SortMatListByID(TMatList& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const auto& a, const auto& b) { return CompareByID(*a, *b); });
}

void SortMatListByName(TMatList& list, const TDM& dm) {
  // Every lookup comes first: a missing code raises while the list is still untouched.
  std::vector<std::string> names;
  names.reserve(list.size());
  for (const auto& line : list)
    names.push_back(GetCatalogName(dm, line->ID, false));
  // order holds the indexes 0..n-1 sorted by the cached names. The sort is stable, so names B, A,
  // B give order 1, 0, 2.
  std::vector<std::size_t> order(list.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return names[a] < names[b]; });
  // Lines are moved by index into a new vector, which then replaces the list whole.
  TMatList sorted;
  sorted.reserve(list.size());
  for (const std::size_t index : order)
    sorted.push_back(std::move(list[index]));
  list = std::move(sorted);
}

}  // namespace rxf
