// The rows of a table grouped by the value of one column and found by hashing that value, so that
// the rows holding a given value cost what they are, whatever the size of the table, and come out
// in walk order. A lookup touches one slot of the table, which holds the value itself when it is a
// number or a short text, and the value's rows. Built with the table and read-only afterwards: any
// number of threads may search it at once.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "catalogue/column.h"

namespace rxf {

class KeyIndex {
 public:
  // Indexes a string or whole-number column whose rows are already in walk order.
  KeyIndex(int columnIndex, const Column& column);

  int ColumnIndex() const { return columnIndex_; }

  // The rows of column whose value equals value as filter comparisons count equality, ascending.
  // nullopt when the value's kind does not suit the column (text against numbers, numbers
  // against text): the caller then compares row by row.
  std::optional<std::span<const RowIndex>> Find(const Column& column, const ExprValue& value) const;

 private:
  static constexpr std::size_t kInlineText = 15;
  static constexpr std::uint8_t kLongText = 0xFF;

  // One value: where its rows are, and the value (its hash and, when short, the text itself).
  struct Slot {
    std::uint32_t Begin = 0;
    std::uint32_t Count = 0;  // 0: a free slot
    std::uint64_t Key = 0;    // the number, or the hash of the text
    std::array<char, kInlineText> Text{};
    std::uint8_t Length = 0;  // of Text, or kLongText: compare with the column
  };

  template <typename Key>
  void Build(const Column& column);
  template <typename Key>
  std::span<const RowIndex> FindKey(const Column& column, Key key) const;

  int columnIndex_;
  // The rows holding each value, value after value, each value's rows ascending. Text columns:
  // every row (no value counts as ""). Whole-number columns: the rows holding a value; a row
  // without value equals no number.
  std::vector<RowIndex> rows_;
  // Open addressing by the value's hash with linear probing, at most half the slots used.
  std::vector<Slot> slots_;
};

}  // namespace rxf
