/*
 * Connects the registry band, the selection commands and the shared new, open, save and print
 * items to the registry window and selection windows among the main form's children. Each handler
 * looks up the current child by type when it is triggered, so one item can act on a selection or
 * on nothing, and TOrderCommands serves the order side of the same items. There is at most one
 * registry window, created through a deferred call, while any number of selections can be made or
 * opened. Their OnStateChanged callbacks refresh the main menus, the registry buttons and status
 * panel 0.
 */
#include "ui/main_registry_commands.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include "foundation/cp1251.h"
#include "ui/deferred.h"
#include "ui/file_choice.h"
#include "ui/main_form.h"
#include "ui/main_order_commands.h"
#include "ui/order_list_form.h"
#include "ui/order_selection_form.h"

namespace rxf::ui {

namespace fs = std::filesystem;

namespace {

// The 1-based position of the selection filter in the three-entry filter string of OpenFiles: 1
// and 2 are the two order formats and 3 is selections.
constexpr int kSelectionFilter = 3;

// Object names of the registry band's navigator actions, looked up with Find, each paired with the
// button it sends to the registry.
const std::pair<const char*, TNavigatorButton> kNavigator[] = {
    {"NavyFirst", TNavigatorButton::First},   {"NavyPrior", TNavigatorButton::Prior},
    {"NavyNext", TNavigatorButton::Next},     {"NavyLast", TNavigatorButton::Last},
    {"NavyEdit", TNavigatorButton::Edit},     {"NavyPost", TNavigatorButton::Post},
    {"NavyCancel", TNavigatorButton::Cancel}, {"NavyRefresh", TNavigatorButton::Refresh}};

template <typename Form>
Form* ChildOf(QMdiSubWindow* window) {
  return window == nullptr ? nullptr : dynamic_cast<Form*>(window->widget());
}

// A state with both flags counts as maximised, because that test comes first.
TWindowState StateOf(Qt::WindowStates state) {
  if (state & Qt::WindowMaximized)
    return TWindowState::Maximized;
  if (state & Qt::WindowMinimized)
    return TWindowState::Minimized;
  return TWindowState::Normal;
}

}  // namespace

TMainRegistryCommands::TMainRegistryCommands(TMainForm& form, const TWindowContext& context)
    : QObject(&form), form_(form), context_(context) {
  ConnectMainItems();
  ConnectRegistryBand();
  ConnectOrderBand();
  connect(form_.MdiArea(), &QMdiArea::subWindowActivated, this,
          &TMainRegistryCommands::ActiveChildChanged);
  // Another running copy may have changed the registry while the user was elsewhere.
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
    if (s == Qt::ApplicationActive)
      if (TOrderListForm* registry = ActiveOrderList())
        registry->Activate();
  });
  UpdateEnabling();
}

// Searches every descendant of the main form for an action with this object name; a name that
// matches none gives a null pointer.
QAction* TMainRegistryCommands::Find(const char* name) const {
  return form_.findChild<QAction*>(QString::fromLatin1(name));
}

void TMainRegistryCommands::UpdateEnabling() {
  // The registry items need a registry, while new and open are enabled regardless, since they
  // serve orders and selections.
  const bool registry = context_.Registry != nullptr;
  form_.Actions().OrderListItem->setEnabled(registry);
  form_.ToolBars().OrderListBut->setEnabled(registry);
  form_.Actions().NewItem->setEnabled(true);
  form_.Actions().NewOrderSelectionItem->setEnabled(true);
  form_.ToolBars().NewBut->setEnabled(true);
  form_.Actions().OpenItem->setEnabled(true);
  form_.ToolBars().OpenBut->setEnabled(true);
}

void TMainRegistryCommands::ConnectMainItems() {
  const TMainActions& actions = form_.Actions();
  const TMainToolBars& bars = form_.ToolBars();
  connect(actions.OrderListItem, &QAction::triggered, this, [this] { ShowOrderList(); });
  connect(bars.OrderListBut, &QAction::triggered, this, [this] { ShowOrderList(); });
  connect(actions.NewOrderSelectionItem, &QAction::triggered, this, [this] { NewSelection(); });
  connect(bars.NewMenu->actions().at(1), &QAction::triggered, this, [this] { NewSelection(); });
  // New makes a selection when a selection is current, otherwise an order; without order commands
  // nothing happens.
  connect(bars.NewBut, &QToolButton::clicked, this, [this] {
    if (ActiveSelection() != nullptr)
      NewSelection();
    else if (TOrderCommands* orders = form_.OrderCommands())
      orders->NewOrder();
  });
  // The open dialog starts on the selection filter and folder when a selection is current,
  // otherwise on orders.
  connect(actions.OpenItem, &QAction::triggered, this,
          [this] { OpenFiles(ActiveSelection() != nullptr); });
  connect(bars.OpenBut, &QToolButton::clicked, this,
          [this] { OpenFiles(ActiveSelection() != nullptr); });
  connect(bars.OpenMenu->actions().at(0), &QAction::triggered, this, [this] { OpenFiles(false); });
  connect(bars.OpenMenu->actions().at(1), &QAction::triggered, this, [this] { OpenFiles(true); });
  const auto onSelection = [this](auto command) {
    return [this, command] {
      if (TOrderSelectionForm* selection = ActiveSelection())
        command(*selection);
    };
  };
  // The save, save-as and print items are also connected by TOrderCommands; each handler acts only
  // on its own kind of child, so one trigger reaches at most one window.
  connect(actions.SaveItem, &QAction::triggered, this,
          onSelection([](TOrderSelectionForm& s) { s.Save(); }));
  connect(bars.SaveBut, &QAction::triggered, this,
          onSelection([](TOrderSelectionForm& s) { s.Save(); }));
  connect(actions.SaveAsItem, &QAction::triggered, this,
          onSelection([](TOrderSelectionForm& s) { s.SaveAs(); }));
  connect(actions.SaveAllItem, &QAction::triggered, this, [this] { SaveAll(); });
  connect(bars.PrintBut, &QAction::triggered, this,
          onSelection([](TOrderSelectionForm& s) { s.PrintSelection(); }));
}

void TMainRegistryCommands::ConnectRegistryBand() {
  const auto onRegistry = [this](auto command) {
    return [this, command] {
      if (TOrderListForm* registry = ActiveOrderList())
        command(*registry);
    };
  };
  connect(Find("RegistrateOrderBut"), &QAction::triggered, this,
          onRegistry([](TOrderListForm& r) { r.RegisterOrderFiles(); }));
  connect(Find("OpenRegOrderBut"), &QAction::triggered, this,
          onRegistry([](TOrderListForm& r) { r.RequestOpenEntryOrder(); }));
  connect(Find("DeleteRegOrderBut"), &QAction::triggered, this,
          onRegistry([](TOrderListForm& r) { r.DeleteEntries(true); }));
  connect(Find("MoveToArchiveBut"), &QAction::triggered, this,
          onRegistry([](TOrderListForm& r) { r.ArchiveEntries(true); }));
  // The button is copied into an init-capture because a lambda cannot capture a structured binding
  // before C++20.
  for (const auto& [name, button] : kNavigator)
    connect(Find(name), &QAction::triggered, this,
            onRegistry([button = button](TOrderListForm& r) { r.Navigate(button); }));
}

void TMainRegistryCommands::ConnectOrderBand() {
  const auto onSelection = [this](QAction* button, auto command) {
    connect(button, &QAction::triggered, this, [this, command] {
      if (TOrderSelectionForm* selection = ActiveSelection())
        command(*selection);
    });
  };
  const TMainToolBars& bars = form_.ToolBars();
  onSelection(bars.OrderPropBut, [](TOrderSelectionForm& s) { s.ShowProperties(); });
  onSelection(bars.NewPosBut, [](TOrderSelectionForm& s) { s.AddOrders(); });
  onSelection(bars.DeletePosBut, [](TOrderSelectionForm& s) { s.DeleteItem(); });
}

// The current child stays while a dialog or another application has the focus.
TOrderSelectionForm* TMainRegistryCommands::ActiveSelection() const {
  return ChildOf<TOrderSelectionForm>(form_.MdiArea()->currentSubWindow());
}

// Uses currentSubWindow for the same reason as ActiveSelection.
TOrderListForm* TMainRegistryCommands::ActiveOrderList() const {
  return ChildOf<TOrderListForm>(form_.MdiArea()->currentSubWindow());
}

QMdiSubWindow* TMainRegistryCommands::AddWindow(QWidget* child) {
  QMdiSubWindow* window = form_.AddChild(child);
  form_.MdiArea()->setActiveSubWindow(window);
  connect(window, &QMdiSubWindow::windowStateChanged, this,
          [this, window](Qt::WindowStates, Qt::WindowStates state) {
            // State changes while the window is not yet visible are not recorded, so only what the
            // user sees is remembered.
            if (window->isVisible())
              context_.Setup.DezeredezOrderWinState = StateOf(state);
          });
  // Only the first child takes the remembered state; later windows open in their normal state.
  if (form_.MdiArea()->subWindowList().size() == 1) {
    if (context_.Setup.DezeredezOrderWinState == TWindowState::Maximized)
      window->showMaximized();
    else if (context_.Setup.DezeredezOrderWinState == TWindowState::Minimized)
      window->showMinimized();
  }
  return window;
}

void TMainRegistryCommands::ShowOrderList() {
  // An existing registry window is brought forward instead of making a second one.
  if (orderList_) {
    form_.MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(orderList_->parentWidget()));
    return;
  }
  // The flag blocks repeated requests until the deferred call has run, so a double click still
  // creates one registry.
  if (orderListRequested_ || context_.Registry == nullptr)
    return;
  orderListRequested_ = true;
  Defer(this, [this] {
    orderListRequested_ = false;
    CreateOrderList();
  });
}

TOrderListForm* TMainRegistryCommands::CreateOrderList() {
  // Checked again because the deferred call runs later, when a registry may already exist.
  if (orderList_ || context_.Registry == nullptr)
    return orderList_;
  const BusyCursorScope busy(context_.Ui);
  auto* registry = new TOrderListForm(context_);
  orderList_ = registry;
  registry->OnStateChanged = [this] { FollowChildState(); };
  AddWindow(registry);
  registry->Activate();
  return registry;
}

TOrderSelectionForm* TMainRegistryCommands::NewSelection() {
  TOrderListForm* source = ActiveOrderList();
  // The registry becomes the source only when it is current, has marked orders and the user
  // confirms; otherwise the selection starts without a source.
  if (source != nullptr &&
      (source->MarkedOrders().empty() ||
       !context_.Ui.AskConfirm("Создать выборку на основании выделенных заказов?"_w)))
    source = nullptr;
  const BusyCursorScope busy(context_.Ui);
  auto* selection = new TOrderSelectionForm(context_);
  selection->SetSourceRegistry(source);
  selection->OnStateChanged = [this] { FollowChildState(); };
  AddWindow(selection);
  selection->RequestProperties();
  return selection;
}

TOrderSelectionForm* TMainRegistryCommands::OpenSelection(const fs::path& fileName) {
  // Unlike order files, the selection is loaded before its window joins the area.
  auto* selection = new TOrderSelectionForm(context_);
  selection->OnStateChanged = [this] { FollowChildState(); };
  selection->OpenSelection(fileName);
  AddWindow(selection);
  return selection;
}

void TMainRegistryCommands::OpenFiles(bool selections) {
  int filter = 0;
  const std::vector<fs::path> files = ChooseFilesToOpen(
      &form_,
      {QStringLiteral("Открыть..."),
       QStringLiteral("Заказ 370 (*.rfo370)|*.rfo370|Заказ 317 (*.rfo)|*.rfo|Выборка "
                      "(*.rfs370)|*.rfs370"),
       selections ? kSelectionFilter : 1,
       QStringLiteral("*.rfo370"),
       selections ? context_.Config.SelectionDir : context_.Config.OrdersDir,
       {}},
      &filter);
  // A cancelled dialog gives no files; filter is set by ChooseFilesToOpen to the filter the user
  // chose.
  if (files.empty())
    return;
  const BusyCursorScope busy(context_.Ui);
  // Filters 1 and 2 both go to the order commands; without order commands the files are dropped.
  if (filter != kSelectionFilter) {
    if (TOrderCommands* orders = form_.OrderCommands())
      orders->OpenOrders(files);
    return;
  }
  for (const fs::path& file : files)
    OpenSelection(file);
}

bool TMainRegistryCommands::SaveAll() {
  bool allSaved = true;
  const QList<QMdiSubWindow*> children = form_.MdiArea()->subWindowList();
  // Save runs before && is tested, so one failure does not skip the remaining selections.
  for (auto child = children.rbegin(); child != children.rend(); ++child)
    if (auto* selection = ChildOf<TOrderSelectionForm>(*child))
      allSaved = selection->Save() && allSaved;
  return allSaved;
}

void TMainRegistryCommands::ActiveChildChanged() {
  QMdiSubWindow* window = form_.MdiArea()->activeSubWindow();
  // Activate is called on the newly active registry or selection, and any other child is left to
  // its own handlers.
  if (auto* registry = ChildOf<TOrderListForm>(window))
    registry->Activate();
  else if (auto* selection = ChildOf<TOrderSelectionForm>(window))
    selection->Activate();
}

void TMainRegistryCommands::FollowChildState() {
  form_.UpdateMenuItems();
  if (TOrderListForm* registry = ActiveOrderList()) {
    form_.SetStatusText(0, registry->StatusText());
    const bool rows = registry->HasRows();
    // The three entry buttons and the navigator follow whether the registry has rows; opening also
    // needs the OpenOrder hook, so that button is set a second time after the loop.
    for (const char* name : {"OpenRegOrderBut", "DeleteRegOrderBut", "MoveToArchiveBut"})
      Find(name)->setEnabled(rows);
    Find("OpenRegOrderBut")->setEnabled(rows && context_.Hooks.OpenOrder);
    for (const auto& [name, button] : kNavigator)
      Find(name)->setEnabled(rows);
  }
  // A current selection clears panel 0, which the registry had filled.
  if (ActiveSelection() != nullptr)
    form_.SetStatusText(0, {});
}

}  // namespace rxf::ui
