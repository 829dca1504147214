// The dictation windows 3A, 3B and 3C, driven through their controls.
#include <QCheckBox>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "Fixtures.h"
#include "exercises/Registry.h"
#include "exercises/ex3/GesprokenWoorden.h"
#include "exercises/widgets/Ogen.h"
#include "platform/ImageBox.h"
#include "platform/Paths.h"
#include "platform/Twips.h"
#include "platform/VbTimer.h"
#include "shell/Programma.h"

using platform::MediaPlayer;

namespace {

using tst::drawFor;

// A current directory with the six dictation lists: line k holds entry k.
class Lists : public tst::ListDir {
 public:
  // Writes the six lists as 20 lines of "-|word|" each, taking the word for line k from the
  // spoken-word table, so line k of the written list always holds entry k; for example v = 0 and n
  // = 1 writes Data/woorden31A.txt.
  Lists() {
    for (int v = 0; v < 3; ++v)
      for (int n = 1; n <= 2; ++n) {
        QStringList lines;
        for (int k = 1; k <= 20; ++k)
          lines << QString("-|%1|").arg(ex3::woordVoor(ex3::gesprokenWoorden(v), n, k));
        writeLines(QString("Data/woorden3%1%2.txt").arg(v + 1).arg(n == 1 ? 'A' : 'B'), lines);
      }
  }
  // The spoken word's file as the window names it, from the current folder.
  QString mp3(const QString& woord) const { return QDir::currentPath() + "/Geluid/" + woord + ".mp3"; }
};

// Opens the named window, 3A by default, over a current folder that holds the lists written above.
struct Fixture : tst::WindowFixture<Lists> {
  explicit Fixture(const QString& name = "frmKwispelBol3A") { open(name); }
  // The most recently registered player of the Words kind, which is the one that speaks the
  // dictation words.
  FakeMediaPlayer* words() const { return players.last(MediaPlayer::Kind::Words); }
  // The draw is queued before the click because clicking "cmdStarten" consumes it; drawFor(line)
  // makes the run begin at that list line.
  void starten(int line) {
    random.values.push_back(drawFor(line));
    button("cmdStarten");
  }
  // Opens the settings, queues one draw and clicks the level option; as pairThroughTheRun shows,
  // clicking an option consumes a queued draw, so the value has to be queued before that click.
  void kiesNiveau(int niveau, int line) {
    click("imgInstellen");
    random.values.push_back(drawFor(line));
    c<QRadioButton>(niveau == 1 ? "opt1" : "opt2")->click();
    button("cmdInstellen");
  }
};

}  // namespace

// Drives windows 3A, 3B and 3C through their controls, with fake sound, players, random draws and
// message boxes supplied by the fixture.
class TestEx3Window : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void variants_data();
  void variants();
  void exactComparison_data();
  void exactComparison();
  void accentsCompareInOneForm_data();
  void accentsCompareInOneForm();
  void enterJudgesOnlyWhileJuistShows();
  void timeOutRevealsWithoutSound();
  void wordsFollowTheLines();
  void levelTwoStartsAtItsLine();
  void pairThroughTheRun();
  void replayBeforeStartenPlaysNothing();
  void revealLingersIntoTheNextRun();
  void chain();
  void badListGoesBackToStarten();
  void eyesAreInitialisedAndBlink();
  void walkThroughTheProgram();
};

void TestEx3Window::variants_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<int>("limit");
  QTest::addColumn<bool>("pair");
  QTest::addColumn<int>("instellen");
  QTest::addColumn<int>("verder");
  QTest::addColumn<int>("band");
  QTest::addColumn<bool>("verderUnderStarten");  // else under all three
  QTest::newRow("3A") << "frmKwispelBol3A" << "  KWISPEL-BOL   3  A" << 7 << true << 2640 << 3360 << 3735 << true;
  QTest::newRow("3B") << "frmKwispelBol3B" << "  KWISPEL-BOL   3  B" << 8 << true << 2640 << 3360 << 3735 << false;
  QTest::newRow("3C") << "frmKwispelBol3C" << "  KWISPEL-BOL   3  C" << 10 << false << 1920 << 2640 << 3015 << false;
}

void TestEx3Window::variants() {
  QFETCH(QString, name);
  QFETCH(QString, caption);
  QFETCH(int, limit);
  QFETCH(bool, pair);
  QFETCH(int, instellen);
  QFETCH(int, verder);
  QFETCH(int, band);
  QFETCH(bool, verderUnderStarten);
  Fixture f(name);
  // Position of a control in the window's list of children; in Qt a later sibling is stacked above
  // an earlier one, so comparing these indices checks which button lies on top.
  const auto stack = [&](const char* n) { return f.w->children().indexOf(f.c(n)); };
  QVERIFY(stack("cmdPauze") < stack("cmdStarten"));
  // "cmdPauze" lies above "cmdControle" and "cmdVolgende" only in 3A, and lies below "cmdStarten"
  // in all three windows.
  QCOMPARE(stack("cmdPauze") > stack("cmdControle"), verderUnderStarten);
  QCOMPARE(stack("cmdPauze") > stack("cmdVolgende"), verderUnderStarten);
  QCOMPARE(f.w->objectName(), name);
  QCOMPARE(f.w->windowTitle(), caption);
  // The time limit is shown in both places, e.g. 3C shows "10" and "10 seconden".
  QCOMPARE(f.text("lblTijd"), QString::number(limit));
  QCOMPARE(f.c<QCheckBox>("chkTijd")->text(), QString("%1 seconden").arg(limit));
  // Both sounds are loaded when the window opens, in this order.
  QCOMPARE(f.shell.loadedSounds, QStringList({"goed.wav", "fout.wav"}));
  // Positions and sizes are compared in twips, as the row data gives them.
  QCOMPARE(tw::left(f.c("imgInstellen")), instellen);
  QCOMPARE(tw::left(f.c("imgVerder")), verder);
  QCOMPARE(tw::width(f.c("shp1")), band);
  // 3A and 3B have the replay pair; they open with the spent image "imgSpieken2" showing.
  QCOMPARE(f.w->findChild<QWidget*>("imgSpieken2") != nullptr, pair);
  if (pair) {
    QVERIFY(f.shows("imgSpieken2"));
    QVERIFY(!f.shows("imgSpieken"));
  } else {
    QVERIFY(!f.w->findChild<QWidget*>("imgSpieken") || !f.shows("imgSpieken"));
  }
  QLineEdit* a = f.antwoord();
  // The answer box is placed by twip rectangle and centres what is typed.
  QCOMPARE(a->geometry(), tw::rect(1080, 2640, 3015, 615));
  QCOMPARE(a->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
  QVERIFY(a->text().isEmpty());
  QCOMPARE(f.c("Picture1")->geometry(), tw::rect(1800, 1680, 1455, 735));
  QVERIFY(!f.shows("lblAntwoord") && !f.shows("lblAntwoord2"));
  QCOMPARE(f.text("lblAntwoord2"), QString("Het woord was :"));
  // Plain text, so a revealed word is shown literally and never read as rich text.
  QCOMPARE(f.c<QLabel>("lblAntwoord")->textFormat(), Qt::PlainText);
  QVERIFY(f.shows("cmdStarten"));
}

// Only an exact match counts: case, a trailing blank and an empty box all make the answer wrong.
void TestEx3Window::exactComparison_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("right");
  QTest::newRow("right") << "lamp" << true;
  QTest::newRow("capital") << "Lamp" << false;
  QTest::newRow("trailing blank") << "lamp " << false;
  QTest::newRow("empty") << "" << false;
}

void TestEx3Window::exactComparison() {
  QFETCH(QString, typed);
  QFETCH(bool, right);
  Fixture f;
  // Line 1 of 3A at level 1 is "lamp": reach it from line 16.
  f.starten(16);
  for (int line = 16; line <= 20; ++line) {
    f.juist("x");
    f.button("cmdVolgende");
  }
  // Clears the five earlier "fout" sounds so that only the sound of the sixth judgement is
  // checked.
  f.sound.played.clear();
  f.juist(typed);
  // Six questions have been judged so far, and only the last of them can score.
  QCOMPARE(f.text("lblMaxScore"), QString("6"));
  QCOMPARE(f.text("lblScore"), QString(right ? "1" : "0"));
  QCOMPARE(f.sound.played, QList<QByteArray>({right ? "WAV:goed.wav" : "WAV:fout.wav"}));
  QVERIFY(f.shows("imgControle"));
  // The check image takes over the picture of "imgGoed" or of "imgFout".
  QCOMPARE(f.picture("imgControle"), f.picture(right ? "imgGoed" : "imgFout"));
  QCOMPARE(f.shows("lblAntwoord"), !right);
  QCOMPARE(f.shows("lblAntwoord2"), !right);
  // The reveal shows the list's word, not what was typed.
  if (!right) QCOMPARE(f.text("lblAntwoord"), QString("lamp"));
  QVERIFY(!f.shows("cmdControle"));
  QVERIFY(f.shows("cmdVolgende"));
  // The typed text stays in the box after judging and is cleared only by "Volgende".
  QCOMPARE(f.antwoord()->text(), typed);  // stays until "Volgende"
  f.button("cmdVolgende");
  QVERIFY(f.antwoord()->text().isEmpty());
  QVERIFY(!f.shows("lblAntwoord") && !f.shows("imgControle"));
}

// "é" may be one character or "e" and an accent, in the list as in what is
// typed; the screen shows the same word, so it is the same answer.
void TestEx3Window::accentsCompareInOneForm_data() {
  QTest::addColumn<QByteArray>("written");  // line 2's word, in UTF-8
  QTest::addColumn<QString>("typed");
  // The first row writes the list word in decomposed form and types the composed character; the
  // second row does the reverse.
  QTest::newRow("list apart, typed whole") << QByteArray("cafe\xCC\x81") << QStringLiteral("caf\u00E9");
  QTest::newRow("list whole, typed apart") << QByteArray("caf\xC3\xA9") << QStringLiteral("cafe\u0301");
}

void TestEx3Window::accentsCompareInOneForm() {
  QFETCH(QByteArray, written);
  QFETCH(QString, typed);
  Fixture f;
  QByteArray lijst;
  for (int k = 1; k <= 20; ++k) lijst += "-|" + (k == 2 ? written : "w" + QByteArray::number(k)) + "|\r\n";
  f.lists.writeFile("Data/woorden31A.txt", lijst);
  f.starten(2);
  f.juist(typed);
  QCOMPARE(f.text("lblMaxScore"), QString("1"));
  // One question was judged and it counts as right, although the two strings differ in form.
  QCOMPARE(f.text("lblScore"), QString("1"));
}

void TestEx3Window::enterJudgesOnlyWhileJuistShows() {
  Fixture f;
  f.antwoord()->setText("muts");  // typed before "Starten": stays for the first question
  f.starten(2);
  QCOMPARE(f.antwoord()->text(), QString("muts"));
  f.antwoord()->setFocus();
  // Return judges the text that was already in the box: one question and one point.
  QTest::keyClick(f.antwoord(), Qt::Key_Return);
  QCOMPARE(f.text("lblScore"), QString("1"));
  QCOMPARE(f.text("lblMaxScore"), QString("1"));
  // Once the answer has been judged, Enter does nothing more: no second count and no second sound.
  QTest::keyClick(f.antwoord(), Qt::Key_Enter);
  QCOMPARE(f.text("lblMaxScore"), QString("1"));
  QCOMPARE(f.sound.played.size(), 1);
}

void TestEx3Window::timeOutRevealsWithoutSound() {
  Fixture f("frmKwispelBol3B");
  f.starten(7);
  auto* tijd = f.w->findChild<VbTimer*>("tmrTijd");
  QVERIFY(tijd && tijd->isEnabled());
  f.antwoord()->setText("zwart");  // a time-out does not judge what was typed
  // 3B counts down from 8, so eight ticks bring "lblTijd" to 0 and end the question.
  for (int i = 0; i < 8; ++i) tijd->tick();
  QCOMPARE(f.text("lblTijd"), QString("0"));
  // A time-out counts the question as asked but scores nothing, even though the box holds the
  // right word, and it plays no sound.
  QCOMPARE(f.text("lblMaxScore"), QString("1"));
  QCOMPARE(f.text("lblScore"), QString("0"));
  QVERIFY(f.sound.played.isEmpty());
  QVERIFY(f.shows("lblAntwoord") && f.shows("lblAntwoord2"));
  QCOMPARE(f.text("lblAntwoord"), QString("zwart"));
  QCOMPARE(f.picture("imgControle"), f.picture("imgFout"));
  // The timer stops after the time-out, so it cannot fire again during this question.
  QVERIFY(!tijd->isEnabled());
  QVERIFY(!f.shows("cmdControle") && f.shows("cmdVolgende"));
  f.button("cmdVolgende");
  // "Volgende" resets the countdown to the full limit of 3B.
  QCOMPARE(f.text("lblTijd"), QString("8"));
}

void TestEx3Window::wordsFollowTheLines() {
  Fixture f("frmKwispelBol3B");
  FakeMediaPlayer* p = f.words();
  QVERIFY(p);
  // The player is given nothing until "Starten".
  QVERIFY(p->calls.isEmpty());
  f.starten(7);
  // The file name is set before Play, and the path is built from the current folder as Lists::mp3
  // builds it.
  QCOMPARE(p->calls, QStringList({"FileName=" + f.lists.mp3("zwart"), "Play"}));
  f.juist("zwart");
  p->calls.clear();
  f.button("cmdVolgende");
  QCOMPARE(p->calls, QStringList({"FileName=" + f.lists.mp3("brood"), "Play"}));
  // With the countdown off the word is still spoken.
  f.click("imgInstellen");
  f.c<QCheckBox>("chkTijd")->click();
  f.button("cmdInstellen");
  p->calls.clear();
  f.starten(16);
  QCOMPARE(p->calls, QStringList({"FileName=" + f.lists.mp3("schip"), "Play"}));
}

void TestEx3Window::levelTwoStartsAtItsLine() {
  Fixture f;
  f.kiesNiveau(2, 9);
  FakeMediaPlayer* p = f.words();
  f.starten(16);
  QCOMPARE(p->fileName(), f.lists.mp3("haan"));
  for (int line = 16; line < 20; ++line) {
    f.juist("?");
    f.button("cmdVolgende");
  }
  QCOMPARE(p->fileName(), f.lists.mp3("boer"));
  f.juist("boer");
  QCOMPARE(f.text("lblScore"), QString("1"));
  f.button("cmdVolgende");
  QCOMPARE(p->fileName(), f.lists.mp3("soep"));
  // The hard level never offers the peek.
  QVERIFY(f.shows("imgSpieken2") && !f.shows("imgSpieken"));
}

void TestEx3Window::pairThroughTheRun() {
  Fixture f;
  FakeMediaPlayer* p = f.words();
  // The replay is available when "imgSpieken" shows and "imgSpieken2" is hidden.
  auto active = [&] { return f.shows("imgSpieken") && !f.shows("imgSpieken2"); };
  QVERIFY(!active());                     // loaded: spent, although easy
  f.click("imgInstellen");
  // Each option click consumes a draw, so one value is queued before each click.
  f.random.values.push_back(drawFor(3));
  f.c<QRadioButton>("opt2")->click();
  QVERIFY(!active());
  f.random.values.push_back(drawFor(4));
  f.c<QRadioButton>("opt1")->click();
  QVERIFY(active());                      // at once, no question on screen
  f.button("cmdInstellen");
  QVERIFY(active());                      // "Sluiten" leaves it
  f.starten(5);
  QVERIFY(active());
  p->calls.clear();
  f.click("imgSpieken");                  // replay: the same file again
  QCOMPARE(p->calls, QStringList({"FileName=" + f.lists.mp3("pink"), "Play"}));
  QVERIFY(!active());
  QVERIFY(!f.c("imgSpieken")->isEnabled());
  f.click("imgSpieken2");                 // spent: nothing
  // Clicking the spent image adds no player calls, so the count stays at the two calls from the
  // replay.
  QCOMPARE(p->calls.size(), 2);
  f.juist("pink");
  QVERIFY(!active());
  f.button("cmdVolgende");
  // "Volgende" makes the replay available again for the new question.
  QVERIFY(active());                      // one help per question
  // Both images share one rectangle, so whichever one shows covers the other.
  QCOMPARE(f.c<ImageBox>("imgSpieken")->geometry(), tw::rect(1920, 7560, 630, 630));
  QCOMPARE(f.c<ImageBox>("imgSpieken2")->geometry(), tw::rect(1920, 7560, 630, 630));
}

void TestEx3Window::replayBeforeStartenPlaysNothing() {
  Fixture f;
  // Level 1 at the settings makes the replay available even before any run has started.
  f.kiesNiveau(1, 6);
  QVERIFY(f.shows("imgSpieken"));
  f.click("imgSpieken");
  // With no word yet, clicking it only spends it: the player receives no calls.
  QVERIFY(f.shows("imgSpieken2"));
  QVERIFY(f.words()->calls.isEmpty());
}

void TestEx3Window::revealLingersIntoTheNextRun() {
  Fixture f("frmKwispelBol3C");
  f.starten(2);
  for (int q = 1; q <= 20; ++q) {
    // Question q stands on line q % 20 + 1; the last one is answered wrong.
    f.juist(q == 20 ? "fout!" : ex3::woordVoor(ex3::gesprokenWoorden(2), 1, q % 20 + 1));
    if (q < 20) f.button("cmdVolgende");
  }
  // After the twentieth question one end-of-run box appears, and the scores and the answer box are
  // reset.
  QCOMPARE(f.boxes.count(), 1);
  QCOMPARE(f.boxes.last().title, QString("EINDE VAN DE OEFENING !"));
  QCOMPARE(f.boxes.last().text,
           QString("De 20 woordjes zijn opgebruikt.\r\nKlik op 'Starten' of keer terug naar het Menu."));
  QCOMPARE(f.text("lblScore"), QString("0"));
  QCOMPARE(f.text("lblMaxScore"), QString("0"));
  QVERIFY(f.antwoord()->text().isEmpty());
  QVERIFY(f.shows("cmdStarten"));
  // The reveal of the last wrong answer stays on screen after the run ends and after the next
  // "Starten".
  QVERIFY(f.shows("lblAntwoord"));
  f.starten(3);
  QVERIFY(f.shows("lblAntwoord"));
  f.juist("zwemles");
  QCOMPARE(f.text("lblScore"), QString("1"));
  QVERIFY(f.shows("lblAntwoord"));  // until "Volgende"
  f.button("cmdVolgende");
  // Only "Volgende" hides the lingering reveal.
  QVERIFY(!f.shows("lblAntwoord") && !f.shows("lblAntwoord2"));
}

void TestEx3Window::chain() {
  const struct {
    const char* name;
    const char* slot;
    const char* next;
  } chain[] = {{"frmKwispelBol3A", "txt7", "frmKwispelBol3B"},
               {"frmKwispelBol3B", "txt8", "frmKwispelBol3C"},
               {"frmKwispelBol3C", "txt9", "frmMenu"}};
  Fixture f;
  for (const auto& step : chain) {
    f.open(step.name);
    f.starten(2);
    f.juist(ex3::woordVoor(ex3::gesprokenWoorden(int(&step - chain)), 1, 2));
    f.verder();
    QCOMPARE(f.shell.slotTexts[step.slot], QString("2"));  // 1 right, countdown on
    // "Verder" writes the score into the window's slot and shows the next window, with the menu
    // after 3C.
    QCOMPARE(f.shell.shownWindows.last(), QString(step.next));
  }
}

void TestEx3Window::badListGoesBackToStarten() {
  Fixture f;
  // Without the list file, "Starten" shows an error box that names the file and returns to the
  // start state, and nothing is counted.
  QFile::remove(f.lists.path() + "/Data/woorden31A.txt");
  f.starten(4);
  QCOMPARE(f.boxes.count(), 1);
  QCOMPARE(f.boxes.last().title, QString("Oeps ! Een foutje !"));
  QVERIFY(f.boxes.last().text.contains("woorden31A.txt"));
  QVERIFY(f.shows("cmdStarten"));
  QVERIFY(!f.shows("cmdControle"));
  QCOMPARE(f.text("lblMaxScore"), QString("0"));

  // A line without its word: an empty box must not be judged right.
  QFile list(f.lists.path() + "/Data/woorden31A.txt");
  QVERIFY(list.open(QIODevice::WriteOnly));
  for (int k = 1; k <= 20; ++k) list.write("-|\r\n");
  list.close();
  f.starten(4);
  QCOMPARE(f.boxes.count(), 2);
  QVERIFY(f.boxes.last().text.contains("regel 4"));
  QVERIFY(f.shows("cmdStarten"));
  QCOMPARE(f.text("lblMaxScore"), QString("0"));
}

void TestEx3Window::eyesAreInitialisedAndBlink() {
  Fixture f;
  auto* ogen = f.w->findChild<Ogen*>("Picture1");
  QVERIFY(ogen);
  QCOMPARE(ogen->pupilBereik(), 227.5f);
  // The cursor is set to a fixed screen point before the eye timer ticks, so the pupil position it
  // produces is always the same.
  f.screen.cursor = {512, 384};
  ogen->tmrOgen1()->tick();
  QCOMPARE(ogen->pupilLeft(0), 206.25);
  // One tick of the second timer moves the eye picture to 1.
  ogen->tmrOgen2()->tick();
  QCOMPARE(ogen->ogenBeeld(), 1);
  // A reset (closing the settings) keeps the picture shown.
  f.click("imgInstellen");
  // Closing the settings leaves the eye picture and its step unchanged.
  f.button("cmdInstellen");
  QCOMPARE(ogen->ogenBeeld(), 1);
  QCOMPARE(ogen->ogenStap(), 1);
}

namespace {
QWidget* topLevel(const QString& name) { return tst::visibleWindow(name); }
using tst::click;
using tst::processAll;
// Types the word the window has just spoken, and judges it.
void typeWhatWasHeard(QWidget* w, const FakeMediaPlayer* words) {
  // The base name of the file last given to the player, e.g. ".../Geluid/lamp.mp3" gives "lamp",
  // so what is typed is always the word that was actually spoken.
  w->findChild<QLineEdit*>("txtAntwoord")->setText(QFileInfo(words->fileName()).completeBaseName());
  click(w, "cmdControle");
}
}  // namespace

// Menu, 3A, 3B, 3C and back to the menu on the shipped lists and words, with the
// shell's own scoreboard: the word heard is the word judged on every line.
void TestEx3Window::walkThroughTheProgram() {
  // Runs the real program with fake players, random draws and message boxes, on the shipped lists
  // and sounds.
  tst::ProgramWalk walk;
  shell::Programma& p = walk.p;
  QVERIFY(p.menu() && p.menu()->isVisible());
  walk.openExercise(3);
  QPointer<QWidget> a = topLevel("frmKwispelBol3A");
  QVERIFY(a);
  // 3A: a completed run of 20, all right, easy level with the countdown: 40.
  const FakeMediaPlayer* words = walk.players.last(MediaPlayer::Kind::Words);
  walk.random.values = {drawFor(9)};
  click(a, "cmdStarten");
  for (int q = 1; q <= 20; ++q) {
    // Each spoken file has to exist among the shipped sounds.
    QVERIFY(QFileInfo::exists(words->fileName()));
    typeWhatWasHeard(a, words);
    if (q < 20) click(a, "cmdVolgende");
  }
  // After the twentieth question the end box appears and the run's counters are reset.
  QCOMPARE(walk.boxes.count(), 1);
  QCOMPARE(a->findChild<QLabel*>("lblMaxScore")->text(), QString("0"));
  // "Verder" closes 3A, so the guarded pointer becomes null.
  walk.verder(a);
  QVERIFY(a.isNull());
  QPointer<QWidget> b = topLevel("frmKwispelBol3B");
  QVERIFY(b);
  walk.verder(b);  // nothing asked: "-"
  QPointer<QWidget> c = topLevel("frmKwispelBol3C");
  QVERIFY(c);
  // 3C at the hard level: one right, one wrong: 3.
  words = walk.players.last(MediaPlayer::Kind::Words);
  click(c, "imgInstellen");
  click(c, "opt2");
  click(c, "cmdInstellen");
  click(c, "cmdStarten");
  typeWhatWasHeard(c, words);
  click(c, "cmdVolgende");
  // The second question is answered wrong, leaving a score of 1.
  c->findChild<QLineEdit*>("txtAntwoord")->setText("?");
  click(c, "cmdControle");
  QCOMPARE(c->findChild<QLabel*>("lblScore")->text(), QString("1"));
  walk.verder(c);
  QVERIFY(c.isNull());
  QVERIFY(p.menu()->isVisible());
  // The shell's scoreboard holds each window's result, with "-" for the window where nothing was
  // asked.
  QCOMPARE(walk.slot("txt7"), QString("40"));
  QCOMPARE(walk.slot("txt8"), QString("-"));
  QCOMPARE(walk.slot("txt9"), QString("3"));
}

QTEST_MAIN(TestEx3Window)
#include "test_ex3_window.moc"
