/*
 * Presents an order's positions as a flat table model and routes every change to the order through
 * Qt's begin/end notifications, so views stay in step with the order's own list. Text, check state
 * and alignment are worked out from the position on each data() call; nothing is cached. Only the
 * check box column is editable. A dragged row carries just its row number in a private MIME type,
 * which dropMimeData turns into a MovePosition call. Changes the user makes in the list itself are
 * reported through Edited.
 */
#include "ui/order_list_model.h"

#include <QMimeData>

#include "documents/order.h"
#include "ui/qt_text.h"

namespace rxf::ui {

namespace {

// A private type, so canDropMimeData accepts only drags that come from this model's rows; the
// payload is the row number as decimal text.
const QString kRowMimeType = QStringLiteral("application/x-ramulex-position-row");

// Indexed by TOrderColumn, so the titles must stay in the enum's order.
const char* const kTitles[kOrderColumnCount] = {"[..]",   "Позиция",      "Ширина", "Высота",
                                                "Кол-во", "Наименование", "Цена",   "Стоимость"};

// An int, as the views and the model tester read alignments.
int Alignment(int column) {
  // Width, height, count, price and cost are right-aligned and every other column left-aligned;
  // all are vertically centred.
  return static_cast<int>(Qt::AlignVCenter |
                          (column == kWidthColumn || column == kHeightColumn ||
                                   column == kNumberColumn || column == kPriceColumn ||
                                   column == kCostColumn
                               ? Qt::AlignRight
                               : Qt::AlignLeft));
}

}  // namespace

TOrderListModel::TOrderListModel(TrxfOrder& order, const FormatSettings& formats, QObject* parent)
    : QAbstractTableModel(parent), order_(order), formats_(formats) {}

TrxfConstruction& TOrderListModel::Position(int row) const {
  return order_.GetPosition(static_cast<std::size_t>(row));
}

int TOrderListModel::Append(std::unique_ptr<TrxfConstruction> position) {
  // The new row's index is the count before adding: with 3 positions the new one is row 3, which
  // beginInsertRows must announce before the order grows.
  const int row = rowCount();
  beginInsertRows({}, row, row);
  order_.Add(std::move(position));
  endInsertRows();
  return row;
}

void TOrderListModel::Replace(int row, std::unique_ptr<TrxfConstruction> position) {
  order_.Replace(static_cast<std::size_t>(row), std::move(position));
  // The row count does not change, so a dataChanged over the row's columns is enough.
  emit dataChanged(index(row, 0), index(row, kOrderColumnCount - 1));
}

void TOrderListModel::Remove(int row) {
  beginRemoveRows({}, row, row);
  order_.Delete(static_cast<std::size_t>(row));
  endRemoveRows();
}

void TOrderListModel::RemoveAll() {
  // Every row goes at once, so a reset is cheaper than removing rows one by one.
  beginResetModel();
  order_.Clear();
  endResetModel();
}

void TOrderListModel::MovePosition(int from, int to) {
  // beginMoveRows counts the destination in the list before the row is taken out.
  const int destination = to > from ? to + 1 : to;
  // When beginMoveRows refuses the move, the order is left as it is.
  if (from == to || !beginMoveRows({}, from, from, {}, destination))
    return;
  order_.Move(static_cast<std::size_t>(from), static_cast<std::size_t>(to));
  endMoveRows();
}

void TOrderListModel::Sort(TPositionSort sort) {
  // Sorting permutes rows without changing their count, so it is announced as a layout change.
  emit layoutAboutToBeChanged();
  if (sort == TPositionSort::ByPosNo)
    order_.SortByPosNo();
  else
    order_.SortByName();
  emit layoutChanged();
  Rewrite();
}

void TOrderListModel::SetIncluded(int row, bool included) {
  Position(row).Included = included;
  emit dataChanged(index(row, kIncludedColumn), index(row, kIncludedColumn), {Qt::CheckStateRole});
}

void TOrderListModel::InvertAllIncluded() {
  if (rowCount() == 0)
    return;
  // All rows take one flag, the inverse of row 0's: if row 0 is checked, every row ends unchecked,
  // whatever the others were.
  const bool included = !Position(0).Included;
  for (int row = 0; row < rowCount(); ++row)
    Position(row).Included = included;
  emit dataChanged(index(0, kIncludedColumn), index(rowCount() - 1, kIncludedColumn),
                   {Qt::CheckStateRole});
}

void TOrderListModel::Rewrite() {
  // Guards against index(-1, …) on an empty order.
  if (rowCount() > 0)
    emit dataChanged(index(0, 0), index(rowCount() - 1, kOrderColumnCount - 1));
}

void TOrderListModel::Reload() {
  // The order was replaced without the model's notifications, so an empty reset pair makes views
  // read counts and rows again.
  beginResetModel();
  endResetModel();
}

int TOrderListModel::rowCount(const QModelIndex& parent) const {
  // A flat table: a valid parent has no child rows.
  return parent.isValid() ? 0 : static_cast<int>(order_.Count());
}

int TOrderListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kOrderColumnCount;
}

QString TOrderListModel::Text(const TrxfConstruction& position, int column) const {
  std::int32_t width = 0;
  std::int32_t height = 0;
  // The size is read only for the two size columns that show it.
  if (column == kWidthColumn || column == kHeightColumn)
    position.GetSize(width, height);
  switch (column) {
    case kPosNoColumn:
      return ToQ(position.PosNo);
    case kWidthColumn:
      return QString::number(width);
    case kHeightColumn:
      return QString::number(height);
    case kNumberColumn:
      return QString::number(position.Number);
    case kNameColumn:
      return ToQ(position.PosName);
    case kPriceColumn:
      return ToQ(FormatMoney(formats_, position.Price));
    case kCostColumn:
      return ToQ(FormatMoney(formats_, position.GetCost()));
    default:
      return {};
  }
}

QVariant TOrderListModel::data(const QModelIndex& index, int role) const {
  // Rejects invalid indexes and indexes with a parent, before Position is given the row.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return {};
  const TrxfConstruction& position = Position(index.row());
  switch (role) {
    case Qt::DisplayRole:
      return Text(position, index.column());
    case Qt::CheckStateRole:
      if (index.column() == kIncludedColumn)
        return position.Included ? Qt::Checked : Qt::Unchecked;
      return {};
    case Qt::TextAlignmentRole:
      return Alignment(index.column());
    default:
      return {};
  }
}

QVariant TOrderListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= kOrderColumnCount)
    return {};
  if (role == Qt::DisplayRole)
    return QString::fromUtf8(kTitles[section]);
  if (role == Qt::TextAlignmentRole)
    return Alignment(section);
  return {};
}

Qt::ItemFlags TOrderListModel::flags(const QModelIndex& index) const {
  // An invalid index is the empty area of the view; letting it take drops allows a drop below the
  // last row.
  if (!index.isValid())
    return Qt::ItemIsDropEnabled;
  Qt::ItemFlags flags =
      Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
  if (index.column() == kIncludedColumn)
    flags |= Qt::ItemIsUserCheckable;
  return flags;
}

bool TOrderListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::CheckStateRole || index.column() != kIncludedColumn ||
      !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return false;
  SetIncluded(index.row(), value.value<Qt::CheckState>() == Qt::Checked);
  if (Edited)
    Edited();
  return true;
}

Qt::DropActions TOrderListModel::supportedDropActions() const {
  return Qt::MoveAction;
}

Qt::DropActions TOrderListModel::supportedDragActions() const {
  return Qt::MoveAction;
}

QStringList TOrderListModel::mimeTypes() const {
  return {kRowMimeType};
}

QMimeData* TOrderListModel::mimeData(const QModelIndexList& indexes) const {
  if (indexes.isEmpty())
    return nullptr;
  auto* data = new QMimeData;
  // Only the first index's row is carried, so one position moves per drag.
  data->setData(kRowMimeType, QByteArray::number(indexes.first().row()));
  return data;
}

int TOrderListModel::DraggedRow(const QMimeData* data) const {
  if (data == nullptr || !data->hasFormat(kRowMimeType))
    return -1;
  bool ok = false;
  const int row = data->data(kRowMimeType).toInt(&ok);
  // A row that does not parse or lies outside the current rows gives -1, which refuses the drop.
  return ok && row >= 0 && row < rowCount() ? row : -1;
}

bool TOrderListModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int, int,
                                      const QModelIndex&) const {
  return action == Qt::MoveAction && DraggedRow(data) >= 0;
}

// A drop on a row moves the position to that row's index; a drop between rows or below the last
// one counts as a drop on the row that follows, or on the last row.
bool TOrderListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                   const QModelIndex& parent) {
  const int from = DraggedRow(data);
  if (action != Qt::MoveAction || from < 0)
    return false;
  // A valid parent means the drop landed on that row; otherwise row is the gap in front of which
  // it landed.
  int to = parent.isValid() ? parent.row() : row;
  // With 5 rows, a drop below the last comes as row -1 or 5 and becomes row 4.
  if (to < 0 || to >= rowCount())
    to = rowCount() - 1;
  if (to == from)
    return false;
  MovePosition(from, to);
  if (Edited)
    Edited();
  // The view must not remove the dragged row afterwards: the move is complete.
  return false;
}

}  // namespace rxf::ui
