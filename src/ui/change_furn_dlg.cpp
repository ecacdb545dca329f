/*
 * Builds the item-line editor as a form with the article (plus a "..." button for the article
 * picker), count, length, comment and side number. Execute loads a THandItem into the fields, runs
 * the dialog modally and, on OK, reads the fields back. A number the edits refuse turns into an
 * error message and a false result.
 */
#include "ui/change_furn_dlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "catalogue/catalog_lookups.h"
#include "foundation/error.h"
#include "ui/modal.h"
#include "ui/num_edit.h"
#include "ui/qt_text.h"
#include "ui/select_article_dlg.h"

namespace rxf::ui {

TChangeFurnDlg::TChangeFurnDlg(const TDM& dm, UiServices& ui, const FormatSettings& formats,
                               QWidget* owner)
    : QDialog(owner), dm_(dm), ui_(ui) {
  setWindowTitle(QStringLiteral("Изменить"));
  article_ = new QLineEdit(this);
  auto* pick = new QPushButton(QStringLiteral("..."), this);
  pick->setFixedWidth(32);
  connect(pick, &QPushButton::clicked, this, [this] { PickArticle(); });
  count_ = new TNumEdit(formats, this);
  length_ = new TNumEdit(formats, this);
  // Length is the only fractional field and shows one decimal; count and side number stay
  // integers.
  length_->SetNumStyle(TNumStyle::nsFloat);
  length_->SetDecimals(1);
  comment_ = new QLineEdit(this);
  sideNo_ = new TNumEdit(formats, this);
  auto* articleRow = new QHBoxLayout;
  articleRow->addWidget(article_, 1);
  articleRow->addWidget(pick);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Артикул"), articleRow);
  form->addRow(QStringLiteral("Количество"), count_);
  form->addRow(QStringLiteral("L, мм"), length_);
  form->addRow(QStringLiteral("Комментарий"), comment_);
  form->addRow(QStringLiteral("Сторона №"), sideNo_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
}

bool TChangeFurnDlg::Execute(THandItem& values) {
  article_->setText(ToQ(values.Article));
  count_->SetAsInteger(values.Count);
  length_->SetAsFloat(values.Length);
  comment_->setText(ToQ(values.Comment));
  sideNo_->SetAsInteger(values.SideNo);
  if (ExecModal(*this) != QDialog::Accepted)
    return false;
  try {
    // All five fields are read before values is assigned, so a refused number leaves the caller's
    // values unchanged. The article is trimmed, but the comment is kept exactly as typed.
    values = {FromQ(article_->text().trimmed()), static_cast<std::int32_t>(count_->AsInteger()),
              static_cast<float>(length_->AsFloat()), FromQ(comment_->text()),
              static_cast<std::int32_t>(sideNo_->AsInteger())};
  } catch (const Error& error) {
    ui_.ShowError(error.what());
    return false;
  }
  return true;
}

void TChangeFurnDlg::PickArticle() {
  TSelectArticleDlg picker(dm_, ui_, this);
  // The picker searches by ID. When the typed article is found in the catalogue its row is
  // preselected; otherwise this call preselects nothing.
  picker.SearchBy("ID");
  if (const auto row = LocateCatalog(dm_, FromQ(article_->text().trimmed())))
    picker.SelectRow(row->Index());
  if (picker.Execute())
    article_->setText(ToQ(picker.ChosenId()));
}

}  // namespace rxf::ui
