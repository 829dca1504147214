#pragma once
// Fixtures the window tests share: a folder of test lists, an exercise window
// under fakes, and the whole program as it ships.
#include <QByteArray>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>

#include "Fakes.h"
#include "Widgets.h"
#include "exercises/Registry.h"
#include "platform/ImageBox.h"
#include "shell/Programma.h"

namespace tst {

// The random draw that makes a run start on list line `line`, where the start
// is Int(candidates * r + 2).
inline double drawFor(int line, int candidates = 15) { return (line - 2 + 0.5) / candidates; }

// A fresh temporary folder with a Data folder in it, made the current folder
// (the windows read their lists from there); the old one is current again at the end.
class ListDir {
 public:
  ListDir();
  ~ListDir();
  ListDir(const ListDir&) = delete;
  ListDir& operator=(const ListDir&) = delete;
  QString path() const { return dir_.path(); }
  // Writes (or replaces) a file, named from the folder: "Data/woorden41.txt".
  void writeFile(const QString& name, const QByteArray& bytes) const;
  // The same, one Latin-1 line each ended by CR LF, as the shipped lists are.
  void writeLines(const QString& name, const QStringList& lines) const;

 private:
  QTemporaryDir dir_;
  QString old_;
};

// An exercise window opened by name on a fake shell, every platform service
// faked. `Lists` comes first and goes last, so the window finds its lists.
template <typename Lists>
struct WindowFixture {
  Lists lists;
  FakeShell shell;
  FakeSound sound;
  FakeMediaPlayers players;
  FakeMessageBoxes boxes;
  FakeRandom random;
  FakeHelp help;
  FakeScreen screen{{1024, 768}, {0, 0}};
  std::unique_ptr<QWidget> w;

  void open(const QString& name);
  template <typename T = QWidget>
  T* c(const QString& name) const {
    return child<T>(w.get(), name);
  }
  // A mouse click, as the child gives it.
  void click(const QString& name) const { QTest::mouseClick(c(name), Qt::LeftButton); }
  // A button pressed however (mouse, Enter, its access key).
  void button(const QString& name) const { c<QPushButton>(name)->click(); }
  bool shows(const QString& name) const { return c(name)->isVisible(); }
  QString text(const QString& name) const { return c<QLabel>(name)->text(); }
  // What an image box shows, to compare with what another one shows.
  QImage picture(const QString& name) const { return c<ImageBox>(name)->picture().toImage(); }
  // The yellow answer box of the exercises where the child types, and an
  // answer typed there and judged with "Juist ?".
  QLineEdit* antwoord() const { return c<QLineEdit>("txtAntwoord"); }
  void juist(const QString& typed) const {
    antwoord()->setText(typed);
    button("cmdControle");
  }
  // Clicks "next" and runs the window's deferred delete; true when the window
  // is gone, and the fixture no longer holds it.
  bool verder();
};

template <typename Lists>
void WindowFixture<Lists>::open(const QString& name) {
  w.reset(exercises::create(name, shell));
  if (!w) qFatal("no window %s", qPrintable(name));
  w->show();
}

template <typename Lists>
bool WindowFixture<Lists>::verder() {
  QPointer<QWidget> window = w.get();
  click("imgVerder");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (window) return false;
  (void)w.release();
  return true;
}

// The whole program under fakes, run from a folder (the one it ships in unless
// told otherwise) as current and program folder, started and past its start-up
// window so the menu shows. Both folders are put back at the end. An empty
// folder leaves both as the system gives them.
class ProgramWalk {
  struct Folders {
    explicit Folders(const QString& folder);
    ~Folders();
    QString oldCurrent;
  } folders_;

 public:
  explicit ProgramWalk(const QString& folder = QStringLiteral(KB_BIN_DIR),
                       std::function<void()> afsluiter = [] {});
  ProgramWalk(const ProgramWalk&) = delete;
  ProgramWalk& operator=(const ProgramWalk&) = delete;

  // Clicks the menu's question mark of exercise `n` and lets its window open.
  void openExercise(int n);
  // Clicks a window's "next" icon and lets the hand-over happen.
  static void verder(QWidget* w);
  // The text of a slot on the program's own scoreboard ("txt7").
  QString slot(const QString& name) const;

  FakeMessageBoxes boxes;
  FakeMediaPlayers players;
  FakeSound sound;
  FakeRandom random;
  FakeHelp help;
  FakeScreen screen{{1024, 768}, {0, 0}};
  shell::Programma p;
};

}  // namespace tst
