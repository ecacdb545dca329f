/*
 * Builds the main window's menus, tool bars, four fixed-width status panels and multiple-document
 * area, then keeps the menu and tool bar states in step with the children. Each activation,
 * addition and destruction of a child runs UpdateMenuItems, which merges the active child's menus
 * and applies the flags from MainMenuRules. The order, registry and reference items start
 * disabled; SetOrderServices, SetCatalogue, SetReports and the registry commands enable them
 * later, while this class wires the window, settings and help items itself. Closing asks every
 * child before the window state is recorded.
 */
#include "ui/main_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>

#include "catalogue/catalogue_editor.h"
#include "documents/order.h"
#include "foundation/currency_load_file.h"
#include "foundation/datetime.h"
#include "foundation/disk_path.h"
#include "foundation/error.h"
#include "ui/about_dlg.h"
#include "ui/catalog_dlg.h"
#include "ui/currency_dlg.h"
#include "ui/file_dialogs.h"
#include "ui/firm_info_dlg.h"
#include "ui/ftp_setup_dlg.h"
#include "ui/main_order_commands.h"
#include "ui/modal.h"
#include "ui/options_dlg.h"
#include "ui/order_form.h"
#include "ui/presentation_form.h"
#include "ui/price_group_dlg.h"
#include "ui/printer_setup.h"
#include "ui/qt_text.h"
#include "ui/qt_ui_services.h"
#include "ui/report_module.h"
#include "ui/template_editor.h"

namespace rxf::ui {

namespace {

// Pixel widths of status panels 0 to 3, read by index in the constructor loop, so there must be
// one entry per panel.
constexpr int kStatusWidths[] = {290, 135, 135, 50};

// Caption of the currency-rates item: today's date in the process's short date format, built once
// when the menu is made.
QString CurrencyCaption(const FormatSettings& formats) {
  return QStringLiteral("Курсы валют на ") + ToQ(FormatShortDate(formats, Today()));
}

}  // namespace

// The menu is built on the window's own menu bar, which menuBar() creates on its first call.
TMainForm::TMainForm(const TConfiguration& config, TrxfSetup& setup, const FormatSettings& formats)
    : config_(config),
      setup_(setup),
      formats_(formats),
      mdiArea_(new QMdiArea(this)),
      actions_(BuildMainMenu(*menuBar(), CurrencyCaption(formats))),
      toolBars_(BuildMainToolBars(*this)) {
  setWindowTitle(QStringLiteral("%1: [%2]")
                     .arg(QString::fromLatin1(kDesignedCaption), ToQ(config.ConfigName)));
  setGeometry(0, 0, 640, 480);
  setMinimumSize(640, 480);
  setCentralWidget(mdiArea_);
  // statusPanels_ holds four labels and kStatusWidths four widths, and the index i pairs them, so
  // panel 0 gets the first width.
  for (std::size_t i = 0; i < statusPanels_.size(); ++i) {
    statusPanels_[i] = new QLabel(this);
    statusPanels_[i]->setFixedWidth(kStatusWidths[i]);
    statusBar()->addWidget(statusPanels_[i]);
  }
  // ConnectActions disables the order and reference items first, so the Set… calls made after
  // construction are what turn them on.
  ConnectActions();
  connect(mdiArea_, &QMdiArea::subWindowActivated, this, &TMainForm::UpdateMenuItems);
  // Applies the rules for an empty area: Close, save and print are off and both bands are hidden
  // until a child arrives.
  UpdateMenuItems();
}

// The children go first: order windows use the services of the order commands.
TMainForm::~TMainForm() {
  // Deleting the subwindows also deletes the child widgets inside them, while orderCommands_ still
  // exists.
  qDeleteAll(mdiArea_->subWindowList());
}

void TMainForm::SetOrderServices(std::unique_ptr<TOrderServices> services) {
  // The command object connects to the order items and enables them when it is made; a second call
  // destroys the previous object, and its connections go with it.
  orderCommands_ = std::make_unique<TOrderCommands>(*this, std::move(services));
}

// Made late: asking the system for its printers takes time that a run without printing saves.
QPrinter& TMainForm::Printer() {
  if (!printer_)
    printer_ = std::make_unique<QPrinter>();
  return *printer_;
}

// The reference dialogs need the catalogue: their items wait for it.
void TMainForm::SetCatalogue(TCatalogueEditor* catalogue) {
  catalogue_ = catalogue;
  // A null catalogue disables all three items, and each of their handlers also returns early
  // without one.
  for (QAction* reference : {actions_.CurrencyItem, actions_.CatalogItem, actions_.PriceGrpItem})
    reference->setEnabled(catalogue_ != nullptr);
}

void TMainForm::SetReports(TReportModule* reports) {
  reports_ = reports;
  // Enabled only when a module is given and it reports it can print; ShowReportDesigner checks the
  // same condition again.
  actions_.ReportDesignItem->setEnabled(reports_ && reports_->CanPrint());
}

QMdiSubWindow* TMainForm::AddChild(QWidget* child) {
  QMdiSubWindow* window = mdiArea_->addSubWindow(child);
  // Closing a child therefore destroys its subwindow and the widget inside it.
  window->setAttribute(Qt::WA_DeleteOnClose);
  // Queued so that UpdateMenuItems runs after the destruction has finished, when Close is worked
  // out from the children that remain.
  connect(window, &QObject::destroyed, this, &TMainForm::UpdateMenuItems, Qt::QueuedConnection);
  window->show();
  // The new window need not be active yet, so the rules are worked out again for the new child
  // count now.
  UpdateMenuItems();
  return window;
}

void TMainForm::SetStatusText(int panel, const QString& text) {
  // at() throws std::out_of_range for a panel outside 0 to 3 instead of reading past the array.
  statusPanels_.at(panel)->setText(text);
}

QString TMainForm::StatusText(int panel) const {
  return statusPanels_.at(panel)->text();
}

// The windows that open orders, selections and the registry arrive with their own windows; until
// then their commands stay disabled.
void TMainForm::ConnectActions() {
  for (QAction* waiting :
       {actions_.OrderListItem, actions_.NewOrderItem, actions_.NewOrderSelectionItem,
        actions_.OpenItem, actions_.ReportDesignItem, actions_.CurrencyItem, actions_.CatalogItem,
        actions_.PriceGrpItem, toolBars_.OrderListBut})
    waiting->setEnabled(false);
  actions_.NewItem->setEnabled(false);
  toolBars_.NewBut->setEnabled(false);
  toolBars_.OpenBut->setEnabled(false);

  connect(actions_.CloseItem, &QAction::triggered, mdiArea_, &QMdiArea::closeActiveSubWindow);
  connect(actions_.CloseAllItem, &QAction::triggered, this, &TMainForm::CloseChildren);
  connect(actions_.PrinterSetup, &QAction::triggered, this,
          [this] { SetupPrinter(Printer(), this); });
  connect(actions_.ExitItem, &QAction::triggered, this, &QWidget::close);
  connect(actions_.CurrencyItem, &QAction::triggered, this, &TMainForm::ShowCurrencyRates);
  connect(actions_.FirmNameItem, &QAction::triggered, this, &TMainForm::ShowFirmInfo);
  connect(actions_.OptionsItem, &QAction::triggered, this,
          [this] { TOptionsDlg(setup_, this).Execute(); });
  connect(actions_.FTPItem, &QAction::triggered, this,
          [this] { TFTPSetupDlg(setup_, formats_, this).Execute(); });
  connect(actions_.CatalogItem, &QAction::triggered, this, &TMainForm::ShowCatalog);
  connect(actions_.ReportDesignItem, &QAction::triggered, this, &TMainForm::ShowReportDesigner);
  connect(actions_.PriceGrpItem, &QAction::triggered, this, &TMainForm::ShowPriceGroups);
  connect(actions_.CascadeItem, &QAction::triggered, mdiArea_, &QMdiArea::cascadeSubWindows);
  connect(actions_.TileItem, &QAction::triggered, mdiArea_, &QMdiArea::tileSubWindows);
  connect(actions_.ArrangeItem, &QAction::triggered, this, &TMainForm::ArrangeIcons);
  connect(actions_.MinimizeAllItem, &QAction::triggered, this, &TMainForm::MinimizeAll);
  connect(actions_.WindowMenu, &QMenu::aboutToShow, this, &TMainForm::FillWindowMenu);
  connect(actions_.AboutUsItem, &QAction::triggered, this,
          [this] { RunFirstAction(TFirstAction::ShowPresentation); });
  // Toggling writes the debug flag straight into the shared setup.
  connect(actions_.DebugModeItem, &QAction::toggled, this,
          [this](bool checked) { setup_.DebugMode = checked; });
  connect(actions_.AboutItem, &QAction::triggered, this, &TMainForm::ShowAbout);
}

void TMainForm::UpdateMenuItems() {
  // active stays nullopt when no subwindow is active or its widget is not a TMainChild, which
  // leaves every child-dependent flag false.
  std::optional<TChildCommands> active;
  const TMainChild* activeChild = nullptr;
  if (QMdiSubWindow* window = mdiArea_->activeSubWindow())
    activeChild = dynamic_cast<const TMainChild*>(window->widget());
  if (activeChild)
    active = activeChild->Commands();
  // Menus are merged before the rules are worked out, so the bar and the flags follow the same
  // child.
  MergeChildMenus(activeChild);
  rules_ = MainMenuRules(static_cast<int>(mdiArea_->subWindowList().size()), active,
                         config_.DeveloperMode);
  actions_.CloseItem->setEnabled(rules_.Close);
  // Close All shares the Close flag: both need at least one child.
  actions_.CloseAllItem->setEnabled(rules_.Close);
  actions_.SaveItem->setEnabled(rules_.Save);
  toolBars_.SaveBut->setEnabled(rules_.Save);
  actions_.SaveAsItem->setEnabled(rules_.SaveAs);
  actions_.SaveAllItem->setEnabled(rules_.SaveAll);
  toolBars_.PrintBut->setEnabled(rules_.Print);
  toolBars_.OrderToolBar->setVisible(rules_.OrderBand);
  toolBars_.OrderLstToolBar->setVisible(rules_.RegistryBand);
  toolBars_.NewPosBut->setEnabled(rules_.NewPos);
  toolBars_.EditPosBut->setEnabled(rules_.EditPos);
  toolBars_.DeletePosBut->setEnabled(rules_.DeletePos);
  // Outside developer mode these items are hidden rather than disabled; whether they are enabled
  // is set by ConnectActions, SetCatalogue and SetReports.
  for (QAction* developer : {actions_.ReportDesignItem, actions_.CatalogItem, actions_.FTPItem})
    developer->setVisible(rules_.DeveloperItems);
}

// The active child's menus stand before "&Окно"; those of the previous child leave the bar.
void TMainForm::MergeChildMenus(const TMainChild* child) {
  const QList<QMenu*> menus = child ? child->Menus() : QList<QMenu*>();
  QList<QMenu*> shown;
  // A QPointer becomes null when its menu has already been destroyed with its child, so such menus
  // are skipped instead of being removed from the bar.
  for (const QPointer<QMenu>& menu : mergedMenus_)
    if (menu)
      shown.append(menu.data());
  // UpdateMenuItems runs on every activation, so the same menus in the same order return early
  // instead of being removed and inserted again.
  if (shown == menus)
    return;
  for (QMenu* menu : shown)
    menuBar()->removeAction(menu->menuAction());
  mergedMenus_.clear();
  for (QMenu* menu : menus) {
    // Each menu goes just before the window menu, so inserting in list order keeps the child's
    // order: menus A then B end up as A, B, window menu.
    menuBar()->insertMenu(actions_.WindowMenu->menuAction(), menu);
    mergedMenus_.append(menu);
  }
}

// The four fixed items, then one checkable item per open child, the active one checked.
void TMainForm::FillWindowMenu() {
  QMenu* menu = actions_.WindowMenu;
  const QList<QAction*> items = menu->actions();
  // This runs each time the menu opens, so the per-child items from the last opening are removed
  // from index 4 onward.
  for (qsizetype i = 4; i < items.size(); ++i)
    menu->removeAction(items[i]);
  const QList<QMdiSubWindow*> children = mdiArea_->subWindowList();
  // The separator is added only when there are children to list after it.
  if (!children.isEmpty())
    menu->addSeparator()->setParent(menu);
  for (QMdiSubWindow* child : children) {
    QAction* item = menu->addAction(child->windowTitle());
    item->setCheckable(true);
    item->setChecked(child == mdiArea_->activeSubWindow());
    // Each item is built afresh when the menu opens, so the captured window is one that was listed
    // at this opening.
    connect(item, &QAction::triggered, mdiArea_,
            [this, child] { mdiArea_->setActiveSubWindow(child); });
  }
}

// Minimised children in a row along the bottom of the client area.
void TMainForm::ArrangeIcons() {
  // Example: two minimised children 160 pixels wide and 30 high, in a viewport 400 high, land at
  // (0, 370) and (160, 370); children that are not minimised keep their place.
  int left = 0;
  for (QMdiSubWindow* child : mdiArea_->subWindowList()) {
    if (!child->isMinimized())
      continue;
    child->move(left, mdiArea_->viewport()->height() - child->height());
    left += child->width();
  }
}

void TMainForm::MinimizeAll() {
  const QList<QMdiSubWindow*> children = mdiArea_->subWindowList();
  // Children are minimised from the last in the list to the first.
  for (auto child = children.rbegin(); child != children.rend(); ++child)
    (*child)->showMinimized();
}

// Every child is asked, last to first, even after one refused; true when none stayed open.
bool TMainForm::CloseChildren() {
  const QList<QMdiSubWindow*> children = mdiArea_->subWindowList();
  bool allClosed = true;
  // close() runs before && is tested, so a refusal does not stop the others from being asked: with
  // three children where the middle one refuses, the other two close and the result is false.
  for (auto child = children.rbegin(); child != children.rend(); ++child)
    allClosed = (*child)->close() && allClosed;
  return allClosed;
}

void TMainForm::ShowInState(TWindowState state) {
  switch (state) {
    case TWindowState::Maximized:
      showMaximized();
      break;
    case TWindowState::Minimized:
      showMinimized();
      break;
    case TWindowState::Normal:
      showNormal();
      break;
  }
}

void TMainForm::RunFirstAction(TFirstAction action) {
  if (action == TFirstAction::ShowPresentation) {
    // The presentation is modal, so RunFirstAction returns only after it has been closed.
    TPresentationForm presentation(setup_, this);
    ExecModal(presentation);
  }
  // Without a catalogue ShowCurrencyRates returns at once, so this action then does nothing; any
  // other action value runs nothing here.
  if (action == TFirstAction::LoadCurrencyRates)
    ShowCurrencyRates();
  // The registry window and the news panel are not part of the desktop yet.
}

void TMainForm::ShowCurrencyRates() {
  if (!catalogue_)
    return;
  // The item's current caption, date included, is passed to the dialog.
  TCurrencyDlg rates(*catalogue_, formats_, actions_.CurrencyItem->text(), this);
  // Cancelling, or having automatic loading switched off, leaves the recorded last-load day
  // unchanged.
  if (ExecModal(rates) != QDialog::Accepted || !setup_.AutoLoadCurrency)
    return;
  try {
    WriteLastCurrencyLoad(LastCurrencyLoadFile(config_), Today());
  } catch (const Error&) {
    // A file that cannot be written only means the dialog opens again at the next start.
  }
}

void TMainForm::ShowPriceGroups() {
  if (!catalogue_)
    return;
  TPriceGroupDlg groups(*catalogue_, clipboard_, setup_, formats_, this);
  ExecModal(groups);
}

void TMainForm::ShowCatalog() {
  if (!catalogue_)
    return;
  // The MDI area's rectangle in screen coordinates: mapToGlobal of (0, 0) gives its top-left
  // corner, and the size is its own.
  const QRect area(mdiArea_->mapToGlobal(QPoint(0, 0)), mdiArea_->size());
  TCatalogDlg articles(*catalogue_, formats_, area, this);
  // The lambda holds a reference to the local dialog; it can only run while ExecModal below shows
  // that dialog, before the dialog goes out of scope.
  if (reports_ && reports_->CanPrint())
    articles.SetPrintList([this, &articles] { reports_->PreviewCatalogueList(&articles); });
  ExecModal(articles);
}

// A template of the report folder, laid out over the order of the active order window: the order
// the user is working on. Without one an empty order shows the template's bands and headings.
void TMainForm::ShowReportDesigner() {
  if (!reports_ || !reports_->CanPrint())
    return;
  // One filter, selected as index 1, a start folder of the configured report folder and xml as the
  // default suffix.
  const TFileDialogSpec spec{QStringLiteral("Шаблон отчета"),
                             {QStringLiteral("Шаблоны отчетов (*.xml)")},
                             1,
                             QString::fromStdString(DiskPath(config_.ReportDir).string()),
                             QStringLiteral("xml"),
                             QString()};
  const std::optional<TOpenChoice> choice = RunOpenDialog(spec, this);
  // A cancelled dialog gives no choice, and only the first chosen file is used.
  if (!choice || choice->Files.isEmpty())
    return;
  // empty lives on this stack frame for the whole modal run of the editor, so the order reference
  // stays valid while the editor uses it.
  TrxfOrder empty;
  TOrderForm* active = orderCommands_ ? orderCommands_->ActiveOrder() : nullptr;
  TrxfOrder& order = active ? active->Order() : empty;
  try {
    // Errors raised while the editor is built or run are shown to the user and go no further than
    // this handler.
    TTemplateEditor editor(*reports_->Data(), *reports_->Catalogue(), formats_, {&order, nullptr},
                           std::filesystem::path(choice->Files.first().toStdString()), this);
    ExecModal(editor);
  } catch (const Error& e) {
    QtUiServices().ShowError(e.what());
  }
}

void TMainForm::ShowFirmInfo() {
  EditFirmInfo(setup_, this);
}

void TMainForm::ShowAbout() {
  TAboutDlg about(this);
  ExecModal(about);
}

// The application's hints go to the first status panel instead of replacing all four.
bool TMainForm::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    statusPanels_[0]->setText(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  return QMainWindow::event(event);
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // One refusing child cancels the whole close, but the children that agreed have already closed.
  if (!CloseChildren()) {
    event->ignore();
    return;
  }
  // Maximised is tested before minimised, and the state is recorded only for a close that goes
  // ahead.
  setup_.DezeredezMainWinState = isMaximized()   ? TWindowState::Maximized
                                 : isMinimized() ? TWindowState::Minimized
                                                 : TWindowState::Normal;
  event->accept();
}

}  // namespace rxf::ui
