// The whole program: every question mark of the menu through its chain of
// windows and back, then closing through the scoreboard with all 23 slots.
// The same program runs offscreen, on an X server without a window manager and
// on a Wayland compositor (see on_display.sh); on X also under a window manager.
#include <QApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <array>
#include <cstring>
#include <xcb/xcb.h>

#include "Fixtures.h"
#include "platform/Help.h"
#include "platform/MessageBox.h"
#include "platform/Screen.h"
#include "platform/VbTimer.h"
#include "shell/Programma.h"

using platform::MsgAnswer;

class TestWalk : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init();
  void everyChainFillsItsSlots();
  void helpWindowTakesAndGivesBackTheKeyboard();
  void badDataBoxLeavesNothingBehind_data();
  void badDataBoxLeavesNothingBehind();
  void quickClicksOnVerderActOnce_data();
  void quickClicksOnVerderActOnce();
  void quickClickElsewhereActs();
  void quickClicksOnTheMenuReachNothingBeneath_data();
  void quickClicksOnTheMenuReachNothingBeneath();
  void windowManagerButtonsLeaveTheWindowMaximised_data();
  void windowManagerButtonsLeaveTheWindowMaximised();
  void minimisedWindowComesBack_data();
  void minimisedWindowComesBack();
  void minimisedScoresQuestionComesBack_data();
  void minimisedScoresQuestionComesBack();
  void boxKeepsTheKeyboardWhenItsWindowIsClicked();
};

namespace {
// The chains as the menu opens them, in the order of the scoreboard's slots.
const std::vector<std::vector<const char*>> kChains = {
    {"1A", "1B", "1C"}, {"2A", "2B", "2C"}, {"3A", "3B", "3C"}, {"4A", "4B", "4C"},
    {"5A", "5B", "5C"}, {"6A", "6B", "6C", "6D"}, {"7A", "7B", "7C"}, {"8A"}};

QString text(QWidget* w, const char* name) { return tst::child<QLabel>(w, name)->text(); }
QPoint centre(QWidget* w, const char* name) {
  QWidget* c = tst::child(w, name);
  return c->mapToGlobal(c->rect().center());
}

bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

bool onX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// The Wayland compositor on_display.sh started: weston, mutter or kwin.
QString compositor() { return onWayland() ? qEnvironmentVariable("KB_COMPOSITOR") : QString(); }

// Headless mutter and KWin give a new window the keyboard; a headless weston
// has none to give.
bool keyboardComes() { return !onWayland() || compositor() == "mutter" || compositor() == "kwin"; }

xcb_connection_t* xConnection() {
  return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t atom(const char* name) {
  xcb_connection_t* c = xConnection();
  xcb_intern_atom_reply_t* r =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
  const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
  free(r);
  return a;
}

// What the X server says of a window manager, asked otherwise than the program
// asks: a manager owns the screen's WM_S0 selection while it runs.
bool serverHasManager() {
  xcb_connection_t* c = xConnection();
  xcb_get_selection_owner_reply_t* r =
      xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom("WM_S0")), nullptr);
  const bool owned = r && r->owner != XCB_NONE;
  free(r);
  return owned;
}

// A window's frame as the X server has it now: the window's place on the
// screen widened by the frame the manager says it drew around it.
QRect xFrame(QWidget* w) {
  xcb_connection_t* c = xConnection();
  const auto id = xcb_window_t(w->winId());
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
  xcb_translate_coordinates_reply_t* at =
      xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, root, 0, 0), nullptr);
  xcb_get_property_reply_t* e = xcb_get_property_reply(
      c, xcb_get_property(c, 0, id, atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4), nullptr);
  QRect r;
  if (g && at) {
    r = QRect(at->dst_x, at->dst_y, g->width, g->height);
    if (e && e->format == 32 && xcb_get_property_value_length(e) == 16) {
      const auto* x = static_cast<const uint32_t*>(xcb_get_property_value(e));  // left, right, top, bottom
      r.adjust(-int(x[0]), -int(x[2]), int(x[1]), int(x[3]));
    }
  }
  free(g);
  free(at);
  free(e);
  return r;
}

// The window is on the screen and has the keyboard. On X it lies maximised on
// the screen, its frame (as the X server has it) the whole work area: under a
// window manager nothing of it off the screen or under a panel, without one (a
// kiosk, as under the bare Xvfb) filling the screen by itself. Offscreen windows
// have a made-up frame, and a Wayland compositor sizes windows as it chooses
// (a headless weston has no keyboard to give): there it is enough to be shown
// maximised, with the keyboard where it comes.
bool standsReady(QWidget* w) {
  if (!w || !QTest::qWaitForWindowExposed(w)) return false;
  if (onWayland()) {
    if ((!keyboardComes() || QTest::qWaitFor([w] { return w->isActiveWindow(); })) &&
        QTest::qWaitFor([&] { return w->windowHandle()->windowStates() == Qt::WindowMaximized; }))
      return true;
    qInfo() << w->objectName() << w->windowHandle()->windowStates() << "active" << w->isActiveWindow();
    return false;
  }
  if (!QTest::qWaitForWindowActive(w)) return false;
  if (!onX()) return true;
  // Without a manager there is no frame: the window itself fills the screen.
  if (!platform::windowsAreManaged())
    return w->windowHandle()->windowStates() == Qt::WindowMaximized &&
           w->frameGeometry() == w->screen()->geometry();
  const QRect area = w->screen()->availableGeometry();
  // The manager maximises the window a moment after it maps.
  if (QTest::qWaitFor([&] {
        return w->windowHandle()->windowStates() == Qt::WindowMaximized && xFrame(w) == area;
      }))
    return true;
  qWarning() << w->objectName() << w->windowHandle()->windowStates() << "frame" << xFrame(w) << "on" << area;
  return false;
}
}  // namespace

// On a real window system Qt says nothing: a warning there (a call the
// platform does not support, a failed grab) is one the user's terminal fills
// with. The offscreen platform warns of what it never supports.
void TestWalk::init() {
  if (QGuiApplication::platformName() != QLatin1String("offscreen"))
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
  if (!onX()) return;
  // A window manager started beside the test takes a moment to take over, and
  // a moment more to name itself on the root window.
  const bool managed = !qEnvironmentVariableIsEmpty("KB_WINDOW_MANAGER");
  if (managed) QVERIFY2(QTest::qWaitFor(serverHasManager), "no window manager came");
  QCOMPARE(serverHasManager(), managed);
  QTRY_COMPARE(platform::windowsAreManaged(), managed);
}

// In each window one question runs out of time (asked 1, right 0): its slot
// then holds "0", where a window that never wrote would leave "-".
void TestWalk::everyChainFillsItsSlots() {
  bool ended = false;
  {
    tst::ProgramWalk walk(KB_BIN_DIR, [&] { ended = true; });
    shell::Programma& p = walk.p;
    QVERIFY(p.menu() && p.menu()->isVisible());
    for (size_t n = 0; n < kChains.size(); ++n) {
      walk.openExercise(int(n + 1));
      for (const char* v : kChains[n]) {
        const QString name = QStringLiteral("frmKwispelBol") + v;
        QPointer<QWidget> w = tst::visibleWindow(name);
        QVERIFY2(standsReady(w), qPrintable(name));
        QVERIFY(!p.menu()->isVisible());
        tst::click(w, "cmdStarten");
        VbTimer* tijd = w->findChild<VbTimer*>("tmrTijd");
        QVERIFY2(tijd && tijd->isEnabled(), qPrintable(name));
        for (int s = 0; s < 30 && text(w, "lblMaxScore") == "0"; ++s) tijd->tick();
        QCOMPARE(text(w, "lblMaxScore"), QStringLiteral("1"));
        QCOMPARE(text(w, "lblScore"), QStringLiteral("0"));
        walk.verder(w);
        QVERIFY2(w.isNull(), qPrintable(name));
      }
      QVERIFY2(p.menu()->isVisible() && standsReady(p.menu()), kChains[n].back());
    }
    const int shownBefore = walk.boxes.count();
    walk.boxes.answers = {MsgAnswer::Yes};
    tst::click(p.menu(), "imgSluiten");
    tst::processAll();
    QCOMPARE(walk.boxes.count(), shownBefore + 1);
    QWidget* score = p.score();
    QVERIFY(score && score->isVisible() && standsReady(score));
    for (int i = 1; i <= 23; ++i)
      QCOMPARE(tst::child<QLineEdit>(score, QStringLiteral("txt%1").arg(i))->text(), QStringLiteral("0"));
    tst::click(score, "cmdSluiten");
    tst::processAll();
    QVERIFY(!p.score());
    QVERIFY(standsReady(p.einde()));
    p.einde()->findChild<VbTimer*>("Timer1")->tick();
    QVERIFY(ended);
  }
}

// The real help window of 1A opens over it with the keyboard, Esc on it closes
// it, and 1A has the keyboard again; the chain then goes on to the menu.
void TestWalk::helpWindowTakesAndGivesBackTheKeyboard() {
  tst::ProgramWalk walk;
  platform::setHelpHandler({});
  walk.openExercise(1);
  QPointer<QWidget> a = tst::visibleWindow("frmKwispelBol1A");
  QVERIFY(standsReady(a));
  tst::click(a, "imgHelp");
  QPointer<QWidget> help = tst::visibleWindow("frmHelp");
  QVERIFY(help && QTest::qWaitForWindowExposed(help));
  if (onWayland()) {
    QTest::keyClick(help->findChild<QWidget*>("txtHelp"), Qt::Key_Escape);
  } else {
    // A window counts as active as soon as its owner is, so waiting for that
    // waits for nothing: the keyboard itself comes with the X server's focus
    // event, which may follow the help's first paint.
    QTRY_VERIFY_WITH_TIMEOUT(help->isAncestorOf(QApplication::focusWidget()), 20000);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  }
  QVERIFY(!tst::visibleWindow("frmHelp"));
  QVERIFY(onWayland() || QTest::qWaitForWindowActive(a));
  for (const char* v : {"frmKwispelBol1A", "frmKwispelBol1B", "frmKwispelBol1C"}) {
    QPointer<QWidget> w = tst::visibleWindow(v);
    QVERIFY2(standsReady(w), v);
    walk.verder(w);
    QVERIFY2(w.isNull(), v);
  }
  QVERIFY(help.isNull());
  QVERIFY(standsReady(walk.p.menu()));
}

void TestWalk::badDataBoxLeavesNothingBehind_data() {
  QTest::addColumn<bool>("echteDoos");
  QTest::newRow("answered box") << false;
  QTest::newRow("real box, closed with Return") << true;
}

// 4A without its list shows its bad-data box; after it, through 4B and 4C
// to the menu, 7A's "Starten" starts a question.
void TestWalk::badDataBoxLeavesNothingBehind() {
  QFETCH(bool, echteDoos);
  // The shipped folder, linked entry by entry, without 4A's list.
  QTemporaryDir map;
  const QDir bin(KB_BIN_DIR);
  for (const QString& e : bin.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
    if (e != "Data") QVERIFY(QFile::link(bin.filePath(e), map.filePath(e)));
  QVERIFY(QDir(map.path()).mkdir("Data"));
  for (const QString& e : QDir(bin.filePath("Data")).entryList(QDir::Files))
    if (e != "woorden41.txt") QVERIFY(QFile::link(bin.filePath("Data/" + e), map.filePath("Data/" + e)));

  tst::ProgramWalk walk(map.path());
  int dozen = 0, zonderToetsen = 0, wachten = 0;
  QTimer sluiter;
  if (echteDoos) {
    platform::setMessageBoxHandler({});
    // Return goes where the keyboard is. A box that never gets the keyboard
    // is closed anyway after about 5 s, and counted (not on Wayland, see
    // standsReady).
    connect(&sluiter, &QTimer::timeout, [&] {
      QWidget* doos = QApplication::activeModalWidget();
      if (!doos) return;
      if (onWayland()) {
        ++dozen;
        QTest::keyClick(doos, Qt::Key_Return);
        return;
      }
      if (QApplication::activeWindow() != doos && ++wachten < 250) return;
      if (QApplication::activeWindow() == doos && QApplication::focusWidget()) {
        ++dozen;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      } else {
        ++zonderToetsen;
        QTest::keyClick(doos, Qt::Key_Return);
      }
      wachten = 0;
    });
    sluiter.start(20);
  }
  walk.openExercise(4);
  QPointer<QWidget> a = tst::visibleWindow("frmKwispelBol4A");
  QVERIFY(a);
  tst::click(a, "cmdStarten");
  QCOMPARE(echteDoos ? dozen : walk.boxes.count(), 1);
  QCOMPARE(zonderToetsen, 0);
  QVERIFY(!echteDoos || walk.boxes.shown.empty());
  QVERIFY(a->findChild<QWidget*>("cmdStarten")->isVisible());
  for (const char* v : {"frmKwispelBol4A", "frmKwispelBol4B", "frmKwispelBol4C"}) {
    QPointer<QWidget> w = tst::visibleWindow(v);
    QVERIFY2(w, v);
    walk.verder(w);
    QVERIFY2(w.isNull(), v);
  }
  QVERIFY(walk.p.menu()->isVisible());
  walk.openExercise(7);
  QPointer<QWidget> z = tst::visibleWindow("frmKwispelBol7A");
  QVERIFY(z);
  tst::click(z, "cmdStarten");
  QVERIFY(z->findChild<QWidget*>("cmdControle")->isVisible());
  QVERIFY(!z->findChild<QWidget*>("cmdStarten")->isVisible());
  QVERIFY(!z->findChild<QWidget*>("lblVraag")->isVisible());
  QVERIFY(!z->findChild<QWidget*>("imgAntwoord")->isHidden());
  QCOMPARE(echteDoos ? dozen : walk.boxes.count(), 1);
}

void TestWalk::quickClicksOnVerderActOnce_data() {
  QTest::addColumn<int>("exercise");
  QTest::addColumn<QString>("from");   // the window whose "Verder" is clicked
  QTest::addColumn<QString>("shows");  // the window it hands over to
  QTest::addColumn<QString>("later");  // what a click on the same spot opens after the double-click time
  const QString scores = QStringLiteral("Wil je de scores zien ?");
  // 7C's "Verder" does not stand on the menu's door.
  for (size_t n = 0; n < kChains.size(); ++n)
    if (n != 6)
      QTest::addRow("%s", kChains[n].back()) << int(n + 1) << kChains[n].back() << "Menu" << scores;
  QTest::newRow("1A") << 1 << "1A" << "1B" << "1C";
  QTest::newRow("6C") << 6 << "6C" << "6D" << "Menu";
}

// A child clicks three times, 150 ms apart, on "Verder": the first hands over,
// the second comes as a double-click and the third as a click of its own, on
// what now stands on that spot (the menu's door, the next window's "Verder").
// Neither may act there; a click after the double-click time does.
void TestWalk::quickClicksOnVerderActOnce() {
  QFETCH(int, exercise);
  QFETCH(QString, from);
  QFETCH(QString, shows);
  QFETCH(QString, later);
  auto window = [](const QString& v) {
    return tst::visibleWindow(v == "Menu" ? QStringLiteral("frmMenu") : "frmKwispelBol" + v);
  };
  bool ended = false;
  tst::ProgramWalk walk(KB_BIN_DIR, [&] { ended = true; });
  walk.openExercise(exercise);
  for (const char* v : kChains[size_t(exercise - 1)]) {
    if (from == v) break;
    QWidget* before = window(v);
    QVERIFY2(before, v);
    walk.verder(before);
  }
  QPointer<QWidget> w = window(from);
  QVERIFY(standsReady(w));
  const QPoint spot = centre(w, "imgVerder");
  const int t = tst::mouseTimeNow();
  for (int i = 0; i < 3; ++i) {
    tst::clickOnScreen(spot, t + 150 * i);
    tst::processAll();
    // A window manager places the window shown a moment later (the clicks
    // keep their own times).
    if (i == 0) QVERIFY(standsReady(window(shows)));
  }
  QVERIFY(w.isNull());
  QWidget* next = window(shows);
  QVERIFY(next);
  QCOMPARE(walk.boxes.count(), 0);
  QVERIFY(!ended);
  if (shows != "Menu") {
    QVERIFY(!walk.p.menu()->isVisible());
    QVERIFY(!window(later));
  }

  tst::clickOnScreen(spot, t + 300 + QApplication::doubleClickInterval() + 50);
  tst::processAll();
  if (shows == "Menu") {
    QCOMPARE(walk.boxes.count(), 1);
    QCOMPARE(walk.boxes.last().text, later);
  } else {
    QVERIFY(window(later));
    QCOMPARE(walk.boxes.count(), 0);
  }
}

// Only the spot of "Verder" waits: a quick click elsewhere on the window it
// shows acts at once.
void TestWalk::quickClickElsewhereActs() {
  tst::ProgramWalk walk;
  walk.openExercise(1);
  QWidget* a = tst::visibleWindow("frmKwispelBol1A");
  QVERIFY(standsReady(a));
  const int t = tst::mouseTimeNow();
  tst::clickOnScreen(centre(a, "imgVerder"), t);
  tst::processAll();
  QWidget* b = tst::visibleWindow("frmKwispelBol1B");
  QVERIFY(standsReady(b));
  const FakeMediaPlayer* music = walk.players.last(platform::MediaPlayer::Kind::Music);
  const qsizetype calls = music->calls.size();
  tst::clickOnScreen(centre(b, "imgMuziek"), t + 150);
  QVERIFY(music->calls.size() > calls);
}

void TestWalk::quickClicksOnTheMenuReachNothingBeneath_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("shows");
  for (int i = 1; i <= 8; ++i)
    QTest::addRow("lblOefening%d", i) << QStringLiteral("lblOefening%1").arg(i)
                                      << QStringLiteral("frmKwispelBol%1A").arg(i);
  QTest::newRow("imgInfo") << "imgInfo" << "frmGebruik";
}

namespace {
// Counts the presses that reach a window or any of its controls.
class PressCounter : public QObject {
 public:
  int presses = 0;
  void watch(QWidget* w) {
    w->installEventFilter(this);
    for (QWidget* c : w->findChildren<QWidget*>()) c->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
      ++presses;
    return false;
  }
};
}  // namespace

// A triple click on a question mark (or the key) opens its window once; the
// clicks that follow within the double-click time reach nothing of the window
// that now lies under the pointer; a later click does.
void TestWalk::quickClicksOnTheMenuReachNothingBeneath() {
  QFETCH(QString, control);
  QFETCH(QString, shows);
  tst::ProgramWalk walk;
  QVERIFY(standsReady(walk.p.menu()));
  const QPoint spot = centre(walk.p.menu(), qPrintable(control));
  const int t = tst::mouseTimeNow();
  tst::clickOnScreen(spot, t);
  tst::processAll();
  QWidget* w = tst::visibleWindow(shows);
  QVERIFY(standsReady(w));
  QVERIFY(!walk.p.menu()->isVisible());
  PressCounter counter;
  counter.watch(w);
  for (int i = 1; i < 3; ++i) {
    tst::clickOnScreen(spot, t + 150 * i);
    tst::processAll();
  }
  QCOMPARE(counter.presses, 0);
  tst::clickOnScreen(spot, t + 300 + QApplication::doubleClickInterval() + 50);
  QVERIFY(counter.presses > 0);
}

void TestWalk::windowManagerButtonsLeaveTheWindowMaximised_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<bool>("minimise");  // else un-maximise
  for (const char* w : {"frmMenu", "frmKwispelBol1A"}) {
    QTest::addRow("%s un-maximised", w) << w << false;
    QTest::addRow("%s minimised", w) << w << true;
  }
}

namespace {
// Asks the window manager what its title-bar buttons ask, as a pager does.
void sendToManager(QWidget* w, const char* type, std::array<uint32_t, 3> data) {
  xcb_connection_t* c = xConnection();
  xcb_client_message_event_t m{};
  m.response_type = XCB_CLIENT_MESSAGE;
  m.format = 32;
  m.window = xcb_window_t(w->winId());
  m.type = atom(type);
  for (size_t i = 0; i < data.size(); ++i) m.data.data32[i] = data[i];
  m.data.data32[3] = 2;  // from a pager
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&m));
  xcb_flush(c);
}
}  // namespace

namespace {
// The menu after a chain (it gives its native window back while hidden) or 1A.
QWidget* openMenuOr1A(tst::ProgramWalk& walk, const QString& window) {
  if (window == "frmMenu") {
    walk.openExercise(8);
    walk.verder(tst::visibleWindow("frmKwispelBol8A"));
  } else {
    walk.openExercise(1);
  }
  return tst::visibleWindow(window);
}

// The menu's first question mark or 1A's "Verder" still hands over.
bool handsOver(QPointer<QWidget> w) {
  tst::click(w, w->objectName() == "frmMenu" ? "lblOefening1" : "imgVerder");
  tst::processAll();
  return w.isNull() || !w->isVisible();
}
}  // namespace

// Window managers draw minimise and maximise buttons on our title bars whatever
// the windows ask (openbox does). A window un-maximised or minimised through
// them (here the same request from a pager) lies maximised on the screen again
// with the keyboard, also the menu after a chain.
void TestWalk::windowManagerButtonsLeaveTheWindowMaximised() {
  QFETCH(QString, window);
  QFETCH(bool, minimise);
  if (!onX() || !platform::windowsAreManaged()) QSKIP("needs an X window manager");
  tst::ProgramWalk walk;
  QPointer<QWidget> w = openMenuOr1A(walk, window);
  QVERIFY(standsReady(w));
  QList<Qt::WindowState> states;
  connect(w->windowHandle(), &QWindow::windowStateChanged, this, [&](Qt::WindowState s) { states << s; });
  if (minimise)
    sendToManager(w, "WM_CHANGE_STATE", {3 /* IconicState */, 0, 0});
  else
    sendToManager(w, "_NET_WM_STATE",
                  {0 /* remove */, atom("_NET_WM_STATE_MAXIMIZED_VERT"), atom("_NET_WM_STATE_MAXIMIZED_HORZ")});
  const Qt::WindowState left = minimise ? Qt::WindowMinimized : Qt::WindowNoState;
  QVERIFY2(QTest::qWaitFor([&] { return states.contains(left); }), "the manager did nothing");
  QVERIFY(standsReady(w));
  QVERIFY(w->isVisible());
  QVERIFY(handsOver(w));
}

namespace {
// A box is on the screen and has the keyboard where it comes.
bool boxReady(QWidget* box) {
  return box && QTest::qWaitForWindowExposed(box) &&
         (!keyboardComes() || QTest::qWaitFor([box] { return box->isActiveWindow(); }));
}

// Real input and the window system's own minimise, where the system running
// the test lets a program ask for them: mutter's remote desktop (the session
// lives as long as this object), KWin's scripts, X's test input (xdotool).
class SystemInput {
 public:
  SystemInput() {
    if (compositor() != "mutter") return;
    QDBusInterface rd("org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop",
                      "org.gnome.Mutter.RemoteDesktop");
    const QDBusReply<QDBusObjectPath> path = rd.call("CreateSession");
    if (!path.isValid()) return;
    session_ = std::make_unique<QDBusInterface>("org.gnome.Mutter.RemoteDesktop", path.value().path(),
                                                "org.gnome.Mutter.RemoteDesktop.Session");
    if (session_->call("Start").type() == QDBusMessage::ErrorMessage) {
      session_.reset();
      return;
    }
    // Its pointer and keyboard come into being with their first use, and what
    // they send before the program has taken them up is lost: a move and a
    // Shift first.
    pointer("NotifyPointerMotionRelative", -4000.0, -4000.0);
    keysym(0xffe1, true);
    keysym(0xffe1, false);
    QTest::qWait(500);
  }
  ~SystemInput() {
    if (session_) session_->call("Stop");
  }
  bool canMinimise() const { return session_ || compositor() == "kwin"; }
  bool canClickAndType() const {
    return session_ || (onX() && !QStandardPaths::findExecutable("xdotool").isEmpty());
  }

  // Minimises the active window as the desktop's shortcut does.
  bool minimise() {
    if (session_) {  // mutter's Super+H
      return keysym(0xffeb, true) && keysym('h', true) && keysym('h', false) && keysym(0xffeb, false);
    }
    QTemporaryFile script(QDir::tempPath() + "/kb-minimise-XXXXXX.js");
    if (!script.open()) return false;
    script.write("if (workspace.activeClient) workspace.activeClient.minimized = true;\n");
    script.flush();
    QDBusInterface kwin("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting");
    const QString name = QStringLiteral("kb-minimise");
    const bool ok = kwin.call("loadScript", script.fileName(), name).type() != QDBusMessage::ErrorMessage &&
                    kwin.call("start").type() != QDBusMessage::ErrorMessage;
    QTest::qWait(300);
    kwin.call("unloadScript", name);
    return ok;
  }

  // A left click on a point of the screen.
  bool click(QPoint at) {
    if (session_) {
      // Only relative moves need no screen cast: to the corner, then out.
      return pointer("NotifyPointerMotionRelative", -4000.0, -4000.0) &&
             pointer("NotifyPointerMotionRelative", double(at.x()), double(at.y())) &&
             pointer("NotifyPointerButton", 0x110 /* BTN_LEFT */, true) &&
             pointer("NotifyPointerButton", 0x110, false);
    }
    return xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
  }

  bool pressReturn() {
    if (session_) return keysym(0xff0d, true) && keysym(0xff0d, false);
    return xdotool({"key", "Return"}) && xdotool({"keyup", "Return"});
  }

 private:
  bool keysym(uint k, bool down) { return pointer("NotifyKeyboardKeysym", k, down); }
  template <typename... A>
  bool pointer(const char* method, A... args) {
    return session_->call(method, args...).type() != QDBusMessage::ErrorMessage;
  }
  static bool xdotool(const QStringList& args) { return QProcess::execute("xdotool", args) == 0; }

  std::unique_ptr<QDBusInterface> session_;
};

// Sees a window leave the screen: minimised, hidden or no longer drawn.
class LeaveWatch : public QObject {
 public:
  explicit LeaveWatch(QWidget* w) : w_(w->windowHandle()) {
    qApp->installEventFilter(this);
    // A compositor that minimises a window takes its keyboard first.
    connect(w_, &QWindow::activeChanged, this, [this] { lostKeyboard = lostKeyboard || !w_->isActive(); });
  }
  bool left = false;
  bool lostKeyboard = false;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    // A headless mutter may be slow to answer frames of a window on the
    // screen: on Wayland only the hide that puts a window on it anew counts.
    if (o == w_ && ((e->type() == QEvent::Expose && !w_->isExposed() && !onWayland()) || e->type() == QEvent::Hide ||
                    (e->type() == QEvent::WindowStateChange && w_->windowStates() & Qt::WindowMinimized)))
      left = true;
    return false;
  }

 private:
  QWindow* w_;
};

// The window is drawn on the screen: on Wayland the compositor answers its
// frames again (one that stays minimised answers none, and Qt then reports it
// unexposed).
bool drawnAgain(QWidget* w) {
  return QTest::qWaitFor([w] {
    if (!w->isVisible()) return false;
    w->update();
    QTest::qWait(400);
    return w->windowHandle()->isExposed();
  }, 15000);
}

void minimiseAndSeeItBack(QWidget* w, bool byTheSystem, SystemInput& input, bool box = false) {
  LeaveWatch watch(w);
  if (byTheSystem) {
    // A shortcut sent while the compositor's new keyboard is still being
    // taken up can be lost: it is sent again.
    for (int i = 0; i < 3 && !watch.left; ++i) {
      QVERIFY2(input.minimise(), "the minimise was not sent");
      (void)QTest::qWaitFor([&] { return watch.left; }, 3000);
    }
    // Mutter minimises no dialog over its window, whatever its shortcut asks.
    if (box && !watch.left && compositor() == "mutter") QSKIP("mutter does not minimise a box");
    // A shortcut the compositor never acted on leaves the window its keyboard:
    // then there is nothing to come back from.
    if (!watch.left && !watch.lostKeyboard) QSKIP("the desktop did not take the minimise");
  } else {
    w->showMinimized();
  }
  // A busy machine's compositor may answer frames of a minimised window for
  // seconds before it stops: the program then notices later.
  QVERIFY2(QTest::qWaitFor([&] { return watch.left; }, 15000), "the window never left the screen");
  QVERIFY2(drawnAgain(w), qPrintable(w->objectName()));
  QVERIFY2(box ? boxReady(w) : standsReady(w), qPrintable(w->objectName()));
}
}  // namespace

void TestWalk::minimisedWindowComesBack_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<bool>("byTheSystem");  // else the program asks (as Qt's own title bar does)
  for (const char* w : {"frmMenu", "frmKwispelBol1A"}) {
    QTest::addRow("%s minimised by the program", w) << w << false;
    QTest::addRow("%s minimised by the desktop", w) << w << true;
  }
}

// A minimised window, asked for by the program or done by the desktop's
// shortcut, is on the screen again a moment later, maximised and with the
// keyboard where it comes; the menu also after a chain.
void TestWalk::minimisedWindowComesBack() {
  QFETCH(QString, window);
  QFETCH(bool, byTheSystem);
  SystemInput input;
  if (byTheSystem && !input.canMinimise()) QSKIP("no way to ask this window system to minimise");
  if (onX() && !platform::windowsAreManaged()) QSKIP("without a window manager nothing minimises a window");
  tst::ProgramWalk walk;
  QPointer<QWidget> w = openMenuOr1A(walk, window);
  QVERIFY(standsReady(w));
  minimiseAndSeeItBack(w, byTheSystem, input);
  if (QTest::currentTestFailed()) return;
  QVERIFY(handsOver(w));
}

void TestWalk::minimisedScoresQuestionComesBack_data() {
  QTest::addColumn<bool>("byTheSystem");
  QTest::newRow("minimised by the program") << false;
  QTest::newRow("minimised by the desktop") << true;
}

// The real scores question, minimised, is on the screen again over the menu
// it blocks; its "Nee" then takes the program on to its end window.
void TestWalk::minimisedScoresQuestionComesBack() {
  QFETCH(bool, byTheSystem);
  SystemInput input;
  if (byTheSystem && !input.canMinimise()) QSKIP("no way to ask this window system to minimise");
  if (onX() && !platform::windowsAreManaged()) QSKIP("without a window manager nothing minimises a window");
  tst::ProgramWalk walk;
  QVERIFY(standsReady(walk.p.menu()));
  platform::setMessageBoxHandler({});
  bool done = false;
  QTimer::singleShot(0, this, [&] {
    QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    [&] {
      QVERIFY2(box, "no question");
      QCOMPARE(box->text(), QStringLiteral("Wil je de scores zien ?"));
      QVERIFY(boxReady(box));
      minimiseAndSeeItBack(box, byTheSystem, input, true);
      if (QTest::currentTestFailed()) return;
      QVERIFY(box && box->isVisible() && QApplication::activeModalWidget() == box);
      done = true;
    }();
    // "Nee", also after a failed check: the question never stays open.
    if (box)
      for (QAbstractButton* k : box->buttons())
        if (k->text() == "Nee") k->click();
  });
  tst::click(walk.p.menu(), "imgSluiten");
  QVERIFY(done);
  QVERIFY(standsReady(walk.p.einde()));
}

// A click on the window behind a box, as real input through the window
// system, leaves the keyboard with the box (or gives it back at once): Return
// then answers it.
void TestWalk::boxKeepsTheKeyboardWhenItsWindowIsClicked() {
  SystemInput input;
  if (!input.canClickAndType()) QSKIP("no way to send real input to this window system");
  tst::ProgramWalk walk;
  walk.openExercise(1);
  QPointer<QWidget> a = tst::visibleWindow("frmKwispelBol1A");
  QVERIFY(standsReady(a));
  platform::setMessageBoxHandler({});
  bool answered = false;
  QTimer::singleShot(0, this, [&] {
    QPointer<QWidget> box = QApplication::activeModalWidget();
    // The box never stays open, also after a failed check.
    auto sluit = qScopeGuard([&] {
      if (box) box->close();
    });
    QVERIFY(boxReady(box));
    bool left = false;
    connect(qApp, &QGuiApplication::focusWindowChanged, box,
            [&](QWindow* to) { left = left || to != box->windowHandle(); });
    // Far from the box, wherever the window system placed it.
    const QRect screen = a->screen()->geometry();
    QVERIFY(input.click(screen.bottomRight() - QPoint(60, 60)));
    // The click gives the keyboard to the window (on Wayland), or leaves it
    // with the box (on X).
    (void)QTest::qWaitFor([&] { return left; }, 2000);
    QVERIFY2(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == box->windowHandle(); }),
             "the box lost the keyboard");
    QVERIFY(input.pressReturn());
    answered = QTest::qWaitFor([&] { return box.isNull() || !box->isVisible(); });
  });
  platform::msgBox(a, QStringLiteral("Oeps ! Een foutje !"), QStringLiteral("Er ging iets mis."),
                   platform::MsgIcon::Exclamation);
  QVERIFY2(answered, "Return did not answer the box");
  QVERIFY(a->isVisible());
}

QTEST_MAIN(TestWalk)
#include "test_walk.moc"
