/*
 * Presents the rows the registry lists, in the order index_ names, to a Qt table view, with marks
 * held apart from the rows by order number. Refresh and SetIndex reload rows_ inside a model reset
 * and drop marks whose number is no longer listed. data and headerData read rows_ through the
 * Column enum. setData, MarkAll and ClearMarks change only marked_ and announce the check column
 * as changed. The view toggles a mark through flags, which makes only the check column checkable,
 * and through setData.
 */
#include "ui/order_registry_model.h"

#include <algorithm>

#include "documents/order_registry.h"
#include "ui/qt_text.h"

namespace rxf::ui {

TOrderRegistryModel::TOrderRegistryModel(TOrderRegistry& registry, const FormatSettings& formats,
                                         QObject* parent)
    : QAbstractTableModel(parent), registry_(registry), formats_(formats) {}

void TOrderRegistryModel::Refresh() {
  beginResetModel();
  // Rows are reloaded before marks are pruned, because RowOfNumber searches the new rows_.
  rows_ = registry_.List(index_);
  std::erase_if(marked_, [this](const std::string& no) { return RowOfNumber(no) < 0; });
  endResetModel();
}

void TOrderRegistryModel::SetIndex(TRegistryIndex index) {
  index_ = index;
  Refresh();
}

// Linear search with exact, case-sensitive comparison; the first matching row wins.
int TOrderRegistryModel::RowOfNumber(std::string_view no) const {
  const auto row =
      std::find_if(rows_.begin(), rows_.end(), [no](const TRegistryRow& r) { return r.No == no; });
  return row == rows_.end() ? -1 : static_cast<int>(row - rows_.begin());
}

bool TOrderRegistryModel::IsMarked(const std::string& no) const {
  return std::find(marked_.begin(), marked_.end(), no) != marked_.end();
}

void TOrderRegistryModel::MarkAll() {
  // Numbers not yet marked are appended in row order, after the marks already held.
  for (const TRegistryRow& row : rows_)
    if (!IsMarked(row.No))
      marked_.push_back(row.No);
  MarksChanged();
}

void TOrderRegistryModel::ClearMarks() {
  marked_.clear();
  MarksChanged();
}

void TOrderRegistryModel::MarksChanged() {
  // One signal covers the whole check column; with no rows nothing is emitted, since there is no
  // last row to name.
  if (!rows_.empty())
    emit dataChanged(index(0, SelectedColumn), index(rowCount() - 1, SelectedColumn),
                     {Qt::CheckStateRole});
}

int TOrderRegistryModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TOrderRegistryModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QVariant TOrderRegistryModel::DisplayText(const TRegistryRow& row, int column) const {
  switch (column) {
    case NoColumn:
      return ToQ(row.No);
    case RegDateColumn:
      return ToQ(FormatShortDate(formats_, row.RegDate));
    case CustomerColumn:
      return ToQ(row.Customer);
    case ObjectColumn:
      return ToQ(row.Object);
    case CostColumn:
      return ToQ(FormatMoney(formats_, row.Cost));
    default:
      return {};
  }
}

QVariant TOrderRegistryModel::data(const QModelIndex& index, int role) const {
  // Only top-level indexes inside the table pass; anything else gets an empty QVariant.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return {};
  const TRegistryRow& row = Row(index.row());
  switch (role) {
    case Qt::DisplayRole:
      return DisplayText(row, index.column());
    case Qt::CheckStateRole:
      if (index.column() == SelectedColumn)
        return IsMarked(row.No) ? Qt::Checked : Qt::Unchecked;
      return {};
    case Qt::TextAlignmentRole:
      if (index.column() == CostColumn)
        return int(Qt::AlignRight | Qt::AlignVCenter);
      return {};
    default:
      return {};
  }
}

QVariant TOrderRegistryModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    return QAbstractTableModel::headerData(section, orientation, role);
  static const char* const kTitles[ColumnCount] = {"[...]",    "Номер заказа", "Дата",
                                                   "Заказчик", "Объект",       "Стоимость"};
  // Titles are indexed by Column, so kTitles must keep the enum's order; a section outside 0 to
  // ColumnCount-1 gets an empty QVariant.
  return section >= 0 && section < ColumnCount ? QString::fromUtf8(kTitles[section]) : QVariant();
}

Qt::ItemFlags TOrderRegistryModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (index.isValid() && index.column() == SelectedColumn)
    flags |= Qt::ItemIsUserCheckable;
  return flags;
}

// A click in the check column marks one row or takes its mark away.
bool TOrderRegistryModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
      index.column() != SelectedColumn || role != Qt::CheckStateRole)
    return false;
  const std::string& no = Row(index.row()).No;
  // Any value other than Checked, PartiallyChecked included, takes the mark away; marking a row
  // twice keeps one entry.
  const bool mark = value.toInt() == Qt::Checked;
  if (mark && !IsMarked(no))
    marked_.push_back(no);
  if (!mark)
    std::erase(marked_, no);
  // Only the clicked cell is announced, unlike MarksChanged, which announces the whole column.
  emit dataChanged(index, index, {Qt::CheckStateRole});
  return true;
}

}  // namespace rxf::ui
