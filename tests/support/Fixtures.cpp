/*
 * Test fixtures. ListDir makes a temporary folder with a Data folder and makes it the process's
 * current folder for its lifetime. ProgramWalk sets the current and program folders through its
 * Folders member, which is declared before the Programma. So the folders are set before the
 * program is built and put back only after it is destroyed. Its constructor starts the program,
 * ticks the start-up window's timer, and runs pending events until the menu shows.
 */
#include "Fixtures.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>

#include "platform/Paths.h"
#include "platform/VbTimer.h"

namespace tst {

ListDir::ListDir() : old_(QDir::currentPath()) {
  if (!QDir(dir_.path()).mkpath("Data")) qFatal("cannot make a fixture folder");
  QDir::setCurrent(dir_.path());
}

// Restores the old folder in the body, before dir_'s destructor removes the temporary folder.
ListDir::~ListDir() { QDir::setCurrent(old_); }

void ListDir::writeFile(const QString& name, const QByteArray& bytes) const {
  QFile f(dir_.path() + "/" + name);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write %s", qPrintable(name));
  f.write(bytes);
}

void ListDir::writeLines(const QString& name, const QStringList& lines) const {
  QByteArray bytes;
  // Each line ends in CR LF, as in the shipped lists.
  for (const QString& l : lines) bytes += l.toLatin1() + "\r\n";
  writeFile(name, bytes);
}

// An empty oldCurrent records that nothing was changed, and the destructor checks it.
ProgramWalk::Folders::Folders(const QString& folder) : oldCurrent(folder.isEmpty() ? QString() : QDir::currentPath()) {
  if (folder.isEmpty()) return;  // both as the system gives them
  QDir::setCurrent(folder);
  paths::setProgramFolder(folder);
}

ProgramWalk::Folders::~Folders() {
  if (oldCurrent.isEmpty()) return;
  paths::setProgramFolder({});
  QDir::setCurrent(oldCurrent);
}

ProgramWalk::ProgramWalk(const QString& folder, std::function<void()> afsluiter) : folders_(folder) {
  p.setAfsluiter(std::move(afsluiter));
  p.starten();
  // One tick of Timer1 takes the place of waiting out the start-up window.
  child<VbTimer>(p.intro(), "Timer1")->tick();
  processAll();
}

void ProgramWalk::openExercise(int n) {
  click(p.menu(), QStringLiteral("lblOefening%1").arg(n));
  processAll();
}

void ProgramWalk::verder(QWidget* w) {
  click(w, "imgVerder");
  processAll();
}

QString ProgramWalk::slot(const QString& name) const {
  // The scoreboard window is built only when it is shown.
  return p.score() ? child<QLineEdit>(p.score(), name)->text() : p.scoreSlot(name);
}

}  // namespace tst
