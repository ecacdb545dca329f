/*
 * Lists a position's fittings in a read-only table and lets items be added, changed or deleted by
 * hand. List gets the lines and the total from ListSpecification, and Fill turns each line into a
 * row and records that row's item in rowItems_. Because the index of rowItems_ matches the table
 * row, ItemAt can map the current row back to an item. The three edit actions open TChangeFurnDlg,
 * apply the result to the model, and then HandEdited lists the same position again. List must have
 * run first, since it is what sets position_.
 */
#include "ui/spec_page.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "model/construction.h"
#include "model/furn_comp.h"
#include "model/hand_items.h"
#include "model/spec_listing.h"
#include "ui/change_furn_dlg.h"
#include "ui/qt_text.h"

namespace rxf::ui {

namespace {

using namespace rxf::literals;

// Column titles in table order. Fill's cells array has one string for each, in the same order, and
// the constructor sizes the table by this count.
const char* const kColumns[] = {"№",         "Артикул #1", "Артикул #2",   "Длина, мм",
                                "Сторона №", "Кол.",       "Наименование", "Цена",
                                "Стоимость", "Комплект",   "Комментарий"};

}  // namespace

TSpecPage::TSpecPage(const TDM& dm, const TActiveCurrency& currency, const FormatSettings& formats,
                     UiServices& ui, QWidget* parent)
    : QWidget(parent), dm_(dm), currency_(currency), formats_(formats), ui_(ui) {
  // Shown in place of the table only from ShowCalculating until List finishes.
  calculating_ = new QLabel(QStringLiteral("Расчет комплекта фурнитуры..."), this);
  calculating_->setAlignment(Qt::AlignCenter);
  calculating_->hide();
  table_ = new QTableWidget(0, static_cast<int>(std::size(kColumns)), this);
  QStringList titles;
  for (const char* title : kColumns)
    titles << QString::fromUtf8(title);
  table_->setHorizontalHeaderLabels(titles);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(22);
  // Cells are never edited in place; a double-click opens the change dialog instead.
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  connect(table_, &QTableWidget::cellDoubleClicked, this, [this] { ChangeArticle(); });
  total_ = new QLabel(this);
  noRecalc_ = new QCheckBox(QStringLiteral("Не пересчитывать комплект"), this);
  auto* add = new QPushButton(QStringLiteral("Добавить"), this);
  auto* change = new QPushButton(QStringLiteral("Изменить"), this);
  auto* remove = new QPushButton(QStringLiteral("Удалить"), this);
  connect(add, &QPushButton::clicked, this, [this] { AddArticle(); });
  connect(change, &QPushButton::clicked, this, [this] { ChangeArticle(); });
  connect(remove, &QPushButton::clicked, this, [this] { DeleteArticle(); });
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(add);
  bottom->addWidget(change);
  bottom->addWidget(remove);
  bottom->addWidget(noRecalc_);
  bottom->addStretch();
  bottom->addWidget(new QLabel(QStringLiteral("ИТОГО:"), this));
  bottom->addWidget(total_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(calculating_);
  layout->addWidget(table_, 1);
  layout->addLayout(bottom);
}

void TSpecPage::ShowCalculating() {
  table_->hide();
  calculating_->show();
  // Lets the label paint before the caller starts the long calculation, without handling clicks or
  // keys that could act on the half-ready page.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TSpecPage::List(TrxfConstruction& position) {
  position_ = &position;
  try {
    const TSpecListing listing = ListSpecification(dm_, currency_, position);
    Fill(listing.Lines);
    total_->setText(ToQ(FormatWith(formats_, "%.4f", {listing.Total})));
  } catch (const Error& error) {
    // Only Error is caught here. The table is emptied and the total cleared so no stale figures
    // stay beside the error, and the table is shown again below either way.
    Fill({});
    total_->clear();
    ui_.ShowError(error.what());
  }
  calculating_->hide();
  table_->show();
}

void TSpecPage::Fill(const std::vector<TSpecLine>& lines) {
  // Setting the count to zero first drops the previous rows and their items before the new count
  // is set.
  table_->setRowCount(0);
  rowItems_.clear();
  table_->setRowCount(static_cast<int>(lines.size()));
  for (std::size_t row = 0; row < lines.size(); ++row) {
    const TSpecLine& line = lines[row];
    // Pushed for every line, null included, so an index into rowItems_ stays equal to its table
    // row; a line without an item is left as an empty row.
    rowItems_.push_back(line.Item);
    if (!line.Item)
      continue;
    const TrxfFurnItem& item = *line.Item;
    // A zero length shows as an empty cell. Lengths have one decimal and price and cost have four,
    // all written with formats_.
    const std::string cells[] = {
        Format("%d.", line.No),
        line.Info.ProdArticle,
        line.Info.ProdArticle2,
        item.Length == 0 ? std::string() : FormatWith(formats_, "%.1f", {item.Length}),
        Format("%d", item.SideNo),
        Format("%d", item.Count),
        line.Info.Name,
        FormatWith(formats_, "%.4f", {line.Price}),
        FormatWith(formats_, "%.4f", {line.Cost}),
        item.ParentComplect,
        item.Comment};
    for (int column = 0; column < static_cast<int>(std::size(cells)); ++column)
      table_->setItem(static_cast<int>(row), column, new QTableWidgetItem(ToQ(cells[column])));
  }
  table_->resizeColumnsToContents();
}

TrxfFurnItem* TSpecPage::ItemAt(int row) const {
  // Out-of-range rows, such as -1 when no row is selected, give null, which every caller here
  // treats as nothing to do.
  return row >= 0 && row < static_cast<int>(rowItems_.size()) ? rowItems_[row] : nullptr;
}

void TSpecPage::AddArticle() {
  if (!position_)
    return;
  THandItem values;
  TChangeFurnDlg editor(dm_, ui_, formats_, this);
  // An empty article counts the same as a cancelled dialog.
  if (!editor.Execute(values) || values.Article.empty())
    return;
  // Articles by hand go into the left sash's kit, which OK and this page require.
  if (!position_->Flugel1->FurnComp) {
    ui_.ShowError("Не указан комплект фурнитуры!"_w);
    return;
  }
  AddHandItem(dm_, *position_->Flugel1->FurnComp, values);
  HandEdited();
}

void TSpecPage::ChangeArticle() {
  TrxfFurnItem* item = ItemAt(table_->currentRow());
  if (!item)
    return;
  // The dialog starts from the item's current values, in THandItem's order.
  THandItem values{item->Article, item->Count, item->Length, item->Comment, item->SideNo};
  TChangeFurnDlg editor(dm_, ui_, formats_, this);
  if (!editor.Execute(values) || values.Article.empty())
    return;
  ChangeHandItem(*item, values);
  HandEdited();
}

void TSpecPage::DeleteArticle() {
  TrxfFurnItem* item = ItemAt(table_->currentRow());
  if (!item)
    return;
  DeleteHandItem(*item);
  HandEdited();
}

void TSpecPage::HandEdited() {
  const int row = table_->currentRow();
  List(*position_);
  // Keeps the selection on the same row, or on the last row when the list got shorter. For
  // example, row 5 of a list that is now 4 rows long selects row 3; with no rows the index is -1.
  table_->setCurrentCell(std::min(row, table_->rowCount() - 1), 0);
  // Ticking this records that hand edits exist, so the kit is not recalculated over them.
  noRecalc_->setChecked(true);
}

}  // namespace rxf::ui
