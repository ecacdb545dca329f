// Which items and tool bars of the main window are usable, from the children it holds, the
// active child and developer mode. Worked out on every change of the active window.
#pragma once

#include <optional>

#include "ui/main_child.h"

namespace rxf::ui {

struct TMainMenuRules {
  bool Close = false;    // "&Закрыть" and "З&акрыть все"
  bool Save = false;     // "Сохранить" and the save button
  bool SaveAs = false;   // "&Сохранить как..."
  bool SaveAll = false;  // "&Сохранить все"
  bool Print = false;    // the print button
  bool OrderBand = false;
  bool NewPos = false;     // the order band's "Добавить"
  bool EditPos = false;    // "Изменить"
  bool DeletePos = false;  // "Удалить"
  bool RegistryBand = false;
  bool DeveloperItems =
      false;  // "Дизайнер отчетов...", "Справочник комплектующих...", "Настройка FTP..."
};

// activeChild: what the active child reports, nullopt when no child is active.
TMainMenuRules MainMenuRules(int childCount, const std::optional<TChildCommands>& activeChild,
                             bool developerMode);

}  // namespace rxf::ui
