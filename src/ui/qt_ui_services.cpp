/*
 * Implements the UiServices boxes and cursors with Qt. Every message box goes through Box, which
 * keeps the arrow cursor up while the box is open, beeps for warnings and errors, and parents the
 * box to the active window. The two-button question uses TBtnDlg2 under the same arrow scope.
 * ApplyCursor drops every override cursor before setting the wait cursor that was asked for.
 */
#include "ui/qt_ui_services.h"

#include <QApplication>
#include <QCursor>

#include "ui/btn_dlg2.h"
#include "ui/modal.h"
#include "ui/qt_text.h"

namespace rxf::ui {

namespace {

// The arrow for the time a box is shown; the cursor underneath returns when it closes.
class ArrowCursorScope {
 public:
  // Override cursors stack in Qt. The destructor pops the one pushed here, which brings back
  // whatever cursor showed before.
  ArrowCursorScope() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
  ~ArrowCursorScope() { QApplication::restoreOverrideCursor(); }
  ArrowCursorScope(const ArrowCursorScope&) = delete;
  ArrowCursorScope& operator=(const ArrowCursorScope&) = delete;
};

}  // namespace

QMessageBox::StandardButton QtUiServices::Box(QMessageBox::Icon icon, const QString& title,
                                              std::string_view text,
                                              QMessageBox::StandardButtons buttons) {
  const ArrowCursorScope arrow;
  // Only warnings and errors beep here, while questions and information stay silent.
  if (icon == QMessageBox::Warning || icon == QMessageBox::Critical)
    QApplication::beep();
  QMessageBox box(icon, title, ToQ(text), buttons, QApplication::activeWindow());
  return static_cast<QMessageBox::StandardButton>(ExecModal(box));
}

void QtUiServices::ShowWarning(std::string_view text) {
  Box(QMessageBox::Warning, QStringLiteral("Предупреждение"), text, QMessageBox::Ok);
}

void QtUiServices::ShowError(std::string_view text) {
  Box(QMessageBox::Critical, QStringLiteral("Ошибка"), text, QMessageBox::Ok);
}

void QtUiServices::ShowInfo(std::string_view text) {
  Box(QMessageBox::Information, QStringLiteral("Информация"), text, QMessageBox::Ok);
}

bool QtUiServices::AskConfirm(std::string_view text) {
  return Box(QMessageBox::Question, QStringLiteral("Подтверждение"), text,
             QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

bool QtUiServices::AskOkAbort(std::string_view text) {
  // The beep comes before Box, because Box itself does not beep for a Question.
  QApplication::beep();
  return Box(QMessageBox::Question, QStringLiteral("Подтверждение"), text,
             QMessageBox::Ok | QMessageBox::Abort) == QMessageBox::Ok;
}

int QtUiServices::AskTwoButtons(std::string_view text, std::string_view caption1,
                                std::string_view caption2, std::string_view title) {
  // The same arrow scope as Box, since this dialog does not go through Box.
  const ArrowCursorScope arrow;
  QApplication::beep();
  TBtnDlg2 dialog(ToQ(text), ToQ(caption1), ToQ(caption2), ToQ(title),
                  QApplication::activeWindow());
  // The dialog's result is returned as is, and TBtnDlg2 decides which value stands for which
  // caption.
  return ExecModal(dialog);
}

void QtUiServices::ApplyCursor(ScreenCursor cursor) {
  // Empties the whole override stack. Any cursor value other than the two waits is therefore left
  // on the platform's default cursor.
  while (QApplication::overrideCursor() != nullptr)
    QApplication::restoreOverrideCursor();
  if (cursor == ScreenCursor::Hourglass)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else if (cursor == ScreenCursor::SqlWait)
    QApplication::setOverrideCursor(Qt::BusyCursor);
}

}  // namespace rxf::ui
