// The record navigator of the reference dialogs: first, previous, next and last row, insert,
// delete (after a question), edit, post and cancel, enabled as the grid's dataset allows.
#pragma once

#include <QToolBar>

#include "foundation/ui_services.h"
#include "ui/db_grid.h"

namespace rxf::ui {

class TDBNavigator : public QToolBar {
 public:
  TDBNavigator(TDBGrid& grid, UiServices& ui, QWidget* parent);

  // Named after the navigator's buttons: nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete,
  // nbEdit, nbPost, nbCancel.
  QAction* Button(const char* name) const;
  void UpdateButtons();

 private:
  void GoTo(int row);
  void DeleteCurrent();

  TDBGrid& grid_;
  UiServices& ui_;
};

}  // namespace rxf::ui
