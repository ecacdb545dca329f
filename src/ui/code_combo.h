// A drop-down list over catalogue rows that shows names and holds codes: each time it drops down it
// asks its loader for the rows, so that a filter that depends on another choice is applied anew.
// A code that the list does not offer stays chosen, shown as the code itself.
#pragma once

#include <QComboBox>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace rxf::ui {

struct TCodeItem {
  std::string Code;  // Windows-1251
  std::string Name;
};

class TCodeCombo : public QComboBox {
 public:
  using Loader = std::function<std::vector<TCodeItem>()>;

  TCodeCombo(Loader loader, QWidget* parent = nullptr);

  // A code the list does not offer is added, shown by shownName or, without one, by itself.
  void SetCode(const std::string& code, const std::string& shownName = {});
  // The chosen code; empty when none is chosen.
  std::string Code() const;
  // Fills the list from the loader, keeping the chosen code.
  void Reload();

  void showPopup() override;

 private:
  Loader loader_;
};

}  // namespace rxf::ui
