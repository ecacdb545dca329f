/*
 * The order registry window: one page shows the registry rows through TOrderRegistryModel, the
 * other shows the current row's particulars, of which only the order file and the note can be
 * edited. Edits to those two fields set userFieldsEdited_ and are written back by PostUserFields
 * under shownNo_, the number they were shown for. PostUserFields runs before anything that changes
 * the current row, the page, the sort or the rows, and before closing. Registry commands act on
 * the marked rows or else on the current one, then AfterOperation reloads the model and finds the
 * current row again by its number.
 */
#include "ui/order_list_form.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QFormLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <system_error>

#include "documents/order_registry.h"
#include "foundation/cp1251.h"
#include "foundation/disk_path.h"
#include "foundation/format.h"
#include "foundation/paths.h"
#include "ui/deferred.h"
#include "ui/file_choice.h"
#include "ui/modal.h"
#include "ui/order_registry_model.h"
#include "ui/qt_text.h"

namespace rxf::ui {

namespace fs = std::filesystem;

namespace {

// The page numbers follow the order in which BuildPages adds the tabs: the grid first, then the
// particulars.
constexpr int kListPage = 0;
constexpr int kParticularsPage = 1;

// Shown on the window's own colour, so that the two fields the user may edit stand out.
QLineEdit* ReadOnlyField(QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setReadOnly(true);
  // Click focus only, so Tab skips the read-only fields and moves between the two editable ones.
  field->setFocusPolicy(Qt::ClickFocus);
  QPalette palette = field->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Window));
  field->setPalette(palette);
  return field;
}

// The note as the table holds it: lines end with carriage return and line feed.
std::string NoteText(const QString& text) {
  QString note = text;
  // The plain text editor gives lines ending in a line feed alone; for example "a\nb" is stored as
  // "a\r\nb".
  note.replace(QLatin1String("\n"), QLatin1String("\r\n"));
  return FromQ(note);
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  // Both sides are upper-cased, so the test ignores case; an empty prefix matches every text, so
  // an empty search selects the first row.
  return AnsiUpperCase(text).starts_with(AnsiUpperCase(prefix));
}

}  // namespace

TOrderListForm::TOrderListForm(const TWindowContext& context, QWidget* parent)
    : QWidget(parent),
      context_(context),
      model_(new TOrderRegistryModel(*context.Registry, context.Formats, this)),
      pages_(new QTabWidget(this)),
      grid_(new QTableView(this)) {
  setWindowTitle(QStringLiteral("Реестр заказов"));
  setObjectName(QStringLiteral("OrderListForm"));
  // ConnectGrid needs the selection model, which exists only after BuildPages sets the grid's
  // model, and it needs the editors made there; UpdateState needs the menu items made in
  // BuildMenus.
  BuildPages();
  BuildMenus();
  ConnectGrid();
  model_->Refresh();
  SetCurrentRow(0);
  UpdateState();
}

TOrderListForm::~TOrderListForm() = default;

void TOrderListForm::BuildPages() {
  pages_->setTabPosition(QTabWidget::South);
  grid_->setObjectName(QStringLiteral("OrderGrid"));
  grid_->setModel(model_);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setAlternatingRowColors(true);
  QPalette palette = grid_->palette();
  palette.setColor(QPalette::AlternateBase, palette.color(QPalette::ToolTipBase));
  grid_->setPalette(palette);
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
  grid_->horizontalHeader()->setSectionsClickable(true);
  grid_->horizontalHeader()->setHighlightSections(false);
  // One width for each model column, in column order.
  const int widths[TOrderRegistryModel::ColumnCount] = {40, 110, 80, 200, 200, 110};
  for (int column = 0; column < TOrderRegistryModel::ColumnCount; ++column)
    grid_->setColumnWidth(column, widths[column]);
  // The marks column keeps its width; the last column takes the remaining space.
  grid_->horizontalHeader()->setSectionResizeMode(TOrderRegistryModel::SelectedColumn,
                                                  QHeaderView::Fixed);
  grid_->horizontalHeader()->setStretchLastSection(true);
  pages_->addTab(grid_, QStringLiteral("Реестр заказов"));

  auto* particulars = new QWidget(pages_);
  particulars->setObjectName(QStringLiteral("TS_Order"));
  noEdit_ = ReadOnlyField(particulars);
  customerEdit_ = ReadOnlyField(particulars);
  phoneEdit_ = ReadOnlyField(particulars);
  objectEdit_ = ReadOnlyField(particulars);
  addressEdit_ = ReadOnlyField(particulars);
  fileEdit_ = new QLineEdit(particulars);
  fileEdit_->setMaxLength(255);
  noteEdit_ = new QPlainTextEdit(particulars);
  auto* form = new QFormLayout(particulars);
  form->addRow(QStringLiteral("Номер заказа"), noEdit_);
  form->addRow(QStringLiteral("Заказчик"), customerEdit_);
  form->addRow(QStringLiteral("Телефон/Факс"), phoneEdit_);
  form->addRow(QStringLiteral("Объект"), objectEdit_);
  form->addRow(QStringLiteral("Адрес объекта"), addressEdit_);
  form->addRow(QStringLiteral("Файл заказа"), fileEdit_);
  form->addRow(QStringLiteral("Примечания"), noteEdit_);
  pages_->addTab(particulars, QStringLiteral("Реквизиты"));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pages_);
}

void TOrderListForm::BuildMenus() {
  auto* registry = new QMenu(QStringLiteral("&Реестр заказов"), this);
  // Adds an item to the registry menu and connects it with this window as context; the action is
  // returned so that items whose state depends on the rows can be kept.
  const auto item = [this, registry](const char* caption, auto slot) {
    QAction* action = registry->addAction(QString::fromUtf8(caption));
    connect(action, &QAction::triggered, this, slot);
    return action;
  };
  item("Зарегистрировать заказ", [this] { RegisterOrderFiles(); });
  // Only these four are kept, for UpdateState to enable; registering, clearing and finding are
  // always available.
  openItem_ = item("Открыть заказ", [this] { RequestOpenEntryOrder(); });
  deleteItem_ = item("&Удалить заказ", [this] { DeleteEntries(true); });
  archiveItem_ = item("Перенести в архив", [this] { ArchiveEntries(true); });
  refreshItem_ = item("Обновить данные", [this] { RefreshEntry(); });
  item("Очистить реестр", [this] { ClearRegistry(); });
  registry->addSeparator();
  QAction* find = item("Найти...", [this] { FindOrder(); });
  find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));

  auto* sort = new QMenu(QStringLiteral("Сортировать"), this);
  auto* group = new QActionGroup(this);
  // The menu order of the sort items; the first one, by number, is checked at start.
  const std::pair<TRegistryIndex, const char*> sorts[] = {
      {TRegistryIndex::Primary, "По номеру заказа"},
      {TRegistryIndex::Date, "По дате"},
      {TRegistryIndex::CustName, "По Ф.И.О. заказчика"},
      {TRegistryIndex::ObjName, "По наименованию объекта"}};
  for (const auto& [index, caption] : sorts) {
    QAction* action = sort->addAction(QString::fromUtf8(caption));
    action->setCheckable(true);
    action->setActionGroup(group);
    // Each action captures its own index for SortBy.
    connect(action, &QAction::triggered, this, [this, index] { SortBy(index); });
    sortItems_.emplace_back(index, action);
  }
  sortItems_.front().second->setChecked(true);
  menus_ = {registry, sort};
}

void TOrderListForm::ConnectGrid() {
  // The grid is watched for its keys and the note editor for losing focus.
  grid_->installEventFilter(this);
  noteEdit_->installEventFilter(this);
  connect(grid_, &QAbstractItemView::doubleClicked, this, [this] { RequestOpenEntryOrder(); });
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          &TOrderListForm::TitleButtonClick);
  // Posting comes first, while shownNo_ still names the old row; ShowParticulars then clears the
  // edited flag, so in the other order a pending edit would be lost.
  connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    PostUserFields();
    ShowParticulars();
  });
  // Leaving either page posts pending edits; the particulars are filled again only when that page
  // is entered.
  connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
    PostUserFields();
    if (page == kParticularsPage)
      ShowParticulars();
  });
  // textEdited comes only from typing, so the setText calls in ShowParticulars do not count as an
  // edit.
  connect(fileEdit_, &QLineEdit::textEdited, this, [this] { userFieldsEdited_ = true; });
  connect(fileEdit_, &QLineEdit::editingFinished, this, [this] { PostUserFields(); });
  // textChanged also fires for setPlainText, so the change is counted only outside
  // ShowParticulars.
  connect(noteEdit_, &QPlainTextEdit::textChanged, this, [this] {
    if (!showing_)
      userFieldsEdited_ = true;
  });
}

QSize TOrderListForm::sizeHint() const {
  return QSize(760, 420);
}

TChildCommands TOrderListForm::Commands() const {
  TChildCommands commands;
  commands.Band = TChildBand::Registry;
  return commands;
}

bool TOrderListForm::HasRows() const {
  return model_->rowCount() > 0;
}

int TOrderListForm::RowCount() const {
  return model_->rowCount();
}

QString TOrderListForm::StatusText() const {
  return ToQ(Format("Заказов: %d"_w, RowCount()));
}

int TOrderListForm::CurrentRow() const {
  return grid_->currentIndex().isValid() ? grid_->currentIndex().row() : -1;
}

void TOrderListForm::SetCurrentRow(int row) {
  if (!HasRows())
    return;
  // For example, with five rows Next on row 4 asks for row 5 and stays on row 4, and Prior on row
  // 0 asks for row -1 and stays on row 0.
  row = std::clamp(row, 0, RowCount() - 1);
  // The cursor keeps its column; when there is no current index, column() is -1, so the column is
  // raised to at least NoColumn.
  const int column = std::max(grid_->currentIndex().column(), int(TOrderRegistryModel::NoColumn));
  grid_->setCurrentIndex(model_->index(row, column));
}

std::string TOrderListForm::CurrentNumber() const {
  const int row = CurrentRow();
  // Empty when there is no current row.
  return row < 0 ? std::string() : model_->Row(row).No;
}

void TOrderListForm::SetCurrentNumber(const std::string& no) {
  const int row = model_->RowOfNumber(no);
  // A number that is not among the rows leaves the cursor where it is.
  if (row >= 0)
    SetCurrentRow(row);
}

std::vector<std::string> TOrderListForm::MarkedOrders() const {
  return model_->Marked();
}

void TOrderListForm::ClearMarks() {
  model_->ClearMarks();
  UpdateState();
}

void TOrderListForm::Reload() {
  // Pending edits are written before the refresh, so the refreshed rows already hold them.
  PostUserFields();
  const std::string current = CurrentNumber();
  const int row = CurrentRow();
  const int column = grid_->currentIndex().column();
  model_->Refresh();
  const int found = model_->RowOfNumber(current);
  if (HasRows()) {
    // The row is found again by its number, because sorting or deleting can move it; when the
    // number is gone the old position is used, clamped: deleting the last of five orders from row
    // 4 leaves row 3 current.
    const int target = std::clamp(found >= 0 ? found : row, 0, RowCount() - 1);
    grid_->setCurrentIndex(
        model_->index(target, std::max(column, int(TOrderRegistryModel::NoColumn))));
  }
  // With no rows this empties the particulars, since CurrentNumber then returns an empty number.
  ShowParticulars();
}

void TOrderListForm::Activate() {
  Reload();
  if (pages_->currentIndex() == kListPage)
    grid_->setFocus();
  UpdateState();
}

void TOrderListForm::AfterOperation() {
  Reload();
  UpdateState();
}

void TOrderListForm::UpdateState() {
  const bool rows = HasRows();
  // These four need at least one row; opening also needs the OpenOrder hook.
  for (QAction* item : {openItem_, deleteItem_, archiveItem_, refreshItem_})
    item->setEnabled(rows);
  openItem_->setEnabled(rows && context_.Hooks.OpenOrder);
  // With no rows the two editable fields become read-only as well.
  fileEdit_->setReadOnly(!rows);
  noteEdit_->setReadOnly(!rows);
  if (OnStateChanged)
    OnStateChanged();
}

void TOrderListForm::ShowParticulars() {
  const std::string no = CurrentNumber();
  // The particulars come from the registry by number, not from the model's row.
  const auto row = no.empty() ? std::nullopt : context_.Registry->Find(no);
  showing_ = true;
  // shownNo_ names the entry the fields now belong to; PostUserFields writes to that entry.
  shownNo_ = row ? row->No : std::string();
  noEdit_->setText(row ? ToQ(AnsiUpperCase(row->No)) : QString());
  customerEdit_->setText(row ? ToQ(row->Customer) : QString());
  phoneEdit_->setText(row ? ToQ(row->Phone) : QString());
  objectEdit_->setText(row ? ToQ(row->Object) : QString());
  addressEdit_->setText(row ? ToQ(row->Address) : QString());
  fileEdit_->setText(row ? ToQ(row->OrderFile) : QString());
  noteEdit_->setPlainText(row ? ToQ(row->Note) : QString());
  showing_ = false;
  // The shown values start unedited, so they are never written back as they are.
  userFieldsEdited_ = false;
}

void TOrderListForm::PostUserFields() {
  // Nothing is written unless the user edited a field and an entry is shown; the flag is cleared
  // first, so one edit is written once.
  if (!userFieldsEdited_ || shownNo_.empty())
    return;
  userFieldsEdited_ = false;
  // Both fields are written together, even when only one of them changed.
  context_.Registry->WriteUserFields(shownNo_, FromQ(fileEdit_->text()),
                                     NoteText(noteEdit_->toPlainText()));
}

void TOrderListForm::RegisterOrderFiles() {
  // Switching to the list page also posts pending edits through the currentChanged handler.
  pages_->setCurrentIndex(kListPage);
  const std::vector<fs::path> files =
      ChooseFilesToOpen(this, {QStringLiteral("Открыть заказ..."),
                               QStringLiteral("Заказ (*.rfo)|*.rfo|Все файлы (*.*)|*.*"),
                               1,
                               QStringLiteral("*.rfo"),
                               context_.Config.OrdersDir,
                               {}});
  if (!files.empty())
    context_.Registry->RegisterOrderFiles(files);
  // The reload runs even when no file was chosen.
  AfterOperation();
}

void TOrderListForm::RequestOpenEntryOrder() {
  // Double click, Enter and the menu item all go through Defer instead of opening the order inside
  // their own handler.
  Defer(this, [this] { OpenEntryOrder(); });
}

void TOrderListForm::OpenEntryOrder() {
  if (!HasRows() || !context_.Hooks.OpenOrder)
    return;
  // The entry is looked up again by number; if it has left the registry, nothing opens.
  const auto row = context_.Registry->Find(CurrentNumber());
  if (!row)
    return;
  // The stored file name is expanded against the orders folder.
  const fs::path file = ExpandStoredPath(DiskPath(context_.Config.OrdersDir), row->OrderFile);
  std::error_code error;
  // The error-code form turns a failed lookup into a missing file instead of an exception; only a
  // regular file is opened.
  if (!fs::is_regular_file(file, error)) {
    context_.Ui.ShowError(
        Format("Невозможно найти файл заказа № %s!\r\nФайл: %s."_w, row->No, PathForMessage(file)));
    return;
  }
  const BusyCursorScope busy(context_.Ui);
  context_.Hooks.OpenOrder(file);
}

std::vector<std::string> TOrderListForm::AffectedNumbers() const {
  // Marked rows take precedence over the cursor: with rows 2 and 7 marked and the cursor on row 3,
  // only 2 and 7 are affected.
  if (!model_->Marked().empty())
    return model_->Marked();
  const std::string current = CurrentNumber();
  return current.empty() ? std::vector<std::string>{} : std::vector<std::string>{current};
}

void TOrderListForm::DeleteEntries(bool ask) {
  PostUserFields();
  const std::vector<std::string> numbers = AffectedNumbers();
  // The ask flag is passed on; Ctrl+Delete in the grid deletes with false.
  if (!numbers.empty())
    context_.Registry->DeleteEntries(numbers, ask, context_.Setup.MoveToRecycled);
  AfterOperation();
}

void TOrderListForm::ArchiveEntries(bool ask) {
  PostUserFields();
  const std::vector<std::string> numbers = AffectedNumbers();
  if (!numbers.empty())
    context_.Registry->ArchiveEntries(numbers, ask);
  AfterOperation();
}

void TOrderListForm::RefreshEntry() {
  PostUserFields();
  // With no rows there is no current number to refresh.
  if (HasRows())
    context_.Registry->RefreshEntry(CurrentNumber());
  AfterOperation();
}

void TOrderListForm::ClearRegistry() {
  PostUserFields();
  context_.Registry->ClearRegistry();
  AfterOperation();
}

// Searches the column the cursor is in: the customer, the object, or else the number.
void TOrderListForm::FindOrder() {
  // The customer and object columns search their own field; any other column searches the number
  // and moves the cursor to the number column.
  int column = grid_->currentIndex().column();
  const char* prompt = "Номер заказа";
  if (column == TOrderRegistryModel::CustomerColumn)
    prompt = "Заказчик";
  else if (column == TOrderRegistryModel::ObjectColumn)
    prompt = "Объект";
  else
    column = TOrderRegistryModel::NoColumn;
  QInputDialog dialog(this);
  dialog.setWindowTitle(QStringLiteral("Поиск"));
  dialog.setLabelText(QString::fromUtf8(prompt));
  if (ExecModal(dialog) != QDialog::Accepted)
    return;
  const std::string typed = FromQ(dialog.textValue());
  // The rows are searched in the current sort order; the cursor goes to the first row whose value
  // begins with the typed text, and if no row matches it stays where it was.
  for (int row = 0; row < RowCount(); ++row) {
    const TRegistryRow& entry = model_->Row(row);
    const std::string& value = column == TOrderRegistryModel::CustomerColumn ? entry.Customer
                               : column == TOrderRegistryModel::ObjectColumn ? entry.Object
                                                                             : entry.No;
    if (StartsWithIgnoringCase(value, typed)) {
      grid_->setCurrentIndex(model_->index(row, column));
      return;
    }
  }
}

void TOrderListForm::SortBy(TRegistryIndex index) {
  PostUserFields();
  // The cursor follows the same order after sorting; when its number is not found, RowOfNumber
  // gives -1 and the first row becomes current.
  const std::string current = CurrentNumber();
  model_->SetIndex(index);
  // The checks are set here as well, because title clicks sort without triggering the menu
  // actions.
  for (const auto& [itemIndex, item] : sortItems_)
    item->setChecked(itemIndex == index);
  if (HasRows())
    SetCurrentRow(std::max(model_->RowOfNumber(current), 0));
  UpdateState();
}

void TOrderListForm::TitleButtonClick(int column) {
  switch (column) {
    case TOrderRegistryModel::SelectedColumn:
      // A click on the marks title clears the marks when any row is marked, and marks every row
      // otherwise.
      if (model_->Marked().empty())
        model_->MarkAll();
      else
        model_->ClearMarks();
      UpdateState();
      return;
    case TOrderRegistryModel::RegDateColumn:
      SortBy(TRegistryIndex::Date);
      return;
    case TOrderRegistryModel::CustomerColumn:
      SortBy(TRegistryIndex::CustName);
      return;
    case TOrderRegistryModel::ObjectColumn:
      SortBy(TRegistryIndex::ObjName);
      return;
    // The number column and every other column sort by number.
    default:
      SortBy(TRegistryIndex::Primary);
  }
}

void TOrderListForm::Navigate(TNavigatorButton button) {
  switch (button) {
    case TNavigatorButton::First:
      SetCurrentRow(0);
      break;
    case TNavigatorButton::Prior:
      SetCurrentRow(CurrentRow() - 1);
      break;
    case TNavigatorButton::Next:
      SetCurrentRow(CurrentRow() + 1);
      break;
    case TNavigatorButton::Last:
      SetCurrentRow(RowCount() - 1);
      break;
    case TNavigatorButton::Edit:
      pages_->setCurrentIndex(kParticularsPage);
      fileEdit_->setFocus();
      break;
    case TNavigatorButton::Post:
      PostUserFields();
      break;
    // Cancel throws away unposted edits by filling the fields again from the registry.
    case TNavigatorButton::Cancel:
      ShowParticulars();
      break;
    case TNavigatorButton::Refresh:
      Activate();
      break;
  }
}

bool TOrderListForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Ctrl+Delete deletes without asking and the key is consumed.
    if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::ControlModifier) {
      DeleteEntries(false);
      return true;
    }
    // Enter on the numeric keypad carries the keypad modifier, so that modifier is ignored; Enter
    // with any other modifier is passed on.
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      RequestOpenEntryOrder();
      return true;
    }
  }
  // The plain text editor has no editingFinished signal, so the note is posted when it loses
  // focus; the event still goes on.
  if (watched == noteEdit_ && event->type() == QEvent::FocusOut)
    PostUserFields();
  return QWidget::eventFilter(watched, event);
}

// The window opens in the top left corner of the main window's client area.
void TOrderListForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The window is moved only when it sits in an MDI subwindow.
  if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget()))
    window->move(0, 0);
}

void TOrderListForm::closeEvent(QCloseEvent* event) {
  // Pending edits are written before closing; the close itself is always accepted.
  PostUserFields();
  event->accept();
}

}  // namespace rxf::ui
