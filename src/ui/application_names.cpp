/*
 * Sets the names Qt uses for the per-application folders, the shown application name and the
 * desktop file, with the organisation left empty.
 */
#include "ui/application_names.h"

#include <QGuiApplication>

namespace rxf::ui {

void SetApplicationNames() {
  QCoreApplication::setOrganizationName(QString());
  QCoreApplication::setApplicationName(QStringLiteral("ramulex"));
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Ramulex"));
  QGuiApplication::setDesktopFileName(QStringLiteral("ramulex"));
}

}  // namespace rxf::ui
