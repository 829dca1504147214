// The whole program on a real X server, clicked and typed at by the X server's
// own test input (xdotool), with the server's times: a child's quick clicks and
// held keys as they really come. It needs an X server of its own (see
// on_display.sh, which ctest runs it under) and xdotool and xset.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <vector>

#include "Fixtures.h"
#include "platform/MessageBox.h"

// Set when a case skipped because the machine was too busy to judge it.
bool g_unjudged = false;
constexpr int kUnjudged = 77;

class TestRealInput : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase();
  void quickClicksActOnce_data();
  void quickClicksActOnce();
  void heldReturnOnTheScoresQuestionActsOnce();
  void heldSpaceOnStartenActsOnce();
  void heldKeysTypeInTheAnswerBox();
};

namespace {
QString window(const QString& v) {
  return v == "Menu" ? QStringLiteral("frmMenu") : QStringLiteral("frmKwispelBol") + v;
}

// The variant after this one in its chain: "1A" to "1B".
QString after(QString v) {
  v[1] = QChar(v[1].unicode() + 1);
  return v;
}

QPoint centre(QWidget* w, const QString& name) {
  QWidget* c = tst::child(w, name);
  return c->mapToGlobal(c->rect().center());
}

// Waits are long: a busy machine may be slow to show a window, never wrong.
constexpr int kWait = 60000;

// Shown, filling the screen (no window manager) and with the keyboard.
bool ready(QWidget* w) {
  return w && QTest::qWaitForWindowExposed(w, kWait) && QTest::qWaitForWindowActive(w, kWait) &&
         QTest::qWaitFor([w] { return w->frameGeometry() == w->screen()->geometry(); }, kWait);
}

// What the X server delivered, seen on our windows before any widget sees it.
class Input : public QObject {
 public:
  Input() { qApp->installEventFilter(this); }
  std::vector<quint64> presses, releases;
  int keyPresses = 0;  // the server's repeats among them
  QPoint marker;
  bool marked = false;
  void clear() {
    presses.clear();
    releases.clear();
    keyPresses = 0;
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (!o->isWindowType()) return false;
    switch (e->type()) {
      case QEvent::MouseButtonPress:
        presses.push_back(static_cast<QMouseEvent*>(e)->timestamp());
        break;
      case QEvent::MouseButtonRelease:
        releases.push_back(static_cast<QMouseEvent*>(e)->timestamp());
        break;
      case QEvent::MouseMove:
        if (static_cast<QMouseEvent*>(e)->globalPosition().toPoint() == marker) marked = true;
        break;
      case QEvent::KeyPress:
        ++keyPresses;
        break;
      default:
        break;
    }
    return false;
  }
};

// xdotool with these arguments, the program taking its events meanwhile.
class Xdotool {
 public:
  void start(const QStringList& args) {
    started_ = true;
    p_.start(QStringLiteral("xdotool"), args);
  }
  bool started() const { return started_; }
  bool done() const { return started_ && p_.state() == QProcess::NotRunning; }
  bool ok() const { return done() && p_.exitStatus() == QProcess::NormalExit && p_.exitCode() == 0; }
  bool wait() { return QTest::qWaitFor([this] { return done(); }, kWait) && ok(); }

 private:
  bool started_ = false;
  QProcess p_;
};

bool xdotool(const QStringList& args) {
  Xdotool x;
  x.start(args);
  return x.wait();
}

QStringList at(const QPoint& p) {
  return {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(p.x()),
          QString::number(p.y())};
}

// Every event xdotool made so far has reached the program and been handled:
// the pointer's move to a marker in a corner, sent after them, has come in.
bool settle(Input& input) {
  input.marked = false;
  // Qt passes on no move to where the pointer was: each time the other marker.
  static bool second = false;
  second = !second;
  input.marker = second ? QPoint(1010, 4) : QPoint(1000, 4);
  if (!xdotool(at(input.marker))) return false;
  if (!QTest::qWaitFor([&] { return input.marked; }, kWait)) return false;
  tst::processAll();
  return true;
}

bool click(Input& input, const QPoint& p) {
  return xdotool(at(p) + QStringList{"click", "1"}) && settle(input);
}

// The server's clock has gone past the double-click time of every click so far.
void pastDoubleClick() { QTest::qWait(QApplication::doubleClickInterval() + 100); }

bool run(const QString& command, const QStringList& args) {
  QProcess p;
  p.start(command, args);
  return p.waitForFinished(kWait) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}
}  // namespace

void TestRealInput::initTestCase() {
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    QSKIP("needs an X server of its own (tests/on_display.sh xcb)");
  QVERIFY2(!QStandardPaths::findExecutable("xdotool").isEmpty(),
           "xdotool is missing (package xdotool)");
  // Held keys repeat, soon and often, as a child's keyboard may.
  QVERIFY2(run("xset", {"r", "on"}) && run("xset", {"r", "rate", "250", "30"}),
           "xset failed (package x11-xserver-utils)");
}

void TestRealInput::quickClicksActOnce_data() {
  QTest::addColumn<int>("exercise");
  QTest::addColumn<QString>("from");     // the window clicked in
  QTest::addColumn<QString>("control");  // the control clicked three times
  QTest::addColumn<int>("gap");          // ms between the clicks
  for (int gap : {100, 250, 350}) {
    QTest::addRow("1A Verder, %d ms", gap) << 1 << "1A" << "imgVerder" << gap;
    QTest::addRow("1C Verder, %d ms", gap) << 1 << "1C" << "imgVerder" << gap;
    QTest::addRow("8A Verder, %d ms", gap) << 8 << "8A" << "imgVerder" << gap;
    QTest::addRow("1A Starten, %d ms", gap) << 1 << "1A" << "cmdStarten" << gap;
  }
}

// Three clicks, each within the double-click time of the one before: the first
// acts, the others reach nothing of what it showed on that spot (the next
// window's "Verder", the menu's door, "Juist ?"). A click after the
// double-click time acts there.
void TestRealInput::quickClicksActOnce() {
  QFETCH(int, exercise);
  QFETCH(QString, from);
  QFETCH(QString, control);
  QFETCH(int, gap);
  const quint64 doubleClick = quint64(QApplication::doubleClickInterval());
  // A busy machine may stretch the gaps past the double-click time, or be
  // slow to show the next window; such a run shows nothing, and is made again.
  for (int attempt = 0; attempt < 5; ++attempt) {
    Input input;
    bool ended = false;
    tst::ProgramWalk walk(KB_BIN_DIR, [&] { ended = true; });
    QVERIFY(ready(walk.p.menu()));
    QVERIFY(click(input, centre(walk.p.menu(), QStringLiteral("lblOefening%1").arg(exercise))));
    for (QString v = QStringLiteral("%1A").arg(exercise);; v = after(v)) {
      QPointer<QWidget> w = tst::visibleWindow(window(v));
      QVERIFY2(ready(w), qPrintable(v));
      if (v == from) break;
      pastDoubleClick();
      QVERIFY(click(input, centre(w, "imgVerder")));
      QVERIFY2(w.isNull(), qPrintable(v));
    }
    QPointer<QWidget> w = tst::visibleWindow(window(from));
    const QPoint spot = centre(w, control);
    pastDoubleClick();
    input.clear();
    QVERIFY(xdotool(at(spot) + QStringList{"click", "--repeat", "3", "--delay",
                                           QString::number(gap), "1"}));
    QVERIFY(settle(input));
    if (input.presses.size() != 3 || input.releases.size() != 3 ||
        input.presses[1] - input.releases[0] >= doubleClick ||
        input.presses[2] - input.presses[1] >= doubleClick) {
      // (or one came while no window of ours stood there)
      qWarning("attempt %d: %d presses came in, not 3 within the double-click time",
               attempt + 1, int(input.presses.size()));
      continue;
    }
    QCOMPARE(walk.boxes.count(), 0);
    QVERIFY(!ended);
    QWidget* onSpot = nullptr;  // what the first click showed there
    QString later;              // what a click on it opens
    if (control == "cmdStarten") {
      QVERIFY(w);
      QVERIFY(tst::child(w, "cmdControle")->isVisible());
      QCOMPARE(tst::child<QLabel>(w, "lblMaxScore")->text(), QStringLiteral("0"));
      onSpot = w;
    } else {
      QVERIFY(w.isNull());
      const bool last = from == "1C" || from == "8A";
      onSpot = tst::visibleWindow(window(last ? "Menu" : after(from)));
      QVERIFY(onSpot);
      if (!last) {
        QVERIFY(!walk.p.menu()->isVisible());
        later = after(after(from));
        QVERIFY(!tst::visibleWindow(window(later)));
      }
    }

    pastDoubleClick();
    QVERIFY(click(input, spot));
    if (control == "cmdStarten") {
      QCOMPARE(tst::child<QLabel>(onSpot, "lblMaxScore")->text(), QStringLiteral("1"));
    } else if (later.isEmpty()) {
      QCOMPARE(walk.boxes.count(), 1);
      QCOMPARE(walk.boxes.last().text, QStringLiteral("Wil je de scores zien ?"));
    } else {
      QVERIFY(tst::visibleWindow(window(later)));
    }
    return;
  }
  g_unjudged = true;
  QSKIP("the machine is too busy: no run's clicks came within the double-click time");
}

// Return held on the scores question answers it; its repeats do not go on to
// press the scoreboard's "Sluiten", whose window came in its place.
void TestRealInput::heldReturnOnTheScoresQuestionActsOnce() {
  Input input;
  bool ended = false;
  tst::ProgramWalk walk(KB_BIN_DIR, [&] { ended = true; });
  platform::setMessageBoxHandler({});
  QVERIFY(ready(walk.p.menu()));
  Xdotool door, key;
  QString asked;
  QTimer holder;
  // The box runs its own loop inside the door's click: the key is held from there.
  connect(&holder, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (key.started() || !box || QApplication::activeWindow() != box ||
        !box->isAncestorOf(QApplication::focusWidget()))
      return;
    asked = box->text();
    key.start({"keydown", "Return", "sleep", "2", "keyup", "Return"});
  });
  holder.start(20);
  door.start(at(centre(walk.p.menu(), "imgSluiten")) + QStringList{"click", "1"});
  QVERIFY(QTest::qWaitFor([&] { return door.done() && key.started() && key.done(); }, kWait));
  QVERIFY(door.ok() && key.ok());
  QCOMPARE(asked, QStringLiteral("Wil je de scores zien ?"));
  QVERIFY(settle(input));
  QVERIFY2(input.keyPresses > 1, "the X server repeated no key");
  QVERIFY(!QApplication::activeModalWidget());
  QVERIFY(ready(walk.p.score()));
  QVERIFY(!walk.p.einde() || !walk.p.einde()->isVisible());
  QVERIFY(!ended);
}

// With the countdown switched off in the settings, whose "Sluiten" keeps the
// keyboard as the panel hides (nothing else in 1A takes it), "Starten" is
// clicked: Space held then neither presses the hidden "Sluiten" (which would
// put the run back) nor anything else.
void TestRealInput::heldSpaceOnStartenActsOnce() {
  Input input;
  tst::ProgramWalk walk;
  QVERIFY(ready(walk.p.menu()));
  QVERIFY(click(input, centre(walk.p.menu(), "lblOefening1")));
  QPointer<QWidget> w = tst::visibleWindow("frmKwispelBol1A");
  QVERIFY(ready(w));
  for (const char* c : {"imgInstellen", "chkTijd", "cmdInstellen", "cmdStarten"}) {
    pastDoubleClick();
    QVERIFY(click(input, centre(w, c)));
  }
  QVERIFY(!tst::child<QCheckBox>(w, "chkTijd")->isChecked());
  QVERIFY(tst::child(w, "cmdControle")->isVisible());
  input.clear();
  QVERIFY(xdotool({"keydown", "space", "sleep", "2", "keyup", "space"}) && settle(input));
  QVERIFY2(input.keyPresses > 1, "the X server repeated no key");
  QVERIFY(tst::child(w, "cmdControle")->isVisible());
  QVERIFY(!tst::child(w, "cmdStarten")->isVisible());
  QVERIFY(!tst::child(w, "fraInstellen")->isVisible());
  QCOMPARE(walk.boxes.count(), 0);
}

// Typing goes on as ever: a letter or Space held in the answer box repeats,
// and Return then judges once.
void TestRealInput::heldKeysTypeInTheAnswerBox() {
  Input input;
  tst::ProgramWalk walk;
  QVERIFY(ready(walk.p.menu()));
  QVERIFY(click(input, centre(walk.p.menu(), "lblOefening8")));
  QPointer<QWidget> w = tst::visibleWindow("frmKwispelBol8A");
  QVERIFY(ready(w));
  QVERIFY(click(input, centre(w, "cmdStarten")));
  auto* antwoord = tst::child<QLineEdit>(w, "txtAntwoord");
  QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() == antwoord; }, kWait));
  input.clear();
  QVERIFY(xdotool({"keydown", "a", "sleep", "1", "keyup", "a"}) && settle(input));
  const int letters = input.keyPresses;
  QVERIFY2(letters > 1, "the X server repeated no key");
  QVERIFY(xdotool({"keydown", "space", "sleep", "1", "keyup", "space"}) && settle(input));
  const int spaces = input.keyPresses - letters;
  QVERIFY(spaces > 1);
  QCOMPARE(antwoord->text(), QString(letters, 'a') + QString(spaces, ' '));
  QVERIFY(xdotool({"keydown", "Return", "sleep", "1", "keyup", "Return"}) && settle(input));
  QCOMPARE(tst::child<QLabel>(w, "lblMaxScore")->text(), QStringLiteral("1"));
}

// A run in which some case could not judge, and none failed, is no pass: ctest
// is told so by this exit code (the test's SKIP_RETURN_CODE).
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);
  TestRealInput test;
  QTEST_SET_MAIN_SOURCE_PATH
  const int failed = QTest::qExec(&test, argc, argv);
  return failed == 0 && g_unjudged ? kUnjudged : failed;
}
#include "test_real_input.moc"
