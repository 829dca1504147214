// The description window 8A, driven through its controls.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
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
#include "exercises/widgets/Ogen.h"
#include "platform/ImageBox.h"
#include "platform/Paths.h"
#include "platform/Twips.h"
#include "platform/VbTimer.h"
#include "shell/Programma.h"

namespace {

// Gives the random value that makes the window pick the given list line. Fixture::starten queues
// it so the first question is known in advance: after starten(4), lblVraag shows "omschrijving A
// 4".
double drawFor(int line) { return tst::drawFor(line, 7); }

// Answers are unique per level and line, for example answer('A', 6) is "wA6", so a typed answer
// can be right for one line only.
QString answer(char level, int line) { return QString("w%1%2").arg(level).arg(line); }
// The line number is the last word, which lets runFromLineEightWraps read back which line is being
// asked.
QString description(char level, int line) { return QString("omschrijving %1 %2").arg(level).arg(line); }
// For example hint('B', 4, 2) is "hB4 2". The trailing number tells which of the three hints a
// label shows.
QString hint(char level, int line, int h) { return QString("h%1%2 %3").arg(level).arg(line).arg(h); }

// A current directory with both lists: line k of list A holds answer "wAk",
// description "omschrijving A k" and hints "hAk 1" to "hAk 3".
class Lists : public tst::ListDir {
 public:
  // Each line has the window's five '|' fields in order: answer, description and hints 1 to 3.
  Lists() {
    for (char level : {'A', 'B'}) {
      QStringList lines;
      for (int k = 1; k <= 10; ++k)
        lines << QStringList{answer(level, k), description(level, k), hint(level, k, 1),
                             hint(level, k, 2), hint(level, k, 3)}
                     .join('|');
      // Both levels are written before any window opens, so a level switch always finds its list.
      write(level, lines);
    }
  }
  // Overwrites a level's list with any lines, including malformed ones, so a single case can
  // replace the default data.
  void write(char level, const QStringList& lines) const { writeLines(name(level), lines); }
  // Gives the absolute path, so badData can delete the list and leave the directory in place.
  QString file(char level) const { return path() + "/" + name(level); }
  // The path is relative to the list directory and sits under Data. It is also the name the error
  // box must mention.
  static QString name(char level) { return QString("Data/woorden81%1.txt").arg(level); }
};

// Each Fixture opens a fresh 8A over the default lists, so cases share no window state. A case
// that changes a list does so before starten, because the line is read when a question is asked.
struct Fixture : tst::WindowFixture<Lists> {
  Fixture() { open("frmKwispelBol8A"); }
  // The countdown timer is driven by hand through tick(), so no case depends on wall-clock time.
  VbTimer* tijd() const { return c<VbTimer>("tmrTijd"); }
  // One countdown tick, as the timer gives it only while enabled.
  bool tick() const {
    // A disabled timer means the countdown has stopped, through a check, a time-out, a pause or
    // the countdown being off. Returning false ends "while (f.tick())" loops at exactly that
    // point.
    if (!tijd()->isEnabled()) return false;
    tijd()->tick();
    return true;
  }
  // The draw must be queued before the click, because the click consumes it.
  void starten(int line) {
    random.values.push_back(drawFor(line));
    button("cmdStarten");
  }
  // Leaves the level and countdown setting exactly as asked. The check box is clicked only when
  // its state differs, so the result does not depend on what a previous case left behind.
  void instellen(int niveau, bool countdown) {
    click("imgInstellen");
    random.values.push_back(drawFor(2));
    c<QRadioButton>(niveau == 1 ? "opt1" : "opt2")->click();
    if (c<QCheckBox>("chkTijd")->isChecked() != countdown) c<QCheckBox>("chkTijd")->click();
    button("cmdInstellen");
  }
};

}  // namespace

// Drives 8A only through its controls, the timer and the fakes in Fixture. No slot depends on
// another.
class TestEx8Window : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void window();
  void hintMoments_data();
  void hintMoments();
  void countdownOffShowsNoHint();
  void checkStopsTheHints();
  void emptyHintFieldEmptiesTheLabel();
  void levelChangesTheLimitAtOnce();
  void secondeOverOnlyAtOne();
  void exactComparison_data();
  void exactComparison();
  void marksInTheWordAreLeftOut_data();
  void marksInTheWordAreLeftOut();
  void enterJudgesOnlyWhileJuistShows();
  void timeOutRevealsWithTheFullLimit_data();
  void timeOutRevealsWithTheFullLimit();
  void runFromLineEightWraps();
  void timeOutOnTheTenthEndsTheRun();
  void badData_data();
  void badData();
  void decorativePicture();
  void handOver();
  void menuOpensAndTakesBack();
};

// Geometry is compared in twips via tw::rect, so each expected value is the form's own coordinate.
void TestEx8Window::window() {
  Fixture f;
  QCOMPARE(f.w->objectName(), QString("frmKwispelBol8A"));
  QCOMPARE(f.w->windowTitle(), QString("  KWISPEL-BOL   8"));
  QCOMPARE(f.text("Label2"), QString("We zoeken achtereenvolgens 10 willekeurige woorden."));
  QCOMPARE(f.text("Label1"),
           QString("Lees de omschrijving. Tik het woord (met kleine letters) in het GELE vakje."));
  QCOMPARE(f.text("lblTijd"), QString("10"));
  QCOMPARE(f.c<QCheckBox>("chkTijd")->text(), QString("10 seconden"));
  QCOMPARE(f.shell.loadedSounds, QStringList({"goed2.wav", "fout2.wav"}));
  auto* vraag = f.c<QLabel>("lblVraag");
  QCOMPARE(vraag->geometry(), tw::rect(360, 1560, 6735, 855));
  QVERIFY(vraag->wordWrap());
  QCOMPARE(vraag->textFormat(), Qt::PlainText);
  QCOMPARE(f.c("lblVraag2")->geometry(), tw::rect(1080, 2400, 3015, 495));
  QCOMPARE(f.antwoord()->geometry(), tw::rect(1080, 3000, 3015, 615));
  QCOMPARE(f.c("cmdStarten")->geometry(), tw::rect(1560, 4320, 1935, 735));
  QCOMPARE(f.c("imgControle")->geometry(), tw::rect(2160, 5160, 615, 615));
  QCOMPARE(f.c("Picture1")->geometry(), tw::rect(4440, 2880, 1455, 735));
  QCOMPARE(f.c("img1")->geometry(), tw::rect(4920, 1080, 6975, 7095));
  QVERIFY(vraag->text().isEmpty() && f.text("lblVraag2").isEmpty());
  QVERIFY(!f.shows("lblAntwoord") && !f.shows("lblAntwoord2"));
  QCOMPARE(f.text("lblAntwoord2"), QString("Het woord was :"));
  // Four icons, no peek.
  QVERIFY(!f.w->findChild<QWidget*>("imgSpieken"));
  QCOMPARE(tw::left(f.c("imgInstellen")), 1920);
  QCOMPARE(tw::left(f.c("imgVerder")), 2640);
  QCOMPARE(tw::width(f.c("shp1")), 3015);
  QCOMPARE(f.c("imgVerder")->toolTip(), QString("VERDER : terug naar het HOOFDMENU"));
  QCOMPARE(f.c<QLineEdit>("txtAantalOef")->text(), QString("10"));

  // Stacking: later in children() lies in front.
  const auto at = [&](const char* n) { return f.w->children().indexOf(f.c(n)); };
  QVERIFY(at("cmdControle") < at("cmdVolgende") && at("cmdVolgende") < at("cmdPauze") &&
          at("cmdPauze") < at("cmdStarten"));
  // The picture covers the ends of Label3 and "seconden over"; the description,
  // the eyes and the reveal lie in front of it.
  for (const char* n : {"Label3", "lblTijd2"}) QVERIFY2(at(n) < at("img1"), n);
  for (const char* n : {"lblVraag", "Picture1", "lblAntwoord", "lblAntwoord2", "txtAntwoord"})
    QVERIFY2(at("img1") < at(n), n);
  QVERIFY(at("lblTijd") < at("cmdPauze"));
  // The pupils lie in front of the lids inside the eyes.
  auto* ogen = f.w->findChild<Ogen*>("Picture1");
  // Pupils are children of the eyes widget, so they are ordered against imgOgen there rather than
  // in the window.
  QVERIFY(ogen->children().indexOf(ogen->imgOgen()) < ogen->children().indexOf(ogen->pupil(0)));
  QVERIFY(ogen->children().indexOf(ogen->imgOgen()) < ogen->children().indexOf(ogen->pupil(1)));
}

// The hint seconds come from the level's limit. Easy (10 s) gives 2, 4 and 6, and hard (15 s)
// gives 2, 5 and 8. A pause row checks that these moments do not shift.
void TestEx8Window::hintMoments_data() {
  QTest::addColumn<int>("niveau");
  // Since elapsed starts counting at 1, a value of 0 never matches and no pause happens.
  QTest::addColumn<int>("pauseAfter");  // ticks before Help and "Verder"; 0: no pause
  QTest::addColumn<QList<int>>("moments");
  QTest::addColumn<int>("timeOut");
  QTest::newRow("easy") << 1 << 0 << QList<int>{2, 4, 6} << 10;
  QTest::newRow("hard") << 2 << 0 << QList<int>{2, 5, 8} << 15;
  QTest::newRow("easy, help after 3 s") << 1 << 3 << QList<int>{2, 4, 6} << 10;
  QTest::newRow("hard, help after 5 s") << 2 << 5 << QList<int>{2, 5, 8} << 15;
}

// With no answer, each hint comes once at its second and stays until the next.
void TestEx8Window::hintMoments() {
  // Records the tick count at each change of lblVraag2 and checks that the n-th change shows hint
  // n. This proves each hint appears once, in order, and stays put until the next one.
  QFETCH(int, niveau);
  QFETCH(int, pauseAfter);
  QFETCH(QList<int>, moments);
  QFETCH(int, timeOut);
  Fixture f;
  const char level = niveau == 1 ? 'A' : 'B';
  f.instellen(niveau, true);
  f.starten(4);
  QCOMPARE(f.text("lblVraag"), description(level, 4));
  QCOMPARE(f.text("lblTijd"), QString::number(timeOut));
  QList<int> seen;
  QString shown;
  int elapsed = 0;
  while (f.tick()) {
    ++elapsed;
    if (f.text("lblVraag2") != shown) {
      shown = f.text("lblVraag2");
      seen << elapsed;
      QCOMPARE(shown, hint(level, 4, int(seen.size())));
    }
    // The pause must keep the remaining time. For "hard, help after 5 s", lblTijd shows 15 - 5 =
    // 10 after Verder, and the total still reaches exactly 15 ticks.
    if (elapsed == pauseAfter) {
      f.click("imgHelp");
      QVERIFY(!f.tijd()->isEnabled());
      QVERIFY(f.shows("cmdPauze"));
      QCOMPARE(f.help.opened.size(), 1);
      f.button("cmdPauze");
      QCOMPARE(f.text("lblTijd"), QString::number(timeOut - elapsed));
    }
  }
  // The loop stops when the timer disables itself at time-out, so elapsed equal to the limit means
  // no tick was lost or added.
  QCOMPARE(seen, moments);
  QCOMPARE(elapsed, timeOut);
  QCOMPARE(f.text("lblMaxScore"), QString("1"));
  QCOMPARE(f.text("lblVraag2"), hint(level, 4, 3));  // the last hint stays beside the result
  f.button("cmdVolgende");
  QVERIFY(f.text("lblVraag2").isEmpty());
  QCOMPARE(f.text("lblVraag"), description(level, 5));
}

// With the countdown off the timer never runs, so no hint moment is ever reached. lblVraag2 stays
// empty even after a correct answer.
void TestEx8Window::countdownOffShowsNoHint() {
  Fixture f;
  f.instellen(1, false);
  f.starten(2);
  QVERIFY(!f.tijd()->isEnabled());
  QVERIFY(!f.shows("lblTijd"));
  // Help and "Verder" do not start a countdown that was off.
  f.click("imgHelp");
  f.button("cmdPauze");
  QVERIFY(!f.tijd()->isEnabled());
  QVERIFY(f.shows("cmdControle"));
  f.juist(answer('A', 2));
  QCOMPARE(f.text("lblScore"), QString("1"));
  QVERIFY(f.text("lblVraag2").isEmpty());
}

void TestEx8Window::checkStopsTheHints() {
  Fixture f;
  f.starten(3);
  f.tick();
  f.juist("?");  // before the first hint
  QVERIFY(!f.tijd()->isEnabled());
  QVERIFY(f.text("lblVraag2").isEmpty());
  // "Verder" after a judged question lets nothing run on.
  f.click("imgHelp");
  f.button("cmdPauze");
  QVERIFY(!f.tijd()->isEnabled());
  f.button("cmdVolgende");
  for (int i = 0; i < 5; ++i) f.tick();
  QCOMPARE(f.text("lblVraag2"), hint('A', 4, 2));
  f.juist(answer('A', 4));
  QVERIFY(!f.tijd()->isEnabled());
  QCOMPARE(f.text("lblVraag2"), hint('A', 4, 2));  // stays beside the result
  QCOMPARE(f.text("lblVraag"), description('A', 4));
}

// The list's second line has an empty second hint. At tick 4 that empty field clears the first
// hint, and at tick 6 the third hint appears.
void TestEx8Window::emptyHintFieldEmptiesTheLabel() {
  Fixture f;
  f.lists.write('A', {"a|b|c|d|e", "kat|een dier|k . .||k a ."});
  f.starten(2);
  for (int i = 0; i < 4; ++i) f.tick();
  QVERIFY(f.text("lblVraag2").isEmpty());
  f.tick();
  f.tick();
  QCOMPARE(f.text("lblVraag2"), QString("k a ."));
}

// Each radio click updates both the caption and the countdown at once, before Instellen is
// pressed.
void TestEx8Window::levelChangesTheLimitAtOnce() {
  Fixture f;
  f.click("imgInstellen");
  auto* chk = f.c<QCheckBox>("chkTijd");
  f.c<QRadioButton>("opt2")->click();
  QCOMPARE(chk->text(), QString("15 seconden"));
  QCOMPARE(f.text("lblTijd"), QString("15"));
  f.c<QRadioButton>("opt1")->click();
  QCOMPARE(chk->text(), QString("10 seconden"));
  QCOMPARE(f.text("lblTijd"), QString("10"));
  f.c<QRadioButton>("opt2")->click();
  f.button("cmdInstellen");  // the reset keeps the level's limit
  QCOMPARE(f.text("lblTijd"), QString("15"));
  f.starten(2);
  QCOMPARE(f.text("lblVraag"), description('B', 2));
  QCOMPARE(f.c<QCheckBox>("chkTijd")->text(), QString("15 seconden"));
}

// After 9 easy ticks, 10 - 9 leaves 1, the only value with the singular caption. A new question
// brings back 10 and the plural.
void TestEx8Window::secondeOverOnlyAtOne() {
  Fixture f;
  f.starten(2);
  for (int i = 0; i < 9; ++i) f.tick();
  QCOMPARE(f.text("lblTijd"), QString("1"));
  QCOMPARE(f.text("lblTijd2"), QString("seconde over"));
  f.juist("?");
  f.button("cmdVolgende");
  QCOMPARE(f.text("lblTijd"), QString("10"));
  QCOMPARE(f.text("lblTijd2"), QString("seconden over"));
  // Stopped at 1 and then a level change: the full limit, with its plural.
  for (int i = 0; i < 9; ++i) f.tick();
  f.juist("?");
  f.click("imgInstellen");
  f.c<QRadioButton>("opt2")->click();
  QCOMPARE(f.text("lblTijd"), QString("15"));
  QCOMPARE(f.text("lblTijd2"), QString("seconden over"));
}

// Shows that typed text is compared as it stands: case, surrounding blanks and emptiness are
// neither trimmed nor folded.
void TestEx8Window::exactComparison_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("right");
  QTest::newRow("right") << "wA6" << true;
  QTest::newRow("capital") << "WA6" << false;
  QTest::newRow("blank before") << " wA6" << false;
  QTest::newRow("blank after") << "wA6 " << false;
  QTest::newRow("empty") << "" << false;
}

void TestEx8Window::exactComparison() {
  QFETCH(QString, typed);
  QFETCH(bool, right);
  Fixture f;
  f.starten(6);
  f.juist(typed);
  QCOMPARE(f.text("lblMaxScore"), QString("1"));
  QCOMPARE(f.text("lblScore"), QString(right ? "1" : "0"));
  QCOMPARE(f.sound.played, QList<QByteArray>({right ? "WAV:goed2.wav" : "WAV:fout2.wav"}));
  QVERIFY(f.shows("imgControle"));
  QVERIFY(f.picture("imgControle") == f.picture(right ? "imgGoed" : "imgFout"));
  // The answer is revealed only after a wrong one.
  QCOMPARE(f.shows("lblAntwoord"), !right);
  QCOMPARE(f.shows("lblAntwoord2"), !right);
  if (!right) QCOMPARE(f.text("lblAntwoord"), answer('A', 6));
  QVERIFY(!f.shows("cmdControle") && f.shows("cmdVolgende"));
  f.button("cmdVolgende");
  QVERIFY(f.antwoord()->text().isEmpty());
  QVERIFY(!f.shows("lblAntwoord") && !f.shows("lblAntwoord2") && !f.shows("imgControle"));
}

// Marks that show nothing inside the list's word are no part of it: "kat"
// typed is right, and a wrong answer reveals "kat".
void TestEx8Window::marksInTheWordAreLeftOut_data() {
  // Each row has a "kat" with invisible characters mixed in. The row names give which ones.
  QTest::addColumn<QString>("written");
  QTest::newRow("left-to-right mark") << QString::fromUtf8("k\u200Eat");
  QTest::newRow("right-to-left mark and an isolate") << QString::fromUtf8("\u2066k\u200Fat\u2069");
  QTest::newRow("grapheme joiner, variation selector") << QString::fromUtf8("k\u034Fat\uFE0F");
}

// The list is written as raw UTF-8 bytes with CRLF endings rather than through write. Each pass
// gets a fresh Fixture, so the right and the wrong judgement start from the same state.
void TestEx8Window::marksInTheWordAreLeftOut() {
  QFETCH(QString, written);
  for (const bool right : {true, false}) {
    Fixture f;
    QByteArray lijst;
    for (int k = 1; k <= 10; ++k)
      lijst += (k == 6 ? written : answer('A', k)).toUtf8() + "|" + description('A', k).toUtf8() + "|h|h|h\r\n";
    f.lists.writeFile(Lists::name('A'), lijst);
    f.starten(6);
    f.juist(right ? "kat" : "kot");
    QCOMPARE(f.text("lblScore"), QString(right ? "1" : "0"));
    if (!right) QCOMPARE(f.text("lblAntwoord"), QString("kat"));
  }
}

// The keys go to the yellow box as soon as a question shows, and Enter judges once.
void TestEx8Window::enterJudgesOnlyWhileJuistShows() {
  // The window must be really active, or focusWidget() stays null and the key checks prove
  // nothing.
  Fixture f;
  QApplication::setActiveWindow(f.w.get());
  QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
  f.w->setFocus();  // as after a click elsewhere in the window
  f.starten(2);
  QCOMPARE(QApplication::focusWidget(), f.antwoord());
  QTest::keyClicks(QApplication::focusWidget(), answer('A', 2));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCOMPARE(f.text("lblScore"), QString("1"));
  // A second Enter after the check must not judge again. Both the maximum score and the sound
  // count stay at 1.
  QTest::keyClick(f.antwoord(), Qt::Key_Enter);
  QCOMPARE(f.text("lblMaxScore"), QString("1"));
  QCOMPARE(f.sound.played.size(), 1);
  f.w->setFocus();
  f.button("cmdVolgende");
  QCOMPARE(QApplication::focusWidget(), f.antwoord());
  // Clicks on the icons, the labels or the picture leave the keys in the box.
  for (const char* n : {"imgMuziek", "imgHelp", "cmdPauze", "lblVraag", "img1", "Picture1"})
    f.click(n);
  QCOMPARE(QApplication::focusWidget(), f.antwoord());
}

// The limit here is also what lblTijd returns to after a time-out.
void TestEx8Window::timeOutRevealsWithTheFullLimit_data() {
  QTest::addColumn<int>("niveau");
  QTest::addColumn<int>("limit");
  QTest::newRow("easy") << 1 << 10;
  QTest::newRow("hard") << 2 << 15;
}

// The correct word is already in the box, yet the time-out scores 0, plays no sound and reveals
// the word with the "wrong" picture.
void TestEx8Window::timeOutRevealsWithTheFullLimit() {
  QFETCH(int, niveau);
  QFETCH(int, limit);
  Fixture f;
  f.instellen(niveau, true);
  f.starten(5);
  const QString right = answer(niveau == 1 ? 'A' : 'B', 5);
  f.antwoord()->setText(right);  // a time-out does not judge what was typed
  int ticks = 0;
  while (f.tick()) ++ticks;
  QCOMPARE(ticks, limit);
  QCOMPARE(f.text("lblTijd"), QString::number(limit));
  QCOMPARE(f.text("lblTijd2"), QString("seconden over"));
  QCOMPARE(f.text("lblMaxScore"), QString("1"));
  QCOMPARE(f.text("lblScore"), QString("0"));
  QVERIFY(f.sound.played.isEmpty());
  QVERIFY(f.shows("lblAntwoord") && f.shows("lblAntwoord2"));
  QCOMPARE(f.text("lblAntwoord"), right);
  QVERIFY(f.picture("imgControle") == f.picture("imgFout"));
  QVERIFY(!f.shows("cmdControle") && f.shows("cmdVolgende"));
}

void TestEx8Window::runFromLineEightWraps() {
  Fixture f;
  f.starten(8);
  QStringList asked;
  for (int q = 1; q <= 10; ++q) {
    asked << f.text("lblVraag");
    // The asked line is read back from the description's last word, so each answer is right
    // whichever line comes up.
    f.juist(answer('A', f.text("lblVraag").section(' ', -1).toInt()));
    if (q < 10) f.button("cmdVolgende");
  }
  QStringList expected;
  for (int line : {8, 9, 10, 1, 2, 3, 4, 5, 6, 7}) expected << description('A', line);
  QCOMPARE(asked, expected);
  QCOMPARE(f.boxes.count(), 1);
  QCOMPARE(f.boxes.last().title, QString("EINDE VAN DE OEFENING !"));
  QCOMPARE(f.boxes.last().text,
           QString("De 10 woordjes zijn opgebruikt.\r\nKlik op 'Starten' of keer terug naar het Menu."));
  QCOMPARE(f.boxes.last().icon, platform::MsgIcon::Information);
  QCOMPARE(f.text("lblScore"), QString("0"));  // the run's reset
}

void TestEx8Window::timeOutOnTheTenthEndsTheRun() {
  Fixture f;
  f.starten(2);
  for (int q = 1; q < 10; ++q) {
    f.juist(answer('A', q + 1));
    f.button("cmdVolgende");
  }
  QCOMPARE(f.text("lblScore"), QString("9"));
  while (f.tick()) {
  }
  QCOMPARE(f.boxes.count(), 1);
  QCOMPARE(f.boxes.last().title, QString("EINDE VAN DE OEFENING !"));
  // The run's reset: counters 0, description and hint empty, "Starten" back.
  QCOMPARE(f.text("lblScore"), QString("0"));
  QCOMPARE(f.text("lblMaxScore"), QString("0"));
  QVERIFY(f.text("lblVraag").isEmpty() && f.text("lblVraag2").isEmpty());
  QVERIFY(f.shows("cmdStarten") && !f.shows("cmdVolgende") && !f.shows("cmdControle"));
  QCOMPARE(f.text("lblTijd"), QString("10"));
  // The last result lingers into the first question of the next run.
  QVERIFY(f.shows("lblAntwoord") && f.shows("imgControle"));
  f.starten(3);
  QVERIFY(f.shows("lblAntwoord") && f.picture("imgControle") == f.picture("imgFout"));
  f.juist(answer('A', 3));
  QVERIFY(f.picture("imgControle") == f.picture("imgGoed"));
  f.button("cmdVolgende");
  QVERIFY(!f.shows("lblAntwoord"));
}

void TestEx8Window::badData_data() {
  QTest::addColumn<QStringList>("lines");  // empty: no list at all
  QTest::addColumn<int>("start");
  QTest::addColumn<int>("okQuestions");  // questions asked before the box
  QTest::addColumn<QString>("names");
  QTest::newRow("missing list") << QStringList() << 2 << 0 << "woorden81A.txt";
  QTest::newRow("four fields") << QStringList{"a|b|c|d|e", "kat|een dier|k . .|k a ."} << 2 << 0
                               << "regel 2";
  QTest::newRow("short list") << QStringList{"a|b|c|d|e", "kat|een dier|k . .|k . t|k a ."} << 2
                              << 1 << "regel 3";
  // An empty answer would count an empty box as right.
  QTest::newRow("no answer") << QStringList{"a|b|c|d|e", " |een dier|k . .|k . t|k a ."} << 2 << 0
                             << "regel 2";
}

// A bad list gives the box once the bad line is asked, and "Starten" again.
void TestEx8Window::badData() {
  // An empty row deletes list A entirely instead of writing zero lines.
  QFETCH(QStringList, lines);
  QFETCH(int, start);
  QFETCH(int, okQuestions);
  QFETCH(QString, names);
  Fixture f;
  if (lines.isEmpty())
    QFile::remove(f.lists.file('A'));
  else
    f.lists.write('A', lines);
  f.starten(start);
  for (int q = 0; q < okQuestions; ++q) {
    QCOMPARE(f.boxes.count(), 0);
    f.juist("kat");
    f.button("cmdVolgende");
  }
  QCOMPARE(f.boxes.count(), 1);
  QCOMPARE(f.boxes.last().title, QString("Oeps ! Een foutje !"));
  QVERIFY2(f.boxes.last().text.contains("woorden81A.txt"), qPrintable(f.boxes.last().text));
  // The case-insensitive match allows "Regel" or "regel" in the box text.
  QVERIFY2(f.boxes.last().text.contains(names, Qt::CaseInsensitive), qPrintable(f.boxes.last().text));
  QVERIFY(f.shows("cmdStarten") && !f.shows("cmdControle") && !f.shows("cmdVolgende"));
  QVERIFY(!f.tijd()->isEnabled());
  QCOMPARE(f.text("lblMaxScore"), QString("0"));
  QVERIFY(f.text("lblVraag").isEmpty());
}

// The program folder decides where the picture is looked up. It is reset to empty at the end so
// later cases are not affected.
void TestEx8Window::decorativePicture() {
  {
    paths::setProgramFolder(KB_BIN_DIR);
    Fixture f;
    QVERIFY(!f.c<ImageBox>("img1")->picture().isNull());
  }
  QTemporaryDir empty;
  paths::setProgramFolder(empty.path());
  {
    Fixture f;  // no kind4.wmf: an empty picture, and the window plays on
    QVERIFY(f.c<ImageBox>("img1")->picture().isNull());
    f.starten(2);
    f.juist(answer('A', 2));
    QCOMPARE(f.text("lblScore"), QString("1"));
  }
  paths::setProgramFolder({});
}

// On the hard level with the countdown on, one right out of two gives the "3" written to txt23.
void TestEx8Window::handOver() {
  Fixture f;
  f.instellen(2, true);
  f.starten(2);
  f.juist(answer('B', 2));
  f.button("cmdVolgende");
  f.juist("?");
  QPointer<QWidget> w = f.w.get();
  f.click("imgVerder");
  QCOMPARE(f.shell.slotTexts["txt23"], QString("3"));  // hard with the countdown: 1 x 3
  QCOMPARE(f.shell.shownWindows, QStringList({"frmMenu"}));
  QVERIFY(!f.tijd()->isEnabled());
  // The window deletes itself later. Flushing the deferred delete proves it is gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(w.isNull());
  // The window is already destroyed, so the unique_ptr must let go of it without deleting it a
  // second time.
  f.w.release();
}

// The menu's eighth question mark opens a fresh 8A, whose "next" icon writes
// txt23 on the program's scoreboard and shows the menu again.
void TestEx8Window::menuOpensAndTakesBack() {
  // Runs through the real program and menu rather than a single window. The window is found by
  // name, and its controls are clicked through tst helpers.
  tst::ProgramWalk walk;
  shell::Programma& p = walk.p;
  walk.openExercise(8);
  QPointer<QWidget> w = tst::visibleWindow("frmKwispelBol8A");
  QVERIFY(w);
  QVERIFY(!p.menu()->isVisible());
  walk.random.values = {drawFor(5)};
  tst::click(w, "cmdStarten");
  QVERIFY(!tst::child<QLabel>(w, "lblVraag")->text().isEmpty());
  tst::click(w, "cmdControle");  // nothing typed: wrong, and the word is revealed
  const QString woord = tst::child<QLabel>(w, "lblAntwoord")->text();
  QVERIFY(!woord.isEmpty());
  tst::click(w, "cmdVolgende");
  // The first line's word is typed for the next line, so it is still wrong. That leaves the score
  // at 0 out of 2, and txt23 gets "0".
  tst::child<QLineEdit>(w, "txtAntwoord")->setText(woord);  // a different line: still wrong
  tst::click(w, "cmdControle");
  QCOMPARE(tst::child<QLabel>(w, "lblMaxScore")->text(), QString("2"));
  walk.verder(w);
  QVERIFY(w.isNull());
  QVERIFY(p.menu()->isVisible());
  QCOMPARE(walk.slot("txt23"), QString("0"));
}

// Provides main, which runs every private slot in declaration order.
QTEST_MAIN(TestEx8Window)
#include "test_ex8_window.moc"
