/*
 * Shows a list of a MemoryTable's row numbers as grid rows, one grid column per TRowsColumn, and
 * reads each cell from the table when it is asked for. SetRows and OrderBy replace or reorder the
 * list inside a model reset, so attached views refresh. Order sorts by row number or, when there
 * is an ordering column, stably by that field. FindPrefix walks the list in the order shown.
 */
#include "ui/catalogue_rows_model.h"

#include <algorithm>
#include <variant>

#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "foundation/format.h"
#include "ui/qt_text.h"

namespace rxf::ui {

using namespace rxf::literals;

TCatalogueRowsModel::TCatalogueRowsModel(const MemoryTable& table, std::vector<TRowsColumn> columns,
                                         QObject* parent)
    : QAbstractTableModel(parent), table_(table), columns_(std::move(columns)) {}

// Looks the field up by name in the table on every call; column is a grid column and its range is
// not checked.
int TCatalogueRowsModel::FieldIndex(int column) const {
  return table_.ColumnIndex(columns_[static_cast<std::size_t>(column)].Field);
}

void TCatalogueRowsModel::SetRows(std::vector<RowIndex> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  Order();
  endResetModel();
}

bool TCatalogueRowsModel::IsIndexed(int column) const {
  return table_.IndexOn(FieldIndex(column)) != nullptr;
}

void TCatalogueRowsModel::OrderBy(int column) {
  // The check comes before the reset, so a refused column leaves both the order and the views
  // untouched.
  if (!IsIndexed(column))
    throw Error(Format("В таблице %s нет индекса по полю [%s]"_w, table_.Name(),
                       columns_[static_cast<std::size_t>(column)].Field));
  beginResetModel();
  orderColumn_ = column;
  Order();
  endResetModel();
  // The header markers move with the ordering column, so views are told to repaint every title.
  emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void TCatalogueRowsModel::Order() {
  if (orderColumn_ < 0) {
    // With no ordering column the rows are sorted by ascending row number, which is the table's
    // own order.
    std::sort(rows_.begin(), rows_.end());
    return;
  }
  const int field = FieldIndex(orderColumn_);
  std::stable_sort(rows_.begin(), rows_.end(), [&](RowIndex a, RowIndex b) {
    // Values that do not compare (nullopt) count as equal, and stable_sort keeps such rows in
    // their previous relative order.
    return CompareValues(table_.Value(a, field), table_.Value(b, field)).value_or(0) < 0;
  });
}

int TCatalogueRowsModel::FindPrefix(int column, const QString& prefix) const {
  // The prefix and each cell are both upper-cased before comparing, and an empty prefix matches
  // the first row.
  const std::string wanted = AnsiUpperCase(FromQ(prefix));
  const int field = FieldIndex(column);
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    const ExprValue value = table_.Value(rows_[row], field);
    // Text values are compared as stored and any other value through its display text; for
    // example, the number 12.5 is compared as "12.5".
    const std::string text = std::holds_alternative<std::string>(value)
                                 ? std::get<std::string>(value)
                                 : FromQ(CellText(rows_[row], column));
    if (AnsiUpperCase(text).starts_with(wanted))
      return static_cast<int>(row);
  }
  return -1;
}

int TCatalogueRowsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TCatalogueRowsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QString TCatalogueRowsModel::CellText(RowIndex row, int column) const {
  const ExprValue value = table_.Value(row, FieldIndex(column));
  if (const auto* text = std::get_if<std::string>(&value))
    return ToQ(*text);
  if (const auto* number = std::get_if<double>(&value))
    return QString::number(*number);
  // A value that is neither text nor a number shows as an empty cell.
  return {};
}

QVariant TCatalogueRowsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || role != Qt::DisplayRole)
    return {};
  return CellText(RowAt(index.row()), index.column());
}

// Indexed columns carry a marker, the ordering one a filled one.
QVariant TCatalogueRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    return QAbstractTableModel::headerData(section, orientation, role);
  const QString title = QString::fromUtf8(columns_[static_cast<std::size_t>(section)].Title);
  if (section == orderColumn_)
    return QStringLiteral("▼ ") + title;
  return IsIndexed(section) ? QStringLiteral("▽ ") + title : title;
}

}  // namespace rxf::ui
