/*
 * Read-only flat table model. Each line maps through rows_ to a table RowIndex, and each column's
 * Text function turns that row into the shown text. A valid parent has no children.
 */
#include "ui/row_list_model.h"

#include "catalogue/field_value.h"
#include "ui/field_text.h"
#include "ui/qt_text.h"

namespace rxf::ui {

TRowListModel::TRowListModel(std::vector<RowIndex> rows, std::vector<TListColumn> columns,
                             QObject* parent)
    : QAbstractTableModel(parent), rows_(std::move(rows)), columns_(std::move(columns)) {}

int TRowListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TRowListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant TRowListModel::data(const QModelIndex& index, int role) const {
  // Only display text is served. checkIndex rejects indexes that are out of range or belong to
  // another model.
  if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
    return {};
  return columns_[index.column()].Text(RowAt(index.row()));
}

QVariant TRowListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Only horizontal headers have titles; vertical headers and out-of-range sections return an
  // empty QVariant.
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
      section >= columnCount())
    return {};
  return columns_[section].Title;
}

// The column index is looked up once. The lambda keeps a reference to table, so the table must
// outlive the column.
TListColumn FieldColumn(const MemoryTable& table, std::string_view field, const QString& title) {
  const int column = table.ColumnIndex(field);
  return {title, [&table, column](RowIndex row) {
            return FieldText(table.ColumnAt(column), CellValue(table, row, column),
                             InvariantFormats());
          }};
}

}  // namespace rxf::ui
