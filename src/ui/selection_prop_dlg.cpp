/*
 * Modal editor for a TrxfOrderSelection with three tabs: main details, currency rates and notes.
 * Execute copies the selection into the widgets (Fill), runs the dialog, and only on acceptance
 * writes the values back (Store). It also reports whether any field that affects prices changed.
 * accept keeps the dialog open while the number is blank after trimming.
 */
#include "ui/selection_prop_dlg.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "documents/order_selection.h"
#include "foundation/cp1251.h"
#include "foundation/datetime.h"
#include "foundation/text.h"
#include "ui/document_prop_fields.h"
#include "ui/modal.h"
#include "ui/num_edit.h"
#include "ui/qt_date.h"
#include "ui/qt_text.h"
#include "ui/rate_list.h"

namespace rxf::ui {

TSelectionPropDlg::TSelectionPropDlg(const TDM& dm, const TrxfSetup& setup, UiServices& ui,
                                     const FormatSettings& formats, QWidget* owner)
    : QDialog(owner), ui_(ui), formats_(formats) {
  setWindowTitle(QStringLiteral("Выборка"));
  // formats_ is a copy held by the dialog, so the rate list and the VAT edit keep valid formats
  // even if the caller's settings go away.
  rates_ = new TRateList(dm, formats_, this);
  pages_ = new QTabWidget(this);
  pages_->addTab(BuildMainPage(setup), QStringLiteral("Реквизиты"));
  pages_->addTab(rates_, QStringLiteral("Валюта"));
  // note_ is handed to NewNotesPage, which has to set it, because Fill and Store both use it.
  pages_->addTab(NewNotesPage(note_, this), QStringLiteral("Примечания"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_);
  layout->addWidget(buttons);
}

// The price groups: none, then the ten names of the settings.
QWidget* TSelectionPropDlg::BuildMainPage(const TrxfSetup& setup) {
  auto* page = new QWidget(this);
  selectionNo_ = new QLineEdit(page);
  selectionNo_->setObjectName(QStringLiteral("SelectionNoEdit"));
  regDate_ = NewRegDateEdit(page);
  name_ = new QLineEdit(page);
  name_->setObjectName(QStringLiteral("NameEdit"));
  name_->setMinimumWidth(280);
  ndsTax_ = NewNdsTaxEdit(formats_, page);
  priceGroup_ = NewPriceGroupCombo(setup, page);
  roundMode_ = new QComboBox(page);
  roundMode_->setObjectName(QStringLiteral("RoundModeCombo"));
  roundMode_->addItems({QStringLiteral("Нет"), QStringLiteral("До мин. торговой величины")});
  auto* form = new QFormLayout(page);
  form->addRow(QStringLiteral("Выборка №"), selectionNo_);
  form->addRow(QStringLiteral("От"), regDate_);
  form->addRow(QStringLiteral("Наименование"), name_);
  form->addRow(QStringLiteral("Ставка НДС, %"), ndsTax_);
  form->addRow(QStringLiteral("Расчетная группа скидок"), priceGroup_);
  form->addRow(QStringLiteral("Режим округления"), roundMode_);
  return page;
}

void TSelectionPropDlg::Fill(const TrxfOrderSelection& selection) {
  selectionNo_->setText(ToQ(selection.SelectionNo));
  regDate_->setDate(ToQDate(selection.RegDate));
  name_->setText(ToQ(selection.Name));
  ndsTax_->SetAsFloat(selection.NDSTax);
  // The combo indexes are the stored values themselves: PriceGroupNo 0 is the first item, and
  // RoundMode 0 is "Нет" while 1 rounds to the minimum trade amount.
  priceGroup_->setCurrentIndex(selection.PriceGroupNo);
  roundMode_->setCurrentIndex(selection.RoundMode);
  rates_->Load(selection.Currencies, selection.Currency);
  note_->setPlainText(ToQ(LinesToText(selection.Note)));
}

bool TSelectionPropDlg::Execute(TrxfOrderSelection& selection, bool& pricesChanged) {
  // Reset first, so that a cancelled dialog always reports no price change.
  pricesChanged = false;
  Fill(selection);
  // Each run opens on the details tab with the cursor in the number.
  pages_->setCurrentIndex(0);
  selectionNo_->setFocus();
  if (ExecModal(*this) != QDialog::Accepted)
    return false;
  Store(selection, pricesChanged);
  return true;
}

void TSelectionPropDlg::accept() {
  // A blank or all-space number shows a warning, and returning without QDialog::accept keeps the
  // dialog open.
  if (Trim(FromQ(selectionNo_->text())).empty()) {
    ui_.ShowWarning("Не указан номер выборки!"_w);
    return;
  }
  QDialog::accept();
}

void TSelectionPropDlg::Store(TrxfOrderSelection& selection, bool& pricesChanged) const {
  selection.SelectionNo = Trim(FromQ(selectionNo_->text()));
  selection.Name = Trim(FromQ(name_->text()));
  const QDate date = regDate_->date();
  selection.RegDate = FromQDate(date);
  selection.Note = TextToLines(FromQ(note_->toPlainText()));
  // The new values are compared with the old ones before they overwrite them. Changing only the
  // name, the date or the note therefore leaves pricesChanged false.
  const auto priceGroup = static_cast<std::int32_t>(priceGroup_->currentIndex());
  const auto ndsTax = static_cast<float>(ndsTax_->AsFloat());
  const auto roundMode = static_cast<std::uint8_t>(roundMode_->currentIndex());
  pricesChanged = priceGroup != selection.PriceGroupNo || ndsTax != selection.NDSTax ||
                  roundMode != selection.RoundMode;
  selection.PriceGroupNo = priceGroup;
  selection.NDSTax = ndsTax;
  selection.RoundMode = roundMode;
  // The rates are always replaced, but only a change of the chosen currency counts as a price
  // change; editing a rate alone does not.
  const std::int32_t currency = rates_->ChosenCurrency();
  selection.Currencies = rates_->Rates();
  pricesChanged = pricesChanged || currency != selection.Currency;
  selection.Currency = currency;
}

}  // namespace rxf::ui
