// A reference table of the catalogue as an editing grid works it: a cursor on a current row, and
// the states of a dataset: browsing, editing the current row, or inserting a new row before it.
// Changes gather in a row buffer and reach the catalogue file when the row is posted: by Post,
// or by moving the cursor off the row. Cancel drops them. Rows are numbered as the grid shows
// them: a row being inserted stands at its place and the stored rows after it move down one.
#pragma once

#include <span>
#include <vector>

#include "catalogue/catalogue_editor.h"

namespace rxf {

enum class TDataSetState { Browse, Edit, Insert };

class TCatalogueDataSet {
 public:
  // editor outlives the dataset.
  TCatalogueDataSet(TCatalogueEditor& editor, CatalogueTable table);

  CatalogueTable TableId() const { return table_; }
  const TDM& Catalogue() const { return editor_.Catalogue(); }
  const MemoryTable& Table() const { return editor_.Catalogue().Table(table_); }
  // Whether rows may be changed at all: the catalogue is its editable file.
  bool Modifiable() const { return editor_.Editable(); }
  TDataSetState State() const { return state_; }

  int RecordCount() const;
  bool IsEmpty() const { return RecordCount() == 0; }
  // The current row; -1 when there are no rows.
  int RecNo() const { return recNo_; }
  // The value of a column of a row: the row buffer for the row being edited or inserted.
  TFieldValue Value(int row, int column) const;

  // Moves the cursor, posting the current row first; when that raises, the cursor stays.
  void MoveTo(int row);
  // Puts value into the current row's buffer, starting to edit it when browsing. Raises Error
  // when the dataset is not modifiable or has no current row.
  void SetValue(int column, TFieldValue value);
  void Edit();
  // A new, empty row before the current row (Insert) or after the last (Append).
  void Insert();
  void Append();
  // Writes the row buffer: one transaction on the file. Raises Error and keeps the buffer when
  // the write is refused.
  void Post();
  void Cancel();
  // Deletes the current row (a row being inserted is only dropped), or the given rows.
  void Delete();
  void DeleteRows(std::span<const int> rows);

 private:
  void RequireModifiable() const;
  void StartBuffer(TDataSetState state, int row);
  // The stored row shown as row; the row being inserted has none.
  RowIndex StoredRow(int row) const;

  TCatalogueEditor& editor_;
  CatalogueTable table_;
  TDataSetState state_ = TDataSetState::Browse;
  int recNo_ = -1;
  std::vector<TFieldValue> buffer_;  // by column, while editing or inserting
  std::vector<bool> changed_;
};

}  // namespace rxf
