/*
 * Builds the price group dialog. One tab holds a TReferenceGrid over the PriceGrp table with a
 * navigator and a read-only banner; the other holds a read-only grid of price column names. Key
 * releases on the group grid go through eventFilter to the shared grid keys, which call
 * CopyRecords and PasteRecords. Every close passes through done.
 */
#include "ui/price_group_dlg.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/grid_keys.h"
#include "ui/qt_text.h"
#include "ui/read_only_banner.h"

namespace rxf::ui {

namespace {

// The name grid has a heading row plus rows 1 to 10, named Reduce_1 to Reduce_10.
constexpr int kPriceColumns = 10;

// Of the ten discount fields, only Reduce_1 is shown in the group grid.
std::vector<TGridColumn> GroupColumns() {
  return {{"GroupID", QStringLiteral("Код группы")},
          {"Name", QStringLiteral("Наименование")},
          {"Reduce_1", QStringLiteral("Скидка, %")}};
}

// A heading row, then one row per price column with its name from the settings.
QTableWidget* NameGrid(const TrxfSetup& setup, QWidget* parent) {
  auto* grid = new QTableWidget(kPriceColumns + 1, 2, parent);
  grid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Поле")));
  grid->setItem(0, 1, new QTableWidgetItem(QStringLiteral("Наименование")));
  for (int price = 1; price <= kPriceColumns; ++price) {
    grid->setItem(price, 0, new QTableWidgetItem(QStringLiteral("Reduce_%1").arg(price)));
    const std::size_t index = static_cast<std::size_t>(price - 1);
    // A price column with no name in the settings gets a blank cell, so with three names rows 4 to
    // 10 stay empty.
    const QString name =
        index < setup.PriceGroupNames.size() ? ToQ(setup.PriceGroupNames[index]) : QString();
    grid->setItem(price, 1, new QTableWidgetItem(name));
  }
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->horizontalHeader()->setStretchLastSection(true);
  return grid;
}

}  // namespace

// ui_ is declared first, so it exists when groups_ and the navigator are built with it. The
// navigator follows groups_, whose grid it is given.
TPriceGroupDlg::TPriceGroupDlg(TCatalogueEditor& editor, TRecClipBoard& clipboard,
                               const TrxfSetup& setup, const FormatSettings& formats,
                               QWidget* owner)
    : QDialog(owner),
      clipboard_(clipboard),
      groups_(editor, CatalogueTable::PriceGrp, GroupColumns(), formats, ui_, this),
      navigator_(new TDBNavigator(*groups_.Grid, ui_, this)),
      names_(NameGrid(setup, this)) {
  setWindowTitle(QStringLiteral("Справочник ценновых групп (скидки)"));
  groups_.Grid->installEventFilter(this);
  groups_.Grid->horizontalHeader()->resizeSection(1, 220);

  auto* groupsPage = new QWidget(this);
  auto* groupsLayout = new QVBoxLayout(groupsPage);
  groupsLayout->addWidget(new TReadOnlyBanner(
      editor, ui_,
      [this] {
        // The banner's callback reloads the rows, then refreshes the navigator's buttons to match
        // them.
        groups_.Reload();
        navigator_->UpdateButtons();
      },
      groupsPage));
  groupsLayout->addWidget(navigator_);
  groupsLayout->addWidget(groups_.Grid);
  auto* pages = new QTabWidget(this);
  pages->addTab(groupsPage, QStringLiteral("Группы скидок"));
  pages->addTab(names_, QStringLiteral("Наименования"));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages);
  layout->addWidget(buttons);
  resize(520, 380);
}

void TPriceGroupDlg::CopyRecords() {
  clipboard_.CopyRecords(groups_.DataSet, nullptr, false, groups_.Grid->SelectedRows());
  groups_.Grid->clearSelection();
}

// One record is left in the grid for the user to complete; several are stored at once.
void TPriceGroupDlg::PasteRecords() {
  groups_.Model.Run([this] { clipboard_.PasteRecords(groups_.DataSet, 0, false); });
}

bool TPriceGroupDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == groups_.Grid && event->type() == QEvent::KeyRelease) {
    const TGridKeyActions actions{{}, [this] { PasteRecords(); }, [this] { CopyRecords(); }};
    // A handled key is consumed; any other key goes on to the base filter.
    if (HandleGridKeys(*groups_.Grid, static_cast<QKeyEvent&>(*event), actions, ui_))
      return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Whatever closes the dialog, a changed row is stored; one the catalogue refuses is dropped.
void TPriceGroupDlg::done(int result) {
  // A pending row the catalogue refuses to store is cancelled, so the dialog can still close.
  if (!groups_.Grid->PostPending())
    groups_.Grid->CancelPending();
  QDialog::done(result);
}

}  // namespace rxf::ui
