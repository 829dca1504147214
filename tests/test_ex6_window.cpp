// The flash-word windows 6A, 6B, 6C and 6D, driven through their controls.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

#include "Fixtures.h"
#include "exercises/Registry.h"
#include "exercises/widgets/Ogen.h"
#include "frame/ExerciseWindow.h"
#include "platform/ImageBox.h"
#include "platform/Paths.h"
#include "platform/Twips.h"
#include "platform/VbTimer.h"
#include "shell/Programma.h"

namespace {

using tst::drawFor;

// The fixture word of line k of variant v's list at level n: "w1a07".
QString woord(int v, int n, int k) {
  // Level 1 gives 'a' and any other level 'b', and the line number is padded to two digits with
  // '0'. For example, woord(3, 2, 12) gives "w3b12". Every word in the fixture lists is therefore
  // unique, so a shown word tells which variant, level and line was read.
  return QString("w%1%2%3").arg(v).arg(n == 1 ? 'a' : 'b').arg(k, 2, 10, QChar('0'));
}

// A current directory with the eight lists.
class Lists : public tst::ListDir {
 public:
  // Writes the eight lists that the windows read. Each has exactly 20 lines of the form
  // "t|<word>", so every line has the two fields a good list needs and the filler first field is
  // never empty.
  Lists() {
    for (int v = 1; v <= 4; ++v)
      for (int n = 1; n <= 2; ++n) {
        QStringList lines;
        for (int k = 1; k <= 20; ++k) lines << "t|" + woord(v, n, k);
        // The file name comes from the variant digit and the level letter. For example, v = 2 and
        // n = 2 give "woorden62B.txt".
        write(QString("woorden6%1%2.txt").arg(v).arg(n == 1 ? 'A' : 'B'), lines);
      }
  }
  // Names are taken relative to the "Data/" subfolder, so tests such as badData can overwrite a
  // single list after the fixture has built all eight.
  void write(const QString& name, const QStringList& lines) const { writeLines("Data/" + name, lines); }
};

// The helpers drive the window only through named controls. Random draws must be queued in
// random.values before the click that consumes them, or the window picks a different line.
struct Fixture : tst::WindowFixture<Lists> {
  // With no name given, the fixture opens the 6A window.
  explicit Fixture(const QString& name = "frmKwispelBol6A") { open(name); }
  // Looks for a child object by name, so it tells whether a control exists at all, not whether it
  // is visible; 6C and 6D have no peek controls.
  bool has(const char* name) const { return w->findChild<QObject*>(name) != nullptr; }
  VbTimer* timer(const char* name) const { return c<VbTimer>(name); }
  bool peekOffered() const { return shows("imgSpieken") && !shows("imgSpieken2"); }
  // Spent means more than hidden: imgSpieken must also be disabled, and only the grey imgSpieken2
  // shows.
  bool peekSpent() const {
    return !shows("imgSpieken") && !c("imgSpieken")->isEnabled() && shows("imgSpieken2");
  }
  void starten(int line) {
    random.values.push_back(drawFor(line));
    button("cmdStarten");
  }
  // Choosing a level also consumes a draw, so the draw goes in just before the radio button is
  // clicked. "cmdInstellen" then closes the panel. The line passed here is not the line the next
  // run starts on.
  void kiesNiveau(int niveau, int line) {
    click("imgInstellen");
    random.values.push_back(drawFor(line));
    c<QRadioButton>(niveau == 1 ? "opt1" : "opt2")->click();
    button("cmdInstellen");
  }
  void timeOut() {
    // Ticks once for each second lblTijd reads, so the countdown reaches 0 and the question times
    // out. For example, 6A's limit of 7 means seven ticks.
    for (int i = frame::val(text("lblTijd")); i > 0; --i) timer("tmrTijd")->tick();
  }
  // A single tick of the flash timer ends the flash. Only 6A and 6B have this timer, so 6C and 6D
  // must not call this.
  void endFlash() { timer("tmrSpieken")->tick(); }
};

}  // namespace

class TestEx6Window : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void variants_data();
  void variants();
  void flashEndsAtItsTickOnly();
  void secondLookOncePerQuestion();
  void hardLevelOffersNothing();
  void peekWithoutAQuestionOnlySpends();
  void wordStaysInCAndD_data();
  void wordStaysInCAndD();
  void exactComparison_data();
  void exactComparison();
  void marksInTheWordAreLeftOut();
  void typingBeforeStartenAndEnter();
  void clicksAndTabKeepTheKeysInTheBox();
  void timeOutCountsOnceWithoutSound();
  void runEnds_data();
  void runEnds();
  void helpAndVerder();
  void doubleClickActsOnce();
  void badData_data();
  void badData();
  void missingPictureLeavesImg1Empty();
  void chain();
  void walkThroughTheProgram();
};

// One row per window: the time limit in seconds, whether the word flashes, the sounds loaded at
// open, img1's geometry and the Verder tooltip. Only 6D leads back to the menu and uses its own
// sound pair.
void TestEx6Window::variants_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("limit");
  QTest::addColumn<bool>("flits");
  QTest::addColumn<QStringList>("sounds");
  QTest::addColumn<QRect>("img1");
  QTest::addColumn<QString>("verderTip");
  const QString next = "VERDER : naar de VOLGENDE oefening";
  const QStringList toon{"toon.wav", "uhoh.wav"};
  QTest::newRow("6A") << "frmKwispelBol6A" << 7 << true << toon << tw::rect(5280, 840, 6735, 7455) << next;
  QTest::newRow("6B") << "frmKwispelBol6B" << 8 << true << toon << tw::rect(5160, 960, 6735, 7215) << next;
  QTest::newRow("6C") << "frmKwispelBol6C" << 10 << false << toon << tw::rect(5160, 960, 6735, 7215) << next;
  QTest::newRow("6D") << "frmKwispelBol6D" << 12 << false << QStringList{"goed.wav", "fout.wav"}
                      << tw::rect(5160, 960, 6735, 7215) << "VERDER : terug naar het HOOFDMENU";
}

void TestEx6Window::variants() {
  QFETCH(QString, name);
  QFETCH(int, limit);
  QFETCH(bool, flits);
  QFETCH(QStringList, sounds);
  QFETCH(QRect, img1);
  QFETCH(QString, verderTip);
  Fixture f(name);
  // The last letter of the window name ends the title. For example, "frmKwispelBol6C" gives "
  // KWISPEL-BOL   6  C".
  QCOMPARE(f.w->windowTitle(), "  KWISPEL-BOL   6  " + name.right(1));
  // The countdown starts at the limit and the checkbox names the same number. For example, 6B
  // reads "8" and "8 seconden".
  QCOMPARE(f.text("lblTijd"), QString::number(limit));
  QCOMPARE(f.c<QCheckBox>("chkTijd")->text(), QString("%1 seconden").arg(limit));
  // The sounds are loaded as soon as the window opens, before any answer.
  QCOMPARE(f.shell.loadedSounds, sounds);
  QCOMPARE(f.c("img1")->geometry(), img1);
  QCOMPARE(f.c("imgVerder")->toolTip(), verderTip);
  QCOMPARE(f.text("Label1"),
           QString("Je ziet EVEN een woord . Tik dit woord (met kleine letters) in het GELE vakje."));
  // Five toolbar places with the peek pair on the third, or four icons.
  QCOMPARE(tw::left(f.c("imgInstellen")), flits ? 2640 : 1920);
  QCOMPARE(tw::left(f.c("imgVerder")), flits ? 3360 : 2640);
  QCOMPARE(tw::width(f.c("shp1")), flits ? 3735 : 3015);
  QCOMPARE(f.has("imgSpieken"), flits);
  QCOMPARE(f.has("imgSpieken2"), flits);
  QCOMPARE(f.has("tmrSpieken"), flits);
  if (flits) {
    // Before any question the peek is already spent, because there is no word yet to show again.
    QVERIFY(f.peekSpent());
    QCOMPARE(f.c("imgSpieken2")->geometry(), tw::rect(1920, 7560, 630, 630));
    // The 600 ms interval is why later tests expect more than 500 ms remaining right after a
    // question starts.
    QCOMPARE(f.timer("tmrSpieken")->interval(), 600);
    QVERIFY(!f.timer("tmrSpieken")->isEnabled());
  }
  // "Verder" lies under the other three run buttons.
  const auto stack = [&](const char* n) { return f.w->children().indexOf(f.c(n)); };
  QVERIFY(stack("cmdPauze") < stack("cmdControle") && stack("cmdPauze") < stack("cmdVolgende"));
  QVERIFY(stack("cmdControle") < stack("cmdStarten"));
  QCOMPARE(f.c("cmdStarten")->geometry(), tw::rect(1440, 4080, 1935, 735));
  // The lids close over the pupils.
  auto* ogen = f.w->findChild<Ogen*>("Picture1");
  QCOMPARE(ogen->geometry(), tw::rect(360, 1680, 1455, 735));
  // The lid picture comes after the pupil in the children list, so it is drawn over it.
  QVERIFY(ogen->children().indexOf(ogen->imgOgen()) > ogen->children().indexOf(ogen->pupil(1)));
  QVERIFY(!f.shows("lblVraag"));
  // Only the top-left corner is compared, so the label's size can follow its text.
  QCOMPARE(f.c("lblVraag")->pos(), tw::rect(2040, 1920, 1, 1).topLeft());
  // Plain text makes a word display literally even if it contains characters that rich text would
  // interpret.
  QCOMPARE(f.c<QLabel>("lblVraag")->textFormat(), Qt::PlainText);
  QCOMPARE(f.antwoord()->geometry(), tw::rect(1080, 2640, 3015, 615));
  QVERIFY(!f.shows("lblAntwoord") && !f.shows("lblAntwoord2"));
  QVERIFY(f.shows("cmdStarten") && !f.shows("cmdControle"));
}

// The word shows from the question until the flash timer's one tick, whatever
// is judged, timed out or opened meanwhile.
void TestEx6Window::flashEndsAtItsTickOnly() {
  // The flash timer must outlast a wrong answer, a time-out and the settings and help panels; only
  // its own tick hides the word.
  Fixture f;
  VbTimer* flits = f.timer("tmrSpieken");
  f.starten(5);
  QVERIFY(f.shows("lblVraag"));
  QCOMPARE(f.text("lblVraag"), woord(1, 1, 5));
  QVERIFY(f.timer("tmrTijd")->isRunning());  // the countdown runs during the flash
  QVERIFY(flits->isRunning());
  // More than 500 of the 600 ms remain, which shows the flash started with the question itself.
  QVERIFY(flits->remainingTime() > 500);
  // After a wrong answer, the reveal label appears while the flashed word stays visible beside it.
  f.juist("fout");
  QVERIFY(f.shows("lblVraag"));
  QVERIFY(f.shows("lblAntwoord"));
  f.endFlash();
  QVERIFY(!f.shows("lblVraag"));
  QVERIFY(!flits->isEnabled());

  f.button("cmdVolgende");
  QCOMPARE(f.text("lblVraag"), woord(1, 1, 6));
  QVERIFY(f.shows("lblVraag") && flits->isRunning());
  // A time-out closes the second question, raising the maximum score to 2, yet the word stays up.
  f.timeOut();
  QCOMPARE(f.text("lblMaxScore"), QString("2"));
  QVERIFY(f.shows("lblVraag"));
  // Opening both panels neither hides the word nor stops the flash.
  f.click("imgInstellen");
  f.click("imgHelp");
  QVERIFY(f.shows("lblVraag") && flits->isRunning());
  f.endFlash();
  QVERIFY(!f.shows("lblVraag"));

  // A real flash ends by itself.
  f.button("cmdInstellen");
  f.starten(2);
  QVERIFY(f.shows("lblVraag"));
  // This waits on the real 600 ms timer, allowing up to 5 s, instead of ticking it by hand.
  QTRY_VERIFY_WITH_TIMEOUT(!f.shows("lblVraag"), 5000);
  QVERIFY(!flits->isEnabled());
}

void TestEx6Window::secondLookOncePerQuestion() {
  Fixture f("frmKwispelBol6B");
  VbTimer* flits = f.timer("tmrSpieken");
  QVERIFY(f.peekSpent());  // easy, but no question yet
  f.starten(3);
  QVERIFY(f.peekOffered());  // the first question offers it too
  // A second look within the flash shows the word for the full time again.
  QTest::qWait(300);
  QVERIFY(flits->remainingTime() < 450);
  f.click("imgSpieken");
  QVERIFY(f.peekSpent());
  QVERIFY(f.shows("lblVraag"));
  QVERIFY(flits->remainingTime() > 500);
  f.endFlash();
  QVERIFY(!f.shows("lblVraag"));
  f.click("imgSpieken2");  // spent: nothing
  QVERIFY(!f.shows("lblVraag") && !flits->isEnabled());
  // A right answer does not give back the look already used in this question.
  f.juist(woord(2, 1, 3));
  QVERIFY(f.peekSpent());

  // Offered again at the next question, and still usable after the check.
  f.button("cmdVolgende");
  QVERIFY(f.peekOffered());
  f.endFlash();
  // The wrong answer leaves the score at 1 from the earlier question, and the look stays usable
  // after the check.
  f.juist("?");
  QCOMPARE(f.text("lblScore"), QString("1"));
  f.click("imgSpieken");
  QVERIFY(f.shows("lblVraag"));
  // A look after the judgement shows the current word again without changing the score or the
  // maximum.
  QCOMPARE(f.text("lblVraag"), woord(2, 1, 4));
  QCOMPARE(f.text("lblScore"), QString("1"));
  QCOMPARE(f.text("lblMaxScore"), QString("2"));
  f.endFlash();
  f.button("cmdVolgende");
  QVERIFY(f.peekOffered());
}

void TestEx6Window::hardLevelOffersNothing() {
  Fixture f;
  f.kiesNiveau(2, 9);
  QVERIFY(f.peekSpent());
  f.starten(16);
  // The window reports the path it read, which proves the hard level switched to the B list.
  QVERIFY(static_cast<frame::ExerciseWindow*>(f.w.get())->lijstPad().endsWith("/Data/woorden61B.txt"));
  QCOMPARE(f.text("lblVraag"), woord(1, 2, 16));
  QVERIFY(f.peekSpent());
  f.endFlash();
  f.click("imgSpieken2");
  QVERIFY(!f.shows("lblVraag"));
  // The word can still be answered after the flash has ended, and scores normally.
  f.juist(woord(1, 2, 16));
  QCOMPARE(f.text("lblScore"), QString("1"));
  f.button("cmdVolgende");
  QCOMPARE(f.text("lblVraag"), woord(1, 2, 17));
  QVERIFY(f.shows("lblVraag") && f.peekSpent());
}

// "gemakkelijk" in the panel offers the look at once; it flashes the word last
// read, or only spends the icon when no run was ever started.
void TestEx6Window::peekWithoutAQuestionOnlySpends() {
  Fixture f;
  f.click("imgInstellen");
  // One draw for each radio click, since both level choices draw.
  f.random.values = {drawFor(3), drawFor(4)};
  f.c<QRadioButton>("opt2")->click();
  f.c<QRadioButton>("opt1")->click();
  QVERIFY(f.peekOffered());
  // No run has read a word yet, so the click only spends the icon and neither the word nor the
  // timer starts.
  f.click("imgSpieken");
  QVERIFY(f.peekSpent());
  QVERIFY(!f.shows("lblVraag") && !f.timer("tmrSpieken")->isEnabled());
  f.button("cmdInstellen");

  f.starten(4);
  f.endFlash();
  f.juist("?");
  f.click("imgInstellen");
  // This time there is one draw for the single "easy" click.
  f.random.values = {drawFor(9)};
  f.c<QRadioButton>("opt1")->click();
  QVERIFY(f.peekOffered());
  f.click("imgSpieken");
  QVERIFY(f.shows("lblVraag"));
  QCOMPARE(f.text("lblVraag"), woord(1, 1, 4));
  f.endFlash();
  QVERIFY(!f.shows("lblVraag"));
}

void TestEx6Window::wordStaysInCAndD_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("v");
  QTest::newRow("6C") << "frmKwispelBol6C" << 3;
  QTest::newRow("6D") << "frmKwispelBol6D" << 4;
}

void TestEx6Window::wordStaysInCAndD() {
  QFETCH(QString, name);
  QFETCH(int, v);
  Fixture f(name);
  f.starten(2);
  QVERIFY(f.shows("lblVraag"));
  // In 6C and 6D the word is not flashed; it stays up through the judgement.
  QCOMPARE(f.text("lblVraag"), woord(v, 1, 2));
  f.juist("?");
  QVERIFY(f.shows("lblVraag"));
  QCOMPARE(f.text("lblAntwoord"), woord(v, 1, 2));  // shown twice
  f.button("cmdVolgende");
  QCOMPARE(f.text("lblVraag"), woord(v, 1, 3));
  f.timeOut();
  QVERIFY(f.shows("lblVraag") && f.shows("lblAntwoord"));
  // A time-out leaves the countdown at 0 while the word and the reveal stay visible.
  QCOMPARE(f.text("lblTijd"), QString("0"));
  // The level chooses the list alone; the word of the last question stays.
  f.click("imgInstellen");
  f.random.values = {drawFor(7)};
  f.c<QRadioButton>("opt1")->click();
  QVERIFY(!f.has("imgSpieken") && !f.has("imgSpieken2"));
  f.button("cmdInstellen");
  QVERIFY(f.shows("lblVraag"));
  // Closing the panel after picking a level leaves the last question's word on screen.
  QCOMPARE(f.text("lblVraag"), woord(v, 1, 3));
  f.kiesNiveau(2, 5);
  f.starten(11);
  QCOMPARE(f.text("lblVraag"), woord(v, 2, 11));
  QVERIFY(f.shows("lblVraag"));
}

void TestEx6Window::exactComparison_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("right");
  QTest::addColumn<QByteArray>("sound");
  const QString w = woord(1, 1, 2);
  // The sound is recorded as the bytes "WAV:" followed by the file name.
  QTest::newRow("6A right") << "frmKwispelBol6A" << w << true << QByteArray("WAV:toon.wav");
  // The comparison is exact: a capital letter, a blank on either side, or an empty box all count
  // as wrong.
  QTest::newRow("6A capital") << "frmKwispelBol6A" << "W" + w.mid(1) << false << QByteArray("WAV:uhoh.wav");
  QTest::newRow("6A blank before") << "frmKwispelBol6A" << " " + w << false << QByteArray("WAV:uhoh.wav");
  QTest::newRow("6A blank after") << "frmKwispelBol6A" << w + " " << false << QByteArray("WAV:uhoh.wav");
  QTest::newRow("6A empty") << "frmKwispelBol6A" << "" << false << QByteArray("WAV:uhoh.wav");
  QTest::newRow("6D right") << "frmKwispelBol6D" << woord(4, 1, 2) << true << QByteArray("WAV:goed.wav");
  QTest::newRow("6D wrong") << "frmKwispelBol6D" << "x" << false << QByteArray("WAV:fout.wav");
}

// Marks that show nothing inside the list's word are no part of it: "kat"
// typed is right, and a wrong answer shows "kat".
void TestEx6Window::marksInTheWordAreLeftOut() {
  // Runs once where the plain word is typed and once where a wrong word is typed, each in a fresh
  // fixture.
  for (const bool right : {true, false}) {
    Fixture f;
    QByteArray lijst;
    for (int k = 1; k <= 20; ++k)
      lijst += "t|" + (k == 2 ? QString::fromUtf8("k\u200Ea\u202Ct\uFE0F") : woord(1, 1, k)).toUtf8() + "\r\n";
    f.lists.writeFile("Data/woorden61A.txt", lijst);
    f.starten(2);
    f.juist(right ? "kat" : "kot");
    QCOMPARE(f.text("lblScore"), QString(right ? "1" : "0"));
    // The reveal also leaves the marks out and shows the bare "kat".
    if (!right) QCOMPARE(f.text("lblAntwoord"), QString("kat"));
  }
}

void TestEx6Window::exactComparison() {
  QFETCH(QString, name);
  QFETCH(QString, typed);
  QFETCH(bool, right);
  QFETCH(QByteArray, sound);
  Fixture f(name);
  f.starten(2);
  f.juist(typed);
  // Exactly one question has been judged, so the maximum is 1 whatever was typed.
  QCOMPARE(f.text("lblMaxScore"), QString("1"));
  QCOMPARE(f.text("lblScore"), QString(right ? "1" : "0"));
  // Exactly one sound plays per judgement.
  QCOMPARE(f.sound.played, QList<QByteArray>({sound}));
  // The check picture becomes the same picture as either the "right" image or the "wrong" image.
  QCOMPARE(f.picture("imgControle"), f.picture(right ? "imgGoed" : "imgFout"));
  QCOMPARE(f.shows("lblAntwoord"), !right);
  QCOMPARE(f.shows("lblAntwoord2"), !right);
  if (!right) {
    QCOMPARE(f.text("lblAntwoord2"), QString("Het woord was :"));
    QCOMPARE(f.text("lblAntwoord"), f.text("lblVraag"));
  }
  QVERIFY(!f.shows("cmdControle") && f.shows("cmdVolgende"));
  f.button("cmdVolgende");
  // The next question clears the answer box and hides the reveal, its caption and the check
  // picture.
  QVERIFY(f.antwoord()->text().isEmpty());
  QVERIFY(!f.shows("lblAntwoord") && !f.shows("lblAntwoord2") && !f.shows("imgControle"));
}

void TestEx6Window::typingBeforeStartenAndEnter() {
  Fixture f;
  QApplication::setActiveWindow(f.w.get());
  QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
  // Text typed before "Starten" is not cleared when the run begins.
  f.antwoord()->setText(woord(1, 1, 8));  // stays for the first question
  f.w->setFocus();  // as after a click elsewhere in the window
  // Focus was moved off the box first, so the start itself must be what sends the keys to the
  // answer box.
  f.starten(8);
  QCOMPARE(f.antwoord()->text(), woord(1, 1, 8));
  // "Starten" hid itself; the keys go to the answer box.
  QCOMPARE(QApplication::focusWidget(), f.antwoord());
  // Return judges like "Juist ?": the prefilled right word scores 1.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCOMPARE(f.text("lblScore"), QString("1"));
  QCOMPARE(f.text("lblMaxScore"), QString("1"));
  // A second Enter after the judgement does nothing: the maximum stays 1 and only one sound has
  // played.
  QTest::keyClick(f.antwoord(), Qt::Key_Enter);
  QCOMPARE(f.text("lblMaxScore"), QString("1"));
  QCOMPARE(f.sound.played.size(), 1);
  f.w->setFocus();
  f.button("cmdVolgende");
  QCOMPARE(QApplication::focusWidget(), f.antwoord());
  // The keys go to whatever widget has focus, so they reach the box only because "Volgende" handed
  // focus back to it.
  QTest::keyClicks(QApplication::focusWidget(), woord(1, 1, 9));
  QTest::keyClick(f.antwoord(), Qt::Key_Enter);
  QCOMPARE(f.text("lblScore"), QString("2"));
}

// A click on an icon, the picture or "Juist ?", or a Tab, must not take the
// keys from the answer box: the child types on after a second look.
void TestEx6Window::clicksAndTabKeepTheKeysInTheBox() {
  Fixture f;
  QApplication::setActiveWindow(f.w.get());
  QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
  f.starten(4);
  // Keys go to the current focus widget, so a letter lands in the box only if nothing before it
  // took the focus away.
  const auto typ = [](const char* keys) { QTest::keyClicks(QApplication::focusWidget(), keys); };
  typ("a");
  f.click("imgSpieken");
  QVERIFY(f.shows("lblVraag"));
  typ("b");
  f.click("imgMuziek");
  typ("c");
  f.click("img1");
  typ("d");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  typ("e");
  // Each of the five letters arrived, so no icon click, picture click or Tab moved the focus.
  QCOMPARE(f.antwoord()->text(), QString("abcde"));
  f.click("cmdControle");
  QCOMPARE(QApplication::focusWidget(), f.antwoord());
}

void TestEx6Window::timeOutCountsOnceWithoutSound() {
  Fixture f("frmKwispelBol6B");
  f.starten(7);
  VbTimer* tijd = f.timer("tmrTijd");
  // The right word is in the box, yet a time-out must still score 0.
  f.antwoord()->setText(woord(2, 1, 7));  // a time-out judges nothing
  // Seven of 6B's eight seconds pass, leaving 1 and the singular "seconde".
  for (int i = 0; i < 7; ++i) tijd->tick();
  QCOMPARE(f.text("lblTijd"), QString("1"));
  QCOMPARE(f.text("lblTijd2"), QString("seconde over"));
  tijd->tick();
  QCOMPARE(f.text("lblTijd"), QString("0"));
  QCOMPARE(f.text("lblTijd2"), QString("seconden over"));
  QCOMPARE(f.text("lblMaxScore"), QString("1"));
  QCOMPARE(f.text("lblScore"), QString("0"));
  QVERIFY(f.sound.played.isEmpty());
  // The countdown stops at 0; no sound plays and the question counts once in the maximum.
  QVERIFY(!tijd->isEnabled());
  QVERIFY(f.shows("lblAntwoord") && f.shows("lblAntwoord2"));
  QCOMPARE(f.text("lblAntwoord"), woord(2, 1, 7));
  QCOMPARE(f.picture("imgControle"), f.picture("imgFout"));
  QVERIFY(!f.shows("cmdControle") && f.shows("cmdVolgende"));
  f.button("cmdVolgende");
  // The next question starts again at the full 8 seconds without counting another question.
  QCOMPARE(f.text("lblTijd"), QString("8"));
  QCOMPARE(f.text("lblMaxScore"), QString("1"));
  // The full limit always reads "seconden over", also after "Sluiten".
  for (int i = 0; i < 7; ++i) tijd->tick();
  QCOMPARE(f.text("lblTijd2"), QString("seconde over"));
  f.click("imgInstellen");
  // Closing the panel also resets a partly run countdown to the full limit.
  f.button("cmdInstellen");
  QCOMPARE(f.text("lblTijd"), QString("8"));
  QCOMPARE(f.text("lblTijd2"), QString("seconden over"));
}

void TestEx6Window::runEnds_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("v");
  QTest::addColumn<bool>("byTimeOut");
  QTest::addColumn<QString>("secondLine");
  const QString verder = "Klik op 'Starten' of ga verder naar de volgende oefening.";
  // v picks the variant's fixture list; byTimeOut ends the last question by a time-out instead of
  // a right answer.
  QTest::newRow("6A check") << "frmKwispelBol6A" << 1 << false << verder;
  QTest::newRow("6B time-out") << "frmKwispelBol6B" << 2 << true << verder;
  QTest::newRow("6C time-out") << "frmKwispelBol6C" << 3 << true << verder;
  QTest::newRow("6D check") << "frmKwispelBol6D" << 4 << false
                            << "Klik op 'Starten' of keer terug naar het Menu.";
}

// A run from line 16 asks lines 16 to 20 and 1 to 15, each once, then ends with
// the window's own message and a reset.
void TestEx6Window::runEnds() {
  QFETCH(QString, name);
  QFETCH(int, v);
  QFETCH(bool, byTimeOut);
  QFETCH(QString, secondLine);
  Fixture f(name);
  // Only variants 1 and 2 (6A and 6B) flash the word.
  const bool flits = v <= 2;
  bool wordShownUnderTheBox = false;
  // Records whether the word was visible at the moment the end box appeared.
  f.boxes.onShow = [&](const ShownBox&) { wordShownUnderTheBox = f.shows("lblVraag"); };
  QSet<QString> asked;
  f.starten(16);
  for (int q = 1; q <= 20; ++q) {
    asked << f.text("lblVraag");
    if (flits) f.endFlash();
    if (q == 20 && byTimeOut)
      f.timeOut();
    else
      f.juist(f.text("lblVraag"));
    // There is no "Volgende" after the twentieth question, because that answer ends the run.
    if (q < 20) f.button("cmdVolgende");
  }
  QSet<QString> all;
  for (int k = 1; k <= 20; ++k) all << woord(v, 1, k);
  QCOMPARE(asked, all);
  // Only the end-of-run box appears; no other box is raised during the run.
  QCOMPARE(f.boxes.count(), 1);
  QCOMPARE(f.boxes.last().title, QString("EINDE VAN DE OEFENING !"));
  QCOMPARE(f.boxes.last().text, "De 20 woordjes zijn opgebruikt.\r\n" + secondLine);
  QCOMPARE(f.boxes.last().icon, platform::MsgIcon::Information);
  QCOMPARE(wordShownUnderTheBox, !flits);
  QCOMPARE(f.shows("lblVraag"), !flits);
  QCOMPARE(f.text("lblVraag"), woord(v, 1, 15));
  // The scores reset to 0 even though the questions were answered right.
  QCOMPARE(f.text("lblScore"), QString("0"));
  QCOMPARE(f.text("lblMaxScore"), QString("0"));
  // The countdown returns to the number of seconds the checkbox names.
  QCOMPARE(f.text("lblTijd"), QString::number(frame::val(f.c<QCheckBox>("chkTijd")->text())));
  QVERIFY(f.antwoord()->text().isEmpty());
  QVERIFY(f.shows("cmdStarten") && !f.shows("cmdVolgende") && !f.shows("cmdControle"));
  // The last answer's picture, and a time-out's reveal, wait for the next run.
  QVERIFY(f.shows("imgControle"));
  QCOMPARE(f.shows("lblAntwoord"), byTimeOut);
  f.starten(2);
  // Starting the next run does not hide the reveal left by the time-out.
  QCOMPARE(f.shows("lblAntwoord"), byTimeOut);
  QCOMPARE(f.text("lblVraag"), woord(v, 1, 2));
}

// Help stops an open question's countdown; "Verder" (under "Juist ?") lets it
// run on from the seconds left, but never starts a countdown that was not running.
void TestEx6Window::helpAndVerder() {
  Fixture f;
  f.starten(2);
  VbTimer* tijd = f.timer("tmrTijd");
  // Two ticks bring 6A's 7 seconds down to 5.
  tijd->tick();
  tijd->tick();
  f.click("imgHelp");
  QCOMPARE(f.help.opened.size(), 1);
  // Help stops the running countdown and shows "cmdPauze".
  QVERIFY(!tijd->isEnabled());
  QVERIFY(f.shows("cmdPauze"));
  // The control found at "cmdPauze"'s centre is "cmdControle", so "cmdPauze" lies beneath it.
  QCOMPARE(f.w->childAt(f.c("cmdPauze")->geometry().center()), f.c("cmdControle"));
  f.button("cmdPauze");
  QVERIFY(!f.shows("cmdPauze"));
  QVERIFY(tijd->isEnabled());
  // The countdown runs on from the 5 seconds left rather than restarting at 7.
  QCOMPARE(f.text("lblTijd"), QString("5"));
  f.juist("?");
  f.click("imgHelp");
  f.button("cmdPauze");
  // After a judgement no countdown is running, so this button must not start one.
  QVERIFY(!tijd->isEnabled());
  QCOMPARE(f.text("lblMaxScore"), QString("1"));
}

namespace {
// A mouse event as the window system delivers it, at a time in ms after the
// test's mouse events so far; QTest's own clicks come after it.
void mouse(QWidget* w, QEvent::Type type, ulong time) {
  // The origin is fixed at the first call, so every time passed in is relative to the same start.
  static const ulong start = ulong(tst::mouseTimeNow());
  const QPoint p = w->rect().center();
  // Press and double-click events carry the left button as held; the release carries no held
  // button.
  QMouseEvent e(type, p, w->mapToGlobal(p), Qt::LeftButton,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  e.setTimestamp(start + time);
  QApplication::sendEvent(w, &e);
  // Moves QTest's last mouse time past this event plus the double-click interval, so QTest's later
  // clicks are never paired with it. For example, time 1150 pushes it to at least start + 1150
  // plus the interval.
  QTest::lastMouseTimestamp = std::max(QTest::lastMouseTimestamp, int(start + time) + QTest::mouseDoubleClickInterval);
}
// A click, or the second half of a double-click, on a control.
void klik(QWidget* w, ulong time, bool second = false) {
  mouse(w, QEvent::MouseButtonPress, time);
  // A second click is delivered as press, double-click and release, in that order.
  if (second) mouse(w, QEvent::MouseButtonDblClick, time);
  mouse(w, QEvent::MouseButtonRelease, time + 80);
}
}  // namespace

// Each run button shows the next one on its spot: the second click of a
// double-click must not act on it.
void TestEx6Window::doubleClickActsOnce() {
  Fixture f;
  f.random.values = {drawFor(2)};
  // The click on "Starten" hides it and shows "cmdControle" on the same spot.
  klik(f.c("cmdStarten"), 1000);
  // Arriving 150 ms later, this second half of a double-click hits "cmdControle" and must not
  // judge, so the maximum stays 0.
  klik(f.c("cmdControle"), 1150, true);
  QVERIFY(f.shows("cmdControle"));
  QCOMPARE(f.text("lblMaxScore"), QString("0"));
  // Two seconds later this counts as a click of its own and judges.
  klik(f.c("cmdControle"), 3000);  // a click of its own
  QCOMPARE(f.text("lblMaxScore"), QString("1"));
  QVERIFY(f.shows("cmdVolgende"));
  klik(f.c("cmdVolgende"), 5000);
  klik(f.c("cmdControle"), 5150, true);
  QCOMPARE(f.text("lblVraag"), woord(1, 1, 3));
  QVERIFY(f.shows("cmdControle"));
  QCOMPARE(f.text("lblMaxScore"), QString("1"));
  QVERIFY(!f.c<QPushButton>("cmdControle")->isDown());
}

void TestEx6Window::badData_data() {
  QTest::addColumn<QStringList>("lines");  // empty: no list at all
  QTest::addColumn<QString>("shows");
  QStringList oneField, emptyLine, noWord, blankWord;
  for (int k = 1; k <= 20; ++k) {
    const QString good = "t|w" + QString::number(k);
    oneField << (k == 6 ? "woord" : good);
    emptyLine << (k == 6 ? "" : good);
    // Nothing to flash, and an empty answer would count as right.
    noWord << (k == 6 ? "t|" : good);
    blankWord << (k == 6 ? "t| " : good);
  }
  // With no list at all, the box must name the file; every other case must also mention "6".
  QTest::newRow("missing list") << QStringList() << "woorden61A.txt";
  QTest::newRow("one field") << oneField << "6";
  QTest::newRow("empty line") << emptyLine << "6";
  QTest::newRow("no word") << noWord << "6";
  QTest::newRow("blank word") << blankWord << "6";
  QTest::newRow("short list") << QStringList{"t|kat", "t|vis"} << "6";
}

// Bad data gives a box and the ready window; the flash shows nothing.
void TestEx6Window::badData() {
  QFETCH(QStringList, lines);
  QFETCH(QString, shows);
  Fixture f;
  if (lines.isEmpty())
    QFile::remove(f.lists.path() + "/Data/woorden61A.txt");
  else
    f.lists.write("woorden61A.txt", lines);
  f.starten(6);
  QCOMPARE(f.boxes.count(), 1);
  QCOMPARE(f.boxes.last().title, QString("Oeps ! Een foutje !"));
  QVERIFY2(f.boxes.last().text.contains("woorden61A.txt"), qPrintable(f.boxes.last().text));
  // The box names the file and contains the expected text: the file name, or "6" for a bad line or
  // a short list.
  QVERIFY2(f.boxes.last().text.contains(shows), qPrintable(f.boxes.last().text));
  QVERIFY(f.shows("cmdStarten") && !f.shows("cmdControle"));
  QVERIFY(!f.shows("lblVraag") && !f.timer("tmrSpieken")->isEnabled());
  QVERIFY(!f.timer("tmrTijd")->isEnabled());
  QCOMPARE(f.text("lblMaxScore"), QString("0"));
  // The window stays ready to start, with no question open, both timers off, no score and the peek
  // spent.
  QVERIFY(f.peekSpent());
}

void TestEx6Window::missingPictureLeavesImg1Empty() {
  // Points the program folder at the build folder, where img1's picture is found.
  paths::setProgramFolder(KB_BIN_DIR);
  {
    Fixture f;
    QVERIFY(!f.c<ImageBox>("img1")->picture().isNull());
  }
  QTemporaryDir leeg;
  // An empty temporary folder has no picture, so img1 stays empty while questions still work.
  paths::setProgramFolder(leeg.path());
  {
    Fixture f;
    QVERIFY(f.c<ImageBox>("img1")->picture().isNull());
    f.starten(2);
    f.juist(woord(1, 1, 2));
    QCOMPARE(f.text("lblScore"), QString("1"));
  }
  // Sets the folder to an empty value, so later tests do not use the temporary folder, which is
  // removed when leeg goes out of scope.
  paths::setProgramFolder({});
}

void TestEx6Window::chain() {
  const struct {
    const char* name;
    const char* slot;
    const char* next;
  } chain[] = {{"frmKwispelBol6A", "txt16", "frmKwispelBol6B"},
               {"frmKwispelBol6B", "txt17", "frmKwispelBol6C"},
               {"frmKwispelBol6C", "txt18", "frmKwispelBol6D"},
               {"frmKwispelBol6D", "txt19", "frmMenu"}};
  Fixture f;
  for (const auto& step : chain) {
    f.open(step.name);
    f.starten(2);
    // The element's index in the array plus 1 gives the variant, 1 to 4, which matches that
    // window's own list.
    f.juist(woord(int(&step - chain) + 1, 1, 2));
    f.verder();
    // The shell keeps a score text for each window in its own slot, stored when "Verder" is used.
    QCOMPARE(f.shell.slotTexts[step.slot], QString("2"));  // 1 right, countdown on
    QCOMPARE(f.shell.shownWindows.last(), QString(step.next));
  }
}

namespace {
using tst::click;
using tst::processAll;
// Finds a label by name among a window's children.
QLabel* label(QWidget* w, const char* name) { return tst::child<QLabel>(w, name); }
// Types the word the window showed, and judges it.
void typeWhatWasShown(QWidget* w) {
  // The word is read from lblVraag even after a flash has hidden it, because the label keeps its
  // text.
  tst::child<QLineEdit>(w, "txtAntwoord")->setText(label(w, "lblVraag")->text());
  click(w, "cmdControle");
}
}  // namespace

// Menu, 6A to 6D and back to the menu on the shipped lists, with the shell's
// own scoreboard.
void TestEx6Window::walkThroughTheProgram() {
  tst::ProgramWalk walk;
  shell::Programma& p = walk.p;
  // Opening exercise 6 from the menu shows the 6A window and hides the menu.
  walk.openExercise(6);
  QPointer<QWidget> a = tst::visibleWindow("frmKwispelBol6A");
  QVERIFY(a);
  QVERIFY(!p.menu()->isVisible());
  // 6A, easy: right with a second look, wrong, timed out: 1 right of 3, times 2.
  click(a, "cmdStarten");
  // This tick ends the first flash, so the look that follows brings the word back.
  tst::child<VbTimer>(a, "tmrSpieken")->tick();
  click(a, "imgSpieken");
  QVERIFY(label(a, "lblVraag")->isVisible());
  typeWhatWasShown(a);
  click(a, "cmdVolgende");
  tst::child<QLineEdit>(a, "txtAntwoord")->setText("?");
  click(a, "cmdControle");
  click(a, "cmdVolgende");
  // Seven ticks reach 6A's limit and time out the third question.
  for (int i = 0; i < 7; ++i) tst::child<VbTimer>(a, "tmrTijd")->tick();
  QCOMPARE(label(a, "lblMaxScore")->text(), QString("3"));
  QCOMPARE(label(a, "lblScore")->text(), QString("1"));
  walk.verder(a);
  // "Verder" closes 6A, so the guarded pointer becomes null.
  QVERIFY(a.isNull());
  // 6B, hard: one right: 3.
  QPointer<QWidget> b = tst::visibleWindow("frmKwispelBol6B");
  QVERIFY(b);
  click(b, "imgInstellen");
  click(b, "opt2");
  click(b, "cmdInstellen");
  click(b, "cmdStarten");
  // On the hard level the word is visible right after the start, because the flash has not been
  // ticked.
  QVERIFY(label(b, "lblVraag")->isVisible());
  typeWhatWasShown(b);
  walk.verder(b);
  // 6C: nothing asked.
  QPointer<QWidget> c = tst::visibleWindow("frmKwispelBol6C");
  QVERIFY(c);
  // 6C is left without a question, so its slot reads "-".
  walk.verder(c);
  // 6D: one right, countdown off: 1.
  QPointer<QWidget> d = tst::visibleWindow("frmKwispelBol6D");
  QVERIFY(d);
  click(d, "imgInstellen");
  // Clicking the checkbox turns off the countdown for 6D.
  click(d, "chkTijd");
  click(d, "cmdInstellen");
  click(d, "cmdStarten");
  typeWhatWasShown(d);
  // 6D keeps the word on screen after the judgement.
  QVERIFY(label(d, "lblVraag")->isVisible());
  walk.verder(d);
  QVERIFY(d.isNull());
  QVERIFY(p.menu()->isVisible());
  QCOMPARE(walk.slot("txt16"), QString("2"));
  QCOMPARE(walk.slot("txt17"), QString("3"));
  QCOMPARE(walk.slot("txt18"), QString("-"));
  QCOMPARE(walk.slot("txt19"), QString("1"));
  // No box appears anywhere on the shipped lists.
  QCOMPARE(walk.boxes.count(), 0);
}

QTEST_MAIN(TestEx6Window)
#include "test_ex6_window.moc"
