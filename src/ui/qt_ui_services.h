// The desktop's user-interface services: modal message boxes with Russian titles and buttons,
// the two-button question TBtnDlg2, and the wait cursors. While a box is shown the screen
// cursor is the arrow; the cursor that was showing comes back afterwards.
#pragma once

#include <QMessageBox>

#include "foundation/ui_services.h"

class QWidget;

namespace rxf::ui {

class QtUiServices : public UiServices {
 public:
  // Boxes are centred on the application's active window.
  void ShowWarning(std::string_view text) override;
  void ShowError(std::string_view text) override;
  void ShowInfo(std::string_view text) override;
  bool AskConfirm(std::string_view text) override;
  bool AskOkAbort(std::string_view text) override;
  int AskTwoButtons(std::string_view text, std::string_view caption1, std::string_view caption2,
                    std::string_view title) override;

 protected:
  void ApplyCursor(ScreenCursor cursor) override;

 private:
  QMessageBox::StandardButton Box(QMessageBox::Icon icon, const QString& title,
                                  std::string_view text, QMessageBox::StandardButtons buttons);
};

}  // namespace rxf::ui
