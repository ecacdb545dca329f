// Answers every modal dialog of a scope through the test hook and logs what was shown: message
// boxes as "<title>: <text>", other dialogs by their window title. The answer of each dialog comes
// from a handler keyed by the dialog's title (accept when none is given).
#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QStringList>
#include <functional>
#include <map>

#include "ui/modal.h"

namespace rxf::ui {

class DialogLog {
 public:
  using Handler = std::function<int(QDialog&)>;

  DialogLog()
      : scope_([this](QDialog& dialog) {
          if (auto* box = qobject_cast<QMessageBox*>(&dialog))
            shown.append(box->windowTitle() + ": " + box->text());
          else
            shown.append(dialog.windowTitle());
          const auto handler = handlers.find(dialog.windowTitle());
          return handler == handlers.end() ? int(QDialog::Accepted) : handler->second(dialog);
        }) {}

  QStringList shown;
  std::map<QString, Handler> handlers;

 private:
  ModalHookScope scope_;
};

}  // namespace rxf::ui
