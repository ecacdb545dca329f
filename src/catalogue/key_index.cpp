/*
 * Builds a hash index from one column's values to the rows holding them, and answers equality
 * lookups from it. Building first numbers the distinct values with a scratch hash table. It then
 * lays each value's rows out side by side with a counting pass and gives each value one slot in an
 * open-addressed table. A lookup hashes the searched value and probes linearly to a free slot.
 * Numbers are kept whole in the slot; texts are checked against an inline copy, or against the
 * column when long.
 */
#include "catalogue/key_index.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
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

// SplitMix64's finaliser: neighbouring numbers land far apart.
std::uint64_t Mixed(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// What a slot keeps of a value, and where the value's probe starts.
std::uint64_t KeyWord(std::string_view text) {
  return std::hash<std::string_view>{}(text);
}
std::uint64_t KeyWord(std::int64_t value) {
  // A number is its own key word, so equal words mean equal numbers and FindKey needs no further
  // check for them.
  return static_cast<std::uint64_t>(value);
}
std::uint64_t ProbeStart(std::string_view text) {
  return KeyWord(text);
}
std::uint64_t ProbeStart(std::int64_t value) {
  // Numbers are mixed before probing so that runs of consecutive values do not fill neighbouring
  // slots.
  return Mixed(KeyWord(value));
}

std::size_t SlotCountFor(std::size_t values) {
  // A power of two at least twice the count, e.g. 3 values give 8 slots. The mask then replaces a
  // modulo, and a free slot always remains, so every probe loop ends.
  return std::bit_ceil(std::max<std::size_t>(2 * values, 2));
}

// Numbers the distinct values of the indexed rows in order of first appearance: per row its
// value's number, and per value its first row.
template <typename Key>
void NumberValues(const Column& column, const std::vector<RowIndex>& rows,
                  std::vector<std::uint32_t>& valueOf, std::vector<RowIndex>& firstRows) {
  // An entry holds a value's number plus one; 0 marks a free entry.
  std::vector<std::uint32_t> table(SlotCountFor(rows.size()), 0);
  const std::size_t mask = table.size() - 1;
  valueOf.reserve(rows.size());
  for (const RowIndex row : rows) {
    const Key key = KeyOf<Key>(column, row);
    std::size_t slot = ProbeStart(key) & mask;
    // Equality is checked on the value read from the value's first row, so two values whose hashes
    // collide stay apart.
    while (table[slot] != 0 && KeyOf<Key>(column, firstRows[table[slot] - 1]) != key)
      slot = (slot + 1) & mask;
    if (table[slot] == 0) {
      firstRows.push_back(row);
      table[slot] = static_cast<std::uint32_t>(firstRows.size());
    }
    valueOf.push_back(table[slot] - 1);
  }
}

}  // namespace

KeyIndex::KeyIndex(int columnIndex, const Column& column) : columnIndex_(columnIndex) {
  if (IsText(column))
    Build<std::string_view>(column);
  else
    Build<std::int64_t>(column);
}

// Two passes over the column and none over sorted data: number the values, lay out each value's
// rows in walk order, then give each value its slot.
template <typename Key>
void KeyIndex::Build(const Column& column) {
  std::vector<RowIndex> indexed;
  indexed.reserve(column.RowCount());
  // Text columns index every row, a null reading as ""; number columns leave null rows out, so
  // they match no number.
  for (RowIndex row = 0; row < column.RowCount(); ++row)
    if (IsText(column) || !column.IsNull(row))
      indexed.push_back(row);
  std::vector<std::uint32_t> valueOf;
  std::vector<RowIndex> firstRows;
  NumberValues<Key>(column, indexed, valueOf, firstRows);

  // Counting sort: begins[v+1] first counts value v's rows, then the prefix sums turn counts into
  // starts. E.g. valueOf {0,1,0} gives {0,2,1}, then {0,2,3}: value 0 owns rows_[0..2), value 1
  // owns rows_[2..3).
  std::vector<std::uint32_t> begins(firstRows.size() + 1, 0);
  for (const std::uint32_t value : valueOf)
    ++begins[value + 1];
  for (std::size_t value = 0; value < firstRows.size(); ++value)
    begins[value + 1] += begins[value];
  // Rows are placed in indexed order, so each value's run stays ascending.
  std::vector<std::uint32_t> next(begins.begin(), begins.end() - 1);
  rows_.resize(indexed.size());
  for (std::size_t i = 0; i < indexed.size(); ++i)
    rows_[next[valueOf[i]]++] = indexed[i];

  slots_.assign(SlotCountFor(firstRows.size()), Slot{});
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t value = 0; value < firstRows.size(); ++value) {
    const Key key = KeyOf<Key>(column, firstRows[value]);
    std::size_t at = ProbeStart(key) & mask;
    // Values are distinct here, so the first free slot is taken without comparing keys; every
    // value has at least one row, so Count is never 0 for a used slot.
    while (slots_[at].Count != 0)
      at = (at + 1) & mask;
    Slot& slot = slots_[at];
    slot.Begin = begins[value];
    slot.Count = begins[value + 1] - begins[value];
    slot.Key = KeyWord(key);
    if constexpr (std::is_same_v<Key, std::string_view>) {
      // Texts over kInlineText bytes keep only their hash here and are compared through the
      // column's first row of the value.
      slot.Length = key.size() <= kInlineText ? static_cast<std::uint8_t>(key.size()) : kLongText;
      if (key.size() <= kInlineText)
        std::copy(key.begin(), key.end(), slot.Text.begin());
    }
  }
}

template <typename Key>
std::span<const RowIndex> KeyIndex::FindKey(const Column& column, Key key) const {
  const std::uint64_t word = KeyWord(key);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = ProbeStart(key) & mask; slots_[at].Count != 0; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    // For texts a matching hash alone is not enough; the bytes are compared next.
    if (slot.Key != word)
      continue;
    if constexpr (std::is_same_v<Key, std::string_view>) {
      const bool same = slot.Length == kLongText
                            ? column.Text(rows_[slot.Begin]) == key
                            : slot.Length == key.size() &&
                                  std::memcmp(slot.Text.data(), key.data(), key.size()) == 0;
      if (!same)
        continue;
    }
    return std::span(rows_).subspan(slot.Begin, slot.Count);
  }
  // A value absent from the column gives an empty span, meaning no rows match.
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
    // A fractional number, e.g. 2.5, gets an empty span rather than nullopt, so the caller takes
    // it as answered and does not scan.
    if (*number != std::trunc(*number) || std::abs(*number) > 1e18)
      return std::span<const RowIndex>();
    return FindKey<std::int64_t>(column, static_cast<std::int64_t>(*number));
  }
  // Values of any other kind are left to row-by-row comparison.
  return std::nullopt;
}

}  // namespace rxf
