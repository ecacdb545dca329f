/*
 * Shows the catalogue's currency table in a single-selection grid under a read-only banner, with
 * OK and Cancel. The grid and its model come from a TReferenceGrid over CatalogueTable::Currency,
 * and the banner is given a callback that reloads that grid. Every way of closing goes through
 * done. done first tries to post a pending row and cancels it if the post is refused.
 */
#include "ui/currency_dlg.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QVBoxLayout>

#include "ui/read_only_banner.h"

namespace rxf::ui {

namespace {

std::vector<TGridColumn> RateColumns() {
  // The third initialiser marks Name read-only, so only the rate column accepts edits.
  return {{"Name", QStringLiteral("Валюта"), true}, {"Value", QStringLiteral("Курс")}};
}

}  // namespace

TCurrencyDlg::TCurrencyDlg(TCatalogueEditor& editor, const FormatSettings& formats,
                           const QString& caption, QWidget* owner)
    : QDialog(owner), rates_(editor, CatalogueTable::Currency, RateColumns(), formats, ui_, this) {
  setWindowTitle(caption.isEmpty() ? QStringLiteral("Курсы валют") : caption);
  rates_.Grid->setSelectionMode(QAbstractItemView::SingleSelection);
  rates_.Grid->horizontalHeader()->resizeSection(0, 120);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new TReadOnlyBanner(
      editor, ui_, [this] { rates_.Reload(); }, this));
  layout->addWidget(rates_.Grid);
  layout->addWidget(buttons);
  resize(420, 300);
}

// A rate the catalogue refuses is reported and dropped: the dialog still closes as asked.
void TCurrencyDlg::done(int result) {
  if (!rates_.Grid->PostPending())
    rates_.Grid->CancelPending();
  QDialog::done(result);
}

}  // namespace rxf::ui
