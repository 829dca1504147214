/*
 * Loads and installs Qt's Dutch translator once per run; later calls return true at once.
 */
#include "platform/QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

bool loadDutchQtTexts() {
  static QTranslator* translator = nullptr;
  if (translator) return true;
  auto* t = new QTranslator(QCoreApplication::instance());
  if (!t->load(QStringLiteral("qtbase_nl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(t)) {
    // Nothing is remembered on failure, so a later call tries again.
    delete t;
    return false;
  }
  translator = t;
  return true;
}

}  // namespace platform
