#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace paths {
namespace {
QString& overrideFolder() {
  static QString f;
  return f;
}

QByteArray& startedAs() {
  static QByteArray p;
  return p;
}

QString relativePart(const QString& relative) {
  QString rel = fromData(relative);
  while (rel.startsWith('/')) rel.remove(0, 1);
  return rel;
}

QString joined(const QString& folder, const QString& relative) {
  return QDir::cleanPath(folder + QLatin1Char('/') + relativePart(relative));
}

bool readsBack(const QByteArray& name) { return QFile::encodeName(QFile::decodeName(name)) == name; }

QByteArray folderOf(const QByteArray& file) {
  const qsizetype slash = file.lastIndexOf('/');
  return slash <= 0 ? QByteArray("/") : file.left(slash);
}

// The program's folder in the system's own bytes: where the running file is,
// else where it was started from, else what Qt says.
const QByteArray& programFolderBytes() {
  static const QByteArray folder = [] {
    char buf[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf);
    if (n > 0 && size_t(n) < sizeof buf && buf[0] == '/') return folderOf(QByteArray(buf, n));
    if (!startedAs().isEmpty()) return folderOf(startedAs());
    return QFile::encodeName(QCoreApplication::applicationDirPath());
  }();
  return folder;
}

QByteArray currentFolderBytes() {
  char buf[PATH_MAX];
  return ::getcwd(buf, sizeof buf) ? QByteArray(buf) : QByteArray();
}
}  // namespace

QString programFolder() {
  if (!overrideFolder().isEmpty()) return overrideFolder();
  return QFile::decodeName(programFolderBytes());
}

void setProgramFolder(const QString& folder) { overrideFolder() = folder; }

QString currentFolder() { return QDir::currentPath(); }

QString fromData(const QString& path) {
  QString p = path;
  p.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return p;
}

QString underProgram(const QString& relative) { return joined(programFolder(), relative); }

QString underCurrent(const QString& relative) {
  const QByteArray current = currentFolderBytes();
  // The system finds a relative name under the current directory, however it is spelt.
  if (current.isEmpty() || !readsBack(current)) return QDir::cleanPath(relativePart(relative));
  return joined(QFile::decodeName(current), relative);
}

QByteArray toSystem(const QString& path) {
  if (overrideFolder().isEmpty() && !readsBack(programFolderBytes())) {
    const QString folder = programFolder();
    if (path == folder) return programFolderBytes();
    if (path.startsWith(folder) && path.at(folder.size()) == QLatin1Char('/'))
      return programFolderBytes() + QFile::encodeName(path.mid(folder.size()));
  }
  return QFile::encodeName(path);
}

void rememberStart(const char* argv0) {
  if (!argv0 || !std::strchr(argv0, '/')) return;  // found on PATH: the system knows better
  char buf[PATH_MAX];
  if (::realpath(argv0, buf)) startedAs() = buf;
}

void startWhereTheListsAre() {
  if (QFileInfo(underCurrent(QStringLiteral("Data"))).isDir()) return;
  // The program folder by its own bytes: its name need not be UTF-8.
  const QByteArray folder = toSystem(programFolder());
  struct stat data {};
  if (::stat((folder + "/Data").constData(), &data) == 0 && S_ISDIR(data.st_mode)) {
    // Should it fail, every exercise says its list is not found.
    [[maybe_unused]] const int moved = ::chdir(folder.constData());
  }
}

}  // namespace paths
