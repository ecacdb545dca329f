// The choice of a database configuration at start: "Конфигурация", a drop-down list of the
// recorded configurations (no free text), OK and Cancel.
#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

class QComboBox;

namespace rxf::ui {

class TConfigListDlg : public QDialog {
 public:
  // names are Windows-1251, listed in the given order; preselected indexes them.
  TConfigListDlg(const std::vector<std::string>& names, std::size_t preselected);

  QComboBox* ConfigCombo() const { return configCombo_; }

 private:
  QComboBox* configCombo_;
};

// Shows the dialog modally every time, even with one configuration; nullopt when cancelled.
std::optional<std::string> ChooseConfiguration(const std::vector<std::string>& names,
                                               std::size_t preselected);

}  // namespace rxf::ui
