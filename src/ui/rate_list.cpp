/*
 * Keeps a private copy of the currency rates and shows it twice: as names in the currency combo
 * and as name/rate rows of the table, in the same order. A combo index and a table row therefore
 * both index rates_. A rate is edited by a TNumEdit laid over its cell. The event filter opens it
 * on Enter over the table and closes it on Enter, Escape or loss of focus. CloseEditor writes the
 * kept value into both the copy and the cell.
 */
#include "ui/rate_list.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "catalogue/currency_list.h"
#include "foundation/error.h"
#include "ui/num_edit.h"
#include "ui/qt_text.h"

namespace rxf::ui {

namespace {
// The second table column holds rates; the first holds currency names.
constexpr int kRateColumn = 1;
}

TRateList::TRateList(const TDM& dm, const FormatSettings& formats, QWidget* parent)
    : QWidget(parent), dm_(dm), formats_(formats) {
  setObjectName(QStringLiteral("RateList"));
  currencyCombo_ = new QComboBox(this);
  currencyCombo_->setObjectName(QStringLiteral("CurrencyCombo"));
  table_ = new QTableWidget(0, 2, this);
  table_->setObjectName(QStringLiteral("RateTable"));
  table_->setHorizontalHeaderLabels({QStringLiteral("Валюта"), QStringLiteral("Курс")});
  table_->verticalHeader()->hide();
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Qt's own cell editors are off, so rates change only through editor_.
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->installEventFilter(this);
  currentButton_ = new QPushButton(QStringLiteral("Установить текущий курс"), this);
  currentButton_->setObjectName(QStringLiteral("CurrentRateButton"));
  // Made a child of the viewport so that its geometry can be the cell's visualRect, which is given
  // in viewport coordinates.
  editor_ = new TNumEdit(formats_, table_->viewport());
  editor_->setObjectName(QStringLiteral("RateEditor"));
  editor_->SetNumStyle(TNumStyle::nsFloat);
  // Eight digits with four decimals, matching the four decimals the table shows.
  editor_->SetDigits(8);
  editor_->SetDecimals(4);
  editor_->hide();
  // Filtered so that Enter, Escape and focus loss on the editor reach eventFilter.
  editor_->installEventFilter(this);

  auto* choice = new QFormLayout;
  choice->addRow(QStringLiteral("Валюта"), currencyCombo_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(choice);
  layout->addWidget(new QLabel(QStringLiteral("Курсы валют"), this));
  layout->addWidget(table_, 1);
  layout->addWidget(currentButton_, 0, Qt::AlignLeft);
  connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row) { EditRate(row); });
  connect(currentButton_, &QPushButton::clicked, this, &TRateList::SetCurrentRates);
}

void TRateList::Load(const TCurrencyList& rates, std::int32_t currency) {
  rates_ = rates;
  currency_ = currency;
  ShowRates();
}

void TRateList::ShowRates() {
  table_->setRowCount(static_cast<int>(rates_.size()));
  currencyCombo_->clear();
  for (std::size_t i = 0; i < rates_.size(); ++i) {
    const QString name = ToQ(GetCurrencyName(dm_, rates_[i].ID));
    const int row = static_cast<int>(i);
    table_->setItem(row, 0, new QTableWidgetItem(name));
    auto* rate = new QTableWidgetItem(
        ToQ(FormatWith(formats_, "%.4f", {static_cast<double>(rates_[i].Value)})));
    rate->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table_->setItem(row, kRateColumn, rate);
    currencyCombo_->addItem(name);
  }
  // The combo is refilled in rates_ order, then set to the item of the currency remembered from
  // Load.
  currencyCombo_->setCurrentIndex(IndexOfCurrency(&rates_, currency_));
}

std::int32_t TRateList::ChosenCurrency() const {
  const int index = currencyCombo_->currentIndex();
  // An empty combo or no selection falls back to the currency given to Load.
  return index >= 0 && index < static_cast<int>(rates_.size()) ? rates_[index].ID : currency_;
}

void TRateList::SetCurrentRates() {
  // Overwrites the edited copy with the catalogue's rates, so any rate typed before is lost.
  // currency_ is kept, so ShowRates selects the same currency again.
  LoadCurrencyList(dm_, rates_);
  ShowRates();
}

void TRateList::EditRate(int row) {
  if (row < 0 || row >= static_cast<int>(rates_.size()))
    return;
  // Remembered so CloseEditor knows which rate to write; -1 means no editor is open.
  editedRow_ = row;
  editor_->setGeometry(table_->visualRect(table_->model()->index(row, kRateColumn)));
  editor_->SetAsFloat(rates_[row].Value);
  editor_->show();
  editor_->setFocus();
  editor_->selectAll();
}

// Enter keeps the typed rate, Escape discards it; leaving the editor in any other way keeps it.
void TRateList::CloseEditor(bool keep) {
  if (editedRow_ < 0)
    return;
  const int row = editedRow_;
  // Cleared before hide. Hiding the focused editor sends FocusOut, which calls CloseEditor again,
  // and that call must find no open editor and return at once.
  editedRow_ = -1;
  editor_->hide();
  if (!keep)
    return;
  try {
    // Narrowed to float, the type of the stored rate.
    rates_[row].Value = static_cast<float>(editor_->AsFloat());
  } catch (const Error&) {
    return;  // no number typed: the rate stays
  }
  // The cell is reformatted from the stored value, so it shows exactly what was kept, with four
  // decimals.
  table_->item(row, kRateColumn)
      ->setText(ToQ(FormatWith(formats_, "%.4f", {static_cast<double>(rates_[row].Value)})));
  // Focus returns to the table, so a further Enter opens the editor again.
  table_->setFocus();
}

bool TRateList::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (watched == table_ && enter) {
      // With no current row this passes -1, which EditRate ignores.
      EditRate(table_->currentRow());
      // The key is consumed, so the table gets no Enter of its own.
      return true;
    }
    if (watched == editor_ && (enter || key == Qt::Key_Escape)) {
      CloseEditor(enter);
      return true;
    }
  }
  // Leaving by a click elsewhere keeps the typed rate, just as Enter does.
  if (watched == editor_ && event->type() == QEvent::FocusOut)
    CloseEditor(true);
  return QWidget::eventFilter(watched, event);
}

}  // namespace rxf::ui
