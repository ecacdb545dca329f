/*
 * Implements TableView. A view holds ascending row numbers of its table, either all of them or
 * those a fixed filter admits, and Contains relies on that order for binary search. Query and
 * Count scan a filter's candidate rows when it has them, checking each for membership, or else the
 * view's own rows. RowsWhere and Locate by column go through the column's index when it exists,
 * and Locate by names first resolves ";"-separated names to positions.
 */
#include "catalogue/table_view.h"

#include <algorithm>
#include <numeric>

#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "foundation/format.h"

namespace rxf {

namespace {

bool IsBlank(char c) {
  // Every byte up to space counts as blank, control bytes included; the unsigned cast keeps bytes
  // from 0x80 up out.
  return static_cast<unsigned char>(c) <= ' ';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back()))
    text.remove_suffix(1);
  return text;
}

// The columns of names separated by ";", read in place: lookups sit on hot paths.
std::vector<int> ResolveColumns(const MemoryTable& table, std::string_view columns) {
  std::vector<int> indexes;
  // An empty text gives no columns, so Locate then expects no values.
  if (columns.empty())
    return indexes;
  for (std::size_t start = 0;;) {
    const std::size_t end = columns.find(';', start);
    // Each piece is trimmed, so "Code ; Name" gives two columns; at the last piece end is npos and
    // substr takes the rest.
    indexes.push_back(table.ColumnIndex(Trimmed(columns.substr(start, end - start))));
    if (end == std::string_view::npos)
      return indexes;
    start = end + 1;
  }
}

}  // namespace

TableView::TableView(const MemoryTable& table)
    : name_("T_" + std::string(table.Name())), table_(&table), everyRow_(true) {
  rows_.resize(table.RowCount());
  std::iota(rows_.begin(), rows_.end(), RowIndex{0});
}

TableView::TableView(std::string name, const MemoryTable& table, std::string_view fixedFilter)
    : name_(std::move(name)), table_(&table), everyRow_(false) {
  // The filter is built once and the rows are scanned in ascending order, so rows_ stays sorted
  // for Contains.
  const TableFilter filter(table, fixedFilter);
  for (RowIndex row = 0; row < table.RowCount(); ++row)
    if (filter.Matches(row))
      rows_.push_back(row);
}

bool TableView::Contains(RowIndex row) const {
  if (everyRow_)
    return row < table_->RowCount();
  return std::binary_search(rows_.begin(), rows_.end(), row);
}

template <typename Visit>
void TableView::ForEachMatch(const TableFilter& filter, Visit&& visit) const {
  // Index candidates can include rows outside the view, so they are checked with Contains; the
  // view's own rows need no check.
  const std::span<const RowIndex> candidates = filter.Candidates().value_or(Rows());
  const bool narrowed = filter.Candidates().has_value();
  for (const RowIndex row : candidates)
    if ((!narrowed || Contains(row)) && filter.Matches(row))
      visit(row);
}

std::vector<RowIndex> TableView::Query(const TableFilter& filter) const {
  std::vector<RowIndex> rows;
  ForEachMatch(filter, [&rows](RowIndex row) { rows.push_back(row); });
  return rows;
}

std::vector<RowIndex> TableView::Query(std::string_view filterText) const {
  return Query(TableFilter(*table_, filterText));
}

std::size_t TableView::Count(const TableFilter& filter) const {
  std::size_t count = 0;
  ForEachMatch(filter, [&count](RowIndex) { ++count; });
  return count;
}

template <typename Visit>
void TableView::ForEachRowWhere(int column, const ExprValue& value, Visit&& visit) const {
  std::optional<std::span<const RowIndex>> candidates;
  // Without an index every view row is compared through Equals; with one, membership is the only
  // test left.
  if (const KeyIndex* index = table_->IndexOn(column))
    candidates = index->Find(table_->ColumnAt(column), value);
  // The index holds exactly the rows whose value is equal: only a full scan compares.
  for (const RowIndex row : candidates.value_or(Rows()))
    if ((candidates ? Contains(row) : table_->Equals(row, column, value)) && !visit(row))
      return;
}

std::vector<RowIndex> TableView::RowsWhere(int column, const ExprValue& value) const {
  std::vector<RowIndex> rows;
  ForEachRowWhere(column, value, [&rows](RowIndex row) {
    rows.push_back(row);
    return true;
  });
  return rows;
}

std::optional<RowRef> TableView::Locate(int column, const ExprValue& value) const {
  std::optional<RowRef> found;
  ForEachRowWhere(column, value, [&](RowIndex row) {
    found = RowRef(*table_, row);
    // Returning false stops the scan at the first row found.
    return false;
  });
  return found;
}

std::optional<RowRef> TableView::Locate(std::string_view columns,
                                        std::initializer_list<ExprValue> values) const {
  const std::vector<int> indexes = ResolveColumns(*table_, columns);
  if (indexes.size() != values.size())
    throw Error(Format("Поиск в таблице %s по полям [%s]: %d значений вместо %d"_w, table_->Name(),
                       columns, values.size(), indexes.size()));
  const std::span<const ExprValue> wanted(values.begin(), values.size());
  std::optional<std::span<const RowIndex>> candidates;
  // Only the first indexed column narrows the scan; every column, that one included, is still
  // compared in matches. For "Group;Code" with an index on Code alone, Code's rows are scanned and
  // each is checked for both values.
  for (std::size_t i = 0; i < indexes.size() && !candidates; ++i)
    if (const KeyIndex* index = table_->IndexOn(indexes[i]))
      candidates = index->Find(table_->ColumnAt(indexes[i]), wanted[i]);
  const auto matches = [&](RowIndex row) {
    for (std::size_t i = 0; i < indexes.size(); ++i)
      if (!table_->Equals(row, indexes[i], wanted[i]))
        return false;
    return true;
  };
  for (const RowIndex row : candidates.value_or(Rows()))
    if ((!candidates || Contains(row)) && matches(row))
      return RowRef(*table_, row);
  return std::nullopt;
}

}  // namespace rxf
