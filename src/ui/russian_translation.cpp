/*
 * Loads Qt's "qtbase_ru" catalogue from Qt's translations path; the application owns the
 * translator, and it is deleted if loading fails.
 */
#include "ui/russian_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace rxf::ui {

bool InstallRussianTranslation(QCoreApplication& application) {
  auto* translator = new QTranslator(&application);
  if (!translator->load(QStringLiteral("qtbase_ru"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace rxf::ui
