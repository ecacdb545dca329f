/*
 * Lets the user pick one configuration name from a fixed list and returns that name. The
 * constructor fills a non-editable combo in the order of names and selects the preselected entry.
 * ChooseConfiguration runs the dialog and maps the combo's final index back into the same names
 * vector, so both must be given the same vector.
 */
#include "ui/config_list_dlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/modal.h"
#include "ui/qt_text.h"

namespace rxf::ui {

TConfigListDlg::TConfigListDlg(const std::vector<std::string>& names, std::size_t preselected)
    : configCombo_(new QComboBox(this)) {
  setWindowTitle(QStringLiteral("Конфигурация"));
  configCombo_->setEditable(false);
  configCombo_->setMaxVisibleItems(15);
  configCombo_->setMinimumWidth(240);
  for (const std::string& name : names)
    configCombo_->addItem(ToQ(name));
  configCombo_->setCurrentIndex(static_cast<int>(preselected));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Конфигурация"), this));
  layout->addWidget(configCombo_);
  layout->addWidget(buttons);
}

std::optional<std::string> ChooseConfiguration(const std::vector<std::string>& names,
                                               std::size_t preselected) {
  TConfigListDlg dialog(names, preselected);
  if (ExecModal(dialog) != QDialog::Accepted)
    return std::nullopt;
  // The combo index is the position in names because the items were added in the vector's order
  // and nothing else was inserted. at() throws std::out_of_range instead of reading past the end.
  return names.at(static_cast<std::size_t>(dialog.ConfigCombo()->currentIndex()));
}

}  // namespace rxf::ui
