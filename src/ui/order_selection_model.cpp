/*
 * Serves the selection's items to a table view straight from TrxfOrderSelection and keeps beside
 * them only one flag per row, inPlace_, whose length is the row count. After the form changes the
 * selection itself, it calls Rebuild, AppendRows, RewriteRow or RewriteAll so that views add or
 * redraw rows. RemoveItem, MoveItem and SetAllIncluded change the items and notify views in one
 * step. Check boxes and drags end in OnItemsChanged.
 */
#include "ui/order_selection_model.h"

#include <QMimeData>

#include "documents/order_selection.h"
#include "ui/qt_text.h"

namespace rxf::ui {

namespace {

// The type is private, so dropMimeData refuses drops that carry anything else.
const QString kRowMimeType = QStringLiteral("application/x-ramulex-selection-row");

}  // namespace

TOrderSelectionModel::TOrderSelectionModel(TrxfOrderSelection& selection,
                                           const FormatSettings& formats, QObject* parent)
    : QAbstractTableModel(parent),
      selection_(selection),
      formats_(formats),
      inPlace_(selection.Count(), false) {}

// Every row goes back to whole-number sizes, and views reread all rows.
void TOrderSelectionModel::Rebuild() {
  beginResetModel();
  inPlace_.assign(selection_.Count(), false);
  endResetModel();
}

// This needs the selection to have grown past the rows. With 5 rows and 7 items, first is 5 and
// last is 6, so rows 5 and 6 are inserted. With no new items, last is below first and nothing
// happens.
void TOrderSelectionModel::AppendRows() {
  const int first = rowCount();
  const int last = static_cast<int>(selection_.Count()) - 1;
  if (last < first)
    return;
  beginInsertRows({}, first, last);
  inPlace_.resize(selection_.Count(), false);
  endInsertRows();
}

void TOrderSelectionModel::RewriteRow(int row) {
  // at() throws std::out_of_range for a row outside the list before any signal is sent.
  inPlace_.at(static_cast<std::size_t>(row)) = true;
  emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void TOrderSelectionModel::RewriteAll() {
  inPlace_.assign(inPlace_.size(), true);
  if (rowCount() > 0)
    emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

void TOrderSelectionModel::RemoveItem(int row) {
  // The item and its flag go between the begin and end calls, so views see the count change with
  // the selection.
  beginRemoveRows({}, row, row);
  selection_.Delete(static_cast<std::size_t>(row));
  inPlace_.erase(inPlace_.begin() + row);
  endRemoveRows();
}

void TOrderSelectionModel::MoveItem(int from, int to) {
  if (from == to || from < 0 || to < 0 || from >= rowCount() || to >= rowCount())
    return;
  // Qt wants the row before which the moved row lands, counted before removal: moving row 1 to 3
  // passes 4, and moving row 3 to 1 passes 1.
  beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
  selection_.Move(static_cast<std::size_t>(from), static_cast<std::size_t>(to));
  const bool moved = inPlace_[static_cast<std::size_t>(from)];
  inPlace_.erase(inPlace_.begin() + from);
  inPlace_.insert(inPlace_.begin() + to, moved);
  endMoveRows();
}

// Only the check column is redrawn. OnItemsChanged is not called here.
void TOrderSelectionModel::SetAllIncluded(bool included) {
  for (std::size_t i = 0; i < selection_.Count(); ++i)
    selection_.GetItem(i).Included = included;
  if (rowCount() > 0)
    emit dataChanged(index(0, IncludedColumn), index(rowCount() - 1, IncludedColumn),
                     {Qt::CheckStateRole});
}

void TOrderSelectionModel::ItemsChanged() {
  if (OnItemsChanged)
    OnItemsChanged();
}

int TOrderSelectionModel::rowCount(const QModelIndex& parent) const {
  // The count is the length of inPlace_, not the item count, so new items stay hidden until
  // AppendRows or Rebuild.
  return parent.isValid() ? 0 : static_cast<int>(inPlace_.size());
}

int TOrderSelectionModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QString TOrderSelectionModel::SizeText(float size, bool inPlace) const {
  // %.1f keeps one decimal and %1.f has precision zero, so 1234.56 shows as 1234.6 in place and as
  // 1235 otherwise.
  return ToQ(FormatWith(formats_, inPlace ? "%.1f" : "%1.f", {size}));
}

QVariant TOrderSelectionModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return {};
  const auto row = static_cast<std::size_t>(index.row());
  const TrxfOrderSelectionItem& item = selection_.GetItem(row);
  if (role == Qt::CheckStateRole && index.column() == IncludedColumn)
    return item.Included ? Qt::Checked : Qt::Unchecked;
  if (role == Qt::TextAlignmentRole && index.column() >= WidthColumn &&
      index.column() <= CountColumn)
    return int(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole)
    return {};
  switch (index.column()) {
    case OrderColumn:
      return ToQ(item.OrderNo);
    case PosColumn:
      return ToQ(item.PosNo);
    case WidthColumn:
      return SizeText(item.Width, inPlace_[row]);
    case HeightColumn:
      return SizeText(item.Height, inPlace_[row]);
    case CountColumn:
      return QString::number(item.Count);
    case NameColumn:
      return ToQ(item.ProductName);
    case FileColumn:
      return ToQ(item.OrderFile);
    default:
      return {};
  }
}

QVariant TOrderSelectionModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
  if (orientation != Qt::Horizontal)
    return QAbstractTableModel::headerData(section, orientation, role);
  if (role == Qt::TextAlignmentRole && section >= WidthColumn && section <= CountColumn)
    return int(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
    return {};
  static const char* const kTitles[ColumnCount] = {"[..]",   "Заказ",  "Позиция",      "Ширина",
                                                   "Высота", "Кол-во", "Наименование", "Файл"};
  return QString::fromUtf8(kTitles[section]);
}

Qt::ItemFlags TOrderSelectionModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (!index.isValid())
    return flags;
  // Every valid cell can be dragged and dropped on. Only the inclusion column is checkable, and no
  // cell is editable.
  flags |= Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
  if (index.column() == IncludedColumn)
    flags |= Qt::ItemIsUserCheckable;
  return flags;
}

bool TOrderSelectionModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
      index.column() != IncludedColumn || role != Qt::CheckStateRole)
    return false;
  // Only Qt::Checked includes the item; a partial state counts as excluded.
  selection_.GetItem(static_cast<std::size_t>(index.row())).Included = value.toInt() == Qt::Checked;
  emit dataChanged(index, index, {Qt::CheckStateRole});
  ItemsChanged();
  return true;
}

Qt::DropActions TOrderSelectionModel::supportedDropActions() const {
  return Qt::MoveAction;
}

QStringList TOrderSelectionModel::mimeTypes() const {
  return {kRowMimeType};
}

QMimeData* TOrderSelectionModel::mimeData(const QModelIndexList& indexes) const {
  if (indexes.isEmpty())
    return nullptr;
  auto* data = new QMimeData;
  // Only the first index's row is carried, so a drag moves one item.
  data->setData(kRowMimeType, QByteArray::number(indexes.first().row()));
  return data;
}

// The item moves here; the view is told the drop did nothing, so that it removes no row itself.
bool TOrderSelectionModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                        const QModelIndex& parent) {
  if (action != Qt::MoveAction || data == nullptr || !data->hasFormat(kRowMimeType))
    return false;
  bool ok = false;
  const int from = data->data(kRowMimeType).toInt(&ok);
  // Dropped onto a row, the item takes that row's place; between rows, it takes the given row; on
  // empty space, row is -1 and the item goes last, so with 5 rows to is 4.
  const int to = parent.isValid() ? parent.row() : row >= 0 ? row : rowCount() - 1;
  if (ok && from != to) {
    // A drop below the last row gives row equal to the row count, and the clamp turns 5 into 4 in
    // a list of 5.
    MoveItem(from, std::min(to, rowCount() - 1));
    ItemsChanged();
  }
  return false;
}

}  // namespace rxf::ui
