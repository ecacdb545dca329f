// The positions of an order as a list model: one row per position in the order's display order,
// the columns of the order window (check box, number, width, height, count, name, price, cost).
// The window changes the order through the model, so that the rows always follow the positions.
// Rows can be dragged onto other rows: the position moves to the target row's index.
#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <memory>

#include "foundation/format.h"

namespace rxf {
class TrxfConstruction;
class TrxfOrder;
}  // namespace rxf

namespace rxf::ui {

enum TOrderColumn {
  kIncludedColumn,
  kPosNoColumn,
  kWidthColumn,
  kHeightColumn,
  kNumberColumn,
  kNameColumn,
  kPriceColumn,
  kCostColumn,
  kOrderColumnCount
};

enum class TPositionSort { ByPosNo, ByName };

class TOrderListModel : public QAbstractTableModel {
 public:
  // Money is shown in formats, which the window keeps and changes when it is activated.
  TOrderListModel(TrxfOrder& order, const FormatSettings& formats, QObject* parent = nullptr);

  TrxfConstruction& Position(int row) const;

  // Takes the position as the order's last; its row.
  int Append(std::unique_ptr<TrxfConstruction> position);
  void Replace(int row, std::unique_ptr<TrxfConstruction> position);
  void Remove(int row);
  void RemoveAll();
  // The position at from goes to index to of the list without it.
  void MovePosition(int from, int to);
  void Sort(TPositionSort sort);
  void SetIncluded(int row, bool included);
  // Every position takes the opposite of the first row's flag.
  void InvertAllIncluded();
  // The texts of every row again (prices, the money format).
  void Rewrite();
  // Every row again, after the order was replaced as a whole.
  void Reload();

  // Called after a change the user made in the list itself: a check box or a dragged row.
  std::function<void()> Edited;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::DropActions supportedDropActions() const override;
  Qt::DropActions supportedDragActions() const override;
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                       const QModelIndex& parent) const override;
  bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                    const QModelIndex& parent) override;

 private:
  QString Text(const TrxfConstruction& position, int column) const;
  int DraggedRow(const QMimeData* data) const;

  TrxfOrder& order_;
  const FormatSettings& formats_;
};

}  // namespace rxf::ui
