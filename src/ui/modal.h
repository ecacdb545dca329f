// Every modal dialog of the desktop runs through ExecModal, so that a test can answer it: a hook
// installed for a scope receives the dialog instead of the user (it may fill its fields) and
// returns the dialog's result. Without a hook the dialog runs its own event loop.
#pragma once

#include <QDialog>
#include <functional>

namespace rxf::ui {

using ModalHook = std::function<int(QDialog& dialog)>;

int ExecModal(QDialog& dialog);

// Installs hook for the lifetime of the scope; the previous hook comes back afterwards.
class ModalHookScope {
 public:
  explicit ModalHookScope(ModalHook hook);
  ~ModalHookScope();
  ModalHookScope(const ModalHookScope&) = delete;
  ModalHookScope& operator=(const ModalHookScope&) = delete;

 private:
  ModalHook previous_;
};

}  // namespace rxf::ui
