// The editing grid of the reference dialogs: a table view over a TDataSetModel whose current row
// is the dataset's cursor (moving off a changed row posts it), with editors for each kind of
// field: numeric edits, texts as long as their field, lists of a lookup table.
#pragma once

#include <QStyledItemDelegate>
#include <QTableView>
#include <vector>

#include "ui/dataset_model.h"

namespace rxf::ui {

class TDBGrid : public QTableView {
 public:
  // model outlives the grid.
  TDBGrid(TDataSetModel& model, QWidget* parent);

  TDataSetModel& Model() const { return model_; }
  bool IsEditing() const { return state() == QAbstractItemView::EditingState; }
  // The rows with a selected cell, in the order they were selected.
  std::vector<int> SelectedRows() const;
  // Takes the text of an open cell editor into the row, then posts the row; false when refused.
  bool PostPending();
  // Drops an open cell editor and the row's changes.
  void CancelPending();
  // Makes the dataset's current row the grid's.
  void ShowCurrentRecord();

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

 private:
  void CommitOpenEditor();

  TDataSetModel& model_;
  bool following_ = false;  // the grid is being set to the dataset's row
};

// Editors by field kind; a lookup column offers the lookup table's rows by their shown field.
class TFieldDelegate : public QStyledItemDelegate {
 public:
  TFieldDelegate(const TDataSetModel& model, QObject* parent);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;

 private:
  const TDataSetModel& model_;
};

}  // namespace rxf::ui
