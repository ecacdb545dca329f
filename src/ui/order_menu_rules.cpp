/*
 * Each command's availability is a plain conjunction of state flags; Save As and Add From File are
 * always available.
 */
#include "ui/order_menu_rules.h"

namespace rxf::ui {

TOrderMenuRules OrderMenuRules(const TOrderWindowState& state) {
  TOrderMenuRules rules;
  rules.Save = !state.Saved;
  rules.SaveAs = true;
  rules.Print = state.HasIncluded && state.PrintConnected;
  rules.Recalc = state.HasIncluded;
  rules.RowItems = state.RowSelected;
  rules.EditPos = state.RowSelected && state.FittingsConnected;
  rules.SelectAll = state.HasPositions;
  rules.NewPos = state.FittingsConnected;
  rules.AddFromFile = true;
  return rules;
}

}  // namespace rxf::ui
