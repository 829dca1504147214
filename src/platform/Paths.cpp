#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>

namespace paths {
namespace {
QString& overrideFolder() {
  static QString f;
  return f;
}
QString joined(const QString& folder, const QString& relative) {
  QString rel = fromData(relative);
  while (rel.startsWith('/')) rel.remove(0, 1);
  return QDir::cleanPath(folder + QLatin1Char('/') + rel);
}
}  // namespace

QString programFolder() {
  if (!overrideFolder().isEmpty()) return overrideFolder();
  return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString& folder) { overrideFolder() = folder; }

QString currentFolder() { return QDir::currentPath(); }

QString fromData(const QString& path) {
  QString p = path;
  p.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return p;
}

QString underProgram(const QString& relative) { return joined(programFolder(), relative); }
QString underCurrent(const QString& relative) { return joined(currentFolder(), relative); }

}  // namespace paths
