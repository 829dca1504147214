// The three exercise 2 windows, played through their real controls.
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "Ex2Fakes.h"
#include "Fixtures.h"
#include "Widgets.h"
#include "exercises/Registry.h"
#include "exercises/ex2/Ex2Window.h"
#include "platform/Paths.h"
#include "platform/Twips.h"
#include "platform/VbTimer.h"
#include "shell/Programma.h"

using namespace ex2;

namespace {

// Random numbers that give start line `line` and layout `layout`.
double lineDraw(int line) { return (line - 2) / 15.0 + 0.001; }
// Layout k maps to (k - 1) / 6 plus 0.01. For example, layout 3 gives 0.3433, just inside the
// third sixth of [0, 1) and clear of its lower edge.
double layoutDraw(int layout) { return (layout - 1) / 6.0 + 0.01; }

// A 4 x 4 image in one colour. open puts green on imgGoed and red on imgFout, so a judgement can
// be read by comparing imgControle's pixels with these.
QImage solid(QColor c) {
  QImage i(4, 4, QImage::Format_RGB32);
  i.fill(c);
  return i;
}

// Holds the fakes an exercise window needs and the window itself, with helpers that read controls
// by name and click where a child would.
struct Rig {
  tst::ListDir dir;
  FakeMessageBoxes boxes;
  FakeSound sound;
  FakeRandom random;
  FakeHelp help;
  AnimShell shell;
  // A QPointer so it turns null when the window deletes itself, as after "Verder".
  QPointer<Ex2Window> w;

  // Each exercise and level shows its own banknote, so all six are served under /prog/Beeld2 as
  // three frames of 100, 200 and 300 ms.
  Rig() {
    paths::setProgramFolder("/prog");
    for (const char* note : {"5euro", "50euro", "10euro", "100euro", "20euro", "200euro"})
      shell.files[QString("/prog/Beeld2/%1.gif").arg(note)] = {100, 200, 300};
  }
  ~Rig() {
    // If the window is already gone, the pointer is null and delete does nothing.
    delete w.data();
    paths::setProgramFolder({});
  }
  // Writes the list into the Data folder of the temporary list directory.
  void list(const QString& file, const QStringList& lines) { dir.writeLines("Data/" + file, lines); }
  // Twenty lines, line n taken from `words` in turn.
  void list(const QString& file, const QStringList& words, int) {
    QStringList lines;
    for (int i = 0; i < 20; ++i) lines << words[i % words.size()];
    list(file, lines);
  }
  Ex2Window* open(const QString& name) {
    // Null when the name creates something other than an Ex2Window.
    w = qobject_cast<Ex2Window*>(exercises::create(name, shell));
    if (w) {
      child<ImageBox>("imgGoed")->setPicture(Picture::fromImage(solid(Qt::green)));
      child<ImageBox>("imgFout")->setPicture(Picture::fromImage(solid(Qt::red)));
    }
    return w;
  }
  template <typename T>
  T* child(const char* name) const {
    // findChild searches all descendants, so controls inside frames are found too.
    return w->findChild<T*>(name);
  }
  QPushButton* button(const char* name) const { return child<QPushButton>(name); }
  // Returns a label's text, or else a line edit's, for controls such as txtWoord3 and txtAnimGif.
  QString text(const char* name) const {
    if (auto* l = child<QLabel>(name)) return l->text();
    return child<QLineEdit>(name)->text();
  }
  // The window is never shown, so isVisible would be false everywhere, while isHidden tells
  // whether the control itself was hidden.
  bool shown(const char* name) const { return !child<QWidget>(name)->isHidden(); }
  VbTimer* timer(const char* name) const { return child<VbTimer>(name); }
  void press(const char* name) { QTest::mouseClick(child<QWidget>(name), Qt::LeftButton); }
  void start(int line, int layout) {
    // Queued in the order the start draws them: the line first, then the layout.
    random.values = {lineDraw(line), layoutDraw(layout)};
    press("cmdStarten");
  }
  // A click where the child would click: the square of letter `letter` in layout `k`.
  void clickSquare(Square s) {
    // The tile's twips rectangle is converted to pixels and its centre taken, so the click lands
    // where it would on screen.
    const QPoint p = tw::rect(tileTwips(s).left(), tileTwips(s).top(), tileTwips(s).width(),
                              tileTwips(s).height())
                         .center();
    // childAt picks whatever is topmost at that point, so a hidden tile lets the click fall
    // through. When only the window itself is there, no click is sent.
    QWidget* target = w->childAt(p);
    if (!target || target == w) return;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(w.data(), p));
  }
  void clickLetter(int letter, int layout) { clickSquare(tileSquare(letter, layout)); }
  // Counts tiles that carry a letter across all letters and elements. After a start this equals
  // the word's letter count, for example 7 for "schaapt" and 4 for "boom".
  int lettered() const {
    int n = 0;
    for (int l = 1; l <= kLetters; ++l)
      for (int k = 0; k < kElements; ++k) n += !w->tile(l, k)->text().isEmpty();
    return n;
  }
  // Matches the state after a load or "Sluiten": every tile shown and blank, nothing built, and
  // the answer, caption and judgement hidden.
  bool gridReady() const {
    for (int l = 1; l <= kLetters; ++l)
      for (int k = 0; k < kElements; ++k)
        if (w->tile(l, k)->isHidden() || !w->tile(l, k)->text().isEmpty()) return false;
    return text("lblWoord").isEmpty() && !shown("lblAntwoord") && !shown("lblAntwoord2") &&
           !shown("imgControle");
  }
  bool judgedRight() const {
    // Compared as images, so this holds only if imgControle took the green picture from imgGoed.
    return child<ImageBox>("imgControle")->picture().toImage() == solid(Qt::green);
  }
  bool judgedWrong() const {
    return child<ImageBox>("imgControle")->picture().toImage() == solid(Qt::red);
  }
};

}  // namespace

// Drives ex2's three windows through clicks on their real controls, with fakes for boxes, sound,
// random numbers, help and the shell.
class TestEx2Window : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void firstDisplay_data();
  void firstDisplay();
  void layouts_data();
  void layouts();
  void shortWordRepeatedLetters();
  void wrongFirstLetterAndClicksAfterJudgement();
  void timeOut_data();
  void timeOut();
  void sluitenMidRun();
  void missingBanknote();
  void missingList();
  void loadIsSoundWhileBanknoteLoads();
  void chain_data();
  void chain();
  void walkThroughTheProgram();
};

void TestEx2Window::firstDisplay_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<int>("limit");
  QTest::addColumn<QString>("klik");
  QTest::addColumn<QString>("note");
  QTest::addColumn<QRect>("notePlace");
  // Columns are the window name, caption, countdown seconds, click sound, first banknote and the
  // banknote's place in twips.
  QTest::newRow("2A") << "frmKwispelBol2A" << "  KWISPEL-BOL   2  A" << 7 << "klik2.wav"
                      << "5euro.gif" << QRect(7200, 1680, 3495, 2025);
  QTest::newRow("2B") << "frmKwispelBol2B" << "  KWISPEL-BOL   2  B" << 12 << "klik.wav"
                      << "10euro.gif" << QRect(7080, 1680, 3735, 2025);
  QTest::newRow("2C") << "frmKwispelBol2C" << "  KWISPEL-BOL   2  C" << 15 << "klik.wav"
                      << "20euro.gif" << QRect(7200, 1680, 3495, 2025);
}

void TestEx2Window::firstDisplay() {
  QFETCH(QString, name);
  QFETCH(QString, caption);
  QFETCH(int, limit);
  QFETCH(QString, klik);
  QFETCH(QString, note);
  QFETCH(QRect, notePlace);
  Rig r;
  QVERIFY(r.open(name));
  QCOMPARE(r.w->windowTitle(), caption);
  QCOMPARE(r.text("lblTijd"), QString::number(limit));
  QCOMPARE(r.text("lblTijd2"), QString("seconden over"));
  QCOMPARE(r.child<QCheckBox>("chkTijd")->text(), QString("%1 seconden").arg(limit));
  QCOMPARE(r.text("lblScore"), QString("0"));
  QCOMPARE(r.text("lblMaxScore"), QString("0"));
  QVERIFY(r.shown("cmdStarten"));
  QVERIFY(!r.shown("cmdControle") && !r.shown("cmdVolgende"));
  QVERIFY(r.gridReady());
  // Exactly one sound is loaded: the window's own click.
  QCOMPARE(r.shell.loadedSounds, QStringList{klik});
  QCOMPARE(r.shell.gifLoads, QStringList{"/prog/Beeld2/" + note});
  QCOMPARE(r.text("txtAnimGif"), "/prog/Beeld2/" + note);
  auto* note0 = r.child<ImageBox>("imgAnimGif");
  QCOMPARE(QRect(tw::left(note0), tw::top(note0), tw::width(note0), tw::height(note0)), notePlace);
  // The first banknote frame's 100 ms is already running at open.
  QVERIFY(r.timer("tmrAnimGif")->isRunning());
  QCOMPARE(r.timer("tmrAnimGif")->interval(), 100);
  QVERIFY(!r.timer("tmrTijd")->isEnabled());
  // No second settings frame exists in these windows.
  QVERIFY(!r.child<QWidget>("fraInstellen2"));
  QCOMPARE(r.boxes.count(), 0);
  // Before the first "Starten" a square only clicks.
  r.clickSquare({1, 1});
  QCOMPARE(r.sound.played.size(), 1);
  QCOMPARE(r.text("lblWoord"), QString());
}

void TestEx2Window::layouts_data() {
  QTest::addColumn<int>("layout");
  for (int k = 1; k <= kLayouts; ++k) QTest::newRow(qPrintable(QString::number(k))) << k;
}

void TestEx2Window::layouts() {
  QFETCH(int, layout);
  Rig r;
  r.list("woorden21A.txt", {"s|c|h|a|a|p|t"}, 0);
  QVERIFY(r.open("frmKwispelBol2A"));
  r.start(2, layout);
  // schikking reports the layout that was drawn.
  QCOMPARE(r.w->schikking(), layout);
  const QString letters = "schaapt";
  for (int n = 1; n <= kLetters; ++n) {
    Tile* t = r.w->tile(n, layout);
    QCOMPARE(t->text(), QString(letters[n - 1]));
    QCOMPARE(QRect(tw::left(t), tw::top(t), tw::width(t), tw::height(t)),
             tileTwips(tileSquare(n, layout)));
    QVERIFY(r.w->tile(n, 0)->text().isEmpty());
  }
  // Only the drawn layout's seven tiles carry letters, and element 0 of each letter stays blank.
  QCOMPARE(r.lettered(), 7);
  // The line's word is kept in txtWoord3.
  QCOMPARE(r.text("txtWoord3"), QString("schaapt"));
  // Clicked in order through the squares, the word is right.
  for (int n = 1; n <= kLetters; ++n) r.clickLetter(n, layout);
  QCOMPARE(r.text("lblWoord"), QString("schaapt"));
  r.press("cmdControle");
  QVERIFY(r.judgedRight());
}

void TestEx2Window::shortWordRepeatedLetters() {
  Rig r;
  r.list("woorden21A.txt", {"b|o|o|m|||"}, 0);
  QVERIFY(r.open("frmKwispelBol2A"));
  r.start(5, 3);
  QCOMPARE(r.lettered(), 4);
  r.clickLetter(6, 3);  // an empty tile: the click only
  QCOMPARE(r.sound.played.size(), 1);
  QCOMPARE(r.text("lblWoord"), QString());
  r.clickLetter(1, 3);
  // The first click hid tile 1 of layout 3, so the second click plays nothing and adds nothing.
  r.clickLetter(1, 3);  // a hidden tile takes no second click
  QCOMPARE(r.sound.played.size(), 2);
  QCOMPARE(r.text("lblWoord"), QString("b"));
  r.clickLetter(3, 3);  // the two o's in either order
  r.clickLetter(2, 3);
  r.clickLetter(4, 3);
  QCOMPARE(r.text("lblWoord"), QString("boom"));
  // Five sounds: the blank tile, the b and the three later letters, all 2A's klik2.wav.
  QCOMPARE(r.sound.played, QList<QByteArray>(5, "WAV:klik2.wav"));
  r.press("cmdControle");
  QCOMPARE(r.text("lblScore"), QString("1"));
  QCOMPARE(r.text("lblMaxScore"), QString("1"));
  QVERIFY(r.judgedRight());
  QVERIFY(r.shown("lblAntwoord2") && r.shown("lblAntwoord"));
  QCOMPARE(r.text("lblAntwoord2"), QString("Het woord is :"));
  QCOMPARE(r.text("lblAntwoord"), QString("boom"));
  QVERIFY(r.shown("cmdVolgende") && !r.shown("cmdControle"));
  QCOMPARE(r.sound.played.size(), 5);  // no right or wrong sound
  // "Volgende" lays the next word out on a cleared grid.
  r.random.values = {layoutDraw(6)};
  r.press("cmdVolgende");
  QCOMPARE(r.w->lijnNummer(), 6);
  QVERIFY(!r.shown("lblAntwoord") && !r.shown("imgControle"));
  QCOMPARE(r.text("lblWoord"), QString());
  QCOMPARE(r.w->tile(1, 6)->text(), QString("b"));
  // Tiles hidden by clicks come back on the new grid.
  QVERIFY(!r.w->tile(1, 3)->isHidden());
  QVERIFY(r.timer("tmrTijd")->isEnabled());
}

void TestEx2Window::wrongFirstLetterAndClicksAfterJudgement() {
  Rig r;
  r.list("woorden21A.txt", {"k|a|t||||"}, 0);
  QVERIFY(r.open("frmKwispelBol2A"));
  r.start(2, 4);
  // Clicking letters 2, 1 and 3 builds "akt" instead of "kat".
  r.clickLetter(2, 4);
  r.clickLetter(1, 4);
  r.clickLetter(3, 4);
  r.press("cmdControle");
  QCOMPARE(r.text("lblScore"), QString("0"));
  QCOMPARE(r.text("lblMaxScore"), QString("1"));
  QVERIFY(r.judgedWrong());
  QCOMPARE(r.text("lblAntwoord"), QString("kat"));
  QCOMPARE(r.boxes.count(), 0);  // a wrong answer brings no box
  // After the judgement clicks only extend the word.
  r.clickLetter(5, 4);
  QCOMPARE(r.text("lblWoord"), QString("akt"));
  r.press("cmdVolgende");
  // The clicks below are on layout 1.
  r.random.values = {};
  QCOMPARE(r.text("lblWoord"), QString());
  r.clickLetter(1, 1);
  // Judged on "k" alone, so the answer is wrong and the score stays 0.
  r.press("cmdControle");
  QCOMPARE(r.text("lblScore"), QString("0"));
  r.clickLetter(2, 1);
  r.clickLetter(3, 1);
  // Clicks after the judgement still complete "kat", but the scores stay as the judgement left
  // them.
  QCOMPARE(r.text("lblWoord"), QString("kat"));
  QCOMPARE(r.text("lblScore"), QString("0"));
  QCOMPARE(r.text("lblMaxScore"), QString("2"));
  QVERIFY(r.judgedWrong());
  QVERIFY(r.shown("cmdVolgende"));
}

void TestEx2Window::timeOut_data() {
  QTest::addColumn<int>("answeredBefore");
  QTest::newRow("first question") << 0;
  // With 19 questions answered first, the time-out lands on question 20, the end of the run.
  QTest::newRow("last question") << 19;
}

void TestEx2Window::timeOut() {
  QFETCH(int, answeredBefore);
  Rig r;
  r.list("woorden21A.txt", {"v|i|s||||", "p|o|p||||"}, 0);
  QVERIFY(r.open("frmKwispelBol2A"));
  r.start(2, 1);
  // Each "Controle" on an empty word followed by "Volgende" counts as one question.
  for (int i = 0; i < answeredBefore; ++i) {
    r.press("cmdControle");
    r.press("cmdVolgende");
  }
  QCOMPARE(r.text("lblMaxScore"), QString::number(answeredBefore));
  QString scoreWhileBoxOpen;
  // Reads the max score while the end-of-run box is open, before the reset that follows it.
  r.boxes.onShow = [&](const ShownBox&) { scoreWhileBoxOpen = r.text("lblMaxScore"); };
  const int played = r.sound.played.size();
  r.clickLetter(1, 1);
  VbTimer* tijd = r.timer("tmrTijd");
  QVERIFY(tijd->isEnabled());
  // Seven ticks use up 2A's seven seconds.
  for (int t = 0; t < 7; ++t) tijd->tick();
  QVERIFY(!tijd->isEnabled());
  QCOMPARE(r.sound.played.size(), played + 1);  // the click only; a time-out is silent
  QVERIFY(!r.shown("cmdControle"));
  if (answeredBefore == 0) {
    QCOMPARE(r.text("lblTijd"), QString("0"));
    QCOMPARE(r.text("lblMaxScore"), QString("1"));
    QVERIFY(r.judgedWrong());
    QVERIFY(r.shown("lblAntwoord2"));
    QCOMPARE(r.text("lblAntwoord"), QString("pop"));
    QVERIFY(r.shown("cmdVolgende"));
    QCOMPARE(r.boxes.count(), 0);
    r.clickLetter(2, 1);  // the tiles stay clickable
    QCOMPARE(r.text("lblWoord"), QString("po"));
    QCOMPARE(r.text("lblMaxScore"), QString("1"));
  } else {
    QCOMPARE(r.boxes.count(), 1);
    QCOMPARE(r.boxes.last().title, QString("EINDE VAN DE OEFENING !"));
    QCOMPARE(r.boxes.last().text, QString("De 20 woordjes zijn opgebruikt.\r\n"
                                          "Klik op 'Starten' of ga verder naar de volgende oefening."));
    QCOMPARE(r.boxes.last().icon, platform::MsgIcon::Information);
    // The box is shown with the full 20 still on the scoreboard.
    QCOMPARE(scoreWhileBoxOpen, QString("20"));
    // Then the load: 0 op 0, empty grid, "Starten", the banknote from its first frame.
    QCOMPARE(r.text("lblMaxScore"), QString("0"));
    QCOMPARE(r.text("lblScore"), QString("0"));
    QCOMPARE(r.text("lblTijd"), QString("7"));
    QVERIFY(r.gridReady());
    QVERIFY(r.shown("cmdStarten") && !r.shown("cmdVolgende"));
    QVERIFY(!tijd->isEnabled());
    // The reset loads the banknote again, the second load after the one at open.
    QCOMPARE(r.shell.gifLoads.size(), 2);
    QCOMPARE(r.w->animatieBeeld(), 0);
  }
}

void TestEx2Window::sluitenMidRun() {
  Rig r;
  r.list("woorden21A.txt", {"z|o|n||||"}, 0);
  r.list("woorden21B.txt", {"t|a|f|e|l||"}, 0);
  QVERIFY(r.open("frmKwispelBol2A"));
  r.start(2, 2);
  r.clickLetter(1, 2);
  r.press("cmdControle");
  r.press("cmdVolgende");
  QVERIFY(r.timer("tmrTijd")->isEnabled());
  // Moves the banknote off frame 0, so frame 0 after "Sluiten" proves a restart.
  r.timer("tmrAnimGif")->tick();
  // Opening the settings stops the countdown and hides both "Controle" and "Starten".
  r.press("imgInstellen");
  QVERIFY(!r.timer("tmrTijd")->isEnabled());
  QVERIFY(!r.shown("cmdControle") && !r.shown("cmdStarten"));
  // opt2 selects the hard level.
  r.press("opt2");
  QCOMPARE(r.shell.gifLoads.size(), 1);  // the level option leaves the banknote alone
  // The hard-level list is chosen at once, the banknote at "Sluiten".
  r.press("cmdInstellen");
  QCOMPARE(r.text("lblScore"), QString("0"));
  QCOMPARE(r.text("lblMaxScore"), QString("0"));
  QVERIFY(r.gridReady());
  QVERIFY(!r.timer("tmrTijd")->isEnabled());
  QVERIFY(r.shown("cmdStarten") && !r.shown("cmdControle"));
  // 50 euro is 2A's banknote for the hard level, as 5 euro is for the easy one.
  QCOMPARE(r.shell.gifLoads.last(), QString("/prog/Beeld2/50euro.gif"));
  QCOMPARE(r.w->animatieBeeld(), 0);
  QVERIFY(r.timer("tmrAnimGif")->isRunning());
  r.start(2, 1);
  // The hard-level list woorden21B.txt is read, so tile 1 of layout 1 holds the "t" of "tafel".
  QVERIFY(r.w->lijstPad().endsWith("/Data/woorden21B.txt"));
  QCOMPARE(r.w->tile(1, 1)->text(), QString("t"));
}

void TestEx2Window::missingBanknote() {
  Rig r;
  // Only 2A's easy-level banknote is missing.
  r.shell.files.erase("/prog/Beeld2/5euro.gif");
  r.list("woorden21A.txt", {"a|a|p||||"}, 0);
  QVERIFY(r.open("frmKwispelBol2A"));
  QCOMPARE(r.boxes.count(), 1);
  QCOMPARE(r.boxes.last().text, QString("File /prog/Beeld2/5euro.gif not found"));
  QVERIFY(!r.timer("tmrAnimGif")->isEnabled());
  r.start(2, 5);
  for (int n = 1; n <= 3; ++n) r.clickLetter(n, 5);
  r.press("cmdControle");
  QVERIFY(r.judgedRight());
  // The exercise plays through without the banknote, and no box follows the one from the open.
  QCOMPARE(r.boxes.count(), 1);
}

void TestEx2Window::missingList() {
  Rig r;
  QVERIFY(r.open("frmKwispelBol2C"));
  // No list was written, so starting 2C hits a missing woorden23A.txt, its easy-level list.
  r.start(2, 1);
  QCOMPARE(r.boxes.count(), 1);
  QCOMPARE(r.boxes.last().title, QString("Oeps ! Een foutje !"));
  QVERIFY(r.boxes.last().text.contains("woorden23A.txt"));
  // The failed start leaves the window as it was after the load.
  QVERIFY(r.gridReady());
  QVERIFY(r.shown("cmdStarten"));
  QVERIFY(!r.timer("tmrTijd")->isEnabled());
  QCOMPARE(r.text("lblMaxScore"), QString("0"));
}

void TestEx2Window::loadIsSoundWhileBanknoteLoads() {
  // The banknote load lets events run between frames; by then the window is
  // already in its ready state, and it may even be closed meanwhile.
  Rig r;
  r.list("woorden21A.txt", {"m|e|s||||"}, 0);
  QVERIFY(r.open("frmKwispelBol2A"));
  r.start(2, 6);
  r.clickLetter(1, 6);
  // The settings are opened mid-question and closed below with "Sluiten", which reloads the
  // banknote through the fake shell's hook.
  r.press("imgInstellen");
  bool readyDuringLoad = false;
  r.shell.afterFrame = [&](int frame) {
    if (frame != 1) return;
    readyDuringLoad = r.gridReady() && !r.timer("tmrTijd")->isEnabled() &&
                      !r.timer("tmrAnimGif")->isEnabled() && r.text("lblMaxScore") == "0";
    // Asks for the window's deletion during the load and lets events run, as they may between
    // frames.
    r.w->deleteLater();
    QCoreApplication::processEvents();
  };
  r.press("cmdInstellen");
  QVERIFY(readyDuringLoad);
  // The hook is cleared before the deferred deletes are flushed.
  r.shell.afterFrame = {};
  // Delivers deferred deletions now, so the window is gone for the check below.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(r.w.isNull());
}

void TestEx2Window::chain_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("slot");
  QTest::addColumn<QString>("next");
  QTest::addColumn<QString>("tooltip");
  // Each window writes its result into a slot text of the shell and opens the next window. 2C
  // returns to the menu.
  QTest::newRow("2A") << "frmKwispelBol2A" << "txt4" << "frmKwispelBol2B"
                      << "VERDER : naar de VOLGENDE oefening";
  QTest::newRow("2B") << "frmKwispelBol2B" << "txt5" << "frmKwispelBol2C"
                      << "VERDER : naar de VOLGENDE oefening";
  QTest::newRow("2C") << "frmKwispelBol2C" << "txt6" << "frmMenu"
                      << "VERDER : terug naar het HOOFDMENU";
}

void TestEx2Window::chain() {
  QFETCH(QString, name);
  QFETCH(QString, slot);
  QFETCH(QString, next);
  QFETCH(QString, tooltip);
  Rig r;
  // All three easy-level lists are written, so whichever window is opened finds its word.
  r.list("woorden21A.txt", {"o|o|r||||"}, 0);
  r.list("woorden22A.txt", {"o|o|r||||"}, 0);
  r.list("woorden23A.txt", {"o|o|r||||"}, 0);
  QVERIFY(r.open(name));
  QCOMPARE(r.child<QWidget>("imgVerder")->toolTip(), tooltip);
  r.start(2, 1);
  for (int n = 1; n <= 3; ++n) r.clickLetter(n, 1);
  r.press("cmdControle");
  r.press("imgVerder");
  QCOMPARE(r.shell.slotTexts[slot], QString("2"));  // easy level, countdown on
  QCOMPARE(r.shell.shownWindows, QStringList{next});
  // The window goes away on "Verder" through a deferred delete, so flushing those lets the
  // QPointer turn null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(r.w.isNull());
}

namespace {
QPointer<Ex2Window> topLevel(const QString& name) {
  // Null when no visible window has that name or the window is not an Ex2Window.
  return qobject_cast<Ex2Window*>(tst::visibleWindow(name));
}
using tst::click;
using tst::processAll;
// Clicks the tiles of the word in hand in the order of the word.
void spell(Ex2Window* w) {
  // Clicks the tiles themselves rather than their squares, in letter order on the current layout.
  for (int n = 1; n <= kLetters; ++n) QTest::mouseClick(w->tile(n, w->schikking()), Qt::LeftButton);
}
bool banknoteMoving(Ex2Window* w) {
  auto* t = w->findChild<VbTimer*>("tmrAnimGif");
  // Counts as moving only if the timer runs and there is more than one frame to step through.
  return t->isRunning() && w->banknoteFrames().count() > 1;
}
}  // namespace

// Menu, 2A, 2B, 2C and back to the menu on the shipped lists and banknotes,
// with the shell's own cutter and scoreboard.
void TestEx2Window::walkThroughTheProgram() {
  // Runs the whole program from its menu, with the shipped lists and banknotes.
  tst::ProgramWalk walk;
  shell::Programma& p = walk.p;
  QVERIFY(p.menu() && p.menu()->isVisible());
  walk.openExercise(2);
  QPointer<Ex2Window> a = topLevel("frmKwispelBol2A");
  QVERIFY(a);
  QVERIFY(banknoteMoving(a));
  // 2A: one word right, easy level with the countdown: 2.
  click(a, "cmdStarten");
  spell(a);
  click(a, "cmdControle");
  QCOMPARE(a->findChild<QLabel*>("lblScore")->text(), QString("1"));
  // verder presses "Verder", which destroys 2A and opens 2B.
  walk.verder(a);
  QVERIFY(a.isNull());
  QPointer<Ex2Window> b = topLevel("frmKwispelBol2B");
  QVERIFY(b);
  QVERIFY(banknoteMoving(b));
  walk.verder(b);  // nothing asked: "-"
  QPointer<Ex2Window> c = topLevel("frmKwispelBol2C");
  QVERIFY(c);
  QVERIFY(banknoteMoving(c));
  // 2C: a completed run of 20, all right, hard level with the countdown: 60.
  click(c, "imgInstellen");
  click(c, "opt2");
  click(c, "cmdInstellen");
  // The hard level switches 2C to its own banknote.
  QVERIFY(c->findChild<QLineEdit*>("txtAnimGif")->text().endsWith("/Beeld2/200euro.gif"));
  click(c, "cmdStarten");
  // All twenty lines are spelled right, with no "Volgende" after the last.
  for (int q = 1; q <= 20; ++q) {
    spell(c);
    click(c, "cmdControle");
    if (q < 20) click(c, "cmdVolgende");
  }
  // The 20th "Controle" ends the run, and its box and reset leave a max score of 0, as in timeOut.
  QCOMPARE(c->findChild<QLabel*>("lblMaxScore")->text(), QString("0"));
  walk.verder(c);
  QVERIFY(c.isNull());
  QVERIFY(p.menu()->isVisible());
  QCOMPARE(walk.slot("txt4"), QString("2"));
  QCOMPARE(walk.slot("txt5"), QString("-"));
  QCOMPARE(walk.slot("txt6"), QString("60"));
  QCOMPARE(walk.boxes.count(), 1);  // the end of 2C's run only
}

QTEST_MAIN(TestEx2Window)
#include "test_ex2_window.moc"
