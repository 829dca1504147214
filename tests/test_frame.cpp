// The exercise window frame, driven through a small window of its own.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <string_view>

#include <sys/stat.h>

#include "Fakes.h"
#include "HangGuard.h"
#include "Widgets.h"
#include "frame/ExerciseWindow.h"
#include "frame/WordList.h"
#include "platform/ImageBox.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/Twips.h"
#include "platform/VbTimer.h"

namespace {

// A window of exercise 9: line "vraag|antwoord"; right when txtAntwoord holds field 1.
class ProbeWindow : public frame::ExerciseWindow {
 public:
  // The base constructor runs first, so the answer field and question label exist only from here
  // on; judge, storeFields and the tests reach them through the two public pointers below.
  ProbeWindow(const frame::Features& f, ShellServices& s) : ExerciseWindow(f, s) {
    txtAntwoord = makeHiddenText(QStringLiteral("txtAntwoord"), QString());
    lblVraag = makeLabel(QStringLiteral("lblVraag"), QString(), 360, 1800, 3000, 400);
  }
  // Tests write into this field before clicking cmdControle, and judge compares its text with
  // juisteWoord.
  QLineEdit* txtAntwoord;
  QLabel* lblVraag;
  // Holds field 1 of the line stored last; answer(w, true) copies it into txtAntwoord, so a right
  // answer is always the list's own word.
  QString juisteWoord;
  // Records the load order of lines, which lineOrder compares with the expected wrap-around and
  // countdown uses to see the next line (w2, then w3) arrive.
  QStringList readLines;  // field 0 of every line read
  // Counts only reveals with a wrong judgement; countdown expects 1 after a time-out, so a
  // time-out reaches reveal as not right.
  int reveals = 0;

 protected:
  // Indexes fields 0 and 1 without a check; badData's "too few fields" row shows that a one-field
  // line stops the run with a box instead of reaching this.
  void storeFields(const QStringList& velden) override {
    readLines << velden[0];
    lblVraag->setText(velden[0]);
    juisteWoord = velden[1];
  }
  // An exact comparison, not frame::sameText, so the probe's judgement needs the very string
  // stored; answer() writes either that string or "mis".
  bool judge() override { return txtAntwoord->text() == juisteWoord; }
  // Only the judgement is kept: a right reveal leaves the count alone.
  void reveal(bool juist) override {
    if (!juist) ++reveals;
  }
};

frame::Features probeFeatures(bool pictureOption = false, bool last = false) {
  frame::Features f;
  f.windowName = QStringLiteral("frmKwispelBol9A");
  f.timeLimit = 8;
  f.pictureOption = pictureOption;
  // The picture peek is offered only together with the picture option; pauseStack overrides this
  // with Peek::Pair.
  f.peek = pictureOption ? frame::Peek::Picture : frame::Peek::None;
  f.slot = QStringLiteral("txt1");
  f.nextWindow = last ? QStringLiteral("frmMenu") : QStringLiteral("frmKwispelBol9B");
  f.last = last;
  f.lists = {9, 1, true};
  f.fieldsPerLine = 2;
  // Names imgAntwoord2, which toolbarFollowsPictureOption expects shown while imgAntwoord is
  // hidden and swapped during a peek.
  if (pictureOption)
    f.pictures.push_back({QStringLiteral("imgAntwoord2"), QStringLiteral("hondje.gif"), 360, 3960,
                          3240, 3420, true});
  return f;
}

using tst::child;

// Both conditions are needed: several buttons are hidden and disabled separately, and firstDisplay
// checks the two apart.
bool shownEnabled(QWidget* w) { return !w->isHidden() && w->isEnabled(); }

}  // namespace

// Drives ProbeWindow through its buttons, keys and timers with fakes for the shell, boxes,
// randomness and help, and also calls the frame's list functions directly; every test runs with
// the temporary folder as both current folder and program folder.
class TestFrame : public QObject {
  Q_OBJECT

  QTemporaryDir dir;
  // Restored in cleanupTestCase so the process does not stay in the temporary folder once
  // QTemporaryDir removes it.
  QString oldCurrent;

  // Makes Data on demand and truncates the file, so a shorter list never keeps the tail of an
  // earlier one; a failed open ends only this helper, the calling test goes on.
  void writeList(const QString& name, const QByteArray& content) {
    QDir(dir.path()).mkpath(QStringLiteral("Data"));
    QFile f(dir.path() + QStringLiteral("/Data/") + name);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
  }
  static QByteArray twentyLines(const char* prefix = "w") {
    QByteArray out;
    for (int i = 1; i <= 22; ++i)
      out += QByteArray(prefix) + QByteArray::number(i) + "|juist" + QByteArray::number(i) + "\r\n";
    return out;
  }
  // Answers the open question right or wrong.
  static void answer(ProbeWindow* w, bool right) {
    // "mis" differs from every "juistN", so a wrong answer is always judged wrong.
    w->txtAntwoord->setText(right ? w->juisteWoord : QStringLiteral("mis"));
    QTest::mouseClick(child<QPushButton>(w, "cmdControle"), Qt::LeftButton);
  }
  static void next(ProbeWindow* w) {
    QTest::mouseClick(child<QPushButton>(w, "cmdVolgende"), Qt::LeftButton);
  }
  // Gives "right op asked", e.g. "17 op 20" after 17 right answers of 20.
  static QString score(QWidget* w) {
    return child<QLabel>(w, "lblScore")->text() + " op " + child<QLabel>(w, "lblMaxScore")->text();
  }
  // The caller owns the window; tests that hand over release it, since the window deletes itself
  // then.
  ProbeWindow* open(FakeShell& shell, const frame::Features& f = probeFeatures()) {
    auto* w = static_cast<ProbeWindow*>(frame::make<ProbeWindow>(f, shell));
    w->show();
    return w;
  }

 private Q_SLOTS:
  // Setting both folders to the temporary one makes the frame find Data/woorden91A.txt and the
  // help file there, as helpAndVerder checks with the path under dir.
  void initTestCase() {
    QVERIFY(dir.isValid());
    oldCurrent = QDir::currentPath();
    QDir::setCurrent(dir.path());
    paths::setProgramFolder(dir.path());
  }
  void cleanupTestCase() {
    QDir::setCurrent(oldCurrent);
    paths::setProgramFolder({});
  }
  // Runs before every test function and every data row, so a row that removes or replaces the list
  // leaves the next one a fresh 22-line file.
  void init() { writeList(QStringLiteral("woorden91A.txt"), twentyLines()); }

  // The untouched window: only Starten usable, time and count defaults from Features, an empty
  // score, and the settings frame hidden at its plain position.
  void firstDisplay() {
    FakeShell shell;
    std::unique_ptr<ProbeWindow> w(open(shell));
    QCOMPARE(w->objectName(), QStringLiteral("frmKwispelBol9A"));
    QCOMPARE(w->windowTitle(), QStringLiteral("  KWISPEL-BOL   9  A"));
    QVERIFY(shownEnabled(child<QPushButton>(w.get(), "cmdStarten")));
    for (const char* n : {"cmdControle", "cmdVolgende", "cmdPauze"}) {
      QVERIFY(child<QPushButton>(w.get(), n)->isHidden());
      QVERIFY(!child<QPushButton>(w.get(), n)->isEnabled());
    }
    // The label starts at Features::timeLimit, 8, before any tick.
    QCOMPARE(child<QLabel>(w.get(), "lblTijd")->text(), QStringLiteral("8"));
    QCOMPARE(child<QLabel>(w.get(), "lblTijd2")->text(), QStringLiteral("seconden over"));
    QCOMPARE(child<QCheckBox>(w.get(), "chkTijd")->text(), QStringLiteral("8 seconden"));
    QCOMPARE(score(w.get()), QStringLiteral("0 op 0"));
    // The default question count, which the end-of-run text echoes as "De 20 woordjes".
    QCOMPARE(child<QLineEdit>(w.get(), "txtAantalOef")->text(), QStringLiteral("20"));
    QVERIFY(child<QGroupBox>(w.get(), "fraInstellen")->isHidden());
    // Without the picture option these controls are not made at all, not merely hidden.
    QVERIFY(!w->findChild<QWidget*>("fraInstellen2"));
    QVERIFY(!w->findChild<QWidget*>("imgSpieken"));
    // With the picture option the same frame sits at 4320 instead, as toolbarFollowsPictureOption
    // checks.
    QCOMPARE(tw::left(child<QWidget>(w.get(), "fraInstellen")), 360);
    QCOMPARE(tw::top(child<QWidget>(w.get(), "fraInstellen")), 5160);
    QCOMPARE(tw::left(child<QWidget>(w.get(), "imgVerder")), 2640);
    QCOMPARE(child<QWidget>(w.get(), "imgVerder")->toolTip(),
             QStringLiteral("VERDER : naar de VOLGENDE oefening"));
  }

  // Countdown labels 8 .. 2 "seconden over", 1 "seconde over", 0 and the time-out.
  void countdown_data() {
    QTest::addColumn<bool>("nextAfterTimeOut");
    QTest::newRow("Volgende after the time-out") << false;
    QTest::newRow("moves on by itself") << true;
  }
  void countdown() {
    QFETCH(bool, nextAfterTimeOut);
    FakeShell shell;
    FakeMessageBoxes boxes;
    FakeRandom random({0.0});
    frame::Features f = probeFeatures();
    f.nextAfterTimeOut = nextAfterTimeOut;
    std::unique_ptr<ProbeWindow> w(open(shell, f));
    QTest::mouseClick(child<QPushButton>(w.get(), "cmdStarten"), Qt::LeftButton);
    auto* tmr = child<VbTimer>(w.get(), "tmrTijd");
    QVERIFY(tmr->isEnabled());
    auto* tijd = child<QLabel>(w.get(), "lblTijd");
    auto* tijd2 = child<QLabel>(w.get(), "lblTijd2");
    // Each tick lowers the count by one: seven ticks take 8 down to 1, and only 1 uses the
    // singular "seconde".
    for (int left = 7; left >= 1; --left) {
      tmr->tick();
      QCOMPARE(tijd->text(), QString::number(left));
      QCOMPARE(tijd2->text(), left == 1 ? QStringLiteral("seconde over") : QStringLiteral("seconden over"));
    }
    // The eighth tick reaches 0: the question counts as asked and wrong, is revealed as wrong, and
    // no box appears.
    tmr->tick();
    QCOMPARE(score(w.get()), QStringLiteral("0 op 1"));
    QCOMPARE(w->reveals, 1);
    QVERIFY(boxes.shown.empty());
    // Moving on by itself loads w3 at once and restarts the countdown from 8 with Controle usable
    // again.
    if (nextAfterTimeOut) {
      QCOMPARE(w->readLines, QStringList({"w2", "w3"}));
      QVERIFY(tmr->isEnabled());
      QCOMPARE(tijd->text(), QStringLiteral("8"));
      QCOMPARE(tijd2->text(), QStringLiteral("seconden over"));
      QVERIFY(shownEnabled(child<QPushButton>(w.get(), "cmdControle")));
      QVERIFY(child<QPushButton>(w.get(), "cmdVolgende")->isHidden());
    } else {
      QCOMPARE(tijd->text(), QStringLiteral("0"));
      QVERIFY(!tmr->isEnabled());
      QVERIFY(child<QPushButton>(w.get(), "cmdControle")->isHidden());
      QVERIFY(shownEnabled(child<QPushButton>(w.get(), "cmdVolgende")));
      QVERIFY(!child<ImageBox>(w.get(), "imgControle")->isHidden());
      next(w.get());
      QCOMPARE(tijd->text(), QStringLiteral("8"));
      QCOMPARE(tijd2->text(), QStringLiteral("seconden over"));
      QVERIFY(child<ImageBox>(w.get(), "imgControle")->isHidden());
    }
  }

  void endOfRun_data() {
    QTest::addColumn<bool>("lastByTimeOut");
    QTest::addColumn<bool>("last");
    QTest::addColumn<bool>("countdown");
    QTest::newRow("judged, chain goes on, no countdown") << false << false << false;
    QTest::newRow("timed out, last window") << true << true << true;
  }
  // Nineteen questions are answered (17 right, 2 wrong) and the twentieth ends by time-out or a
  // wrong answer; either way the run ends with one box and the score resets.
  void endOfRun() {
    QFETCH(bool, lastByTimeOut);
    QFETCH(bool, last);
    QFETCH(bool, countdown);
    FakeShell shell;
    FakeMessageBoxes boxes;
    FakeRandom random({0.0});
    std::unique_ptr<ProbeWindow> w(open(shell, probeFeatures(false, last)));
    QString scoreWhileOpen;
    // The score must be read while the box is up, because after it closes the window has already
    // reset to "0 op 0".
    boxes.onShow = [&](const ShownBox&) { scoreWhileOpen = score(w.get()); };
    // The countdown option the run is played with; endOfRun later flips it to show the scoreboard
    // keeps this one.
    child<QCheckBox>(w.get(), "chkTijd")->setChecked(countdown);
    QTest::mouseClick(child<QPushButton>(w.get(), "cmdStarten"), Qt::LeftButton);
    for (int q = 1; q <= 19; ++q) {
      answer(w.get(), q <= 17);
      next(w.get());
    }
    if (lastByTimeOut) {
      // Eight ticks from 8 reach 0 and time the last question out.
      for (int i = 0; i < 8; ++i) child<VbTimer>(w.get(), "tmrTijd")->tick();
    } else {
      answer(w.get(), false);
    }
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("EINDE VAN DE OEFENING !"));
    QCOMPARE(boxes.last().icon, platform::MsgIcon::Information);
    QCOMPARE(boxes.last().text,
             QStringLiteral("De 20 woordjes zijn opgebruikt.\r\n") +
                 (last ? QStringLiteral("Klik op 'Starten' of keer terug naar het Menu.")
                       : QStringLiteral("Klik op 'Starten' of ga verder naar de volgende oefening.")));
    QCOMPARE(scoreWhileOpen, QStringLiteral("17 op 20"));
    QCOMPARE(score(w.get()), QStringLiteral("0 op 0"));
    QVERIFY(shownEnabled(child<QPushButton>(w.get(), "cmdStarten")));
    QVERIFY(child<QPushButton>(w.get(), "cmdVolgende")->isHidden());
    QVERIFY(child<QPushButton>(w.get(), "cmdControle")->isHidden());
    QVERIFY(!child<VbTimer>(w.get(), "tmrTijd")->isEnabled());
    // Exactly 20 lines are read for 20 questions, never a 21st.
    QCOMPARE(w->readLines.size(), 20);
    // The completed run reaches the scoreboard: 17 right, easy, with the
    // countdown option it was played with, whatever the option is now.
    child<QCheckBox>(w.get(), "chkTijd")->setChecked(!countdown);
    // imgVerder hands over: it writes the score slot and asks the shell for the next window.
    QTest::mouseClick(child<ImageBox>(w.get(), "imgVerder"), Qt::LeftButton);
    QCOMPARE(shell.slotTexts[QStringLiteral("txt1")], countdown ? QStringLiteral("34") : QStringLiteral("17"));
    QCOMPARE(shell.shownWindows,
             QStringList({last ? QStringLiteral("frmMenu") : QStringLiteral("frmKwispelBol9B")}));
    w.release();  // deletes itself
    // Flushing deferred deletes removes the released window before the fakes on the stack go away.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Start 16 reads 16 .. 20, 1 .. 15; start 2 reads 2 .. 20, 1; never line 21.
  void lineOrder_data() {
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("start");
    QTest::newRow("start 16") << 0.99 << 16;
    QTest::newRow("start 2") << 0.0 << 2;
  }
  void lineOrder() {
    QFETCH(double, r);
    QFETCH(int, start);
    FakeShell shell;
    FakeMessageBoxes boxes;
    FakeRandom random({r});
    std::unique_ptr<ProbeWindow> w(open(shell));
    QTest::mouseClick(child<QPushButton>(w.get(), "cmdStarten"), Qt::LeftButton);
    QCOMPARE(w->startLijn(), start);
    // Nineteen moves after the first question make 20 lines loaded; the last is left open so no
    // end-of-run box resets the window.
    for (int q = 1; q < 20; ++q) {
      answer(w.get(), true);
      next(w.get());
    }
    QStringList expected;
    for (int i = 0; i < 20; ++i) expected << QStringLiteral("w%1").arg((start - 1 + i) % 20 + 1);
    QCOMPARE(w->readLines, expected);
  }

  // Extra fields are kept, a trailing pipe gives an empty last field, spaces stay, and a file
  // whose high bytes are no UTF-8 reads as Windows-1252.
  void parsing() {
    writeList(QStringLiteral("p.txt"),
              QByteArray("a|b|c|d\r\n"
                         "a|b|\n"
                         " a | b\n"
                         "caf\xe9|\xe9\xe9n"));
    const QString path = dir.path() + QStringLiteral("/Data/p.txt");
    frame::ListLine l = frame::readListLine(path, 1, 2);
    QVERIFY(l.ok());
    QCOMPARE(l.velden, QStringList({"a", "b", "c", "d"}));
    l = frame::readListLine(path, 2, 2);
    QCOMPARE(l.velden, QStringList({"a", "b", ""}));
    l = frame::readListLine(path, 3, 2);
    QCOMPARE(l.velden, QStringList({" a ", " b"}));
    l = frame::readListLine(path, 4, 2);
    QCOMPARE(l.velden, QStringList({QString::fromUtf8("café"), QString::fromUtf8("één")}));
    // The bool appends the window letter (1 gives A, 2 gives B); false leaves it out, as
    // woorden41.txt shows.
    QCOMPARE(frame::listFileName({1, 1, true}, 1), QStringLiteral("woorden11A.txt"));
    QCOMPARE(frame::listFileName({1, 3, true}, 2), QStringLiteral("woorden13B.txt"));
    QCOMPARE(frame::listFileName({4, 1, false}, 2), QStringLiteral("woorden41.txt"));
    // nextLine wraps to 1 after the last line of the count and otherwise steps by one, e.g. 9 of
    // 10 gives 10.
    QCOMPARE(frame::nextLine(20, 20), 1);
    QCOMPARE(frame::nextLine(10, 10), 1);
    QCOMPARE(frame::nextLine(9, 10), 10);
  }

  // A list is read whole, up to 1 MiB; a larger one is too large whatever
  // line is asked for, and a line longer than any control shows is too long.
  void largeLists_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("lijn");
    QTest::addColumn<QStringList>("velden");  // empty: the fault
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("says");
    const auto none = int(frame::ListLine::Fault::None);
    const auto large = int(frame::ListLine::Fault::TooLarge);
    const auto longLine = int(frame::ListLine::Fault::TooLong);
    const QByteArray pad(1024 * 1024, 'x');
    QTest::newRow("20 lines in front of 1 MiB") << twentyLines() + pad << 20 << QStringList{} << large
                                                << QStringLiteral(" is te groot.");
    QTest::newRow("5 MB in one line") << QByteArray(5'000'000, 'x') << 1 << QStringList{} << large
                                      << QStringLiteral(" is te groot.");
    // twentyLines() is 268 bytes, so the pad is cut to 1048308 and the file is exactly 1048576
    // bytes, which is still read.
    QTest::newRow("just under 1 MiB") << twentyLines() + pad.left(1024 * 1024 - twentyLines().size()) << 20
                                      << QStringList{"w20", "juist20"} << none << QString();
    QTest::newRow("a line past a long one")
        << QByteArray(65535, 'a') + "\r\nb|c\r\n" << 2 << QStringList{"b", "c"} << none << QString();
    // 999 letters and a pipe make 1000 characters, the longest line accepted; the "1001
    // characters" row adds one "b" to the same line.
    const QByteArray line1000 = QByteArray(999, 'a') + "|";
    QTest::newRow("1000 characters") << line1000 + "\r\n" << 1 << QStringList{QString(999, 'a'), ""} << none
                                     << QString();
    // 999 two-byte letters plus the pipe are 1999 bytes but 1000 characters, so length is measured
    // in characters, not bytes.
    QTest::newRow("1000 letters in UTF-8") << QByteArray("\xC3\xA9").repeated(999) + "|" << 1
                                           << QStringList{QString(999, QChar(0xE9)), ""} << none << QString();
    QTest::newRow("1001 characters") << "a|b\r\n" + line1000 + "b\r\n" << 2 << QStringList{} << longLine
                                     << QStringLiteral("Regel 2 van de woordenlijst ");
    // Characters are counted, not the 16-bit halves of those beyond 16 bits.
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    // 999 such characters take 1998 UTF-16 units, yet the line is accepted as 1000 characters.
    QTest::newRow("1000 characters beyond 16 bits")
        << emoji.repeated(999).toUtf8() + "|" << 1 << QStringList{emoji.repeated(999), ""} << none << QString();
    QTest::newRow("1001 characters beyond 16 bits")
        << emoji.repeated(1000).toUtf8() + "|" << 1 << QStringList{} << longLine
        << QStringLiteral("Regel 1 van de woordenlijst ");
  }
  void largeLists() {
    QFETCH(QByteArray, content);
    QFETCH(int, lijn);
    QFETCH(QStringList, velden);
    QFETCH(int, fault);
    QFETCH(QString, says);
    writeList(QStringLiteral("groot.txt"), content);
    const QString path = dir.path() + QStringLiteral("/Data/groot.txt");
    const frame::ListLine line = frame::readListLine(path, lijn, 2);
    QCOMPARE(int(line.fault), fault);
    if (line.ok()) {
      QCOMPARE(line.velden, velden);
      return;
    }
    // faultText gets the fields per line too, so texts naming a field count can say "in plaats van
    // 2".
    const QString text = frame::faultText(path, lijn, line, 2);
    QVERIFY2(text.contains(says) && text.contains(QStringLiteral("groot.txt")), qPrintable(text));
  }

  // Every bad-data text as the child reads it, built in one step: a folder
  // named with "%1" and "%2" stays as it is.
  void faultTexts_data() {
    // The path holds "%1" and "%2" and the "two fields" row's fields are "%1" and "%2": any text
    // built by chained substitution would replace them, so the expected text proves one-step
    // building.
    QTest::addColumn<int>("fault");
    QTest::addColumn<QStringList>("velden");
    QTest::addColumn<QString>("first");  // %P is the quoted path
    using F = frame::ListLine::Fault;
    QTest::newRow("missing") << int(F::Missing) << QStringList{} << "De woordenlijst %P is niet gevonden.";
    QTest::newRow("unreadable") << int(F::Unreadable) << QStringList{}
                                << "De woordenlijst %P kan niet gelezen worden.";
    QTest::newRow("too large") << int(F::TooLarge) << QStringList{} << "De woordenlijst %P is te groot.";
    QTest::newRow("too short") << int(F::TooShort) << QStringList{}
                               << "De woordenlijst %P is te kort: regel 7 ontbreekt.";
    QTest::newRow("empty") << int(F::Empty) << QStringList{} << "Regel 7 van de woordenlijst %P is leeg.";
    QTest::newRow("too long") << int(F::TooLong) << QStringList{} << "Regel 7 van de woordenlijst %P is te lang.";
    QTest::newRow("one field") << int(F::TooFewFields) << QStringList{"a"}
                               << "Regel 7 van de woordenlijst %P heeft 1 deel in plaats van 5.";
    QTest::newRow("two fields") << int(F::TooFewFields) << QStringList{"%1", "%2"}
                                << "Regel 7 van de woordenlijst %P heeft 2 delen in plaats van 5.";
    QTest::newRow("no word") << int(F::NoWord) << QStringList{"a", "b", "c", "d", "e"}
                             << "In regel 7 van de woordenlijst %P staat geen woord.";
    QTest::newRow("bad character") << int(F::BadCharacter) << QStringList{"a", "b", "c", "d", "e"}
                                   << "In regel 7 van de woordenlijst %P staat een onleesbaar teken.";
  }
  void faultTexts() {
    QFETCH(int, fault);
    QFETCH(QStringList, velden);
    QFETCH(QString, first);
    // Only the text is checked here; no file at this path is read.
    const QString path = QStringLiteral("/home/pct%1x%2y/Data/woorden41.txt");
    frame::ListLine line;
    line.fault = frame::ListLine::Fault(fault);
    line.velden = velden;
    // Every fault text ends in the same closing sentence, and the count of fields per line, 5,
    // appears in "in plaats van 5", with "deel" for one and "delen" for more.
    QCOMPARE(frame::faultText(path, 7, line, 5),
             first.replace(QStringLiteral("%P"), '"' + path + '"') +
                 QStringLiteral("\r\nDeze oefening kan nu niet verder."));
  }

  // A right word must show something: spaces, controls and invisible
  // format characters alone are no word.
  void visibleWords_data() {
    // Each word is checked twice: directly, and as field 1 of a line through checkWords.
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("visible");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("spaces") << QStringLiteral(" \t ") << false;
    QTest::newRow("NUL") << QString(QChar(0)) << false;
    QTest::newRow("zero-width space") << QStringLiteral("\u200B\u200B") << false;
    QTest::newRow("soft hyphen") << QStringLiteral("\u00AD") << false;
    QTest::newRow("joiner and mark") << QStringLiteral(" \u2060\uFEFF\u200D ") << false;
    QTest::newRow("no-break space") << QStringLiteral("\u00A0\u3000") << false;
    QTest::newRow("a lone accent") << QStringLiteral("\u0301") << false;
    QTest::newRow("Hangul filler") << QStringLiteral("\u3164") << false;
    QTest::newRow("a letter among them") << QStringLiteral("\u200Ba\u00AD") << true;
    QTest::newRow("accented") << QStringLiteral("\u00E9") << true;
    QTest::newRow("a digit") << QStringLiteral("7") << true;
    QTest::newRow("a mark") << QStringLiteral("?") << true;
    QTest::newRow("beyond 16 bits") << QString::fromUcs4(U"\U0001F600") << true;
    QTest::newRow("object replacement character") << QStringLiteral("\uFFFC\uFFFC") << false;
  }
  void visibleWords() {
    QFETCH(QString, word);
    QFETCH(bool, visible);
    QCOMPARE(frame::hasVisibleCharacter(word), visible);
    frame::ListLine line;
    line.velden = {QStringLiteral("vraag"), word, QStringLiteral("x")};
    // checkWords looks only at the listed field indexes, here 1, so "vraag" and "x" do not affect
    // the outcome.
    frame::checkWords(line, {1});
    QCOMPARE(line.ok(), visible);
  }

  // Characters no child types are left out of a line; a control character or
  // a byte that could not be read makes the line bad data, but only in a field
  // the window uses (here fields 0 and 1).
  void hiddenAndBadCharacters_data() {
    // Each line is written with a good "kat|x" line after it, and only fields 0 and 1 are used.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("velden");  // empty: bad data
    const QStringList kat{"kat", "x"};
    QTest::newRow("byte-order mark inside") << QByteArray("ka\xEF\xBB\xBFt|x") << kat;
    QTest::newRow("zero-width joiner after") << QByteArray("kat\xE2\x80\x8D|x") << kat;
    QTest::newRow("zero-width space, non-joiner, word joiner, soft hyphen")
        << QByteArray("k\xE2\x80\x8B" "a\xE2\x80\x8C\xE2\x81\xA0t\xC2\xAD|\xC2\xADx") << kat;
    // The whole file is decoded as Windows-1252 because its high bytes are no UTF-8; byte AD there
    // is the soft hyphen and is dropped like the others.
    QTest::newRow("Windows-1252 soft hyphen") << QByteArray("ka\xADt|x\xE9") << QStringList{"kat", "x\u00E9"};
    const auto utf8 = [](std::u32string_view text) {
      return QString::fromUcs4(text.data(), qsizetype(text.size())).toUtf8();
    };
    QTest::newRow("direction marks") << utf8(U"k\u200Ea\u200Ft|\u061Cx") << kat;
    QTest::newRow("embeddings and overrides") << utf8(U"\u202Ak\u202Ba\u202Ct\u202D|\u202Ex") << kat;
    QTest::newRow("isolates") << utf8(U"\u2066k\u2067a\u2068t\u2069|x") << kat;
    QTest::newRow("grapheme joiner, variation selectors")
        << utf8(U"k\u034Fa\uFE00t\uFE0F|x\U000E0100") << kat;
    QTest::newRow("tag characters, beyond 16 bits") << utf8(U"\U000E0001ka\U000E0041t|x\U000E007F") << kat;
    // Unused fields come back as written, even one showing nothing.
    QTest::newRow("a field of nothing to see, not used") << utf8(U"kat|x|\uFFFC") << QStringList{"kat", "x", "\uFFFC"};
    // An empty used field is accepted here, while usedFieldsShowSomething shows a used field
    // holding only invisible characters is refused.
    QTest::newRow("an empty field, used") << QByteArray("kat|") << QStringList{"kat", ""};
    QTest::newRow("NUL inside") << QByteArray("k\0at|x", 6) << QStringList{};
    QTest::newRow("NUL in the second field") << QByteArray("kat|x\0", 6) << QStringList{};
    QTest::newRow("tab inside") << QByteArray("ka\tt|x") << QStringList{};
    QTest::newRow("escape inside") << QByteArray("ka\x1Bt|x") << QStringList{};
    QTest::newRow("delete inside") << QByteArray("ka\x7Ft|x") << QStringList{};
    QTest::newRow("a C1 control") << QByteArray("ka\xC2\x85t|x") << QStringList{};
    // A NUL outside the used fields does not make the line bad, and it is kept in the field.
    QTest::newRow("NUL in a field not used") << QByteArray("kat|x|\0", 7) << QStringList{"kat", "x", QString(QChar(0))};
    // After the byte-order mark the file is UTF-8, so the stray byte in unused field 2 becomes
    // U+FFFD and the line stays good.
    QTest::newRow("after a mark, a bad byte in a field not used")
        << QByteArray("\xEF\xBB\xBF" "caf\xC3\xA9|x|\xFF") << QStringList{QString::fromUtf8("café"), "x", "\uFFFD"};
    QTest::newRow("after a mark, a bad byte in a used field")
        << QByteArray("\xEF\xBB\xBF" "caf\xC3\xA9|x\xFF|y") << QStringList{};
    // A U+FFFD written into the file counts as bad, just like one from an unreadable byte.
    QTest::newRow("a replacement character as written") << QByteArray("ka\xEF\xBF\xBDt|x") << QStringList{};
  }
  // A field the window uses that holds something but shows nothing would be a
  // blank button or tile: bad data, as a right word without a letter is.
  void usedFieldsShowSomething_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("object replacement character") << QStringLiteral("\uFFFC");
    QTest::newRow("spaces") << QStringLiteral("  ");
    QTest::newRow("a lone accent after marks") << QStringLiteral("\u200E\u0301");
  }
  void usedFieldsShowSomething() {
    QFETCH(QString, field);
    // The field sits in position 1, a used field, between "kat" and "y".
    writeList(QStringLiteral("leeg.txt"), ("kat|" + field + "|y\r\n").toUtf8());
    const QString path = dir.path() + QStringLiteral("/Data/leeg.txt");
    const frame::ListLine read = frame::readListLine(path, 1, 2);
    QCOMPARE(read.fault, frame::ListLine::Fault::NoWord);
    QCOMPARE(frame::faultText(path, 1, read, 2),
             "In regel 1 van de woordenlijst \"" + path + "\" staat geen woord.\r\nDeze oefening kan nu niet verder.");
  }

  void hiddenAndBadCharacters() {
    QFETCH(QByteArray, line);
    QFETCH(QStringList, velden);
    writeList(QStringLiteral("teken.txt"), line + "\r\nkat|x\r\n");
    const QString path = dir.path() + QStringLiteral("/Data/teken.txt");
    const frame::ListLine read = frame::readListLine(path, 1, 2);
    if (velden.isEmpty()) {
      QCOMPARE(read.fault, frame::ListLine::Fault::BadCharacter);
      QVERIFY(frame::faultText(path, 1, read, 2).startsWith(QStringLiteral("In regel 1 van de woordenlijst ")));
    } else {
      QVERIFY(read.ok());
      QCOMPARE(read.velden, velden);
    }
    QVERIFY(frame::readListLine(path, 2, 2).ok());
  }

  // Lists in encodings an editor may save: read where the bytes show which,
  // plainly unreadable where they do not.
  void listEncodings_data() {
    // The same 20 lines are encoded by hand into four byte orders; only UTF-32 carries a
    // byte-order mark.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("fault");
    using F = frame::ListLine::Fault;
    QString text;
    for (int i = 1; i <= 20; ++i) text += QStringLiteral("w%1|juist%1\r\n").arg(i);
    QByteArray le, be, le32("\xFF\xFE\0\0", 4), be32("\0\0\xFE\xFF", 4);
    for (QChar c : text) {
      // All text here is ASCII, so hi is 0: "w" becomes 77 00 in little-endian UTF-16 and 77 00 00
      // 00 in little-endian UTF-32.
      const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
      le += lo, le += hi, be += hi, be += lo;
      le32 += lo, le32 += hi, le32 += QByteArray(2, '\0');
      be32 += QByteArray(2, '\0'), be32 += hi, be32 += lo;
    }
    QTest::newRow("UTF-16 LE without a mark") << le << int(F::None);
    QTest::newRow("UTF-16 BE without a mark") << be << int(F::None);
    QTest::newRow("UTF-32 LE with a mark") << le32 << int(F::None);
    QTest::newRow("UTF-32 BE with a mark") << be32 << int(F::None);
    // mid(4) strips the 4-byte mark, leaving UTF-32 that is not recognised and so is reported
    // unreadable.
    QTest::newRow("UTF-32 LE without a mark") << le32.mid(4) << int(F::Unreadable);
  }
  void listEncodings() {
    QFETCH(QByteArray, content);
    QFETCH(int, fault);
    writeList(QStringLiteral("code.txt"), content);
    const QString path = dir.path() + QStringLiteral("/Data/code.txt");
    const frame::ListLine line = frame::readListLine(path, 10, 2);
    QCOMPARE(int(line.fault), fault);
    if (line.ok())
      QCOMPARE(line.velden, QStringList({"w10", "juist10"}));
    else
      QVERIFY2(frame::faultText(path, 10, line, 2).contains(QStringLiteral(" kan niet gelezen worden.")),
               qPrintable(frame::faultText(path, 10, line, 2)));
  }

  // Without a mark, a file is UTF-8 when its multi-byte sequences are, but for
  // no more stray bytes than good sequences; those few are read as bad
  // characters. A file of mostly bytes that are no UTF-8 is Windows-1252.
  void utf8OrWindows1252_data() {
    // Counting good multi-byte sequences against stray bytes: "caf\xC3\xA9|x|\xE9" has one of each
    // and stays UTF-8, while "CAF\xC9\x94|caf\xE9 \xEB" has one good pair against two strays and
    // is read as Windows-1252.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("velden");  // the two fields used
    const QStringList cafe{QString::fromUtf8("café"), QString::fromUtf8("één")};
    QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9|\xC3\xA9\xC3\xA9n") << cafe;
    // The pair sits in field 2, which is not checked, and the two used fields still come back as
    // UTF-8.
    QTest::newRow("UTF-8, a CESU-8 pair in a field not used")
        << QByteArray("caf\xC3\xA9|\xC3\xA9\xC3\xA9n|\xED\xA0\xBD\xED\xB8\x80") << cafe;
    QTest::newRow("UTF-8, one stray byte for one accent") << QByteArray("caf\xC3\xA9|x|\xE9") << QStringList{
        QString::fromUtf8("café"), "x"};
    QTest::newRow("Windows-1252 with é and ë") << QByteArray("caf\xE9|b\xEBr") << QStringList{
        QString::fromUtf8("café"), QString::fromUtf8("bër")};
    QTest::newRow("Windows-1252, one pair of bytes that looks UTF-8")
        << QByteArray("CAF\xC9\x94|caf\xE9 \xEB") << QStringList{
        QString::fromUtf8("CAFÉ”"), QString::fromUtf8("café ë")};
    // No good sequence and one stray byte: Windows-1252; the accent lies in the unused field, so
    // only "kat" and "x" are compared.
    QTest::newRow("Windows-1252, one accent") << QByteArray("kat|x|\xE9") << QStringList{"kat", "x"};
  }
  void utf8OrWindows1252() {
    QFETCH(QByteArray, line);
    QFETCH(QStringList, velden);
    writeList(QStringLiteral("code.txt"), line + "\r\nkat|x\r\n");
    const frame::ListLine read = frame::readListLine(dir.path() + QStringLiteral("/Data/code.txt"), 1, 2);
    QVERIFY(read.ok());
    QCOMPARE(read.velden.mid(0, 2), velden);
  }

  // CR LF, LF CR, CR and LF each end a line; two breaks hold an empty line
  // between them, however they pair (LF CR LF is LF CR and LF, or LF and CR LF).
  void lineBreaks_data() {
    // "LF CR LF" gives a, an empty line, then b, whichever way the breaks are paired.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("lines");  // field 0 of each line; empty: an empty line
    QTest::newRow("CR LF") << QByteArray("a|1\r\nb|2\r\n") << QStringList{"a", "b"};
    QTest::newRow("LF CR") << QByteArray("a|1\n\rb|2\n\rc|3\n\r") << QStringList{"a", "b", "c"};
    QTest::newRow("CR") << QByteArray("a|1\rb|2") << QStringList{"a", "b"};
    QTest::newRow("LF LF") << QByteArray("a|1\n\nb|2\n") << QStringList{"a", "", "b"};
    QTest::newRow("CR CR") << QByteArray("a|1\r\rb|2") << QStringList{"a", "", "b"};
    QTest::newRow("CR LF CR LF") << QByteArray("a|1\r\n\r\nb|2") << QStringList{"a", "", "b"};
    QTest::newRow("LF CR LF CR") << QByteArray("a|1\n\r\n\rb|2") << QStringList{"a", "", "b"};
    QTest::newRow("LF CR LF") << QByteArray("a|1\n\r\nb|2") << QStringList{"a", "", "b"};
    QTest::newRow("CR LF CR") << QByteArray("a|1\r\n\rb|2") << QStringList{"a", "", "b"};
  }
  void lineBreaks() {
    QFETCH(QByteArray, content);
    QFETCH(QStringList, lines);
    writeList(QStringLiteral("regels.txt"), content);
    const QString path = dir.path() + QStringLiteral("/Data/regels.txt");
    for (int k = 1; k <= lines.size(); ++k) {
      const frame::ListLine read = frame::readListLine(path, k, 2);
      if (lines[k - 1].isEmpty()) {
        QCOMPARE(read.fault, frame::ListLine::Fault::Empty);
      } else {
        QVERIFY2(read.ok(), qPrintable(frame::faultText(path, k, read, 2)));
        QCOMPARE(read.velden.value(0), lines[k - 1]);
      }
    }
    // One past the last line is too short, so a break at the end of the file adds no empty line:
    // "a|1\r\nb|2\r\n" has two lines.
    QCOMPARE(frame::readListLine(path, int(lines.size()) + 1, 2).fault, frame::ListLine::Fault::TooShort);
  }

  // What the child types against the list's word: the same letters however
  // the accents are encoded, and "ĳ" as the "i" and "j" every keyboard types.
  void sameLetters_data() {
    // The comparison is checked both ways round, so neither argument is treated as the typed one.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("same");
    QTest::newRow("ij for the ligature") << "ijs" << QString::fromUtf8("\u0133s") << true;
    QTest::newRow("IJ for the capital ligature") << "IJsland" << QString::fromUtf8("\u0132sland") << true;
    QTest::newRow("the ligature typed") << QString::fromUtf8("bl\u0133") << QString::fromUtf8("blij") << true;
    // Only "IJ" matches the capital ligature; "Ij" is a different spelling.
    QTest::newRow("Ij is no capital ligature") << "Ijsland" << QString::fromUtf8("\u0132sland") << false;
    QTest::newRow("i alone is no ligature") << "is" << QString::fromUtf8("\u0133s") << false;
    QTest::newRow("y is no ligature") << "ys" << QString::fromUtf8("\u0133s") << false;
    // An "e" followed by a combining acute matches the single precomposed "é".
    QTest::newRow("accent apart") << QString::fromUtf8("cafe\u0301") << QString::fromUtf8("caf\u00E9") << true;
    QTest::newRow("another letter") << "kat" << "kar" << false;
  }
  void sameLetters() {
    QFETCH(QString, typed);
    QFETCH(QString, word);
    QFETCH(bool, same);
    QCOMPARE(frame::sameText(typed, word), same);
    QCOMPARE(frame::sameText(word, typed), same);
  }

  // Bad data: a box naming the file, nothing counted, back to "Starten".
  void badData_data() {
    QTest::addColumn<QByteArray>("content");  // empty: no file at all
    QTest::addColumn<bool>("folder");         // a folder of the list's name instead
    QTest::addColumn<int>("questionsOk");     // questions read before the fault
    QTest::addColumn<QString>("mentions");
    QTest::newRow("missing list") << QByteArray() << false << 0 << QStringLiteral("niet gevonden");
    QTest::newRow("a folder") << QByteArray() << true << 0 << QStringLiteral("kan niet gelezen worden");
    QTest::newRow("too short") << QByteArray("a|b\nc|d\ne|f\n") << false << 2 << QStringLiteral("regel 4");
    QTest::newRow("empty line") << QByteArray("a|b\nc|d\n\ne|f\n") << false << 1 << QStringLiteral("Regel 3");
    QTest::newRow("too few fields") << QByteArray("a|b\nc|d\nef\n") << false << 1
                                    << QStringLiteral("heeft 1 deel in plaats van 2");
    QTest::newRow("too long") << QByteArray("a|b\nc|d\n") + QByteArray(1001, 'e') + "|f\n" << false << 1
                              << QStringLiteral(".txt\" is te lang.");
    // The FIFO for this row is made in badData by its data tag, since a named pipe cannot be
    // written as content.
    QTest::newRow("a pipe") << QByteArray() << false << 0 << QStringLiteral("kan niet gelezen worden");
    QTest::newRow("a NUL in a word") << QByteArray("a|b\nc|d\nk\0at|f\n", 14) << false << 1
                                     << QStringLiteral("woorden91A.txt\" staat een onleesbaar teken.");
  }
  void badData() {
    QFETCH(QByteArray, content);
    QFETCH(bool, folder);
    QFETCH(int, questionsOk);
    QFETCH(QString, mentions);
    // Both a file and a folder of this name are removed, since earlier rows may leave either.
    const QString lijst = dir.path() + QStringLiteral("/Data/woorden91A.txt");
    QFile::remove(lijst);
    QDir().rmdir(lijst);
    if (!content.isEmpty()) writeList(QStringLiteral("woorden91A.txt"), content);
    if (folder) QVERIFY(QDir().mkpath(lijst));
    if (QTest::currentDataTag() == QByteArray("a pipe"))
      QCOMPARE(::mkfifo(QFile::encodeName(lijst).constData(), 0600), 0);
    // The guard also cleans up when a QVERIFY ends the row early; a folder left under the list's
    // name would make init's next write fail.
    const auto opruimen = qScopeGuard([&] {
      QDir().rmdir(lijst);
      QFile::remove(lijst);
    });
    FakeShell shell;
    FakeMessageBoxes boxes;
    FakeRandom random({0.0});  // start line 2
    std::unique_ptr<ProbeWindow> w(open(shell));
    // A reader that waits for the pipe's writer is let go, and the row fails.
    tst::HangGuard bewaker(QStringList{lijst});
    QTest::mouseClick(child<QPushButton>(w.get(), "cmdStarten"), Qt::LeftButton);
    // Before each good question there must be no box yet; the fault appears only when the faulty
    // line is reached.
    for (int q = 0; q < questionsOk; ++q) {
      QVERIFY(boxes.shown.empty());
      answer(w.get(), true);
      next(w.get());
    }
    // done() means the guard had to release a reader stuck on the pipe.
    QVERIFY2(!bewaker.done(), "reading the list waited");
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Oeps ! Een foutje !"));
    QVERIFY2(boxes.last().text.contains(QStringLiteral("woorden91A.txt")), qPrintable(boxes.last().text));
    QVERIFY2(boxes.last().text.contains(mentions), qPrintable(boxes.last().text));
    // Questions answered before the fault are not counted either: the score is back to "0 op 0".
    QCOMPARE(score(w.get()), QStringLiteral("0 op 0"));
    QVERIFY(shownEnabled(child<QPushButton>(w.get(), "cmdStarten")));
    for (const char* n : {"cmdControle", "cmdVolgende", "cmdPauze"})
      QVERIFY(child<QPushButton>(w.get(), n)->isHidden());
    QVERIFY(!child<VbTimer>(w.get(), "tmrTijd")->isEnabled());
  }

  // Opening settings mid-run stops the timer and hides every run button but keeps the score;
  // closing them resets it, and "-" then reaches the slot because nothing was asked.
  void settingsClose() {
    FakeShell shell;
    FakeMessageBoxes boxes;
    std::unique_ptr<ProbeWindow> w(open(shell));
    QTest::mouseClick(child<QPushButton>(w.get(), "cmdStarten"), Qt::LeftButton);
    answer(w.get(), true);
    next(w.get());
    QTest::mouseClick(child<ImageBox>(w.get(), "imgInstellen"), Qt::LeftButton);
    QVERIFY(!child<VbTimer>(w.get(), "tmrTijd")->isEnabled());
    QVERIFY(!child<QGroupBox>(w.get(), "fraInstellen")->isHidden());
    QVERIFY(!child<QGroupBox>(w.get(), "fraInstellen3")->isHidden());
    for (const char* n : {"cmdStarten", "cmdControle", "cmdVolgende", "cmdPauze"})
      QVERIFY(child<QPushButton>(w.get(), n)->isHidden());
    QCOMPARE(score(w.get()), QStringLiteral("1 op 1"));
    QTest::mouseClick(child<QPushButton>(w.get(), "cmdInstellen"), Qt::LeftButton);
    QCOMPARE(score(w.get()), QStringLiteral("0 op 0"));
    QVERIFY(shownEnabled(child<QPushButton>(w.get(), "cmdStarten")));
    QVERIFY(child<ImageBox>(w.get(), "imgControle")->isHidden());
    QVERIFY(child<QGroupBox>(w.get(), "fraInstellen")->isHidden());
    QTest::mouseClick(child<ImageBox>(w.get(), "imgVerder"), Qt::LeftButton);
    QCOMPARE(shell.slotTexts[QStringLiteral("txt1")], QStringLiteral("-"));
    w.release();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Return before Starten does nothing; Enter with a question open judges it; Return after the
  // judgement leaves the score unchanged, so one question is never counted twice.
  void enterKey() {
    FakeShell shell;
    FakeMessageBoxes boxes;
    std::unique_ptr<ProbeWindow> w(open(shell));
    QTest::keyClick(w.get(), Qt::Key_Return);
    QCOMPARE(score(w.get()), QStringLiteral("0 op 0"));
    QTest::mouseClick(child<QPushButton>(w.get(), "cmdStarten"), Qt::LeftButton);
    w->txtAntwoord->setText(w->juisteWoord);
    QTest::keyClick(w.get(), Qt::Key_Enter);
    QCOMPARE(score(w.get()), QStringLiteral("1 op 1"));
    QTest::keyClick(w.get(), Qt::Key_Return);
    QCOMPARE(score(w.get()), QStringLiteral("1 op 1"));
  }

  // The expected values follow right x (level + 1 with countdown): 12 x (2 + 1) = 36, 12 x 2 = 24,
  // 12 x (1 + 1) = 24, 12 x 1 = 12; nothing asked gives "-" but 0 of 5 gives "0".
  void weights_data() {
    QTest::addColumn<int>("juist");
    QTest::addColumn<int>("gevraagd");
    QTest::addColumn<bool>("moeilijk");
    QTest::addColumn<bool>("tijd");
    QTest::addColumn<QString>("expected");
    QTest::newRow("hard, countdown") << 12 << 15 << true << true << "36";
    QTest::newRow("hard, no countdown") << 12 << 15 << true << false << "24";
    QTest::newRow("easy, countdown") << 12 << 15 << false << true << "24";
    QTest::newRow("easy, no countdown") << 12 << 15 << false << false << "12";
    QTest::newRow("0 of 5") << 0 << 5 << true << true << "0";
    QTest::newRow("nothing asked") << 0 << 0 << false << false << "-";
  }
  // Through the window: the level and the countdown as they stand at the click.
  void weights() {
    QFETCH(int, juist);
    QFETCH(int, gevraagd);
    QFETCH(bool, moeilijk);
    QFETCH(bool, tijd);
    QFETCH(QString, expected);
    QCOMPARE(frame::weightedScore(juist, gevraagd, moeilijk ? 2 : 1, tijd), expected);
    FakeShell shell;
    FakeMessageBoxes boxes;
    std::unique_ptr<ProbeWindow> w(open(shell));
    // With nothing asked Starten is not clicked, so the slot must show "-".
    if (gevraagd > 0) QTest::mouseClick(child<QPushButton>(w.get(), "cmdStarten"), Qt::LeftButton);
    for (int q = 1; q <= gevraagd; ++q) {
      answer(w.get(), q <= juist);
      // The last answer is not followed by Volgende, leaving that question judged in place.
      if (q < gevraagd) next(w.get());
    }
    // This run is unfinished, so the level and countdown set here apply at the click, unlike a
    // completed run in endOfRun.
    QTest::mouseClick(child<ImageBox>(w.get(), "imgInstellen"), Qt::LeftButton);
    if (moeilijk) QTest::mouseClick(child<QRadioButton>(w.get(), "opt2"), Qt::LeftButton);
    child<QCheckBox>(w.get(), "chkTijd")->setChecked(tijd);
    QTest::mouseClick(child<ImageBox>(w.get(), "imgVerder"), Qt::LeftButton);
    QCOMPARE(shell.slotTexts[QStringLiteral("txt1")], expected);
    w.release();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // With the picture option the settings frame moves up to 4320 and the picture starts visible, so
  // peeking is off and its icon hidden.
  void toolbarFollowsPictureOption() {
    FakeShell shell;
    FakeMessageBoxes boxes;
    std::unique_ptr<ProbeWindow> w(open(shell, probeFeatures(true)));
    auto* zichtbaar = child<QCheckBox>(w.get(), "chkBeeld");
    auto* spieken = child<QCheckBox>(w.get(), "chkSpieken");
    auto* shp1 = child<QWidget>(w.get(), "shp1");
    auto* inst = child<QWidget>(w.get(), "imgInstellen");
    auto* verder = child<QWidget>(w.get(), "imgVerder");
    auto* peek = child<QWidget>(w.get(), "imgSpieken");
    QCOMPARE(tw::top(child<QWidget>(w.get(), "fraInstellen")), 4320);
    QVERIFY(zichtbaar->isChecked());
    QVERIFY(!spieken->isChecked() && !spieken->isEnabled());
    QVERIFY(peek->isHidden());
    QCOMPARE(tw::width(shp1), 3015);
    QTest::mouseClick(child<ImageBox>(w.get(), "imgInstellen"), Qt::LeftButton);
    // Unchecking the picture enables and checks peeking and adds a fifth icon: shp1 grows by 720
    // from 3015 to 3735, and the icons sit 720 apart at 1920, 2640 and 3360.
    QTest::mouseClick(zichtbaar, Qt::LeftButton);
    QCOMPARE(child<QLineEdit>(w.get(), "txtBeeld")->text(), QStringLiteral("0"));
    QVERIFY(spieken->isChecked() && spieken->isEnabled());
    QVERIFY(!peek->isHidden());
    QCOMPARE(tw::width(shp1), 3735);
    QCOMPARE(tw::left(inst), 2640);
    QCOMPARE(tw::left(verder), 3360);
    QCOMPARE(tw::left(peek), 1920);
    // Four icons after "Sluiten", five again from the next "Starten".
    QTest::mouseClick(child<QPushButton>(w.get(), "cmdInstellen"), Qt::LeftButton);
    // Closing settings drops back to four icons until a run starts.
    QVERIFY(peek->isHidden());
    QCOMPARE(tw::width(shp1), 3015);
    QTest::mouseClick(child<QPushButton>(w.get(), "cmdStarten"), Qt::LeftButton);
    QVERIFY(!peek->isHidden());
    QCOMPARE(tw::left(verder), 3360);
    // The peek shows the question picture for one tick of 300 ms.
    auto* antwoord = child<ImageBox>(w.get(), "imgAntwoord");
    auto* plaats = child<ImageBox>(w.get(), "imgAntwoord2");
    QVERIFY(antwoord->isHidden() && !plaats->isHidden());
    QTest::mouseClick(child<ImageBox>(w.get(), "imgSpieken"), Qt::LeftButton);
    auto* tmr = child<VbTimer>(w.get(), "tmrSpieken");
    // The peek timer's interval is 300 ms, and one tick ends the peek.
    QCOMPARE(tmr->interval(), 300);
    QVERIFY(tmr->isEnabled() && !antwoord->isHidden() && plaats->isHidden());
    tmr->tick();
    QVERIFY(!tmr->isEnabled() && antwoord->isHidden() && !plaats->isHidden());
    // Checking "zichtbaar" again: four icons at once.
    QTest::mouseClick(child<ImageBox>(w.get(), "imgInstellen"), Qt::LeftButton);
    QTest::mouseClick(zichtbaar, Qt::LeftButton);
    QVERIFY(!spieken->isChecked() && !spieken->isEnabled());
    QVERIFY(peek->isHidden());
    QCOMPARE(tw::width(shp1), 3015);
    QCOMPARE(tw::left(inst), 1920);
    QCOMPARE(tw::left(verder), 2640);
    QVERIFY(!antwoord->isHidden() && plaats->isHidden());
  }

  // "Verder" resumes only a countdown that help stopped during an open question.
  void helpAndVerder() {
    // Help before Starten only opens the help file; the pause button appears only while a
    // countdown has been stopped.
    FakeShell shell;
    FakeMessageBoxes boxes;
    FakeHelp help;
    std::unique_ptr<ProbeWindow> w(open(shell));
    auto* pauze = child<QPushButton>(w.get(), "cmdPauze");
    auto* tmr = child<VbTimer>(w.get(), "tmrTijd");
    QTest::mouseClick(child<ImageBox>(w.get(), "imgHelp"), Qt::LeftButton);
    QCOMPARE(help.opened, QStringList({dir.path() + QStringLiteral("/Data/KwispelBol.hlp")}));
    QVERIFY(pauze->isHidden());
    QTest::mouseClick(child<QPushButton>(w.get(), "cmdStarten"), Qt::LeftButton);
    // One tick leaves 7 seconds, which the resume must keep instead of restarting from 8.
    tmr->tick();
    QTest::mouseClick(child<ImageBox>(w.get(), "imgHelp"), Qt::LeftButton);
    QVERIFY(!tmr->isEnabled());
    QVERIFY(shownEnabled(pauze));
    // A second help click while paused must not disturb the paused state.
    QTest::mouseClick(child<ImageBox>(w.get(), "imgHelp"), Qt::LeftButton);  // twice
    QTest::mouseClick(pauze, Qt::LeftButton);
    QVERIFY(pauze->isHidden() && !pauze->isEnabled());
    QVERIFY(tmr->isEnabled());
    QCOMPARE(w->secondenOver(), 7);
    // After the judgement nothing is running: "Verder" only hides itself.
    answer(w.get(), true);
    QTest::mouseClick(child<ImageBox>(w.get(), "imgHelp"), Qt::LeftButton);
    QVERIFY(shownEnabled(pauze));
    QTest::mouseClick(pauze, Qt::LeftButton);
    QVERIFY(!tmr->isEnabled());
    QCOMPARE(score(w.get()), QStringLiteral("1 op 1"));
  }

  // Which run button the child sees where "Verder" lies over or under the
  // others, and the whole stack of the spot.
  void pauseStack_data() {
    // Each row sets where cmdPauze sits among the run buttons and which one is topmost at one spot
    // in two states.
    QTest::addColumn<int>("stack");
    QTest::addColumn<QString>("seenOverStarten");
    QTest::addColumn<QString>("seenOverJuist");
    QTest::addColumn<QStringList>("fromTheTop");
    QTest::newRow("top") << int(frame::PauseStack::Top) << "cmdPauze" << "cmdPauze"
                         << QStringList{"cmdPauze", "cmdStarten", "cmdVolgende", "cmdControle"};
    QTest::newRow("under Starten") << int(frame::PauseStack::UnderStarten) << "cmdStarten" << "cmdPauze"
                                   << QStringList{"cmdStarten", "cmdPauze", "cmdVolgende", "cmdControle"};
    QTest::newRow("bottom") << int(frame::PauseStack::Bottom) << "cmdStarten" << "cmdControle"
                            << QStringList{"cmdStarten", "cmdControle", "cmdVolgende", "cmdPauze"};
  }
  void pauseStack() {
    QFETCH(int, stack);
    QFETCH(QString, seenOverStarten);
    QFETCH(QString, seenOverJuist);
    QFETCH(QStringList, fromTheTop);
    FakeShell shell;
    FakeMessageBoxes boxes;
    FakeHelp help;
    frame::Features f = probeFeatures();
    f.pauseStack = frame::PauseStack(stack);
    // Peek::Pair gives a toolbar of five fixed places, unlike the picture peek which varies
    // between four and five.
    f.peek = frame::Peek::Pair;
    f.buttonSpot = {1560, 4080};
    std::unique_ptr<ProbeWindow> w(open(shell, f));
    // The spot is 900 twips right and 300 down from buttonSpot, converted to pixels by a one-twip
    // rectangle.
    const QPoint spot = tw::rect(1560 + 900, 4080 + 300, 1, 1).topLeft();
    // The pair's toolbar keeps its five places through every load.
    QCOMPARE(tw::width(child<QWidget>(w.get(), "shp1")), 3735);
    QCOMPARE(tw::left(child<QWidget>(w.get(), "imgSpieken")), 1920);
    QCOMPARE(tw::left(child<QWidget>(w.get(), "imgInstellen")), 2640);
    QCOMPARE(tw::left(child<QWidget>(w.get(), "imgVerder")), 3360);
    // The pair's spent icon holds the peek's place until a run offers it.
    QVERIFY(!child<QWidget>(w.get(), "imgSpieken2")->isHidden());
    QCOMPARE(tw::left(child<QWidget>(w.get(), "imgSpieken2")), 1920);
    QTest::mouseClick(child<QPushButton>(w.get(), "cmdStarten"), Qt::LeftButton);
    // During an open question help shows cmdPauze, so the spot shows whichever button is highest
    // among those visible.
    QTest::mouseClick(child<ImageBox>(w.get(), "imgHelp"), Qt::LeftButton);
    QCOMPARE(w->childAt(spot)->objectName(), seenOverJuist);
    answer(w.get(), true);
    // Opening and closing settings ends the run and shows Starten; help then shows cmdPauze again,
    // so both lie at the spot.
    QTest::mouseClick(child<ImageBox>(w.get(), "imgInstellen"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(w.get(), "cmdInstellen"), Qt::LeftButton);
    QCOMPARE(tw::width(child<QWidget>(w.get(), "shp1")), 3735);
    QTest::mouseClick(child<ImageBox>(w.get(), "imgHelp"), Qt::LeftButton);
    QCOMPARE(w->childAt(spot)->objectName(), seenOverStarten);
    QStringList stapel;  // children are stacked in order, the last on top
    // Later children are drawn on top, so prepending turns child order into top-first order.
    for (QObject* c : w->children())
      if (fromTheTop.contains(c->objectName())) stapel.prepend(c->objectName());
    QCOMPARE(stapel, fromTheTop);
  }

  // After the hand-over starts the window takes nothing more: not the second
  // half of a double-click, not a click queued while the next window is built,
  // not a key, not a timer tick.
  void handOverOnce() {
    // The window is not held by a unique_ptr because the hand-over deletes it; alive tracks when
    // that happens.
    FakeShell shell;
    FakeMessageBoxes boxes;
    FakeRandom random({0.0});
    auto* w = open(shell, probeFeatures(true));
    QPointer<ProbeWindow> alive(w);
    auto* verder = child<ImageBox>(w, "imgVerder");
    QTest::mouseClick(child<QPushButton>(w, "cmdStarten"), Qt::LeftButton);
    answer(w, true);
    next(w);
    // Enabled by hand so a peek is running at the moment of hand-over.
    child<VbTimer>(w, "tmrSpieken")->setEnabled(true);  // a peek under way
    QVERIFY(child<VbTimer>(w, "tmrTijd")->isRunning());
    QVERIFY(child<VbTimer>(w, "tmrSpieken")->isRunning());
    // A timer parented inside the window, to show the hand-over stops the timers of descendants as
    // well, not only the window's own.
    auto* own = new VbTimer(child<QWidget>(w, "lblVraag"), 100, true);  // an exercise widget's timer
    int ownTicks = 0;
    connect(own, &VbTimer::Timer, [&] { ++ownTicks; });
    bool clickAgain = true;
    // During the shell's showing of the next window one more Verder click arrives; std::exchange
    // lets it happen once only.
    shell.whileShowing = [&](const QString&) {
      if (std::exchange(clickAgain, false)) QTest::mouseClick(verder, Qt::LeftButton);
    };
    QTest::mouseClick(verder, Qt::LeftButton);
    shell.whileShowing = nullptr;
    QVERIFY(alive);
    // Handed over and hidden, yet still alive until deferred deletion runs.
    QVERIFY(w->handedOver());
    QVERIFY(!w->isVisible());
    const QString lblVraag = w->lblVraag->text();
    // None of these inputs or ticks may change anything: the question label, the seconds left, the
    // score, the slot writes and the boxes are all checked after.
    QTest::mouseDClick(verder, Qt::LeftButton);
    QTest::mouseClick(verder, Qt::LeftButton);
    QTest::keyClick(w, Qt::Key_Return);
    QTest::mouseClick(child<QPushButton>(w, "cmdVolgende"), Qt::LeftButton);
    for (const char* name : {"tmrTijd", "tmrSpieken"}) {
      QVERIFY(!child<VbTimer>(w, name)->isRunning());
      child<VbTimer>(w, name)->tick();
    }
    QVERIFY(!own->isRunning());
    own->tick();
    QCOMPARE(ownTicks, 0);
    // The re-entrant click during showing did not write the score a second time.
    QCOMPARE(shell.scoreWrites, 1);
    QCOMPARE(shell.slotTexts[QStringLiteral("txt1")], QStringLiteral("2"));
    QCOMPARE(shell.shownWindows, QStringList{QStringLiteral("frmKwispelBol9B")});
    QCOMPARE(w->lblVraag->text(), lblVraag);
    QCOMPARE(w->secondenOver(), 8);
    QCOMPARE(score(w), QStringLiteral("2 op 1"));
    QCOMPARE(boxes.count(), 0);
    // Running the deferred delete destroys the window, which the QPointer then sees as null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!alive);
    // The guard went with the window: other windows take input again.
    QPushButton other;
    int clicks = 0;
    connect(&other, &QPushButton::clicked, [&] { ++clicks; });
    other.show();
    QTest::mouseClick(&other, Qt::LeftButton);
    QCOMPARE(clicks, 1);
  }

  // Buttons in their own flat colour (no gradient of the style), and an option
  // that cannot be chosen drawn so the child sees it.
  void controlsInTheirColours() {
    FakeShell shell;
    std::unique_ptr<ProbeWindow> w(open(shell, probeFeatures(true)));
    // Waits until the window is exposed so the checks below look at the widgets as drawn.
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QCOMPARE(tst::flatColour(child<QWidget>(w.get(), "cmdStarten")), QColor(0x00, 0xFF, 0x00));
    QTest::mouseClick(child<ImageBox>(w.get(), "imgInstellen"), Qt::LeftButton);
    QCOMPARE(tst::flatColour(child<QWidget>(w.get(), "cmdInstellen")), QColor(0x00, 0xFF, 0x00));
    // Counts pixels exactly Qt::red in a grab of one control.
    auto redPixels = [](QWidget* c) {
      const QImage shot = c->grab().toImage();
      int n = 0;
      for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) n += shot.pixelColor(x, y) == QColor(Qt::red);
      return n;
    };
    auto* spieken = child<QCheckBox>(w.get(), "chkSpieken");
    QVERIFY(!spieken->isEnabled());
    // While peeking cannot be chosen its box shows no red; once chkBeeld is clicked and peeking is
    // enabled, red appears.
    QCOMPARE(redPixels(spieken), 0);
    QVERIFY(redPixels(child<QWidget>(w.get(), "chkBeeld")) > 50);
    QTest::mouseClick(child<QCheckBox>(w.get(), "chkBeeld"), Qt::LeftButton);
    QVERIFY(spieken->isEnabled());
    QVERIFY(redPixels(spieken) > 50);
  }

  // The close request is refused and the window stays usable: the music icon still reaches the
  // shell.
  void closeIgnored() {
    FakeShell shell;
    std::unique_ptr<ProbeWindow> w(open(shell));
    QVERIFY(!w->close());
    QVERIFY(w->isVisible());
    QTest::mouseClick(child<ImageBox>(w.get(), "imgMuziek"), Qt::LeftButton);
    QCOMPARE(shell.musicToggles, 1);
  }
};

// QTEST_MAIN makes the application and runs TestFrame's slots in declared order, feeding each test
// the rows of its _data slot.
QTEST_MAIN(TestFrame)
#include "test_frame.moc"
