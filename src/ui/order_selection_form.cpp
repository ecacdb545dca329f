/*
 * A document window for an order selection: it owns the TrxfOrderSelection and shows its items
 * through TOrderSelectionModel in a table view, with the selection's number and name in two status
 * panels. Menu actions and header clicks change the selection and then tell the model which rows
 * to rewrite. saved_, isNewDocument_ and readInPart_ decide whether Save writes in place, goes
 * through SaveAs, or a close asks first. Editing, printing and export are done by optional hooks
 * in the window context. UpdateMenuStates ends most changes and calls OnStateChanged, so the owner
 * can read Commands again.
 */
#include "ui/order_selection_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <system_error>
#include <tuple>

#include "catalogue/currency_list.h"
#include "documents/move_order_file.h"
#include "documents/order_registry.h"
#include "foundation/cp1251.h"
#include "foundation/disk_path.h"
#include "foundation/error.h"
#include "foundation/paths.h"
#include "foundation/text.h"
#include "ui/deferred.h"
#include "ui/export_dlg.h"
#include "ui/file_choice.h"
#include "ui/modal.h"
#include "ui/order_list_form.h"
#include "ui/order_selection_model.h"
#include "ui/qt_text.h"

namespace rxf::ui {

namespace fs = std::filesystem;

namespace {

constexpr int kStatusPanelWidth = 150;

// Fixed-width sunken label for the status line; one shows the selection number, the other its
// name.
QLabel* StatusPanel(QWidget* parent) {
  auto* panel = new QLabel(parent);
  panel->setFixedWidth(kStatusPanelWidth);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return panel;
}

// What a row shows of an item: a changed value means its row is written again.
auto Shown(const TrxfOrderSelectionItem& item) {
  // Compared as tuples with !=, so a difference in any one field makes the row count as changed.
  return std::make_tuple(item.OrderNo, item.PosNo, item.Width, item.Height, item.Count,
                         item.ProductName, item.OrderFile, item.Included);
}

}  // namespace

TOrderSelectionForm::TOrderSelectionForm(const TWindowContext& context, QWidget* parent)
    : QWidget(parent),
      context_(context),
      selection_(std::make_unique<TrxfOrderSelection>(context.Config.OrdersDir)),
      formats_(context.Formats),
      model_(new TOrderSelectionModel(*selection_, formats_, this)),
      list_(new QTableView(this)),
      numberPanel_(StatusPanel(this)),
      namePanel_(StatusPanel(this)) {
  setObjectName(QStringLiteral("OrderSelectionForm"));
  // A new selection starts in the settings' currency and VAT with price group 0; currencies are
  // loaded only when a catalogue is present.
  selection_->Currency = context.Setup.CurCurrency;
  selection_->NDSTax = context.Setup.NDSTax;
  selection_->PriceGroupNo = 0;
  if (context.Catalogue != nullptr)
    LoadCurrencyList(*context.Catalogue, selection_->Currencies);
  BuildList();
  BuildMenus();
  // Hooked after BuildMenus, because ItemsChanged calls UpdateMenuStates, which uses the actions
  // BuildMenus creates.
  model_->OnItemsChanged = [this] { ItemsChanged(); };
  UpdateStatus();
  UpdateCaption();
  UpdateMenuStates();
}

TOrderSelectionForm::~TOrderSelectionForm() = default;

void TOrderSelectionForm::BuildList() {
  list_->setObjectName(QStringLiteral("ListView"));
  list_->setModel(model_);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setShowGrid(true);
  list_->verticalHeader()->hide();
  // Row height is the font's line height plus 6 pixels.
  list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 6);
  list_->horizontalHeader()->setHighlightSections(false);
  list_->horizontalHeader()->setStretchLastSection(true);
  list_->setDragEnabled(true);
  list_->setAcceptDrops(true);
  list_->setDropIndicatorShown(true);
  // Drags are only within this view and move rows; the model decides how a drop reorders the
  // items.
  list_->setDragDropMode(QAbstractItemView::InternalMove);
  list_->setDefaultDropAction(Qt::MoveAction);
  // One width in pixels per model column, in column order.
  const int widths[TOrderSelectionModel::ColumnCount] = {36, 90, 60, 70, 70, 60, 180, 160};
  for (int column = 0; column < TOrderSelectionModel::ColumnCount; ++column)
    list_->setColumnWidth(column, widths[column]);
  // Lets eventFilter take the Space key before the view does.
  list_->installEventFilter(this);
  // Header clicks sort by the clicked column or switch every item's inclusion; see TitleClick.
  connect(list_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          &TOrderSelectionForm::TitleClick);
  connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this] { UpdateMenuStates(); });

  auto* status = new QHBoxLayout;
  status->setSpacing(2);
  status->addWidget(numberPanel_);
  status->addWidget(namePanel_);
  status->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addLayout(status);
  layout->addWidget(list_);
}

void TOrderSelectionForm::BuildMenus() {
  // Adds an action with a UTF-8 caption, connects it to slot and sets its shortcut, where an empty
  // sequence means none. It returns the action so some can be kept for enabling.
  const auto item = [this](QMenu* menu, const char* caption, auto slot,
                           const QKeySequence& keys = {}) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    connect(action, &QAction::triggered, this, slot);
    action->setShortcut(keys);
    return action;
  };
  auto* selection = new QMenu(QStringLiteral("&Выборка"), this);
  item(selection, "&Реквизиты...", [this] { ShowProperties(); });
  item(
      selection, "Добавить заказ...", [this] { AddOrders(); }, QKeySequence(Qt::Key_Insert));
  deleteItem_ = item(
      selection, "&Удалить позицию", [this] { DeleteItem(); },
      QKeySequence(Qt::CTRL | Qt::Key_Delete));
  item(selection, "Обновить данные", [this] { RefreshItems(); });
  QMenu* sort = selection->addMenu(QStringLiteral("Сортировать позиции"));
  item(sort, "По заказам", [this] { SortBy(TSelectionSort::ByOrder); });
  item(sort, "По позициям", [this] { SortBy(TSelectionSort::ByPos); });
  item(sort, "По изделиям", [this] { SortBy(TSelectionSort::ByName); });
  item(sort, "По файлам", [this] { SortBy(TSelectionSort::ByFile); });

  auto* service = new QMenu(QStringLiteral("Сервис"), this);
  QMenu* exports = service->addMenu(QStringLiteral("Экспорт в специальном формате"));
  // The export actions are kept so UpdateMenuStates can enable them only when something is
  // included and an export hook exists.
  tbmItem_ = item(exports, "Формат \"ТБМ Навигатор\"", [this] { Export(TExportFormat::TBM); });
  vorneItem_ = item(exports, "Формат \"ВорнеБела\"", [this] { Export(TExportFormat::Vorne); });
  xmlItem_ = item(exports, "Формат XML", [this] { Export(TExportFormat::XML); });
  // The two text formats stay built in but out of sight, as in every document window.
  tbmItem_->setVisible(false);
  vorneItem_->setVisible(false);
  menus_ = {selection, service};
}

QSize TOrderSelectionForm::sizeHint() const {
  return QSize(820, 340);
}

// Save and SaveAll are offered only while changes are unsaved. Print needs an included item and a
// print hook. DeletePos needs a current row.
TChildCommands TOrderSelectionForm::Commands() const {
  TChildCommands commands;
  commands.Save = !saved_;
  commands.SaveAs = true;
  commands.SaveAll = !saved_;
  commands.Print = selection_->HasIncluded() && static_cast<bool>(context_.Hooks.PrintSelection);
  commands.Band = TChildBand::Order;
  commands.NewPos = true;
  commands.DeletePos = CurrentRow() >= 0;
  return commands;
}

QString TOrderSelectionForm::SuggestedFileName() const {
  std::string name = selection_->SelectionNo;
  // The proposed file name is the selection number after SanitizeFileName with '_'.
  SanitizeFileName(name, '_');
  return ToQ(name);
}

QString TOrderSelectionForm::StatusNumber() const {
  return numberPanel_->text();
}

QString TOrderSelectionForm::StatusName() const {
  return namePanel_->text();
}

int TOrderSelectionForm::CurrentRow() const {
  return list_->currentIndex().isValid() ? list_->currentIndex().row() : -1;
}

// The row is clamped into range: with 5 rows, 7 becomes 4 and -1 becomes 0. With no rows, nothing
// is made current.
void TOrderSelectionForm::SetCurrentRow(int row) {
  if (model_->rowCount() == 0)
    return;
  row = std::clamp(row, 0, model_->rowCount() - 1);
  list_->setCurrentIndex(model_->index(row, TOrderSelectionModel::OrderColumn));
}

void TOrderSelectionForm::Activate() {
  UpdateCaption();
  ActivateMoney();
  UpdateMenuStates();
}

// Money of this window is shown in the selection's currency, with its decimals.
void TOrderSelectionForm::ActivateMoney() {
  // Formats are reset from the context first, so another window's currency does not linger;
  // without a catalogue, the context's formats are kept as they are.
  formats_ = context_.Formats;
  if (context_.Catalogue == nullptr)
    return;
  formats_.CurrencyString = GetCurrencyName(*context_.Catalogue, selection_->Currency);
  formats_.CurrencyDecimals =
      std::max(GetCurrencyDec(*context_.Catalogue, selection_->Currency), 0);
}

void TOrderSelectionForm::OpenSelection(const fs::path& fileName) {
  // A load error is shown but the window still takes the file's name, with outcome left as Failed.
  TLoadOutcome outcome = TLoadOutcome::Failed;
  try {
    outcome = selection_->LoadFromFile(fileName, context_.Ui);
  } catch (const Error& e) {
    context_.Ui.ShowError(e.what());
  }
  fileName_ = fileName;
  isNewDocument_ = false;
  prevSelectionNo_ = selection_->SelectionNo;
  // Only a converted file starts unsaved, so closing it asks to save.
  saved_ = outcome != TLoadOutcome::Converted;
  // A selection not read whole is marked in the caption, and Save sends it through SaveAs.
  readInPart_ = !ReadWhole(outcome);
  ActivateMoney();
  model_->Rebuild();
  list_->resizeColumnToContents(TOrderSelectionModel::IncludedColumn);
  SetCurrentRow(0);
  UpdateStatus();
  UpdateCaption();
  UpdateMenuStates();
}

std::optional<fs::path> TOrderSelectionForm::ChooseSaveName(const QString& proposed) {
  // The filter is pipe-separated pairs; filter 1 is preselected, with *.rfs370 as the default
  // extension and SelectionDir as the starting folder.
  return ChooseFileToSave(this,
                          {QStringLiteral("Сохранить выборку..."),
                           QStringLiteral("Выборка (*.rfs370)|*.rfs370|Все файлы (*.*)|*.*"), 1,
                           QStringLiteral("*.rfs370"), context_.Config.SelectionDir, proposed});
}

bool TOrderSelectionForm::SaveSelection(const std::optional<fs::path>& name) {
  // A selection without a number is refused, and its properties dialog is opened through Defer.
  if (selection_->SelectionNo.empty()) {
    context_.Ui.ShowError("Не указан номер выборки!"_w);
    RequestProperties();
    return false;
  }
  if (name) {
    if (!selection_->SaveToFile(*name, context_.Ui))
      return false;
    fileName_ = *name;
    isNewDocument_ = false;
  } else {
    // When the number changed, ignoring case, and the user agrees, a new name is chosen. The file
    // is first written under its old name and then moved. For example, number A1 changed to B2:
    // the file is saved as A1.rfs370, then moved to the chosen B2.rfs370.
    fs::path newName = fileName_;
    if (!AnsiSameText(prevSelectionNo_, selection_->SelectionNo) &&
        context_.Ui.AskConfirm(
            "Изменился номер выборки. Переименовать файл согласно нового номера?"_w)) {
      const auto chosen = ChooseSaveName(SuggestedFileName());
      // Cancelling the name choice cancels the whole save, so nothing is written.
      if (!chosen)
        return false;
      newName = *chosen;
    }
    if (!selection_->SaveToFile(fileName_, context_.Ui))
      return false;
    if (!AnsiSameText(PathText(newName), PathText(fileName_))) {
      // A zero result is taken as a successful move. On failure the file stays under its old name,
      // the error is shown, and the save still counts as done.
      if (MoveFileNoReplace(fileName_, newName) == 0)
        fileName_ = newName;
      else
        context_.Ui.ShowError("Ошибка переноса файла!"_w);
    }
  }
  // After any successful save the file is whole, and the current number becomes the one later
  // renames are compared against.
  readInPart_ = false;
  saved_ = true;
  prevSelectionNo_ = selection_->SelectionNo;
  UpdateCaption();
  UpdateStatus();
  UpdateMenuStates();
  return true;
}

bool TOrderSelectionForm::Save() {
  // New or partly read selections are never written in place; the user must choose a name.
  if (isNewDocument_ || readInPart_)
    return SaveAs();
  const BusyCursorScope busy(context_.Ui);
  return SaveSelection(std::nullopt);
}

bool TOrderSelectionForm::SaveAs() {
  // Proposes the number-based name for a new selection, otherwise the current path.
  const auto name = ChooseSaveName(isNewDocument_ ? SuggestedFileName()
                                                  : QString::fromStdString(fileName_.string()));
  if (!name)
    return false;
  const BusyCursorScope busy(context_.Ui);
  return SaveSelection(name);
}

void TOrderSelectionForm::AddOrders() {
  AddOrderFiles(ChooseFilesToOpen(this, {QStringLiteral("Открыть заказ..."),
                                         QStringLiteral("Заказ (*.rfo)|*.rfo|Все файлы (*.*)|*.*"),
                                         1,
                                         QStringLiteral("*.rfo"),
                                         context_.Config.OrdersDir,
                                         {}}));
}

int TOrderSelectionForm::AddFile(const fs::path& file) {
  // decltype does not evaluate GetItem(0), so this is fine on an empty selection; each item's
  // shown values are recorded before adding.
  std::vector<decltype(Shown(selection_->GetItem(0)))> before;
  for (std::size_t i = 0; i < selection_->Count(); ++i)
    before.push_back(Shown(selection_->GetItem(i)));
  selection_->AddOrder(file, context_.Ui);
  int touched = -1;
  // Only items whose shown values differ are rewritten, since AddOrder may change existing items
  // as well as add new ones.
  for (std::size_t i = 0; i < before.size(); ++i)
    if (Shown(selection_->GetItem(i)) != before[i]) {
      model_->RewriteRow(static_cast<int>(i));
      touched = static_cast<int>(i);
    }
  // New items are appended at the end, and the last of them is returned. For example, with 3
  // items, where item 1 changes and 2 are added, rows 3 and 4 appear and 4 is returned.
  if (selection_->Count() > before.size()) {
    model_->AppendRows();
    touched = static_cast<int>(selection_->Count()) - 1;
  }
  return touched;
}

void TOrderSelectionForm::AddOrderFiles(const std::vector<fs::path>& files) {
  if (files.empty())
    return;
  int touched = -1;
  {
    const BusyCursorScope busy(context_.Ui);
    // The first error stops the remaining files; files already added stay.
    try {
      for (const fs::path& file : files)
        if (const int row = AddFile(file); row >= 0)
          touched = row;
    } catch (const Error& e) {
      context_.Ui.ShowError(e.what());
    }
  }
  if (touched >= 0)
    SetCurrentRow(touched);
  // Marked unsaved even when no row changed, as long as files were chosen.
  saved_ = false;
  UpdateMenuStates();
}

// The orders marked in the registry window, in the order they were marked, after which the marks
// go and the registry window is no longer this selection's source.
void TOrderSelectionForm::AddRegistryOrders() {
  TOrderListForm* registry = sourceRegistry_;
  // Cleared first, so a second deferred call finds no source and returns.
  sourceRegistry_ = nullptr;
  if (registry == nullptr || context_.Registry == nullptr)
    return;
  int touched = -1;
  {
    const BusyCursorScope busy(context_.Ui);
    try {
      for (const std::string& no : registry->MarkedOrders()) {
        const auto row = context_.Registry->Find(no);
        // Numbers no longer in the registry are skipped without a message.
        if (!row)
          continue;
        // The stored file path is expanded against the orders folder.
        const fs::path file = ExpandStoredPath(DiskPath(context_.Config.OrdersDir), row->OrderFile);
        std::error_code error;
        // A missing file is reported and skipped; the other marked orders are still added.
        if (!fs::is_regular_file(file, error))
          context_.Ui.ShowError(Format("Невозможно найти файл заказа № %s!\r\nФайл: %s."_w, row->No,
                                       PathForMessage(file)));
        else if (const int added = AddFile(file); added >= 0)
          touched = added;
      }
    } catch (const Error& e) {
      context_.Ui.ShowError(e.what());
    }
  }
  // Marks are cleared even when an error ended the loop early.
  registry->ClearMarks();
  if (touched >= 0) {
    SetCurrentRow(touched);
    // Unlike AddOrderFiles, the selection is marked unsaved only when some row was added or
    // changed.
    saved_ = false;
  }
  list_->resizeColumnToContents(TOrderSelectionModel::IncludedColumn);
  UpdateMenuStates();
}

void TOrderSelectionForm::DeleteItem() {
  const int row = CurrentRow();
  if (row < 0 || !context_.Ui.AskConfirm("Удалить позицию?"_w))
    return;
  model_->RemoveItem(row);
  // The same row index becomes current, landing on the next item, or on the new last item through
  // SetCurrentRow's clamp.
  SetCurrentRow(row);
  saved_ = false;
  UpdateMenuStates();
}

void TOrderSelectionForm::RefreshItems() {
  if (!context_.Ui.AskConfirm("Обновить данные выборки?"_w))
    return;
  try {
    // An update error is shown, but the rows are still rebuilt from what the selection now holds.
    selection_->Update(true, context_.Ui);
  } catch (const Error& e) {
    context_.Ui.ShowError(e.what());
  }
  // The current row is kept by index, not by item, across the rebuild.
  const int row = CurrentRow();
  model_->Rebuild();
  list_->resizeColumnToContents(TOrderSelectionModel::IncludedColumn);
  SetCurrentRow(row);
  saved_ = false;
  UpdateMenuStates();
}

void TOrderSelectionForm::SortBy(TSelectionSort sort) {
  switch (sort) {
    case TSelectionSort::ByOrder:
      selection_->SortByOrder();
      break;
    case TSelectionSort::ByPos:
      selection_->SortByPos();
      break;
    case TSelectionSort::ByName:
      selection_->SortByName();
      break;
    case TSelectionSort::ByFile:
      selection_->SortByFile();
      break;
  }
  // Sorting reorders the selection itself, so every row is rewritten and the selection counts as
  // changed.
  model_->RewriteAll();
  saved_ = false;
  UpdateMenuStates();
}

void TOrderSelectionForm::TitleClick(int column) {
  switch (column) {
    case TOrderSelectionModel::IncludedColumn:
      if (selection_->Count() == 0)
        return;
      // Every item takes the opposite of the first item's state. If item 0 is included, all are
      // excluded, whatever the others were.
      model_->SetAllIncluded(!selection_->GetItem(0).Included);
      ItemsChanged();
      return;
    case TOrderSelectionModel::OrderColumn:
      SortBy(TSelectionSort::ByOrder);
      return;
    case TOrderSelectionModel::PosColumn:
      SortBy(TSelectionSort::ByPos);
      return;
    case TOrderSelectionModel::NameColumn:
      SortBy(TSelectionSort::ByName);
      return;
    case TOrderSelectionModel::FileColumn:
      SortBy(TSelectionSort::ByFile);
      return;
    default:
      return;
  }
}

void TOrderSelectionForm::ItemsChanged() {
  saved_ = false;
  UpdateMenuStates();
}

void TOrderSelectionForm::RequestProperties() {
  // Runs ShowProperties through Defer instead of calling it here.
  Defer(this, [this] { ShowProperties(); });
}

void TOrderSelectionForm::ShowProperties() {
  bool confirmed = false;
  // Without an EditSelection hook nothing counts as confirmed, and only the status and menus are
  // refreshed.
  if (context_.Hooks.EditSelection) {
    const BusyCursorScope busy(context_.Ui);
    confirmed = context_.Hooks.EditSelection(*selection_, this);
  }
  if (confirmed) {
    // A confirmed edit may change the currency, so money formats are rebuilt.
    ActivateMoney();
    saved_ = false;
  }
  UpdateStatus();
  UpdateMenuStates();
  // A waiting registry source adds its marked orders afterwards, whether or not the dialog was
  // confirmed.
  if (sourceRegistry_)
    Defer(this, [this] { AddRegistryOrders(); });
}

bool TOrderSelectionForm::AskToExport(TExportFormat format) {
  if (!context_.Ui.AskConfirm(ExportQuestion(format)))
    return false;
  // With AlertIfNotFull set and some items excluded, a second question must also be answered yes.
  if (context_.Setup.AlertIfNotFull &&
      selection_->GetIncludedCount() < static_cast<int>(selection_->Count()))
    return context_.Ui.AskConfirm(
        "Выборка включена в расчет не полностью!\r\nПродолжать работу с частью позиций?"_w);
  return true;
}

void TOrderSelectionForm::Export(TExportFormat format) {
  if (!selection_->HasIncluded() || !context_.Hooks.ExportSelection || !AskToExport(format))
    return;
  context_.Hooks.ExportSelection(format, *selection_, formats_, this);
}

void TOrderSelectionForm::PrintSelection() {
  if (selection_->HasIncluded() && context_.Hooks.PrintSelection)
    context_.Hooks.PrintSelection(*selection_, formats_, this);
}

void TOrderSelectionForm::UpdateCaption() {
  QString caption = QString::fromStdString(fileName_.string());
  // The suffix shows the file was not read whole.
  if (readInPart_)
    caption += QStringLiteral(" (прочитан не полностью)");
  setWindowTitle(caption);
}

void TOrderSelectionForm::UpdateStatus() {
  numberPanel_->setText(ToQ(selection_->SelectionNo));
  namePanel_->setText(ToQ(selection_->Name));
}

void TOrderSelectionForm::UpdateMenuStates() {
  deleteItem_->setEnabled(CurrentRow() >= 0);
  const bool exportable =
      selection_->HasIncluded() && static_cast<bool>(context_.Hooks.ExportSelection);
  for (QAction* item : {tbmItem_, vorneItem_, xmlItem_})
    item->setEnabled(exportable);
  // Lets the owner read Commands again after any state change.
  if (OnStateChanged)
    OnStateChanged();
}

bool TOrderSelectionForm::eventFilter(QObject* watched, QEvent* event) {
  // Space toggles the current row's inclusion through the model, as a click on its check box
  // would.
  if (watched == list_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
    const int row = CurrentRow();
    if (row >= 0) {
      const QModelIndex box = model_->index(row, TOrderSelectionModel::IncludedColumn);
      model_->setData(
          box,
          selection_->GetItem(static_cast<std::size_t>(row)).Included ? Qt::Unchecked : Qt::Checked,
          Qt::CheckStateRole);
    }
    // Space is swallowed even with no current row, so the view never handles it itself.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TOrderSelectionForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Each time it is shown, the window's MDI frame is moved to the area's top-left corner.
  if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget()))
    window->move(0, 0);
}

// A changed selection asks to be saved; No closes without, Cancel keeps the window.
void TOrderSelectionForm::closeEvent(QCloseEvent* event) {
  if (saved_) {
    event->accept();
    return;
  }
  QMessageBox question(QMessageBox::Question, QStringLiteral("Подтверждение"),
                       QStringLiteral("Сохранить выборку?"),
                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
  const int answer = ExecModal(question);
  // Yes closes only if Save succeeds; a Save that goes through SaveAs and is cancelled keeps the
  // window open.
  if (answer == QMessageBox::No || (answer == QMessageBox::Yes && Save()))
    event->accept();
  else
    event->ignore();
}

}  // namespace rxf::ui
