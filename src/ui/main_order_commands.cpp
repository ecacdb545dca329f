/*
 * Routes the main window's order items and order tool bar to the active order window, and creates
 * order windows as MDI children that take the remembered window state. SetOrderServices makes it
 * after the main form exists, and its constructor enables the new and open items and connects the
 * handlers. It holds the services every order form is built from, and whenever an order window
 * becomes the active child it calls that order's Activate.
 */
#include "ui/main_order_commands.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolButton>

#include "ui/main_form.h"
#include "ui/order_form.h"

namespace rxf::ui {

// Parented to the main form, so Qt deletes it along with the window's other children.
TOrderCommands::TOrderCommands(TMainForm& main, std::unique_ptr<TOrderServices> services)
    : QObject(&main), main_(main), services_(std::move(services)) {
  Connect();
}

void TOrderCommands::Connect() {
  const TMainActions& a = main_.Actions();
  const TMainToolBars& bars = main_.ToolBars();
  for (QAction* item : {a.NewOrderItem, a.OpenItem})
    item->setEnabled(true);
  a.NewItem->setEnabled(true);
  bars.NewBut->setEnabled(true);
  bars.OpenBut->setEnabled(true);
  const QList<QAction*> newItems = bars.NewMenu->actions();
  connect(a.NewOrderItem, &QAction::triggered, this, &TOrderCommands::NewOrder);
  connect(newItems.at(0), &QAction::triggered, this, &TOrderCommands::NewOrder);
  // The "Новый" button and the open dialog serve selections as well: the registry and selection
  // commands take them (TMainRegistryCommands) and hand orders over.
  connect(a.SaveItem, &QAction::triggered, this, &TOrderCommands::Save);
  connect(bars.SaveBut, &QAction::triggered, this, &TOrderCommands::Save);
  connect(a.SaveAsItem, &QAction::triggered, this, &TOrderCommands::SaveAs);
  connect(a.SaveAllItem, &QAction::triggered, this, &TOrderCommands::SaveAll);
  // Turns a TOrderForm member into a slot that looks up the active order when it is triggered and
  // does nothing when the active child is not an order window.
  const auto toActive = [this](void (TOrderForm::*command)()) {
    return [this, command] {
      if (TOrderForm* order = ActiveOrder())
        (order->*command)();
    };
  };
  connect(bars.PrintBut, &QAction::triggered, this, toActive(&TOrderForm::PrintOrder));
  connect(bars.OrderPropBut, &QAction::triggered, this, toActive(&TOrderForm::ShowProperties));
  connect(bars.NewPosBut, &QAction::triggered, this, toActive(&TOrderForm::NewPosition));
  connect(bars.EditPosBut, &QAction::triggered, this, toActive(&TOrderForm::EditPosition));
  connect(bars.DeletePosBut, &QAction::triggered, this, toActive(&TOrderForm::DeletePosition));
  connect(main_.MdiArea(), &QMdiArea::subWindowActivated, this, &TOrderCommands::Activated);
}

void TOrderCommands::Activated() {
  if (TOrderForm* order = ActiveOrder())
    order->Activate();
}

TOrderForm* TOrderCommands::ActiveOrder() const {
  QMdiSubWindow* window = main_.MdiArea()->activeSubWindow();
  return window ? dynamic_cast<TOrderForm*>(window->widget()) : nullptr;
}

// The remembered state is read first: showing the window records a state of its own.
TOrderForm* TOrderCommands::AddOrderWindow() {
  const TWindowState remembered = services_->Setup.DezeredezOrderWinState;
  auto* form = new TOrderForm(*services_);
  form->MenuStatesChanged = [this] { main_.UpdateMenuItems(); };
  form->Closed = [this] {
    // When an order window closes, status panels 2 and 3 are cleared.
    main_.SetStatusText(2, {});
    main_.SetStatusText(3, {});
  };
  QMdiSubWindow* window = main_.AddChild(form);
  window->resize(760, 420);
  // Only the first child takes the remembered state; later order windows open normal at 760 by
  // 420.
  if (main_.MdiArea()->subWindowList().size() == 1) {
    if (remembered == TWindowState::Maximized)
      window->showMaximized();
    else if (remembered == TWindowState::Minimized)
      window->showMinimized();
  }
  main_.MdiArea()->setActiveSubWindow(window);
  form->Activate();
  return form;
}

TOrderForm* TOrderCommands::NewOrder() {
  const BusyCursorScope busy(services_->Ui);
  return AddOrderWindow();
}

std::vector<TOrderForm*> TOrderCommands::OpenOrders(
    const std::vector<std::filesystem::path>& files) {
  const BusyCursorScope busy(services_->Ui);
  std::vector<TOrderForm*> forms;
  for (const std::filesystem::path& file : files) {
    TOrderForm* form = AddOrderWindow();
    // The window is added before its file is loaded, so each file gets a window whatever its load
    // gives.
    form->OpenOrder(file);
    forms.push_back(form);
  }
  return forms;
}

bool TOrderCommands::Save() {
  TOrderForm* order = ActiveOrder();
  // Without an active order nothing is saved and the result is false.
  return order != nullptr && order->SaveWithDialog(false);
}

bool TOrderCommands::SaveAs() {
  TOrderForm* order = ActiveOrder();
  return order != nullptr && order->SaveWithDialog(true);
}

bool TOrderCommands::SaveAll() {
  const QList<QMdiSubWindow*> children = main_.MdiArea()->subWindowList();
  bool allSaved = true;
  // The save runs before && is tested, so one failed or cancelled save does not skip the remaining
  // order windows.
  for (auto child = children.rbegin(); child != children.rend(); ++child)
    if (auto* order = dynamic_cast<TOrderForm*>((*child)->widget()))
      allSaved = order->SaveWithDialog(false) && allSaved;
  return allSaved;
}

}  // namespace rxf::ui
