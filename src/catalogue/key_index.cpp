#include "catalogue/key_index.h"

#include <bit>
#include <cmath>
#include <functional>
#include <string_view>
#include <type_traits>

namespace rxf {

namespace {

bool IsText(const Column& column) {
  return column.Type() == ColumnType::String;
}

template <typename Key>
Key KeyOf(const Column& column, RowIndex row) {
  if constexpr (std::is_same_v<Key, std::string_view>)
    return column.Text(row);
  else
    return column.Integer(row);
}

std::size_t HashOf(std::string_view text) {
  return std::hash<std::string_view>{}(text);
}

// SplitMix64's finaliser: neighbouring numbers land far apart.
std::size_t HashOf(std::int64_t value) {
  auto z = static_cast<std::uint64_t>(value);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<std::size_t>(z ^ (z >> 31));
}

// Room for every row to hold a value of its own, at most half the slots used.
std::size_t SlotCountFor(std::size_t rows) {
  return std::bit_ceil(std::max<std::size_t>(2 * rows, 2));
}

}  // namespace

KeyIndex::KeyIndex(int columnIndex, const Column& column) : columnIndex_(columnIndex) {
  if (IsText(column))
    Build<std::string_view>(column);
  else
    Build<std::int64_t>(column);
}

// Numbers the values in order of first appearance, then lays out each value's rows in walk order:
// two passes over the column, no sorting.
template <typename Key>
void KeyIndex::Build(const Column& column) {
  std::vector<RowIndex> indexed;
  indexed.reserve(column.RowCount());
  for (RowIndex row = 0; row < column.RowCount(); ++row)
    if (IsText(column) || !column.IsNull(row))
      indexed.push_back(row);

  slots_.assign(SlotCountFor(indexed.size()), 0);
  const std::size_t mask = slots_.size() - 1;
  std::vector<RowIndex> firstRows;  // per group
  std::vector<std::uint32_t> counts;
  std::vector<std::uint32_t> groupOf;  // per indexed row
  groupOf.reserve(indexed.size());
  for (const RowIndex row : indexed) {
    const Key key = KeyOf<Key>(column, row);
    std::size_t slot = HashOf(key) & mask;
    while (slots_[slot] != 0 && KeyOf<Key>(column, firstRows[slots_[slot] - 1]) != key)
      slot = (slot + 1) & mask;
    if (slots_[slot] == 0) {
      firstRows.push_back(row);
      counts.push_back(0);
      slots_[slot] = static_cast<std::uint32_t>(firstRows.size());
    }
    const std::uint32_t group = slots_[slot] - 1;
    ++counts[group];
    groupOf.push_back(group);
  }

  groupStarts_.resize(counts.size() + 1);
  groupStarts_[0] = 0;
  for (std::size_t group = 0; group < counts.size(); ++group)
    groupStarts_[group + 1] = groupStarts_[group] + counts[group];
  std::vector<std::uint32_t> next(groupStarts_.begin(), groupStarts_.end() - 1);
  rows_.resize(indexed.size());
  for (std::size_t i = 0; i < indexed.size(); ++i)
    rows_[next[groupOf[i]]++] = indexed[i];
}

template <typename Key>
std::span<const RowIndex> KeyIndex::FindKey(const Column& column, Key key) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = HashOf(key) & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
    const std::uint32_t group = slots_[slot] - 1;
    const std::uint32_t begin = groupStarts_[group];
    if (KeyOf<Key>(column, rows_[begin]) == key)
      return std::span(rows_).subspan(begin, groupStarts_[group + 1] - begin);
  }
  return {};
}

std::optional<std::span<const RowIndex>> KeyIndex::Find(const Column& column,
                                                        const ExprValue& value) const {
  if (const auto* text = std::get_if<std::string>(&value)) {
    if (!IsText(column))
      return std::nullopt;
    return FindKey<std::string_view>(column, *text);
  }
  if (const auto* number = std::get_if<double>(&value)) {
    if (IsText(column))
      return std::nullopt;
    if (*number != std::trunc(*number) || std::abs(*number) > 1e18)
      return std::span<const RowIndex>();
    return FindKey<std::int64_t>(column, static_cast<std::int64_t>(*number));
  }
  return std::nullopt;
}

}  // namespace rxf
