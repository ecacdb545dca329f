// The editing keys of the reference grids, handled when a key is released: copying and pasting
// a cell through the system clipboard, inserting rows, the record copy and paste given by the
// caller, and deleting the current, the selected or all rows after a question.
#pragma once

#include <QKeyEvent>
#include <functional>

#include "foundation/ui_services.h"
#include "ui/db_grid.h"

namespace rxf::ui {

// Record copy (Ctrl+C), record paste (Ctrl+V) and the second paste (Ctrl+B); each may be empty.
struct TGridKeyActions {
  std::function<void()> OnPasteB;
  std::function<void()> OnPaste;
  std::function<void()> OnCopy;
};

// Returns whether the key was one of the grid's keys and was acted on. Questions go through ui.
bool HandleGridKeys(TDBGrid& grid, const QKeyEvent& key, const TGridKeyActions& actions,
                    UiServices& ui);

}  // namespace rxf::ui
