/*
 * The combo keeps codes as item data and names as item text. Reload rebuilds the items from the
 * loader before each popup and restores the chosen code through SetCode, which appends a code the
 * loader no longer offers.
 */
#include "ui/code_combo.h"

#include "ui/qt_text.h"

namespace rxf::ui {

TCodeCombo::TCodeCombo(Loader loader, QWidget* parent)
    : QComboBox(parent), loader_(std::move(loader)) {
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  setMinimumContentsLength(24);
}

void TCodeCombo::Reload() {
  const std::string chosen = Code();
  clear();
  for (const TCodeItem& item : loader_())
    addItem(ToQ(item.Name.empty() ? item.Code : item.Name), ToQ(item.Code));
  SetCode(chosen);
}

void TCodeCombo::SetCode(const std::string& code, const std::string& shownName) {
  const int index = findData(ToQ(code));
  // An empty code that is not in the list sets index -1, so nothing is chosen.
  if (index >= 0 || code.empty()) {
    setCurrentIndex(index);
    return;
  }
  addItem(ToQ(shownName.empty() ? code : shownName), ToQ(code));
  setCurrentIndex(count() - 1);
}

std::string TCodeCombo::Code() const {
  return currentIndex() < 0 ? std::string() : FromQ(currentData().toString());
}

void TCodeCombo::showPopup() {
  Reload();
  QComboBox::showPopup();
}

}  // namespace rxf::ui
