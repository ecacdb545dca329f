/*
 * A table view whose current row follows the dataset cursor in both directions, plus a delegate
 * that picks an editor by column. When the user moves the current cell, the view calls the model's
 * MoveTo. Model resets and refused moves bring the view back through ShowCurrentRecord, which sets
 * following_ so its own setCurrentIndex is not sent back to the model. PostPending and
 * CancelPending first deal with any open cell editor and then post or cancel through the model.
 * The delegate builds a lookup combo, a TNumEdit or a length-limited line edit, and converts
 * between its contents and the model's edit role.
 */
#include "ui/db_grid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <algorithm>

#include "ui/num_edit.h"
#include "ui/qt_text.h"

namespace rxf::ui {

namespace {

// Digits of the largest value a whole-number column holds.
int WholeDigits(ColumnType type) {
  return type == ColumnType::SmallInt ? 5 : type == ColumnType::Boolean ? 1 : 10;
}

TNumEdit* NumberEditor(const Column& column, const FormatSettings& formats, QWidget* parent) {
  auto* edit = new TNumEdit(formats, parent);
  if (IsWholeNumberType(column.Type())) {
    edit->SetDigits(WholeDigits(column.Type()));
    return edit;
  }
  // For non-whole numbers, Currency gets 4 decimals and any other type uses the column's Size as
  // its decimal count.
  edit->SetNumStyle(TNumStyle::nsFloat);
  edit->SetDecimals(column.Type() == ColumnType::Currency ? 4 : column.Size());
  return edit;
}

QComboBox* LookupEditor(const TableView& view, const TGridLookup& lookup, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  const MemoryTable& table = view.Table();
  const int key = table.ColumnIndex(lookup.KeyField);
  const int shown = table.ColumnIndex(lookup.ResultField);
  for (const RowIndex row : view.Rows()) {
    // Each item's data is the key in the form the model's EditRole gives it: qlonglong for integer
    // keys, text otherwise. This lets setEditorData find the current value with findData. Items
    // follow the order of view.Rows().
    const QVariant data = table.ColumnAt(key).Type() == ColumnType::String
                              ? QVariant(ToQ(table.Text(row, key)))
                              : QVariant(static_cast<qlonglong>(table.Integer(row, key)));
    combo->addItem(ToQ(table.Text(row, shown)), data);
  }
  return combo;
}

}  // namespace

TDBGrid::TDBGrid(TDataSetModel& model, QWidget* parent) : QTableView(parent), model_(model) {
  setModel(&model_);
  setItemDelegate(new TFieldDelegate(model_, this));
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  // Row height follows the font, and the vertical header is at least as wide as the edit marker
  // plus a margin.
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  verticalHeader()->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("✎")) + 8);
  horizontalHeader()->setStretchLastSection(true);
  // A reset clears the view's current index, so after every reset the view is put back on the
  // dataset's row.
  connect(&model_, &QAbstractItemModel::modelReset, this, &TDBGrid::ShowCurrentRecord);
  ShowCurrentRecord();
}

std::vector<int> TDBGrid::SelectedRows() const {
  std::vector<int> rows;
  // selectedIndexes gives one index per selected cell, so with whole-row selection a row appears
  // once per column. The linear search keeps only its first occurrence.
  for (const QModelIndex& index : selectionModel()->selectedIndexes())
    if (std::find(rows.begin(), rows.end(), index.row()) == rows.end())
      rows.push_back(index.row());
  return rows;
}

void TDBGrid::ShowCurrentRecord() {
  const int row = model_.DataSet().RecNo();
  // With no current record (RecNo below 0), the view's current index is left as it is.
  if (row < 0)
    return;
  // Keeps the column the user was in, or column 0 when the view has no current index yet.
  const int column = std::max(currentIndex().column(), 0);
  // The flag marks this change as coming from the dataset, so currentChanged does not send it back
  // to MoveTo.
  following_ = true;
  setCurrentIndex(model_.index(row, column));
  following_ = false;
}

void TDBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);  // commits an open editor first
  // Ignores changes made by ShowCurrentRecord, cleared indexes and rows the cursor is already on.
  // Without this check, a MoveTo reset would call ShowCurrentRecord and move again.
  if (following_ || !current.isValid() || current.row() == model_.DataSet().RecNo())
    return;
  if (!model_.MoveTo(current.row()))
    ShowCurrentRecord();  // the row was refused: the cursor stays on it
}

void TDBGrid::CommitOpenEditor() {
  if (!IsEditing())
    return;
  // commitData sends the editor's text through setModelData, which writes it into the row before
  // the editor closes.
  if (QWidget* editor = indexWidget(currentIndex())) {
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
}

bool TDBGrid::PostPending() {
  CommitOpenEditor();
  // Post runs even when no editor was open, so a row changed earlier is still posted.
  return model_.Post();
}

void TDBGrid::CancelPending() {
  // RevertModelCache closes the editor without committing, so the abandoned text never reaches
  // setData before the model cancels.
  if (IsEditing())
    if (QWidget* editor = indexWidget(currentIndex()))
      closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
  model_.Cancel();
}

TFieldDelegate::TFieldDelegate(const TDataSetModel& model, QObject* parent)
    : QStyledItemDelegate(parent), model_(model) {}

QWidget* TFieldDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
  const TGridColumn& column = model_.GridColumn(index.column());
  const Column& field = model_.DataSet().Table().ColumnAt(model_.FieldIndex(index.column()));
  if (column.Lookup)
    return LookupEditor(model_.LookupView(*column.Lookup), *column.Lookup, parent);
  if (field.Type() != ColumnType::String)
    return NumberEditor(field, model_.Formats(), parent);
  auto* edit = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
  // A Size of 0 or less leaves the line edit's default length limit.
  if (edit && field.Size() > 0)
    edit->setMaxLength(field.Size());
  return edit;
}

void TFieldDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  const QVariant value = index.data(Qt::EditRole);
  // findData gives -1 when the key is not among the lookup rows, leaving the combo with no
  // selection.
  if (auto* combo = qobject_cast<QComboBox*>(editor))
    combo->setCurrentIndex(combo->findData(value));
  else if (auto* number = dynamic_cast<TNumEdit*>(editor))
    number->SetText(value.toString());
  else
    QStyledItemDelegate::setEditorData(editor, index);
}

void TFieldDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                  const QModelIndex& index) const {
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    // With nothing selected, currentData is invalid, and LookupKeyFrom turns it into an empty key.
    model->setData(index, combo->currentData(), Qt::EditRole);
  } else if (auto* number = dynamic_cast<TNumEdit*>(editor)) {
    // Normalize runs before text() is read, so setData receives the editor's normalised text.
    number->Normalize();
    model->setData(index, number->text(), Qt::EditRole);
  } else {
    QStyledItemDelegate::setModelData(editor, model, index);
  }
}

}  // namespace rxf::ui
