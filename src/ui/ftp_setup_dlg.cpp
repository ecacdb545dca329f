/*
 * Edits the FTP fields of the settings. The constructor fills each edit from the settings, and
 * Execute runs the dialog modally. accept writes every field back before closing, so Cancel leaves
 * the settings as they were. The port uses a numeric edit built with the process formats.
 */
#include "ui/ftp_setup_dlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/modal.h"
#include "ui/num_edit.h"
#include "ui/qt_text.h"

namespace rxf::ui {

TFTPSetupDlg::TFTPSetupDlg(TrxfSetup& setup, const FormatSettings& formats, QWidget* owner)
    : QDialog(owner),
      setup_(setup),
      host_(new QLineEdit(ToQ(setup.ftpHost), this)),
      port_(new TNumEdit(formats, this)),
      userName_(new QLineEdit(ToQ(setup.ftpUserName), this)),
      password_(new QLineEdit(ToQ(setup.ftpPassword), this)),
      dir_(new QLineEdit(ToQ(setup.ftpDir), this)),
      upload_(new QCheckBox(QStringLiteral("Загружать файл экспорта на FTP"), this)) {
  setWindowTitle(QStringLiteral("Настройка FTP"));
  // The port edit is set to eight digits; accept reads it back as an integer and narrows it to
  // std::int32_t.
  port_->SetDigits(8);
  port_->SetAsInteger(setup.ftpPort);
  upload_->setChecked(setup.ftpUpload);
  host_->setMinimumWidth(260);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Сервер"), host_);
  form->addRow(QStringLiteral("Порт"), port_);
  form->addRow(QStringLiteral("Учетная запись"), userName_);
  form->addRow(QStringLiteral("Пароль"), password_);
  form->addRow(QStringLiteral("Удаленный каталог"), dir_);
  // An empty label puts the check box in the field column, under the edits.
  form->addRow(QString(), upload_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
}

bool TFTPSetupDlg::Execute() {
  return ExecModal(*this) == QDialog::Accepted;
}

// Overrides QDialog::accept, so every confirmation copies the fields into the settings before the
// dialog closes.
void TFTPSetupDlg::accept() {
  setup_.ftpHost = FromQ(host_->text());
  setup_.ftpPort = static_cast<std::int32_t>(port_->AsInteger());
  setup_.ftpUserName = FromQ(userName_->text());
  setup_.ftpPassword = FromQ(password_->text());
  setup_.ftpDir = FromQ(dir_->text());
  setup_.ftpUpload = upload_->isChecked();
  QDialog::accept();
}

}  // namespace rxf::ui
