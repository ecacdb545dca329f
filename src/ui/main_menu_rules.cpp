/*
 * Turns the child count, the active child's reported commands and developer mode into the main
 * window's flags; Close depends on the count alone, and with no active child every other command
 * and band flag stays false.
 */
#include "ui/main_menu_rules.h"

namespace rxf::ui {

TMainMenuRules MainMenuRules(int childCount, const std::optional<TChildCommands>& activeChild,
                             bool developerMode) {
  TMainMenuRules rules;
  rules.Close = childCount > 0;
  if (activeChild) {
    rules.Save = activeChild->Save;
    rules.SaveAs = activeChild->SaveAs;
    rules.SaveAll = activeChild->SaveAll;
    rules.Print = activeChild->Print;
    rules.OrderBand = activeChild->Band == TChildBand::Order;
    rules.RegistryBand = activeChild->Band == TChildBand::Registry;
    rules.NewPos = activeChild->NewPos;
    rules.EditPos = activeChild->EditPos;
    rules.DeletePos = activeChild->DeletePos;
  }
  rules.DeveloperItems = developerMode;
  return rules;
}

}  // namespace rxf::ui
