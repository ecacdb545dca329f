/*
 * Builds the article catalogue dialog around a TReferenceGrid over the Catalog table, with a
 * navigator, a print button, a read-only banner and a Close button. The banner's callback reloads
 * the grid and refreshes the navigator. The print button runs whatever SetPrintList stored. Every
 * way of closing goes through done, which settles a pending grid edit first.
 */
#include "ui/catalog_dlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

namespace rxf::ui {

namespace {

// Takes the formats by value and blanks the currency string, so the price column shows bare
// numbers.
FormatSettings WithoutCurrencySymbol(FormatSettings formats) {
  formats.CurrencyString = " ";
  return formats;
}

// Ten columns in display order, matching the ten widths set in the constructor. Currency and
// PriceGrp show the Name of the row their code points to in their own tables.
std::vector<TGridColumn> ArticleColumns() {
  return {
      {"ID", QStringLiteral("Артикул")},
      {"ProdArticle", QStringLiteral("Артикул производителя #1")},
      {"ProdArticle2", QStringLiteral("Артикул производителя #2")},
      {"ProdArticle3", QStringLiteral("Артикул производителя #3")},
      {"Price", QStringLiteral("Цена")},
      {"Currency", QStringLiteral("Валюта"), false, false,
       TGridLookup{CatalogueTable::Currency, "ID", "Name"}},
      {"PriceGrp", QStringLiteral("Ценовая группа"), false, false,
       TGridLookup{CatalogueTable::PriceGrp, "GroupID", "Name"}},
      {"Name", QStringLiteral("Наименование")},
      {"Unit", QStringLiteral("Ед.изм.")},
      {"Virtual", QStringLiteral("Фиктивный"), false, true},
  };
}

}  // namespace

TCatalogDlg::TCatalogDlg(TCatalogueEditor& editor, const FormatSettings& formats, const QRect& area,
                         QWidget* owner)
    : QDialog(owner),
      articles_(editor, CatalogueTable::Catalog, ArticleColumns(), WithoutCurrencySymbol(formats),
                ui_, this),
      navigator_(new TDBNavigator(*articles_.Grid, ui_, this)),
      printButton_(new QPushButton(QStringLiteral("Печать"), this)),
      banner_(new TReadOnlyBanner(
          editor, ui_,
          [this] {
            // After the banner's action, the rows are reloaded and the navigator's buttons are
            // brought in line with them.
            articles_.Reload();
            navigator_->UpdateButtons();
          },
          this)) {
  setWindowTitle(QStringLiteral("Справочник комплектующих"));
  // Disabled until SetPrintList supplies an action; the click handler also checks that one is set.
  printButton_->setEnabled(false);
  connect(printButton_, &QPushButton::clicked, this, [this] {
    if (printList_)
      printList_();
  });
  // One width per column of ArticleColumns, in the same order; the last section is not stretched,
  // so these widths hold.
  articles_.Grid->SetColumnWidths({110, 150, 150, 150, 80, 70, 130, 300, 60, 80});
  articles_.Grid->horizontalHeader()->setStretchLastSection(false);

  auto* bar = new QHBoxLayout;
  bar->addWidget(navigator_);
  bar->addStretch(1);
  bar->addWidget(printButton_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(banner_);
  layout->addLayout(bar);
  layout->addWidget(articles_.Grid);
  layout->addWidget(buttons);
  // Example: an area at 0,0 of 1000x700 gives a dialog at 50,50 of 900x600; with no valid area the
  // size is 900x560.
  if (area.isValid())
    setGeometry(area.adjusted(50, 50, -50, -50));
  else
    resize(900, 560);
}

void TCatalogDlg::SetPrintList(std::function<void()> printList) {
  printList_ = std::move(printList);
  // An empty function disables the button again.
  printButton_->setEnabled(static_cast<bool>(printList_));
}

// Whatever closes the dialog, a changed row is stored; one the catalogue refuses is dropped.
void TCatalogDlg::done(int result) {
  if (!articles_.Grid->PostPending())
    articles_.Grid->CancelPending();
  QDialog::done(result);
}

}  // namespace rxf::ui
