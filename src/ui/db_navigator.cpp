/*
 * A toolbar of record actions over a TDBGrid. Moves go through the grid's current index, so they
 * take the same MoveTo path as a click. Insert and edit call the model directly. Post and cancel
 * go through the grid, so an open cell editor is handled first. Button states are recomputed from
 * the dataset after each model reset, each row-header change and each change of the grid's current
 * row.
 */
#include "ui/db_navigator.h"

#include <QAction>
#include <QItemSelectionModel>

#include "foundation/cp1251.h"

namespace rxf::ui {

TDBNavigator::TDBNavigator(TDBGrid& grid, UiServices& ui, QWidget* parent)
    : QToolBar(parent), grid_(grid), ui_(ui) {
  TDataSetModel& model = grid_.Model();
  // Each action takes its name as its object name, which is how Button and UpdateButtons find it
  // later.
  const auto add = [this](const char* name, const char* glyph, const char* hint, auto action) {
    QAction* button = addAction(QString::fromUtf8(glyph));
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(QString::fromUtf8(hint));
    connect(button, &QAction::triggered, this, action);
  };
  add("nbFirst", "|◀", "Первая запись", [this] { GoTo(0); });
  // Prior from the first row, or next from the last, gives an out-of-range row that GoTo ignores.
  add("nbPrior", "◀", "Предыдущая запись", [this] { GoTo(grid_.Model().DataSet().RecNo() - 1); });
  add("nbNext", "▶", "Следующая запись", [this] { GoTo(grid_.Model().DataSet().RecNo() + 1); });
  add("nbLast", "▶|", "Последняя запись",
      [this] { GoTo(grid_.Model().DataSet().RecordCount() - 1); });
  addSeparator();
  add("nbInsert", "+", "Добавить запись", [&model] { model.Insert(); });
  add("nbDelete", "−", "Удалить запись", [this] { DeleteCurrent(); });
  add("nbEdit", "✎", "Изменить запись", [&model] { model.Edit(); });
  add("nbPost", "✓", "Сохранить запись", [this] { grid_.PostPending(); });
  add("nbCancel", "✗", "Отменить изменения", [this] { grid_.CancelPending(); });
  connect(&model, &QAbstractItemModel::modelReset, this, &TDBNavigator::UpdateButtons);
  connect(&model, &QAbstractItemModel::headerDataChanged, this, &TDBNavigator::UpdateButtons);
  connect(grid_.selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &TDBNavigator::UpdateButtons);
  UpdateButtons();
}

QAction* TDBNavigator::Button(const char* name) const {
  return findChild<QAction*>(QString::fromLatin1(name));
}

void TDBNavigator::GoTo(int row) {
  // Ignores a negative row, such as last on an empty table giving -1, and any row past the end.
  if (row < 0 || row >= grid_.Model().rowCount())
    return;
  // Only the current index changes here; the grid's currentChanged then moves the dataset, or puts
  // the view back if the move is refused.
  grid_.setCurrentIndex(grid_.Model().index(row, std::max(grid_.currentIndex().column(), 0)));
}

void TDBNavigator::DeleteCurrent() {
  if (ui_.AskConfirm("Удалить запись?"_w))
    grid_.Model().Delete();
}

void TDBNavigator::UpdateButtons() {
  const TCatalogueDataSet& data = grid_.Model().DataSet();
  const bool browsing = data.State() == TDataSetState::Browse;
  const bool modifiable = data.Modifiable();
  const int row = data.RecNo();
  Button("nbFirst")->setEnabled(row > 0);
  Button("nbPrior")->setEnabled(row > 0);
  // For example, with 3 records and the cursor on row 2, next and last are disabled because 3 < 3
  // is false.
  Button("nbNext")->setEnabled(row + 1 < data.RecordCount());
  Button("nbLast")->setEnabled(row + 1 < data.RecordCount());
  Button("nbInsert")->setEnabled(modifiable && browsing);
  Button("nbDelete")->setEnabled(modifiable && !data.IsEmpty());
  Button("nbEdit")->setEnabled(modifiable && browsing && !data.IsEmpty());
  // Post and cancel are enabled only outside browse state, and insert and edit only inside it, so
  // a row is never opened twice.
  Button("nbPost")->setEnabled(modifiable && !browsing);
  Button("nbCancel")->setEnabled(modifiable && !browsing);
}

}  // namespace rxf::ui
