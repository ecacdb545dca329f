// Rows of a catalogue table as a grid of chosen columns, for the pickers: the rows a filter left,
// in table order or ordered by a column that has an index (the catalogue's key columns), with a
// marker in the ordering column's title, and a search by typed prefix.
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "catalogue/memory_table.h"

namespace rxf::ui {

// A column of a read-only catalogue grid: the field shown and its title.
struct TRowsColumn {
  const char* Field;
  const char* Title;  // UTF-8
};

class TCatalogueRowsModel : public QAbstractTableModel {
 public:
  TCatalogueRowsModel(const MemoryTable& table, std::vector<TRowsColumn> columns, QObject* parent);

  const MemoryTable& Table() const { return table_; }
  const TRowsColumn& Column(int column) const { return columns_[column]; }
  // Shows rows (table row numbers), ordered by the current ordering column.
  void SetRows(std::vector<RowIndex> rows);
  RowIndex RowAt(int row) const { return rows_[static_cast<std::size_t>(row)]; }

  bool IsIndexed(int column) const;
  // Orders the grid by an indexed column; raises Error naming the field for any other.
  void OrderBy(int column);
  int OrderColumn() const { return orderColumn_; }
  // The first grid row whose column starts with prefix, letter case ignored (Cyrillic included);
  // -1 when none.
  int FindPrefix(int column, const QString& prefix) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  int FieldIndex(int column) const;
  QString CellText(RowIndex row, int column) const;
  void Order();

  const MemoryTable& table_;
  std::vector<TRowsColumn> columns_;
  std::vector<RowIndex> rows_;
  int orderColumn_ = -1;  // -1: table order
};

}  // namespace rxf::ui
