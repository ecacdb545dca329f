/*
 * Implements the dataset's cursor and row buffer over the editor's table. Grid row numbers are
 * mapped to stored rows around a row being inserted, and values of the current row come from the
 * buffer outside browsing. Posting hands only the changed columns to the editor's SaveRow, and the
 * cursor then follows the row the editor reports.
 */
#include "catalogue/catalogue_dataset.h"

#include <algorithm>

#include "foundation/cp1251.h"
#include "foundation/error.h"

namespace rxf {

TCatalogueDataSet::TCatalogueDataSet(TCatalogueEditor& editor, CatalogueTable table)
    : editor_(editor), table_(table), recNo_(RecordCount() > 0 ? 0 : -1) {}

int TCatalogueDataSet::RecordCount() const {
  return static_cast<int>(Table().RowCount()) + (state_ == TDataSetState::Insert ? 1 : 0);
}

RowIndex TCatalogueDataSet::StoredRow(int row) const {
  // E.g. inserting at grid row 2: grid rows 0 and 1 are stored rows 0 and 1, grid row 3 is stored
  // row 2, and grid row 2 itself is the buffer.
  const bool afterInserted = state_ == TDataSetState::Insert && row > recNo_;
  return static_cast<RowIndex>(afterInserted ? row - 1 : row);
}

TFieldValue TCatalogueDataSet::Value(int row, int column) const {
  if (state_ != TDataSetState::Browse && row == recNo_)
    return buffer_.at(column);
  return CellValue(Table(), StoredRow(row), column);
}

void TCatalogueDataSet::MoveTo(int row) {
  if (row == recNo_ || row < 0 || row >= RecordCount())
    return;
  // Posting takes the inserted row out of the grid's numbering: rows below it move up one.
  const int target = state_ == TDataSetState::Insert && row > recNo_ ? row - 1 : row;
  Post();
  recNo_ = target;
}

void TCatalogueDataSet::RequireModifiable() const {
  if (!Modifiable())
    throw Error(editor_.ReadOnlyNote());
}

void TCatalogueDataSet::StartBuffer(TDataSetState state, int row) {
  const int columns = Table().ColumnCount();
  buffer_.assign(columns, std::monostate{});
  changed_.assign(columns, false);
  if (state == TDataSetState::Edit)
    for (int column = 0; column < columns; ++column)
      buffer_[column] = CellValue(Table(), static_cast<RowIndex>(row), column);
  recNo_ = row;
  state_ = state;
}

void TCatalogueDataSet::Edit() {
  if (state_ != TDataSetState::Browse)
    return;
  if (IsEmpty())
    throw Error(std::string("Нет записи для правки"_w));
  RequireModifiable();
  StartBuffer(TDataSetState::Edit, recNo_);
}

void TCatalogueDataSet::Insert() {
  RequireModifiable();
  Post();
  // In an empty table the new row goes at 0 rather than -1.
  StartBuffer(TDataSetState::Insert, std::max(recNo_, 0));
}

void TCatalogueDataSet::Append() {
  RequireModifiable();
  Post();
  // After Post the state is Browse, so RecordCount is the stored count and the new row stands
  // after every stored row.
  StartBuffer(TDataSetState::Insert, RecordCount());
}

void TCatalogueDataSet::SetValue(int column, TFieldValue value) {
  if (state_ == TDataSetState::Browse)
    Edit();
  buffer_.at(column) = std::move(value);
  changed_[column] = true;
}

void TCatalogueDataSet::Post() {
  if (state_ == TDataSetState::Browse)
    return;
  std::vector<TFieldChange> changes;
  for (int column = 0; column < static_cast<int>(buffer_.size()); ++column)
    if (changed_[column])
      changes.push_back({column, buffer_[column]});
  const std::optional<RowIndex> stored =
      state_ == TDataSetState::Edit ? std::optional<RowIndex>(recNo_) : std::nullopt;
  // An edit that changed nothing writes nothing, while an insert with no changes still writes a
  // row of defaults.
  if (stored && changes.empty()) {
    Cancel();
    return;
  }
  const RowIndex saved = editor_.SaveRow(table_, stored, changes);
  state_ = TDataSetState::Browse;
  recNo_ = static_cast<int>(saved);
}

void TCatalogueDataSet::Cancel() {
  // Cancelling an insert at the end pulls the cursor back to the last stored row, or to -1 when
  // there are none.
  if (state_ == TDataSetState::Insert && recNo_ >= static_cast<int>(Table().RowCount()))
    recNo_ = static_cast<int>(Table().RowCount()) - 1;
  state_ = TDataSetState::Browse;
  buffer_.clear();
  changed_.clear();
}

void TCatalogueDataSet::Delete() {
  if (state_ == TDataSetState::Insert) {
    Cancel();
    return;
  }
  Cancel();
  if (!IsEmpty()) {
    const int rows[] = {recNo_};
    DeleteRows(rows);
  }
}

void TCatalogueDataSet::DeleteRows(std::span<const int> rows) {
  RequireModifiable();
  Cancel();
  std::vector<RowIndex> stored(rows.begin(), rows.end());
  editor_.DeleteRows(table_, stored);
  // The cursor keeps its number unless that number is now past the end.
  recNo_ = std::min(recNo_, RecordCount() - 1);
}

}  // namespace rxf
