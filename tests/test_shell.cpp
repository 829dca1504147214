// The application shell's windows: start-up, menu, music, close flow,
// scoreboard, end window and the usage agreement.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleHints>
#include <algorithm>
#include <QTemporaryDir>
#include <QTest>

#include "Fakes.h"
#include "Widgets.h"
#include "exercises/Registry.h"
#include "platform/ImageBox.h"
#include "platform/Paths.h"
#include "platform/Picture.h"
#include "platform/VbTimer.h"
#include "shell/Gebruik.h"
#include "shell/Menu.h"
#include "shell/Programma.h"

using platform::MediaPlayer;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using shell::Programma;

namespace {

// Lets deferred deletes (unloaded windows) and queued calls happen.
void verwerk() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <typename T = QWidget>
T* kind(QWidget* venster, const char* naam) {
  return venster ? venster->findChild<T*>(QString::fromLatin1(naam)) : nullptr;
}

VbTimer* timer(QWidget* venster, const char* naam) {
  return venster ? venster->findChild<VbTimer*>(QString::fromLatin1(naam)) : nullptr;
}

void klik(QWidget* w) {
  QVERIFY(w);
  QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// The largest difference of one colour of one pixel between two pictures of
// the same size (-1 when the sizes differ).
int grootsteVerschil(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
  int grootste = 0;
  for (int r = 0; r < x.height(); ++r) {
    const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(r));
    const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(r));
    for (int k = 0; k < x.width(); ++k)
      grootste = std::max({grootste, std::abs(qRed(p[k]) - qRed(q[k])), std::abs(qGreen(p[k]) - qGreen(q[k])),
                           std::abs(qBlue(p[k]) - qBlue(q[k]))});
  }
  return grootste;
}

// A program folder without pictures or sounds: every picture stays empty.
struct LegeMap {
  LegeMap() { paths::setProgramFolder(dir.path()); }
  ~LegeMap() { paths::setProgramFolder({}); }
  QTemporaryDir dir;
};

// A running program up to its menu, with fakes for boxes and music.
struct Programmaatje {
  Programmaatje() {
    p.setAfsluiter([this] { ++beeindigd; });
    p.starten();
    timer(p.intro(), "Timer1")->tick();
    verwerk();
  }
  QWidget* menu() const { return p.menu(); }
  FakeMediaPlayer* speler() const { return spelers.last(MediaPlayer::Kind::Music); }

  LegeMap map;
  FakeMessageBoxes dozen;
  FakeMediaPlayers spelers;
  Programma p;
  int beeindigd = 0;
};

}  // namespace

class TestShell : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void startupShowsIntroThenMenu();
  void walkThroughCloseFlow_data();
  void walkThroughCloseFlow();
  void countdownWaitsForTheScoresQuestion_data();
  void countdownWaitsForTheScoresQuestion();
  void endWindowShowsTheName_data();
  void endWindowShowsTheName();
  void slotWritesWaitForTheScoreboard();
  void enterOnScoreboardCloses();
  void marqueeSlidesAndReturns();
  void hiddenMenuTimersGoOn();
  void balloonBlinks();
  void hintsFollowThePointer();
  void infoMessage();
  void hiddenMenuGivesItsWindowBack();
  void windowsFillTheScreenAndTakeTheKeyboard();
  void doubleClickOnVerderActsOnce();
  void launchersWithoutExerciseDoNothing();
  void startTuneAndSwitch();
  void switchIgnoresOtherStates();
  void musicPanel();
  void agreementWindow();
  void shellLooks();
};

void TestShell::startupShowsIntroThenMenu() {
  LegeMap map;
  FakeMediaPlayers spelers;
  Programma p;
  p.starten();
  QVERIFY(p.intro() && p.intro()->isVisible());
  QCOMPARE(p.intro()->objectName(), QStringLiteral("frmIntro"));
  // The icon is read once the window stands; the labels that take their
  // text's size have it before the window's first paint.
  QTRY_VERIFY(!p.intro()->windowIcon().isNull());
  for (const char* naam : {"Label1", "Label3", "lblVersion"}) {
    const QLabel* l = kind<QLabel>(p.intro(), naam);
    QVERIFY2(l && l->size() == l->sizeHint(), naam);
  }
  const QList<QSize> icoon = p.intro()->windowIcon().availableSizes();
  QVERIFY(icoon.contains(QSize(48, 48)) && icoon.contains(QSize(16, 16)));
  QVERIFY(!icoon.contains(QSize(256, 256)));  // kept for the program's life
  QVERIFY(!p.menu());
  VbTimer* t = timer(p.intro(), "Timer1");
  QVERIFY(t);
  QCOMPARE(t->interval(), 3000);
  QVERIFY(t->isEnabled());
  t->tick();
  verwerk();
  QVERIFY(!p.intro());
  QVERIFY(p.menu() && p.menu()->isVisible());
  QCOMPARE(p.menu()->windowTitle(), QStringLiteral("  KWISPEL-BOL - HET MENU"));
  // The menu's picture is missing here: it stays empty and the menu works.
  QVERIFY(kind<ImageBox>(p.menu(), "imgMenu")->picture().isNull());
}

void TestShell::walkThroughCloseFlow_data() {
  QTest::addColumn<bool>("scores");
  QTest::newRow("yes") << true;
  QTest::newRow("no") << false;
}

void TestShell::walkThroughCloseFlow() {
  QFETCH(bool, scores);
  Programmaatje prog;
  QVERIFY(prog.menu());
  QTest::keyClicks(kind(prog.menu(), "txtNaam"), QStringLiteral("Sam"));
  prog.dozen.answers = {scores ? MsgAnswer::Yes : MsgAnswer::No};
  klik(kind(prog.menu(), "imgSluiten"));
  QCOMPARE(prog.dozen.count(), 1);
  const ShownBox& vraag = prog.dozen.last();
  QCOMPARE(vraag.title, QStringLiteral("RESULTATEN"));
  QCOMPARE(vraag.text, QStringLiteral("Wil je de scores zien ?"));
  QCOMPARE(vraag.icon, MsgIcon::None);
  QCOMPARE(vraag.buttons, MsgButtons::YesNo);
  verwerk();
  QVERIFY(!prog.p.menu());
  QVERIFY(!prog.speler());  // the music went with the menu
  QVERIFY(prog.p.einde());
  QCOMPARE(kind<QLabel>(prog.p.einde(), "lblNaam")->text(), QStringLiteral("Sam"));
  VbTimer* eind = timer(prog.p.einde(), "Timer1");
  QCOMPARE(eind->interval(), 3500);

  if (scores) {
    QWidget* score = prog.p.score();
    QVERIFY(score && score->isVisible());
    QVERIFY(!prog.p.einde()->isVisible());
    QVERIFY(!eind->isEnabled());
    for (int i = 1; i <= 23; ++i)
      QCOMPARE(score->findChild<QLineEdit*>(QStringLiteral("txt%1").arg(i))->text(), QStringLiteral("-"));
    QVERIFY(!score->findChild<QLineEdit*>(QStringLiteral("txt24")));
    klik(kind(score, "cmdSluiten"));
    verwerk();
    QVERIFY(!prog.p.score());
    QVERIFY(eind->isEnabled());
  }
  QVERIFY(prog.p.einde()->isVisible());
  QCOMPARE(prog.beeindigd, 0);
  eind->tick();
  QCOMPARE(prog.beeindigd, 1);
}

void TestShell::countdownWaitsForTheScoresQuestion_data() {
  QTest::addColumn<bool>("scores");
  QTest::newRow("yes") << true;
  QTest::newRow("no") << false;
}

void TestShell::countdownWaitsForTheScoresQuestion() {
  QFETCH(bool, scores);
  Programmaatje prog;
  int tijdensVraag = -1;
  prog.dozen.onShow = [&](const ShownBox&) {
    timer(prog.p.einde(), "Timer1")->tick();  // the 3500 ms run out while the child thinks
    tijdensVraag = prog.beeindigd;
  };
  prog.dozen.answers = {scores ? MsgAnswer::Yes : MsgAnswer::No};
  klik(kind(prog.menu(), "imgSluiten"));
  QCOMPARE(tijdensVraag, 0);
  verwerk();
  if (scores) {
    // The scoreboard stays as long as the child wants.
    QCOMPARE(prog.beeindigd, 0);
    QVERIFY(prog.p.score()->isVisible());
  } else {
    // Nothing of the 3500 ms remains.
    QCOMPARE(prog.beeindigd, 1);
  }
}

void TestShell::endWindowShowsTheName_data() {
  QTest::addColumn<QString>("naam");
  QTest::addColumn<QString>("getoond");
  QTest::newRow("empty") << QString() << QStringLiteral("vriendje");
  QTest::newRow("spaces") << QStringLiteral("   ") << QStringLiteral("   ");
  QTest::newRow("markup") << QStringLiteral("<b>Jo</b>") << QStringLiteral("<b>Jo</b>");
}

void TestShell::endWindowShowsTheName() {
  QFETCH(QString, naam);
  QFETCH(QString, getoond);
  Programmaatje prog;
  kind<QLineEdit>(prog.menu(), "txtNaam")->setText(naam);
  prog.dozen.answers = {MsgAnswer::No};
  klik(kind(prog.menu(), "imgSluiten"));
  auto* lbl = kind<QLabel>(prog.p.einde(), "lblNaam");
  QCOMPARE(lbl->text(), getoond);
  QCOMPARE(lbl->textFormat(), Qt::PlainText);
  QCOMPARE(kind<QLabel>(prog.p.einde(), "Label2")->text(), QStringLiteral("Bedankt,"));
}

void TestShell::slotWritesWaitForTheScoreboard() {
  Programmaatje prog;
  ShellServices& shell = prog.p;
  shell.scoreSchrijven(QStringLiteral("txt19"), QStringLiteral("12"));
  shell.scoreSchrijven(QStringLiteral("txt19"), QStringLiteral("-"));
  shell.scoreSchrijven(QStringLiteral("txt23"), QStringLiteral("7"));
  shell.scoreSchrijven(QStringLiteral("txt2"), QStringLiteral("5"));
  for (const char* anders : {"txt99", "txt0", "txt02", "txt", "Label1", "txt7x"})
    shell.scoreSchrijven(QString::fromLatin1(anders), QStringLiteral("9"));
  // No window is kept for it behind the menu and the exercises.
  QVERIFY(!prog.p.score());
  QCOMPARE(prog.p.scoreSlot(QStringLiteral("txt2")), QStringLiteral("5"));
  // Leaving the menu for the scoreboard shows what was written.
  klik(kind(prog.menu(), "imgSluiten"));
  QWidget* score = prog.p.score();
  QVERIFY(score && score->isVisible());
  QVERIFY(kind<ImageBox>(score, "imgMenu2")->picture().isNull());  // no boertje.gif here
  for (int i = 1; i <= 23; ++i) {
    const QString verwacht = i == 23 ? QStringLiteral("7") : i == 2 ? QStringLiteral("5") : QStringLiteral("-");
    QCOMPARE(kind<QLineEdit>(score, qPrintable(QStringLiteral("txt%1").arg(i)))->text(), verwacht);
  }
}

void TestShell::enterOnScoreboardCloses() {
  Programmaatje prog;
  klik(kind(prog.menu(), "imgSluiten"));
  verwerk();
  QWidget* score = prog.p.score();
  QVERIFY(score && score->isVisible());
  QWidget* slot = kind(score, "txt5");
  slot->setFocus();
  QTest::keyClick(slot, Qt::Key_Return);
  verwerk();
  QVERIFY(!prog.p.score());
  QVERIFY(prog.p.einde()->isVisible());
}

void TestShell::marqueeSlidesAndReturns() {
  Programmaatje prog;
  VbTimer* t = timer(prog.menu(), "tmrTitel");
  QCOMPARE(t->interval(), 500);
  for (int i = 0; i < 16; ++i) t->tick();
  QCOMPARE(prog.menu()->windowTitle(), QString(18, ' ') + QStringLiteral("KWISPEL-BOL - HET MENU"));
  for (int i = 0; i < 16; ++i) t->tick();
  QCOMPARE(prog.menu()->windowTitle(), QStringLiteral("  KWISPEL-BOL - HET MENU"));
}

// Behind an exercise the menu has given its window back, but its title and
// balloon go on with the clock: it comes back where its timers are.
void TestShell::hiddenMenuTimersGoOn() {
  Programmaatje prog;
  QWidget* menu = prog.menu();
  VbTimer* titel = timer(menu, "tmrTitel");
  VbTimer* ballon = timer(menu, "tmrInfo");
  // Every tick, real or made here, counts.
  QSignalSpy titelTikken(titel, &VbTimer::Timer);
  QSignalSpy ballonTikken(ballon, &VbTimer::Timer);
  // The caption after k ticks: 16 spaces on, 16 off.
  const auto titelNa = [](qsizetype k) {
    const qsizetype stap = k % 32;
    return QString(2 + (stap <= 16 ? stap : 32 - stap), ' ') + QStringLiteral("KWISPEL-BOL - HET MENU");
  };
  const QImage geel = Picture::load(QStringLiteral(":/ballon_geel.gif")).toImage();
  const QImage rood = Picture::load(QStringLiteral(":/ballon_rood.gif")).toImage();
  auto* balloon = kind<ImageBox>(menu, "imgInfo1");
  const auto ballonNa = [&](qsizetype k) { return k % 2 == 0 ? rood : geel; };  // red first

  QVERIFY(QTest::qWaitForWindowExposed(menu));
  klik(kind<QLabel>(menu, "lblOefening1"));
  QWidget* oefening = QApplication::activeWindow();
  QTRY_VERIFY(menu->isHidden());
  QTRY_VERIFY(!menu->windowHandle());
  const qsizetype titelVoor = titelTikken.count(), ballonVoor = ballonTikken.count();
  // The clock goes on: one real tick, then five more half seconds as the
  // clock would give them (a resting timer takes none).
  QVERIFY(titelTikken.wait(2000));
  for (int i = 0; i < 5; ++i)
    for (VbTimer* t : {titel, ballon})
      if (t->isRunning()) t->tick();
  QVERIFY(titelTikken.count() >= titelVoor + 6);
  QVERIFY(ballonTikken.count() >= ballonVoor + 5);
  QVERIFY(!menu->windowHandle());  // the ticks drew nothing
  QCOMPARE(menu->windowTitle(), titelNa(titelTikken.count()));
  QCOMPARE(balloon->picture().toImage(), ballonNa(ballonTikken.count()));

  prog.p.toonVenster(QStringLiteral("frmMenu"));
  QVERIFY(QTest::qWaitForWindowExposed(menu));
  QCOMPARE(menu->windowTitle(), titelNa(titelTikken.count()));
  QCOMPARE(menu->windowHandle()->title(), menu->windowTitle());
  QCOMPARE(balloon->picture().toImage(), ballonNa(ballonTikken.count()));
  QVERIFY(titel->isRunning() && ballon->isRunning());
  titel->tick();
  ballon->tick();
  QCOMPARE(menu->windowTitle(), titelNa(titelTikken.count()));
  QCOMPARE(balloon->picture().toImage(), ballonNa(ballonTikken.count()));
  if (oefening != menu) delete oefening;
}

void TestShell::balloonBlinks() {
  // The balloon stays one visible control that swaps its picture, so its tool
  // tip is not ended every half second.
  LegeMap map;
  FakeMediaPlayers spelers;
  Programma p;
  p.starten();
  timer(p.intro(), "Timer1")->tick();
  verwerk();
  auto* geel = kind<ImageBox>(p.menu(), "imgInfo1");
  auto* rood = kind<ImageBox>(p.menu(), "imgInfo2");
  QCOMPARE(geel->toolTip(), QStringLiteral("BELANGRIJKE INFORMATIE"));
  const QImage geelBeeld = Picture::load(QStringLiteral(":/ballon_geel.gif")).toImage();
  const QImage roodBeeld = Picture::load(QStringLiteral(":/ballon_rood.gif")).toImage();
  QVERIFY(geelBeeld != roodBeeld);
  QVERIFY(!rood->isVisible());
  for (const QImage& verwacht : {roodBeeld, geelBeeld, roodBeeld}) {
    QVERIFY(geel->isVisible());
    QCOMPARE(geel->picture().toImage(), verwacht);
    timer(p.menu(), "tmrInfo")->tick();
  }
}

void TestShell::hintsFollowThePointer() {
  Programmaatje prog;
  QWidget* menu = prog.menu();
  QVERIFY(QTest::qWaitForWindowExposed(menu));
  auto* info = kind<QLabel>(menu, "lblInfo");
  const QColor navy(0, 0, 0x80), rood(0xFF, 0, 0);
  auto over = [](QWidget* w) { QTest::mouseMove(w, w->rect().center()); };
  QCOMPARE(info->text(), shell::Menu::standaardHint());

  over(kind(menu, "lblOefening3"));
  QCOMPARE(info->text(), QStringLiteral("Luister even aandachtig en tik dan het woord in het gele vakje."));
  QCOMPARE(info->palette().color(QPalette::WindowText), rood);
  // Other controls leave the last hint, also labels that ignore the mouse.
  for (const char* naam : {"txtNaam", "imgSluiten", "Label1", "Label4", "Shape1", "lblInfo"}) {
    over(kind(menu, naam));
    QCOMPARE(info->text(), shell::Menu::hint(3));
  }
  over(kind(menu, "imgMenu"));
  QCOMPARE(info->text(), shell::Menu::standaardHint());
  QCOMPARE(info->palette().color(QPalette::WindowText), navy);

  over(kind(menu, "lblOefening8"));
  QCOMPARE(info->text(), QStringLiteral("Lees de omschrijving en tik dan het juiste woord in."));
  // The bare window, outside the menu picture.
  QTest::mouseMove(menu, QPoint(menu->width() - 5, menu->height() - 5));
  QCOMPARE(info->text(), shell::Menu::standaardHint());
}

void TestShell::infoMessage() {
  Programmaatje prog;
  klik(kind(prog.menu(), "imgInfo2"));
  QCOMPARE(prog.dozen.count(), 1);
  QCOMPARE(prog.dozen.last().title, QStringLiteral("BELANGRIJKE INFORMATIE"));
  QCOMPARE(prog.dozen.last().icon, MsgIcon::Information);
  QCOMPARE(prog.dozen.last().buttons, MsgButtons::Ok);
  const QStringList regels = prog.dozen.last().text.split(QStringLiteral("\r\n"));
  QCOMPARE(regels.size(), 7);
  QCOMPARE(regels[0], QStringLiteral("In elke oefening vind je een 'HELP'-knop (beeldje met een boek)"));
  QVERIFY(regels[2].isEmpty() && regels[5].isEmpty());
  QCOMPARE(regels[6], QStringLiteral("Veel succes !"));
}

// Without a window manager nothing maximises a window or gives it the keyboard:
// the program does both for every window it shows.
// Behind an exercise the menu holds no window (nor its screen-sized buffer);
// shown again it stands fully painted, with what the child typed.
void TestShell::hiddenMenuGivesItsWindowBack() {
  Programmaatje prog;
  QWidget* menu = prog.menu();
  QVERIFY(QTest::qWaitForWindowExposed(menu));
  kind<QLineEdit>(menu, "txtNaam")->setText(QStringLiteral("Lotte"));
  klik(kind<QLabel>(menu, "lblOefening1"));
  QWidget* oefening = QApplication::activeWindow();
  QTRY_VERIFY(menu->isHidden());
  QTRY_VERIFY(!menu->windowHandle());
  // Nothing may change between the paint and the grabs below: the balloon's
  // blink and the text cursor's stand still.
  timer(menu, "tmrInfo")->setEnabled(false);
  const int knipperen = QGuiApplication::styleHints()->cursorFlashTime();
  QGuiApplication::styleHints()->setCursorFlashTime(0);
  const auto terug = qScopeGuard([knipperen] { QGuiApplication::styleHints()->setCursorFlashTime(knipperen); });
  prog.p.toonVenster(QStringLiteral("frmMenu"));
  QVERIFY(QTest::qWaitForWindowExposed(menu));
  QCoreApplication::processEvents();
  QCOMPARE(kind<QLineEdit>(menu, "txtNaam")->text(), QStringLiteral("Lotte"));
  // What is on the screen is the window drawn afresh, name and all. The edges
  // of letters may come out a few of 255 apart from one paint to the next (a
  // window's first paint, or paints before and after the fonts are given
  // back); an unpainted, stale or half-drawn window differs by far more.
  const QImage opScherm = menu->screen()->grabWindow(menu->winId()).toImage();
  const QImage getekend = menu->grab().toImage();
  const int verschil = grootsteVerschil(opScherm, getekend);
  QVERIFY2(verschil >= 0 && verschil <= 32, qPrintable(QString::number(verschil)));
  if (oefening != menu) delete oefening;
}

void TestShell::windowsFillTheScreenAndTakeTheKeyboard() {
  Programmaatje prog;
  const QRect scherm = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget* menu = prog.menu();
  QVERIFY(QTest::qWaitForWindowActive(menu));
  // Within the few pixels of frame the offscreen platform makes up.
  auto vult = [&scherm](QWidget* w) {
    return qAbs(w->width() - scherm.width()) <= 4 && qAbs(w->height() - scherm.height()) <= 4;
  };
  QVERIFY(vult(menu));
  QVERIFY(!exercises::windowNames().isEmpty());
  QWidget* oefening = prog.p.vensterOpenen(exercises::windowNames().first());
  QVERIFY(oefening);
  QVERIFY(vult(oefening));
  QVERIFY(QTest::qWaitForWindowActive(oefening));
  menu->hide();
  prog.p.toonVenster(QStringLiteral("frmMenu"));
  QVERIFY(QTest::qWaitForWindowActive(menu));
  delete oefening;
}

// The second half of a double-click on "Verder" reaches the window shown in its
// place, as Qt gives it: a double-click event and a release. Neither the next
// exercise's "Verder" nor the menu's door (under the last window's "Verder")
// may act on it.
void TestShell::doubleClickOnVerderActsOnce() {
  Programmaatje prog;
  // 150 ms after the click before it (QTest moves its clock on past a release).
  auto tweedeHelft = [](QWidget* w) {
    const QPointF p = QRectF(w->rect()).center();
    const int t = QTest::lastMouseTimestamp - QTest::mouseDoubleClickInterval + 150;
    QMouseEvent dubbel(QEvent::MouseButtonDblClick, p, w->mapToGlobal(p), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    dubbel.setTimestamp(t);
    QApplication::sendEvent(w, &dubbel);
    QMouseEvent los(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton,
                    Qt::NoButton, Qt::NoModifier);
    los.setTimestamp(t + 20);
    QApplication::sendEvent(w, &los);
    // The dropped press holds the spot on; QTest's next click comes after that.
    QTest::lastMouseTimestamp = std::max(QTest::lastMouseTimestamp, t + 20 + QTest::mouseDoubleClickInterval);
  };
  auto zichtbaar = [](const QString& naam) {
    QWidget* gevonden = nullptr;
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == naam && w->isVisible()) gevonden = w, ++n;
    return n == 1 ? gevonden : nullptr;
  };
  if (!exercises::windowNames().contains(QStringLiteral("frmKwispelBol1C")))
    QSKIP("exercise 1 is not built");
  QWidget* a = prog.p.vensterOpenen(QStringLiteral("frmKwispelBol1A"));
  prog.menu()->hide();
  klik(kind(a, "imgVerder"));
  verwerk();
  QWidget* b = zichtbaar(QStringLiteral("frmKwispelBol1B"));
  QVERIFY(b);
  tweedeHelft(kind(b, "imgVerder"));
  verwerk();
  QVERIFY(b->isVisible());
  QVERIFY(!zichtbaar(QStringLiteral("frmKwispelBol1C")));

  klik(kind(b, "imgVerder"));
  verwerk();
  QWidget* c = zichtbaar(QStringLiteral("frmKwispelBol1C"));
  QVERIFY(c);
  klik(kind(c, "imgVerder"));
  verwerk();
  QVERIFY(prog.menu()->isVisible());
  tweedeHelft(kind(prog.menu(), "imgSluiten"));
  verwerk();
  QCOMPARE(prog.dozen.count(), 0);
  QVERIFY(prog.menu()->isVisible());
}

void TestShell::launchersWithoutExerciseDoNothing() {
  Programmaatje prog;
  for (int i = 1; i <= 8; ++i) {
    const QString naam = QStringLiteral("frmKwispelBol%1A").arg(i);
    if (exercises::windowNames().contains(naam)) continue;
    klik(prog.menu()->findChild<QWidget*>(QStringLiteral("lblOefening%1").arg(i)));
    QVERIFY(prog.menu()->isVisible());
  }
  prog.p.toonVenster(QStringLiteral("frmBestaatNiet"));
  QVERIFY(prog.menu()->isVisible());
}

void TestShell::startTuneAndSwitch() {
  Programmaatje prog;
  FakeMediaPlayer* speler = prog.speler();
  QVERIFY(speler);
  QVERIFY(speler->repeat);
  const QString start = paths::underCurrent(QStringLiteral("Geluid/pipeswed.mid"));
  QCOMPARE(speler->calls, (QStringList{"FileName=" + start, "Play", "Stop", "Play"}));
  // The exercise windows' switch, with the menu hidden behind them.
  prog.menu()->hide();
  prog.p.MuziekAanUit();
  QCOMPARE(speler->state, MediaPlayer::kStopped);
  prog.p.toonVenster(QStringLiteral("frmMenu"));
  QVERIFY(prog.menu()->isVisible());
  QCOMPARE(speler->state, MediaPlayer::kStopped);
  klik(kind(prog.menu(), "imgMuziek"));
  QCOMPARE(speler->state, MediaPlayer::kPlaying);
  QCOMPARE(speler->file, start);
}

void TestShell::switchIgnoresOtherStates() {
  Programmaatje prog;
  FakeMediaPlayer* speler = prog.speler();
  speler->calls.clear();
  speler->state = MediaPlayer::kPaused;
  prog.p.MuziekAanUit();
  klik(kind(prog.menu(), "imgMuziek"));
  QVERIFY(speler->calls.isEmpty());
}

void TestShell::musicPanel() {
  Programmaatje prog;
  QWidget* menu = prog.menu();
  FakeMediaPlayer* speler = prog.speler();
  auto* paneel = kind<QGroupBox>(menu, "fraMuziek");
  QWidget* noten = kind(menu, "imgMuziek2");
  QVERIFY(!paneel->isVisible());
  QCOMPARE(paneel->title(), QStringLiteral(" Kies de muziek :"));

  // "O.K." without a choice plays tune 1, also when the music was off.
  prog.p.MuziekAanUit();
  klik(noten);
  QVERIFY(paneel->isVisible());
  QVERIFY(!noten->isEnabled());
  speler->calls.clear();
  klik(kind(paneel, "cmdMuziekKeuze"));
  QVERIFY(!paneel->isVisible());
  QVERIFY(noten->isEnabled());
  const QString wilucome = paths::underCurrent(QStringLiteral("Geluid/wilucome.mid"));
  QCOMPARE(speler->calls, (QStringList{"Stop", "FileName=" + wilucome, "Play"}));

  // The tune table: option, caption, file; choosing plays nothing yet.
  const struct {
    const char* optie;
    const char* tekst;
    const char* bestand;
  } tabel[] = {{"Option1", "Iers deuntje 1", "wilucome.mid"}, {"Option2", "kleine symfonie", "ballet.mid"},
               {"Option3", "Iers deuntje 3", "highreel.mid"}, {"Option4", "piano-muziek", "furelise2.mid"},
               {"Option5", "even dansen ?", "duits.mid"},     {"Option6", "regendansje", "singingrain.mid"},
               {"Option7", "Iers deuntje 2", "pipeswed.mid"}};
  for (const auto& rij : tabel) {
    klik(noten);
    auto* optie = kind<QRadioButton>(paneel, rij.optie);
    QCOMPARE(optie->text(), QString::fromUtf8(rij.tekst));
    speler->calls.clear();
    klik(optie);
    QVERIFY(optie->isChecked());
    QVERIFY(speler->calls.isEmpty());
    klik(kind(paneel, "cmdMuziekKeuze"));
    QCOMPARE(speler->file, paths::underCurrent(QStringLiteral("Geluid/") + rij.bestand));
    QCOMPARE(speler->state, MediaPlayer::kPlaying);
  }
  // Panel order from the top: 5, 1, 2, 7, 4, 3, 6.
  QStringList volgorde;
  for (int i = 1; i <= 7; ++i) volgorde << QStringLiteral("Option%1").arg(i);
  std::sort(volgorde.begin(), volgorde.end(), [paneel](const QString& a, const QString& b) {
    return paneel->findChild<QWidget*>(a)->y() < paneel->findChild<QWidget*>(b)->y();
  });
  QCOMPARE(volgorde, (QStringList{"Option5", "Option1", "Option2", "Option7", "Option4", "Option3", "Option6"}));

  // A number outside 1 to 7 keeps the tune set last.
  kind<QLineEdit>(menu, "txtMuziek")->setText(QStringLiteral("9"));
  klik(noten);
  klik(kind(paneel, "cmdMuziekKeuze"));
  QCOMPARE(speler->file, paths::underCurrent(QStringLiteral("Geluid/pipeswed.mid")));
}

void TestShell::agreementWindow() {
  Programmaatje prog;
  kind<QLineEdit>(prog.menu(), "txtNaam")->setText(QStringLiteral("Noor"));
  for (int keer = 0; keer < 2; ++keer) {
    klik(kind(prog.menu(), "imgInfo"));
    QVERIFY(!prog.menu()->isVisible());
    QWidget* gebruik = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String("frmGebruik") && w->isVisible()) gebruik = w;
    QVERIFY(gebruik);
    QCOMPARE(gebruik->windowTitle(), QStringLiteral("   LUMAVO - Uw partner in educatieve software"));
    auto* tekst = kind<QPlainTextEdit>(gebruik, "Text2");
    QVERIFY(tekst->isReadOnly());
    QCOMPARE(tekst->verticalScrollBar()->value(), 0);
    QTest::keyClicks(tekst, QStringLiteral("xyz"));
    QCOMPARE(tekst->toPlainText(), QString(shell::Gebruik::overeenkomst()).replace("\r\n", "\n"));
    tekst->verticalScrollBar()->setValue(tekst->verticalScrollBar()->maximum());
    klik(kind(gebruik, "cmdSluit"));
    verwerk();
    QVERIFY(prog.menu()->isVisible());
  }
  QCOMPARE(kind<QLineEdit>(prog.menu(), "txtNaam")->text(), QStringLiteral("Noor"));
  // The shipped text: Dutch, with its accented letters, about 5,200 characters.
  const QString tekst = shell::Gebruik::overeenkomst();
  QVERIFY(tekst.contains(QChar(0xEB)) && tekst.contains(QChar(0xEF)));
  QVERIFY2(tekst.size() > 4800 && tekst.size() < 5600, qPrintable(QString::number(tekst.size())));
}

// The music options on the panel's light yellow, the scoreboard's "Sluiten" in
// its flat colour, and the farewell drawn whole down to its last line.
void TestShell::shellLooks() {
  Programmaatje prog;
  QWidget* menu = prog.menu();
  klik(kind(menu, "imgMuziek2"));
  const QColor lichtgeel(0xFF, 0xFF, 0xC0);
  for (const char* naam : {"Option1", "Option5", "Option6"}) {
    QWidget* optie = kind(kind(menu, "fraMuziek"), naam);
    const QImage beeld = optie->grab().toImage();
    // Right of the caption, where nothing but the option's ground is drawn.
    QCOMPARE(beeld.pixelColor(beeld.width() - 3, beeld.height() / 2), lichtgeel);
    QCOMPARE(beeld.pixelColor(beeld.width() - 3, 1), lichtgeel);
  }
  klik(kind(kind(menu, "fraMuziek"), "cmdMuziekKeuze"));

  prog.dozen.answers = {MsgAnswer::Yes};
  klik(kind(menu, "imgSluiten"));
  QWidget* score = prog.p.score();
  QVERIFY(QTest::qWaitForWindowExposed(score));
  QCOMPARE(tst::flatColour(kind(score, "cmdSluiten")), QColor(0xC0, 0xC0, 0xFF));

  // Drawn into a box twice its height, no text pixel lies below its own bottom.
  QWidget* afscheid = kind(prog.p.einde(), "Label1");
  const int hoogte = afscheid->height();
  afscheid->resize(afscheid->width(), 2 * hoogte);
  QImage beeld(afscheid->size(), QImage::Format_ARGB32);
  beeld.fill(Qt::transparent);
  afscheid->render(&beeld, {}, {}, QWidget::DrawChildren);
  int onderste = -1;
  for (int y = 0; y < beeld.height(); ++y)
    for (int x = 0; x < beeld.width(); ++x)
      if (qAlpha(beeld.pixel(x, y)) > 0) onderste = y;
  QVERIFY(onderste > hoogte / 2);
  QVERIFY2(onderste < hoogte, qPrintable(QStringLiteral("%1 / %2").arg(onderste).arg(hoogte)));
}

QTEST_MAIN(TestShell)
#include "test_shell.moc"
