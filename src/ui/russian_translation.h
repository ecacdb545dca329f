// Qt's own Russian translation, so that the standard buttons and dialogs read "Отмена", "Да",
// "Нет". Installed on the application before any window is made.
#pragma once

class QCoreApplication;

namespace rxf::ui {

// False when the translation is not installed on this machine; the texts stay English then.
bool InstallRussianTranslation(QCoreApplication& application);

}  // namespace rxf::ui
