/*
 * Builds the picker: a tree of group entries, each holding its code in the item data, split beside
 * a grid over a TCatalogueRowsModel of the view's rows. Changing the tree's current entry runs
 * FilterBy, which refills the model from the whole view or from a query on Group, then calls the
 * GroupChosen hook. OK, a double-click or Enter accepts, and the choice is the grid's current
 * index, which ChosenRow maps back to a table row.
 */
#include "ui/catalogue_picker.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSplitter>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "foundation/format.h"
#include "ui/modal.h"

namespace rxf::ui {

namespace {

constexpr int kCodeRole = Qt::UserRole;

}  // namespace

TCataloguePicker::TCataloguePicker(const QString& title, const TableView& view,
                                   std::vector<TRowsColumn> columns,
                                   const std::vector<TGroupEntry>& groups, QWidget* owner)
    : QDialog(owner), view_(view) {
  setWindowTitle(title);
  tree_ = new QTreeWidget(this);
  tree_->setHeaderHidden(true);
  // Nested entries become nested items, and the whole tree is expanded so every group shows at
  // once.
  AddEntries(nullptr, groups);
  tree_->expandAll();
  rows_ = new TCatalogueRowsModel(view.Table(), std::move(columns), this);
  rows_->SetRows(std::vector<RowIndex>(view.Rows().begin(), view.Rows().end()));
  grid_ = new QTableView(this);
  grid_->setModel(rows_);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setStretchLastSection(true);
  // The filter catches Enter in the grid before the table view handles it.
  grid_->installEventFilter(this);
  connect(grid_, &QTableView::doubleClicked, this, &QDialog::accept);
  connect(tree_, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* entry) { FilterBy(entry); });

  auto* right = new QWidget(this);
  gridColumn_ = new QVBoxLayout(right);
  gridColumn_->setContentsMargins(0, 0, 0, 0);
  gridColumn_->addWidget(grid_);
  auto* splitter = new QSplitter(this);
  splitter->addWidget(tree_);
  splitter->addWidget(right);
  splitter->setStretchFactor(1, 3);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(splitter);
  layout->addWidget(buttons);
  resize(760, 480);
}

bool TCataloguePicker::Execute() {
  // An accepted dialog with no current row, for example after a filter that left no rows, still
  // counts as not chosen.
  return ExecModal(*this) == QDialog::Accepted && ChosenRow().has_value();
}

std::optional<RowIndex> TCataloguePicker::ChosenRow() const {
  const QModelIndex current = grid_->currentIndex();
  if (!current.isValid())
    return std::nullopt;
  // The grid row is mapped through the model, because the model's order can differ from the
  // table's.
  return rows_->RowAt(current.row());
}

bool TCataloguePicker::SelectRow(RowIndex row) {
  // A linear search over the rows now shown. A row the current filter left out gives false and
  // leaves the current index unchanged.
  for (int index = 0; index < rows_->rowCount(); ++index)
    if (rows_->RowAt(index) == row) {
      grid_->setCurrentIndex(rows_->index(index, 0));
      return true;
    }
  return false;
}

bool TCataloguePicker::ChooseGroup(const QString& caption) {
  // This is a recursive exact match, and with duplicate captions the first one found wins. Setting
  // the current item emits currentItemChanged, so the grid is filtered as it would be by a click.
  const auto found = tree_->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
  if (found.isEmpty())
    return false;
  tree_->setCurrentItem(found.front());
  return true;
}

void TCataloguePicker::GroupChosen(const QString&) {}

void TCataloguePicker::AddEntries(QTreeWidgetItem* parent,
                                  const std::vector<TGroupEntry>& entries) {
  for (const TGroupEntry& entry : entries) {
    const QStringList caption{QString::fromUtf8(entry.Caption)};
    auto* item =
        parent ? new QTreeWidgetItem(parent, caption) : new QTreeWidgetItem(tree_, caption);
    item->setData(0, kCodeRole, entry.Code);
    AddEntries(item, entry.Children);
  }
}

void TCataloguePicker::FilterBy(QTreeWidgetItem* entry) {
  // A null entry, as when the tree loses its current item, is treated like the entry without a
  // code.
  const int code = entry ? entry->data(0, kCodeRole).toInt() : -1;
  if (code < 0) {
    rows_->SetRows(std::vector<RowIndex>(view_.Rows().begin(), view_.Rows().end()));
  } else {
    // Example: code 300 with children gives "Group >= 300 and Group < 400", so the range is the
    // code through the code plus 99; a leaf with code 305 gives "Group=305".
    const std::string filter = entry->childCount() > 0
                                   ? Format("Group >= %d and Group < %d", code, code + 100)
                                   : Format("Group=%d", code);
    rows_->SetRows(view_.Query(filter));
  }
  // The first row becomes current so that OK works at once. With no rows nothing is current, and
  // ChosenRow gives nullopt.
  if (rows_->rowCount() > 0)
    grid_->setCurrentIndex(rows_->index(0, 0));
  GroupChosen(code < 0 ? QString() : entry->text(0));
}

bool TCataloguePicker::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Both the main Return key and the keypad Enter accept; any other key reaches the grid as
    // usual.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      accept();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TCataloguePicker::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F3) {
    // F3 toggles the selection mode and is consumed here rather than passed on to the dialog.
    grid_->setSelectionBehavior(grid_->selectionBehavior() == QAbstractItemView::SelectRows
                                    ? QAbstractItemView::SelectItems
                                    : QAbstractItemView::SelectRows);
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace rxf::ui
