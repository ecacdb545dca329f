#include "drawing/gui_application.h"

namespace rxf {

namespace {

QtMessageHandler previousHandler = nullptr;

// Without XDG_RUNTIME_DIR Qt notes on standard error that it chose a runtime folder itself; the
// drawing never uses that folder, and a command line's standard error is for its own messages.
void DropRuntimeFolderNotice(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
  if (type == QtWarningMsg && message.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set"))
    return;
  previousHandler(type, context, message);
}

}  // namespace

TGuiApplicationScope::TGuiApplicationScope() {
  if (QGuiApplication::instance())
    return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  previousHandler = qInstallMessageHandler(DropRuntimeFolderNotice);
  application_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

TGuiApplicationScope::~TGuiApplicationScope() {
  if (!application_)
    return;
  application_.reset();
  qInstallMessageHandler(previousHandler);
}

}  // namespace rxf
