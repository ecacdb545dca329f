/*
 * Edits the firm details of a TrxfSetup in a dialog. A table pairs each label with a pointer to a
 * string member of TrxfSetup. The constructor makes one line edit per entry in table order and
 * keeps the pairs in edits_, so accept can write every edit back through its member pointer and
 * Edit can find a field's widget. The logo row gets a browse button and a scaled preview, and
 * setup changes only on OK.
 */
#include "ui/firm_info_dlg.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/modal.h"
#include "ui/qt_text.h"

namespace rxf::ui {

namespace {

// label is UTF-8 text, read with fromUtf8, and empty labels give unlabelled rows.
struct FirmField {
  const char* label;
  std::string TrxfSetup::*field;
};

// The form's rows follow this order, with both extra phone rows sitting under the first phone.
const FirmField kFirmFields[] = {
    {"Наименование (*)", &TrxfSetup::Name},
    {"Адрес", &TrxfSetup::Address},
    {"Юридический адрес", &TrxfSetup::JustAddress},
    {"Код города", &TrxfSetup::ZipCode},
    {"Телефон (*)", &TrxfSetup::Phone1},
    {"", &TrxfSetup::Phone2},
    {"", &TrxfSetup::Phone3},
    {"Факс", &TrxfSetup::Fax},
    {"E-Mail (*)", &TrxfSetup::EMail},
    {"Internet", &TrxfSetup::Internet},
    {"ИНН", &TrxfSetup::INN},
    {"Счет", &TrxfSetup::Account},
    {"Директор", &TrxfSetup::Director},
    {"Гл. бухгалтер", &TrxfSetup::BookKeeper},
    {"Логотип", &TrxfSetup::Logo},
};

constexpr QSize kPreviewSize(160, 100);

}  // namespace

TFirmInfoDlg::TFirmInfoDlg(TrxfSetup& setup, QWidget* owner)
    : QDialog(owner), setup_(setup), logoPreview_(new QLabel(this)) {
  setWindowTitle(QStringLiteral("Реквизиты фирмы"));
  auto* form = new QFormLayout;
  for (const FirmField& field : kFirmFields) {
    // setup.*field.field reads the member the pointer names, for example setup.Name in the first
    // row.
    auto* edit = new QLineEdit(ToQ(setup.*field.field), this);
    edit->setMinimumWidth(320);
    edits_.push_back({field.field, edit});
    // Each field but the logo becomes a plain row; the logo falls through to get its button.
    if (field.field != &TrxfSetup::Logo) {
      form->addRow(QString::fromUtf8(field.label), edit);
      continue;
    }
    auto* browse = new QPushButton(QStringLiteral("..."), this);
    browse->setFixedWidth(32);
    connect(browse, &QPushButton::clicked, this, &TFirmInfoDlg::BrowseLogo);
    // A typed path refreshes the preview when editing ends; BrowseLogo refreshes it directly.
    connect(edit, &QLineEdit::editingFinished, this, &TFirmInfoDlg::ShowLogo);
    auto* row = new QHBoxLayout;
    row->addWidget(edit, 1);
    row->addWidget(browse);
    form->addRow(QString::fromUtf8(field.label), row);
  }
  logoPreview_->setFixedSize(kPreviewSize);
  logoPreview_->setAlignment(Qt::AlignCenter);
  logoPreview_->setFrameShape(QFrame::StyledPanel);
  form->addRow(QString(), logoPreview_);
  // The logo already in setup is shown as soon as the dialog opens.
  ShowLogo();

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(new QLabel(QStringLiteral("(*) - Поля обязательные для заполнения"), this));
  layout->addWidget(buttons);
}

// A linear search over the 15 table entries, returning null for a member not in the table.
// ShowLogo and BrowseLogo dereference the result, so Logo must stay in the table.
QLineEdit* TFirmInfoDlg::Edit(std::string TrxfSetup::*field) const {
  for (const FieldEdit& edit : edits_)
    if (edit.field == field)
      return edit.edit;
  return nullptr;
}

void TFirmInfoDlg::accept() {
  for (const FieldEdit& edit : edits_)
    setup_.*edit.field = FromQ(edit.edit->text());
  QDialog::accept();
}

void TFirmInfoDlg::ShowLogo() {
  const QString file = Edit(&TrxfSetup::Logo)->text();
  // A missing file, or one Qt cannot read, gives a null pixmap and an empty preview.
  const QPixmap picture = QFileInfo::exists(file) ? QPixmap(file) : QPixmap();
  if (picture.isNull())
    logoPreview_->clear();
  else
    logoPreview_->setPixmap(
        picture.scaled(kPreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TFirmInfoDlg::BrowseLogo() {
  QLineEdit* logo = Edit(&TrxfSetup::Logo);
  // The browser starts in the folder of the current path; an empty path gives ".".
  const QString file = QFileDialog::getOpenFileName(
      this, QStringLiteral("Логотип"), QFileInfo(logo->text()).path(),
      QStringLiteral("Точечные рисунки (*.bmp);;Рисунки PNG и JPEG (*.png *.jpg *.jpeg)"));
  // Cancelling returns an empty name, and the current path is kept.
  if (file.isEmpty())
    return;
  logo->setText(file);
  ShowLogo();
}

bool EditFirmInfo(TrxfSetup& setup, QWidget* owner) {
  TFirmInfoDlg dialog(setup, owner);
  // True only on OK, after accept has written the edits into setup.
  return ExecModal(dialog) == QDialog::Accepted;
}

}  // namespace rxf::ui
