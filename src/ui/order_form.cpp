/*
 * Implements the order window. On the left is a table of positions shown through TOrderListModel
 * over order_; on the right is a yellow panel with a sketch and a text description of the selected
 * position; below them is a four-panel status bar. Selection changes and model resets run
 * SelectionChanged, which refreshes the panel and recomputes the menu rules. Edits run
 * MarkChanged, which clears saved_ and recomputes them as well. UpdateMenuStates derives rules_
 * through OrderMenuRules, enables the items and notifies MenuStatesChanged, and Commands hands the
 * same rules to the main window. A new window takes its defaults from the setup and the catalogue.
 */
#include "ui/order_form.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

#include "catalogue/system_lookups.h"
#include "ui/position_description.h"
#include "ui/qt_text.h"
#include "ui/sketch_box.h"

namespace rxf::ui {

namespace {

// One width per status panel. The constructor indexes this array by panel, so there must not be
// more panels than its four entries.
constexpr int kStatusWidths[] = {70, 150, 150, 50};
constexpr int kSketchHeight = 180;
constexpr int kPanelWidth = 340;
const QColor kPanelColor(255, 255, 174);

}  // namespace

// fileName_ starts as "NewOrder.rfo370" and is the caption until it changes.
TOrderForm::TOrderForm(TOrderServices& services, QWidget* parent)
    : QWidget(parent),
      services_(services),
      formats_(services.Formats),
      fileName_("NewOrder.rfo370"),
      actions_(BuildOrderActions(this)),
      model_(new TOrderListModel(order_, formats_, this)) {
  auto* splitter = new QSplitter(Qt::Horizontal, this);
  // BuildList must run before ConnectActions, which connects to listView_ and its selection model.
  BuildList();
  splitter->addWidget(listView_);
  splitter->addWidget(BuildRightPanel());
  splitter->setStretchFactor(0, 1);
  splitter->setSizes({600, kPanelWidth});
  auto* statusBar = new QStatusBar(this);
  for (std::size_t i = 0; i < statusPanels_.size(); ++i) {
    statusPanels_[i] = new QLabel(statusBar);
    statusPanels_[i]->setFixedWidth(kStatusWidths[i]);
    statusBar->addWidget(statusPanels_[i]);
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(splitter, 1);
  layout->addWidget(statusBar);
  ConnectActions();
  // Defaults are set before the status bar, caption and menu states are first filled, because all
  // three read order_.
  SetNewOrderDefaults();
  UpdateStatusBar();
  UpdateCaption();
  UpdateMenuStates();
}

// The list goes before the order it shows, so that none of its signals reaches a window that is
// half destroyed.
TOrderForm::~TOrderForm() {
  delete listView_;
  // Deleting them here also removes them from this widget's children, so QWidget's destructor does
  // not delete them a second time.
  delete model_;
}

// A report view: check boxes, whole rows, grid lines, bold, read-only, rows dragged within it.
void TOrderForm::BuildList() {
  listView_ = new QTableView(this);
  listView_->setModel(model_);
  listView_->setSelectionBehavior(QAbstractItemView::SelectRows);
  listView_->setSelectionMode(QAbstractItemView::SingleSelection);
  listView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  listView_->setShowGrid(true);
  listView_->setWordWrap(false);
  listView_->verticalHeader()->hide();
  listView_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  listView_->setDragEnabled(true);
  listView_->setAcceptDrops(true);
  listView_->setDropIndicatorShown(true);
  // A drag moves a row within this view only; nothing is dropped in from outside.
  listView_->setDragDropMode(QAbstractItemView::InternalMove);
  listView_->setDefaultDropAction(Qt::MoveAction);
  QFont bold = listView_->font();
  bold.setBold(true);
  listView_->setFont(bold);
  QHeaderView* header = listView_->horizontalHeader();
  header->setSectionsClickable(true);
  header->setHighlightSections(false);
  // The name column takes the spare width, and every other column fits its contents.
  for (int column = 0; column < kOrderColumnCount; ++column)
    header->setSectionResizeMode(
        column, column == kNameColumn ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
  header->setMinimumSectionSize(24);
  // The filter gives Space and Enter the meanings described at eventFilter.
  listView_->installEventFilter(this);
  // Changes the model reports through Edited mark the order unsaved and refresh the menu states.
  model_->Edited = [this] { MarkChanged(); };
}

// The light yellow panel: the white sketch above the description.
QWidget* TOrderForm::BuildRightPanel() {
  rightPanel_ = new QFrame(this);
  rightPanel_->setObjectName(QStringLiteral("RightPanel"));
  // With autoFillBackground set, the Window colour of the palette paints the panel yellow.
  rightPanel_->setAutoFillBackground(true);
  QPalette yellow = rightPanel_->palette();
  yellow.setColor(QPalette::Window, kPanelColor);
  rightPanel_->setPalette(yellow);
  rightPanel_->setMinimumWidth(200);
  sketch_ = new TSketchBox(formats_, TSizeOptions::All(), TSketchFailure::ShowMessage, rightPanel_);
  sketch_->setFixedHeight(kSketchHeight);
  constructionInfo_ = new QPlainTextEdit(rightPanel_);
  constructionInfo_->setObjectName(QStringLiteral("ConstructionInfo"));
  constructionInfo_->setReadOnly(true);
  constructionInfo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  auto* layout = new QVBoxLayout(rightPanel_);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(sketch_);
  // The sketch keeps a fixed height, and the description takes the rest of the panel.
  layout->addWidget(constructionInfo_, 1);
  // The filter turns a mouse press on the panel into the properties dialog.
  rightPanel_->installEventFilter(this);
  return rightPanel_;
}

void TOrderForm::ConnectActions() {
  const TOrderActions& a = actions_;
  connect(a.SelectAllItem, &QAction::triggered, this, &TOrderForm::SelectAll);
  connect(a.ClearItem, &QAction::triggered, this, &TOrderForm::ClearPositions);
  connect(a.AddFromFileItem, &QAction::triggered, this, &TOrderForm::AddFromFile);
  connect(a.PropItem, &QAction::triggered, this, &TOrderForm::ShowProperties);
  connect(a.NewPosItem, &QAction::triggered, this, &TOrderForm::NewPosition);
  connect(a.EditPosItem, &QAction::triggered, this, &TOrderForm::EditPosition);
  connect(a.DeletePosItem, &QAction::triggered, this, &TOrderForm::DeletePosition);
  connect(a.RecalcItem, &QAction::triggered, this, &TOrderForm::Recalculate);
  connect(a.RegisterItem, &QAction::triggered, this, &TOrderForm::RegisterOrder);
  connect(a.SortByPosItem, &QAction::triggered, this,
          [this] { SortPositions(TPositionSort::ByPosNo); });
  connect(a.SortByNameItem, &QAction::triggered, this,
          [this] { SortPositions(TPositionSort::ByName); });
  connect(a.ExportTBMItem, &QAction::triggered, this, [this] { ExportOrder(TExportFormat::TBM); });
  connect(a.ExportVorneItem, &QAction::triggered, this,
          [this] { ExportOrder(TExportFormat::Vorne); });
  connect(a.ExportXMLItem, &QAction::triggered, this, [this] { ExportOrder(TExportFormat::XML); });
  // "&Копировать" and "&Вставить" follow their enabling rules and carry no command.
  connect(listView_, &QAbstractItemView::doubleClicked, this, &TOrderForm::EditPosition);
  // The included column inverts every position, and the number and name columns sort. Other
  // columns do nothing.
  connect(listView_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    if (column == kIncludedColumn)
      InvertAllIncluded();
    else if (column == kPosNoColumn)
      SortPositions(TPositionSort::ByPosNo);
    else if (column == kNameColumn)
      SortPositions(TPositionSort::ByName);
  });
  connect(listView_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &TOrderForm::SelectionChanged);
  // A reset clears the selection, so the panel and the menu states are refreshed the same way a
  // selection change would refresh them.
  connect(model_, &QAbstractItemModel::modelReset, this, &TOrderForm::SelectionChanged);
}

void TOrderForm::SetNewOrderDefaults() {
  const TrxfSetup& setup = services_.Setup;
  const TDM& dm = services_.Catalogue;
  order_.ProfSys = setup.DefProfSys;
  order_.FurnSys = setup.DefFurnSys;
  // Inner and outer profile colours both start as the base colour of the profile system. The
  // furniture colour comes from the furniture system.
  order_.InnerProfColor = GetSystemBaseColor(dm, order_.ProfSys);
  order_.OuterProfColor = order_.InnerProfColor;
  order_.FurnColor = GetSystemBaseColor(dm, order_.FurnSys);
  order_.Handle = setup.DefHandle;
  order_.Falz = setup.DefFalzType;
  order_.Dorn = setup.DefDornType;
  order_.StulpType = setup.DefStulpFalzType;
  order_.OpenType = setup.DefFlugelType;
  order_.Material = setup.DefMaterial;
  order_.Currency = setup.CurCurrency;
  order_.PriceGroupNo = setup.PriceGrpNo;
  order_.NDSTax = setup.NDSTax;
  order_.GetTotalNDS = setup.TotalNDS;
  order_.ShowIncludingNDS = setup.ShowIncludingNDS;
  LoadCurrencyList(dm, order_.Currencies);
}

// Save all follows the save rule, and deleting a position follows the rule for row items.
TChildCommands TOrderForm::Commands() const {
  TChildCommands commands;
  commands.Save = rules_.Save;
  commands.SaveAs = rules_.SaveAs;
  commands.SaveAll = rules_.Save;
  commands.Print = rules_.Print;
  commands.Band = TChildBand::Order;
  commands.NewPos = rules_.NewPos;
  commands.EditPos = rules_.EditPos;
  commands.DeletePos = rules_.RowItems;
  return commands;
}

void TOrderForm::Activate() {
  // The currency name comes from the catalogue for the order's currency, and four currency
  // decimals are set whatever the setup holds. Rewrite then redraws the list and update repaints
  // the sketch with the new formats.
  formats_.CurrencyString = GetCurrencyName(services_.Catalogue, order_.Currency);
  formats_.CurrencyDecimals = 4;
  UpdateCaption();
  model_->Rewrite();
  sketch_->update();
  UpdateMenuStates();
}

QString TOrderForm::StatusText(int panel) const {
  return statusPanels_.at(static_cast<std::size_t>(panel))->text();
}

void TOrderForm::UpdateStatusBar() {
  // Only the first three panels are written here: order number, customer and object.
  statusPanels_[0]->setText(ToQ(order_.OrderNo));
  statusPanels_[1]->setText(ToQ(order_.Customer));
  statusPanels_[2]->setText(ToQ(order_.ObjectName));
}

void TOrderForm::UpdateCaption() {
  setWindowTitle(QString::fromStdString(fileName_.string()));
}

void TOrderForm::UpdateMenuStates() {
  TOrderWindowState state;
  state.Saved = saved_;
  state.HasPositions = order_.Count() > 0;
  state.HasIncluded = order_.HasIncluded();
  state.RowSelected = SelectedRow() >= 0;
  // The fittings and print commands count as connected when their service callbacks are set.
  state.FittingsConnected = static_cast<bool>(services_.EditFittings);
  state.PrintConnected = static_cast<bool>(services_.PrintOrder);
  // rules_ is stored before MenuStatesChanged runs, so a listener that calls Commands sees the new
  // rules.
  rules_ = OrderMenuRules(state);
  actions_.CopyItem->setEnabled(rules_.RowItems);
  actions_.DeletePosItem->setEnabled(rules_.RowItems);
  actions_.EditPosItem->setEnabled(rules_.EditPos);
  actions_.SelectAllItem->setEnabled(rules_.SelectAll);
  actions_.NewPosItem->setEnabled(rules_.NewPos);
  actions_.AddFromFileItem->setEnabled(rules_.AddFromFile);
  actions_.RecalcItem->setEnabled(rules_.Recalc);
  if (MenuStatesChanged)
    MenuStatesChanged();
}

void TOrderForm::MarkChanged() {
  saved_ = false;
  UpdateMenuStates();
}

int TOrderForm::SelectedRow() const {
  const QModelIndexList rows = listView_->selectionModel()->selectedRows();
  // Selection is single, so the first selected row is the only one; -1 means nothing is selected.
  return rows.isEmpty() ? -1 : rows.first().row();
}

void TOrderForm::SelectRow(int row) {
  // An out-of-range row, including -1, clears the selection instead.
  if (row < 0 || row >= model_->rowCount()) {
    listView_->clearSelection();
    return;
  }
  const QModelIndex index = model_->index(row, kPosNoColumn);
  // ClearAndSelect with Rows replaces the selection and moves the current index, which fires
  // selectionChanged and so runs SelectionChanged.
  listView_->selectionModel()->setCurrentIndex(
      index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  listView_->scrollTo(index);
}

void TOrderForm::SelectionChanged() {
  const QModelIndex current = listView_->currentIndex();
  // curIndex_ follows the current index, which can differ from SelectedRow when no row is
  // selected.
  curIndex_ = current.isValid() ? current.row() : -1;
  ShowSelectedPosition();
  UpdateMenuStates();
}

void TOrderForm::ShowSelectedPosition() {
  const int row = SelectedRow();
  // With no selected row the description stays empty and the sketch is given null.
  const TrxfConstruction* position = row >= 0 ? &model_->Position(row) : nullptr;
  constructionInfo_->clear();
  if (position != nullptr) {
    QStringList lines;
    for (const std::string& line : DescribePosition(services_.Catalogue, *position))
      lines.append(ToQ(line));
    constructionInfo_->setPlainText(lines.join(QLatin1Char('\n')));
    // Moving the cursor to the start keeps the top of the description in view.
    constructionInfo_->moveCursor(QTextCursor::Start);
  }
  sketch_->SetPosition(position);
}

void TOrderForm::SelectAll() {
  // Each SelectRow replaces the previous selection, so with three rows the selection ends on row
  // 2.
  for (int row = 0; row < model_->rowCount(); ++row)
    SelectRow(row);
}

void TOrderForm::ToggleIncluded(int row) {
  // The row is -1 when the list has no current index; that and any other out-of-range row are
  // ignored.
  if (row < 0 || row >= model_->rowCount())
    return;
  model_->SetIncluded(row, !model_->Position(row).Included);
  MarkChanged();
}

void TOrderForm::InvertAllIncluded() {
  if (model_->rowCount() == 0)
    return;
  model_->InvertAllIncluded();
  MarkChanged();
}

void TOrderForm::SortPositions(TPositionSort sort) {
  model_->Sort(sort);
  // After sorting, the selected row may hold another position, so the panel is refreshed. Every
  // sort marks the order changed, even by the same key.
  ShowSelectedPosition();
  MarkChanged();
}

// Space includes or excludes the focused row; Enter changes it; a click on the yellow panel opens
// the order's properties.
bool TOrderForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == listView_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Space) {
      ToggleIncluded(listView_->currentIndex().row());
      // Returning true keeps QTableView from handling the key itself.
      return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      EditPosition();
      return true;
    }
  }
  if (watched == rightPanel_ && event->type() == QEvent::MouseButtonPress) {
    ShowProperties();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// At the top left of the main window's client area when first shown.
void TOrderForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // placed_ limits the move to the first show, so later shows keep wherever the user put the
  // window.
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()); frame && !placed_) {
    frame->move(0, 0);
    placed_ = true;
  }
}

void TOrderForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The state is read from the sub-window frame, because that is what gets maximised or minimised,
  // not the form inside it.
  const QWidget* frame = parentWidget() ? parentWidget() : this;
  // Only a visible window records its state in the setup, so hiding does not overwrite it.
  if (isVisible())
    services_.Setup.DezeredezOrderWinState = frame->isMaximized()   ? TWindowState::Maximized
                                             : frame->isMinimized() ? TWindowState::Minimized
                                                                    : TWindowState::Normal;
}

}  // namespace rxf::ui
