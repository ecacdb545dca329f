// The order window's commands on positions and on the order as a whole.
#include <QItemSelectionModel>
#include <QTableView>

#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "ui/deferred.h"
#include "ui/export_dlg.h"
#include "ui/order_form.h"
#include "ui/order_prop_dlg.h"
#include "ui/order_recalc.h"
#include "ui/simple_pos_prop_dlg.h"

namespace rxf::ui {

// The position dialog, then the fittings dialog; a position either of them cancels or fails on is
// discarded without a message.
void TOrderForm::NewPosition() {
  // Without the fittings editor a new position cannot be finished, so the command does nothing.
  if (!services_.EditFittings)
    return;
  // The position stays outside the list until both dialogs confirm; every early return drops it,
  // and the list is not touched.
  auto position = std::make_unique<TrxfConstruction>(&order_);
  try {
    TSimplePosPropDlg dialog(services_.Setup, services_.Ui, formats_, this);
    if (!dialog.Execute(order_, *position) || !services_.EditFittings(*position))
      return;
  } catch (const Error&) {
    return;
  }
  // Append returns the new row, which becomes both the current index and the selected row.
  curIndex_ = model_->Append(std::move(position));
  saved_ = false;
  SelectRow(curIndex_);
  UpdateMenuStates();
}

// The fittings dialog works on a copy, which replaces the position only when confirmed.
void TOrderForm::EditPosition() {
  const int row = SelectedRow();
  if (row < 0 || !services_.EditFittings)
    return;
  auto copy = std::make_unique<TrxfConstruction>(&order_);
  try {
    // The copy gets the selected position's data, so a cancelled or failing fittings dialog leaves
    // the list as it was.
    copy->Assign(model_->Position(row));
    if (!services_.EditFittings(*copy))
      return;
  } catch (const Error&) {
    return;
  }
  model_->Replace(row, std::move(copy));
  saved_ = false;
  ShowSelectedPosition();
  UpdateMenuStates();
}

void TOrderForm::DeletePosition() {
  const int row = SelectedRow();
  if (row < 0 || !services_.Ui.AskConfirm("Удалить позицию?"_w))
    return;
  model_->Remove(row);
  // The row the view holds as current after the removal becomes the new current index.
  curIndex_ = listView_->currentIndex().row();
  SelectRow(curIndex_);
  saved_ = false;
  ShowSelectedPosition();
  UpdateMenuStates();
}

void TOrderForm::ClearPositions() {
  if (!services_.Ui.AskConfirm("Удалить все позиции?"_w))
    return;
  model_->RemoveAll();
  saved_ = false;
  ShowSelectedPosition();
  UpdateMenuStates();
}

void TOrderForm::Recalculate() {
  if (!services_.Ui.AskConfirm("Пересчитать выделенные изделия с текущими установками?"_w))
    return;
  // A progress window is made only when the services can make one; otherwise a null progress is
  // passed to RecalcOrder.
  std::unique_ptr<TRecalcProgress> progress =
      services_.MakeProgress ? services_.MakeProgress(this) : nullptr;
  const TRecalcResult result =
      RecalcOrder(order_, services_.Catalogue, ActiveCurrency(), progress.get());
  // The progress window is closed before any error message appears.
  progress.reset();
  // The order counts as changed once any position was visited, even when the recalculation then
  // failed.
  if (result.Visited > 0)
    saved_ = false;
  if (result.Failure)
    services_.Ui.ShowError(*result.Failure);
  model_->Rewrite();
  ShowSelectedPosition();
  UpdateMenuStates();
}

void TOrderForm::ShowProperties() {
  bool pricesChanged = false;
  std::unique_ptr<TOrderPropDlg> dialog;
  {
    // The busy cursor lasts only while the dialog is built, not while the user works in it.
    const BusyCursorScope busy(services_.Ui);
    dialog = std::make_unique<TOrderPropDlg>(services_, formats_, this);
  }
  if (dialog->Execute(order_, pricesChanged)) {
    // Activate applies the order's money settings again, because the dialog may have changed them.
    Activate();
    saved_ = false;
    if (order_.Count() > 0 && pricesChanged) {
      services_.Ui.ShowWarning(
          "Были изменены настройки, влияющие на цену изделий.\r\n"
          "Для корректной работы необходимо пересчитать заказ!"_w);
      // The recalculation is handed to Defer rather than run inside this command; it still asks
      // its own confirmation.
      Defer(this, [this] { Recalculate(); });
    }
  }
  UpdateStatusBar();
  UpdateMenuStates();
}

void TOrderForm::PrintOrder() {
  if (services_.PrintOrder && rules_.Print)
    services_.PrintOrder(order_, formats_, this);
}

void TOrderForm::ExportOrder(TExportFormat format) {
  UiServices& ui = services_.Ui;
  if (!order_.HasIncluded() || !ui.AskConfirm(ExportQuestion(format)))
    return;
  // With AlertIfNotFull on, an order that has fewer included positions than positions needs one
  // more confirmation before export.
  if (services_.Setup.AlertIfNotFull &&
      order_.GetIncludedCount() < static_cast<int>(order_.Count()) &&
      !ui.AskConfirm("Заказ включен в расчет не полностью!\r\nПродолжать работу с выборкой?"_w))
    return;
  const TExportContext context{services_.Config,    services_.Setup, services_.Store,
                               services_.Catalogue, formats_,        ui};
  ExecuteExportDialog(format, context, &order_, nullptr, this);
}

}  // namespace rxf::ui
