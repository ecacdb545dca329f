// Which commands of an order window are usable, from the state of its order and list and from
// which parts of the desktop are connected (the fittings dialog, the report list). Worked out
// after every change.
#pragma once

namespace rxf::ui {

struct TOrderWindowState {
  bool Saved = true;
  bool HasPositions = false;
  bool HasIncluded = false;
  bool RowSelected = false;
  bool FittingsConnected = false;  // new and changed positions need the fittings dialog
  bool PrintConnected = false;     // printing needs the report list dialog
};

struct TOrderMenuRules {
  bool Save = false;    // the main window's "Сохранить" and "&Сохранить все"
  bool SaveAs = false;  // "&Сохранить как..."
  bool Print = false;   // "Печать"
  bool Recalc = false;  // "Пересчитать"
  bool RowItems = false;  // "&Копировать", "&Удалить позицию" and the delete button
  bool EditPos = false;  // "Изменить позицию ..." and the change button
  bool SelectAll = false;
  bool NewPos = false;  // "Новая позиция..." and the add button
  bool AddFromFile = false;
};

TOrderMenuRules OrderMenuRules(const TOrderWindowState& state);

}  // namespace rxf::ui
