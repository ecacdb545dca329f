#include "ui/modal.h"

#include <utility>

namespace rxf::ui {

namespace {
ModalHook& CurrentHook() {
  static ModalHook hook;
  return hook;
}
}  // namespace

int ExecModal(QDialog& dialog) {
  if (const ModalHook& hook = CurrentHook()) {
    dialog.show();
    const int answer = hook(dialog);
    // A hook that pressed a button has closed the dialog already; otherwise its answer closes
    // it the way the user would, so that the dialog's own accept and reject run.
    if (dialog.isVisible()) {
      if (answer == QDialog::Accepted)
        dialog.accept();
      else if (answer == QDialog::Rejected)
        dialog.reject();
      else
        dialog.done(answer);
    }
    return dialog.result();
  }
  return dialog.exec();
}

ModalHookScope::ModalHookScope(ModalHook hook) : previous_(std::exchange(CurrentHook(), hook)) {}

ModalHookScope::~ModalHookScope() {
  CurrentHook() = std::move(previous_);
}

}  // namespace rxf::ui
