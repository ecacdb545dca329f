// The rows of a catalogue table offered for choosing: one line per row, in the order given, with
// the columns the chooser shows (each a text made from the row). Read-only.
#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <vector>

#include "catalogue/memory_table.h"

namespace rxf::ui {

struct TListColumn {
  QString Title;
  std::function<QString(RowIndex)> Text;
};

class TRowListModel : public QAbstractTableModel {
 public:
  TRowListModel(std::vector<RowIndex> rows, std::vector<TListColumn> columns,
                QObject* parent = nullptr);

  RowIndex RowAt(int line) const { return rows_.at(static_cast<std::size_t>(line)); }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<RowIndex> rows_;
  std::vector<TListColumn> columns_;
};

// A column showing the cell of a table column as text (numbers in decimal, "." free).
TListColumn FieldColumn(const MemoryTable& table, std::string_view field, const QString& title);

}  // namespace rxf::ui
