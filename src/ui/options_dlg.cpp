/*
 * Builds the settings dialog from a table of switches. Each entry gives a group, a caption and a
 * bool member of TrxfSetup. The constructor makes one check box per entry, ticked as the setup
 * currently stands, and records the member pointer with the box. accept copies every box back
 * through its member pointer before closing, so Cancel leaves the setup as it was. Check finds the
 * box that belongs to a member.
 */
#include "ui/options_dlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include "ui/modal.h"

namespace rxf::ui {

namespace {

struct OptionSwitch {
  // The group indexes the two boxes built in the constructor, so it must be 0 or 1.
  int group;  // 0 "Общие", 1 "Реестр и файлы заказов"
  const char* caption;
  bool TrxfSetup::*field;
};

const OptionSwitch kSwitches[] = {
    {0, "Выдавать сообщение при расчете неполного заказа", &TrxfSetup::AlertIfNotFull},
    {0, "Автозагрузка курсов валют", &TrxfSetup::AutoLoadCurrency},
    {1, "Авторегистрация и обновление при сохранении заказа", &TrxfSetup::AutoReg},
    {1, "Автоматическая загрузка реестра при загрузке", &TrxfSetup::AutoOpenReg},
    {1, "Перемещать удаленные из реестра заказы в мусорку", &TrxfSetup::MoveToRecycled},
};

}  // namespace

TOptionsDlg::TOptionsDlg(TrxfSetup& setup, QWidget* owner) : QDialog(owner), setup_(setup) {
  setWindowTitle(QStringLiteral("Параметры"));
  QGroupBox* groups[] = {new QGroupBox(QStringLiteral("Общие"), this),
                         new QGroupBox(QStringLiteral("Реестр и файлы заказов"), this)};
  QVBoxLayout* groupLayouts[] = {new QVBoxLayout(groups[0]), new QVBoxLayout(groups[1])};
  // Boxes appear in their group in table order.
  for (const OptionSwitch& option : kSwitches) {
    auto* check = new QCheckBox(QString::fromUtf8(option.caption), groups[option.group]);
    check->setChecked(setup.*option.field);
    groupLayouts[option.group]->addWidget(check);
    switches_.push_back({option.field, check});
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(groups[0]);
  layout->addWidget(groups[1]);
  layout->addWidget(buttons);
}

bool TOptionsDlg::Execute() {
  // ExecModal lets a hook installed for the scope answer in place of the user.
  return ExecModal(*this) == QDialog::Accepted;
}

void TOptionsDlg::accept() {
  // The values are written before QDialog::accept sets the result. ExecModal calls accept for a
  // hook answering Accepted, so hooked runs copy the values too.
  for (const Switch& option : switches_)
    setup_.*option.field = option.check->isChecked();
  QDialog::accept();
}

QCheckBox* TOptionsDlg::Check(bool TrxfSetup::*field) const {
  for (const Switch& option : switches_)
    if (option.field == field)
      return option.check;
  // Null for a member that has no entry in the table.
  return nullptr;
}

}  // namespace rxf::ui
