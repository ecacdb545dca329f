/*
 * Maps grid keystrokes to editing actions. HandleGridKeys tests the key against each combination
 * in turn and dispatches to a local helper or to one of the caller's record actions. It returns
 * false for any other key, so the caller can go on handling it. Keys that change data are skipped
 * when the data set is not modifiable, and the delete keys are also skipped when it is empty.
 */
#include "ui/grid_keys.h"

#include <QClipboard>
#include <QGuiApplication>
#include <numeric>

#include "foundation/cp1251.h"
#include "foundation/format.h"

namespace rxf::ui {

namespace {

constexpr Qt::KeyboardModifiers kModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// The four modifiers must match exactly, so Ctrl+Shift+Insert is not Ctrl+Insert; any modifier
// outside kModifiers, such as the keypad flag, is ignored.
bool Is(const QKeyEvent& key, int code, Qt::KeyboardModifiers modifiers) {
  return key.key() == code && (key.modifiers() & kModifiers) == modifiers;
}

// A lookup column copies its key field, any other column its text.
void CopyCell(const TDBGrid& grid) {
  const QModelIndex current = grid.currentIndex();
  if (!current.isValid())
    return;
  QGuiApplication::clipboard()->setText(current.data(Qt::EditRole).toString());
}

void PasteCell(TDBGrid& grid) {
  const QModelIndex current = grid.currentIndex();
  if (!current.isValid() || !grid.Model().Edit())
    return;
  grid.Model().setData(current, QGuiApplication::clipboard()->text(), Qt::EditRole);
}

// The pending edit is cancelled first. Then every row index of the data set's table, from 0 to
// RowCount-1 (0, 1, 2 for three rows), goes to DeleteRows inside the model's Run.
void DeleteAll(TDBGrid& grid, UiServices& ui) {
  if (!ui.AskConfirm("Удалить все записи?"_w))
    return;
  TCatalogueDataSet& data = grid.Model().DataSet();
  grid.Model().Run([&data] {
    data.Cancel();
    std::vector<int> rows(data.Table().RowCount());
    std::iota(rows.begin(), rows.end(), 0);
    data.DeleteRows(rows);
  });
  grid.clearSelection();
}

void DeleteSome(TDBGrid& grid, UiServices& ui) {
  const std::vector<int> selected = grid.SelectedRows();
  // With one row selected or none, only the current record is deleted. With several, the count
  // goes into the question, e.g. "Удалить 3 записей?".
  if (selected.size() <= 1) {
    if (ui.AskConfirm("Удалить запись?"_w))
      grid.Model().Delete();
  } else if (ui.AskConfirm(Format("Удалить %d записей?"_w, selected.size()))) {
    grid.Model().DeleteRows(selected);
  }
  grid.clearSelection();
}

}  // namespace

bool HandleGridKeys(TDBGrid& grid, const QKeyEvent& key, const TGridKeyActions& actions,
                    UiServices& ui) {
  const TCatalogueDataSet& data = grid.Model().DataSet();
  const bool modifiable = data.Modifiable();
  // The three Insert keys are ignored while a cell is being edited.
  if (Is(key, Qt::Key_Insert, Qt::ControlModifier) && !grid.IsEditing()) {
    CopyCell(grid);
  } else if (Is(key, Qt::Key_Insert, Qt::ShiftModifier) && !grid.IsEditing() && modifiable) {
    PasteCell(grid);
  } else if (Is(key, Qt::Key_Insert, Qt::NoModifier) && !grid.IsEditing() && modifiable) {
    grid.Model().Insert();
  } else if (Is(key, Qt::Key_C, Qt::ControlModifier) && actions.OnCopy) {
    actions.OnCopy();
  } else if (Is(key, Qt::Key_V, Qt::ControlModifier) && actions.OnPaste && modifiable) {
    actions.OnPaste();
  } else if (Is(key, Qt::Key_B, Qt::ControlModifier) && actions.OnPasteB && modifiable) {
    actions.OnPasteB();
  } else if (Is(key, Qt::Key_Delete, Qt::ShiftModifier | Qt::ControlModifier) && !data.IsEmpty() &&
             modifiable) {
    DeleteAll(grid, ui);
  } else if (Is(key, Qt::Key_Delete, Qt::ControlModifier) && !data.IsEmpty() && modifiable) {
    DeleteSome(grid, ui);
  } else {
    return false;
  }
  return true;
}

}  // namespace rxf::ui
