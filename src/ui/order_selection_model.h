// The selection window's list as an item model: one row per selection item, read from the item
// itself, with the item's inclusion as the check box of column "[..]". As in the list it stands
// for, a row shows the sizes as they were last written: without decimals when the row was added
// or the list rebuilt, with one decimal when it was rewritten in place (after a sort, or when
// adding its order again refreshed it). Rows can be dragged onto others to move their items.
#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <vector>

#include "foundation/format.h"

namespace rxf {
class TrxfOrderSelection;
}

namespace rxf::ui {

class TOrderSelectionModel : public QAbstractTableModel {
 public:
  enum Column {
    IncludedColumn,  // "[..]"
    OrderColumn,
    PosColumn,
    WidthColumn,
    HeightColumn,
    CountColumn,
    NameColumn,
    FileColumn,
    ColumnCount
  };

  // Sizes are shown with the decimal separator of formats, which may change while the model
  // lives.
  TOrderSelectionModel(TrxfOrderSelection& selection, const FormatSettings& formats,
                       QObject* parent);

  // A row for every item, written anew.
  void Rebuild();
  // Rows for the items past the last row.
  void AppendRows();
  void RewriteRow(int row);
  void RewriteAll();
  // Deletes the item and its row.
  void RemoveItem(int row);
  // Moves the item at from to the place of to, its row with it.
  void MoveItem(int from, int to);
  // Every item's Included, check boxes with them.
  void SetAllIncluded(bool included);

  // Called after the user changed an item through the list: a check box, a row dragged.
  std::function<void()> OnItemsChanged;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::DropActions supportedDropActions() const override;
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                    const QModelIndex& parent) override;

 private:
  QString SizeText(float size, bool inPlace) const;
  void ItemsChanged();

  TrxfOrderSelection& selection_;
  const FormatSettings& formats_;
  std::vector<bool> inPlace_;  // per row: last written in place
};

}  // namespace rxf::ui
