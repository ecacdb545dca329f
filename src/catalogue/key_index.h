// The rows of a table grouped by the value of one column and found by hashing that value, so that
// the rows holding a given value cost what they are, whatever the size of the table, and come out
// in walk order. Built with the table and read-only afterwards: any number of threads may search
// it at once.
#pragma once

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
  template <typename Key>
  void Build(const Column& column);
  template <typename Key>
  std::span<const RowIndex> FindKey(const Column& column, Key key) const;

  int columnIndex_;
  // The rows holding each value, value after value, each value's rows ascending. Text columns:
  // every row (no value counts as ""). Whole-number columns: the rows holding a value; a row
  // without value equals no number.
  std::vector<RowIndex> rows_;
  // Where each value's rows begin in rows_, then the end of the last.
  std::vector<std::uint32_t> groupStarts_;
  // Open addressing by the value's hash, linear probing: group number + 1, 0 for a free slot.
  std::vector<std::uint32_t> slots_;
};

}  // namespace rxf
