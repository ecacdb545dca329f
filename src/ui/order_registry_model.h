// The registry grid's rows as an item model: a thin adapter over the rows the registry lists in
// one of its named orders, with the check column "[...]" of the rows the user marked. Marks are
// kept by order number in the order they were made, so that they survive a re-reading of the
// table and the operations on marked rows visit them in that order.
#pragma once

#include <QAbstractTableModel>
#include <string>
#include <string_view>
#include <vector>

#include "documents/order_list_table.h"
#include "foundation/format.h"

namespace rxf {
class TOrderRegistry;
}

namespace rxf::ui {

class TOrderRegistryModel : public QAbstractTableModel {
 public:
  enum Column {
    SelectedColumn,  // "[...]"
    NoColumn,
    RegDateColumn,
    CustomerColumn,
    ObjectColumn,
    CostColumn,
    ColumnCount
  };

  // Dates and costs are shown in formats. Reads nothing until Refresh.
  TOrderRegistryModel(TOrderRegistry& registry, const FormatSettings& formats, QObject* parent);

  // Reads the rows again in the named order; marks of numbers no longer listed are dropped.
  void Refresh();
  void SetIndex(TRegistryIndex index);
  TRegistryIndex Index() const { return index_; }

  const TRegistryRow& Row(int row) const { return rows_.at(static_cast<std::size_t>(row)); }
  // The row of the number as the table holds it; -1 when none.
  int RowOfNumber(std::string_view no) const;

  const std::vector<std::string>& Marked() const { return marked_; }
  void MarkAll();
  void ClearMarks();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

 private:
  bool IsMarked(const std::string& no) const;
  QVariant DisplayText(const TRegistryRow& row, int column) const;
  void MarksChanged();

  TOrderRegistry& registry_;
  const FormatSettings& formats_;
  TRegistryIndex index_ = TRegistryIndex::Primary;
  std::vector<TRegistryRow> rows_;
  std::vector<std::string> marked_;
};

}  // namespace rxf::ui
