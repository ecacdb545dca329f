// The common part of the kit and article pickers: a group tree on the left, a grid of a catalogue
// table on the right, OK and "Отмена". Choosing a tree entry filters the grid by its group code
// (an entry with children by the range code .. code + 99, a leaf by the code, the entry without a
// code not at all); OK, Enter in the grid or a double-click accepts the current row; F3 switches
// the grid between whole-row and single-cell selection. The filter is the picker's own: the
// catalogue's views keep no filter that would need restoring.
#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "catalogue/table_view.h"
#include "ui/catalogue_rows_model.h"

class QTableView;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace rxf::ui {

struct TGroupEntry {
  const char* Caption;  // UTF-8
  int Code;             // -1: no code, every row
  std::vector<TGroupEntry> Children;
};

class TCataloguePicker : public QDialog {
 public:
  bool Execute();
  // The grid's current row; nullopt when the grid has none.
  std::optional<RowIndex> ChosenRow() const;
  // Makes the table row current in the grid; false when the filter hides it.
  bool SelectRow(RowIndex row);

  QTreeWidget* Tree() const { return tree_; }
  QTableView* Grid() const { return grid_; }
  TCatalogueRowsModel& Rows() const { return *rows_; }
  // Chooses the tree entry of that caption as a click would; false when there is none.
  bool ChooseGroup(const QString& caption);

 protected:
  TCataloguePicker(const QString& title, const TableView& view, std::vector<TRowsColumn> columns,
                   const std::vector<TGroupEntry>& groups, QWidget* owner);

  // The column above the grid, for a subclass's search line.
  QVBoxLayout* GridColumn() const { return gridColumn_; }
  // Called after a tree entry filtered the grid; caption empty for the entry without a code.
  virtual void GroupChosen(const QString& caption);
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void AddEntries(QTreeWidgetItem* parent, const std::vector<TGroupEntry>& entries);
  void FilterBy(QTreeWidgetItem* entry);

  const TableView& view_;
  QTreeWidget* tree_;
  QTableView* grid_;
  TCatalogueRowsModel* rows_;
  QVBoxLayout* gridColumn_;
};

}  // namespace rxf::ui
