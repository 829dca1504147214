// Exercise 1, the syllable wheels, in its three windows.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "Fakes.h"
#include "Widgets.h"
#include "exercises/Registry.h"
#include "exercises/ex1/SyllableWheels.h"
#include "platform/ImageBox.h"
#include "platform/Paths.h"
#include "platform/Twips.h"
#include "platform/VbTimer.h"
#include "shell/Programma.h"

namespace {

using tst::child;
using tst::click;
using tst::processAll;
// Returns the text of the named QLabel child; a missing child is left to tst::child to report.
QString text(QWidget* w, const QString& label) { return child<QLabel>(w, label)->text(); }
// Joins lblScore and lblMaxScore with " op ", the form every score check compares against, e.g. "1
// op 2" after one right and one wrong answer in playQuestion.
QString score(QWidget* w) { return text(w, "lblScore") + " op " + text(w, "lblMaxScore"); }
QWidget* topLevel(const QString& name) { return tst::visibleWindow(name); }
// Sets the wheels to the right word.
void formRightWord(QWidget* w) {
  // The label and field names are 1-based, so k runs from 1 to 3; the window's own judgement is
  // then left to decide on the copied texts.
  for (int k = 1; k <= 3; ++k)
    child<QLabel>(w, QStringLiteral("lblWoord%1").arg(k))
        ->setText(child<QLineEdit>(w, QStringLiteral("txtWoordB%1").arg(k))->text());
}
// One string for all three wheels, so a single comparison checks them together, e.g. "A2|bou|Q".
QString wheels(QWidget* w) {
  return text(w, "lblWoord1") + "|" + text(w, "lblWoord2") + "|" + text(w, "lblWoord3");
}

// r for Int(9r + 1) = worp
double forDraw(int worp) { return (worp - 1 + 0.5) / 9.0; }

}  // namespace

// Tests the three windows of exercise 1 against word lists written into a temporary folder that is
// both the working directory and the program folder for the whole run; every test creates its own
// window through exercises::create and owns it until the test ends.
class TestEx1 : public QObject {
  Q_OBJECT

  QTemporaryDir dir;
  // The working directory before initTestCase changes it; cleanupTestCase restores it so later
  // code does not run inside the removed temporary folder.
  QString oldCurrent;

  // Line i: picture w<i>.gif (1A, 1B), a = "A<i>" "x" "y", b = "ka" "bou" "ter<i>", c = "C<i>" "z" "Q".
  void writeLists() {
    // mkpath also succeeds when the folder already exists, so writeLists can be called again to
    // restore the lists after a test has edited one.
    QDir d(dir.path());
    d.mkpath("Data");
    d.mkpath("Plaatjes");
    for (const char* name : {"woorden11A.txt", "woorden11B.txt", "woorden12A.txt", "woorden12B.txt",
                             "woorden13A.txt", "woorden13B.txt"}) {
      // Only the woorden11 and woorden12 lists (used by 1A and 1B) get a leading picture field,
      // which shifts every other field one place to the right; invisibleRightWordIsBadData relies
      // on this offset.
      const bool picture = QByteArray(name).startsWith("woorden11") || QByteArray(name).startsWith("woorden12");
      QByteArray out;
      for (int i = 1; i <= 20; ++i) {
        const QByteArray n = QByteArray::number(i);
        if (picture) out += "Plaatjes\\w" + n + ".gif|";
        // For i = 2 a picture list line reads "Plaatjes\w2.gif|A2|x|y|ka|bou|ter2|C2|z|Q" followed
        // by CR LF, so the right word is "kabouter2".
        out += "A" + n + "|x|y|ka|bou|ter" + n + "|C" + n + "|z|Q\r\n";
      }
      QFile f(dir.path() + "/Data/" + name);
      // Truncate is needed when the lists are rewritten, so that an edited list is fully replaced
      // rather than partly overwritten.
      QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(out);
    }
    // Pictures for lines 2 and 4; line 3's is missing.
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::red);
    QVERIFY(img.save(dir.path() + "/Plaatjes/w2.gif", "PNG"));
    QVERIFY(img.save(dir.path() + "/Plaatjes/w4.gif", "PNG"));
  }

  // qFatal ends the whole run on an unknown name, because every caller would otherwise dereference
  // a null window; the caller owns the returned window.
  QWidget* open(FakeShell& shell, const QString& name) {
    QWidget* w = exercises::create(name, shell);
    if (!w) qFatal("no window %s", qPrintable(name));
    w->show();
    return w;
  }

 private Q_SLOTS:
  // The directory and program folder must be set before the windows read Data/ and Plaatjes/,
  // because every list path is relative to them.
  void initTestCase() {
    QVERIFY(dir.isValid());
    oldCurrent = QDir::currentPath();
    QDir::setCurrent(dir.path());
    paths::setProgramFolder(dir.path());
    writeLists();
  }
  void cleanupTestCase() {
    QDir::setCurrent(oldCurrent);
    paths::setProgramFolder({});
  }

  // limit is the number of seconds per question the window must show in lblTijd and in chkTijd's
  // text; pictures marks the windows whose lists carry a picture field.
  void windows_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("pictures");
    QTest::newRow("1A") << "frmKwispelBol1A" << "  KWISPEL-BOL   1  A" << 8 << true;
    QTest::newRow("1B") << "frmKwispelBol1B" << "  KWISPEL-BOL   1  B" << 10 << true;
    QTest::newRow("1C") << "frmKwispelBol1C" << "  KWISPEL-BOL   1  C" << 20 << false;
  }
  void windows() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(int, limit);
    QFETCH(bool, pictures);
    FakeShell shell;
    // The unique_ptr deletes the window when the data row ends, so no window outlives its row.
    std::unique_ptr<QWidget> w(open(shell, name));
    QCOMPARE(w->objectName(), name);
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(text(w.get(), "lblTijd"), QString::number(limit));
    QCOMPARE(child<QCheckBox>(w.get(), "chkTijd")->text(), QStringLiteral("%1 seconden").arg(limit));
    QCOMPARE(text(w.get(), "Label2"), QStringLiteral("Je zoekt achtereenvolgens 20 willekeurige woorden."));
    QCOMPARE(child<QLineEdit>(w.get(), "txtWoordC3")->text(), QStringLiteral("c3"));
    // Plain text keeps a list entry from being read as rich text or markup.
    QCOMPARE(child<QLabel>(w.get(), "lblWoord2")->textFormat(), Qt::PlainText);  // list texts stay text
    QVERIFY(shell.loadedSounds.contains("klik.wav"));
    // Each picture-only widget must exist exactly when the window uses pictures, and must be
    // absent in 1C.
    for (const char* lacking : {"fraInstellen2", "chkBeeld", "chkSpieken", "txtBeeld", "imgAntwoord",
                                "imgSpieken", "tmrSpieken"})
      QCOMPARE(w->findChild<QObject*>(lacking) != nullptr, pictures);
    QVERIFY(!child(w.get(), "imgAntwoord2")->isHidden());
    QCOMPARE(tw::width(child(w.get(), "shp1")), 3015);
    // Positions are in twips; the settings frame sits lower in 1C, at 5160 instead of 4320.
    QCOMPARE(tw::top(child(w.get(), "fraInstellen")), pictures ? 4320 : 5160);
    QCOMPARE(child(w.get(), "imgVerder")->toolTip(),
             pictures ? QStringLiteral("VERDER : naar de VOLGENDE oefening")
                      : QStringLiteral("VERDER : terug naar het HOOFDMENU"));
    // 1C keeps its placeholder through a run.
    if (!pictures) {
      // The message box fake is scoped to this run so that any box shown on start is caught
      // instead of blocking.
      FakeMessageBoxes boxes;
      click(w.get(), "cmdStarten");
      QVERIFY(!child(w.get(), "imgAntwoord2")->isHidden());
      QCOMPARE(text(w.get(), "lblWoord2").isEmpty(), false);
    }
  }

  // caption is the wheel's current text; Down moves a to b, b to c and c to a, and Up moves the
  // other way. The first match wins and the comparison is case-sensitive: with a = b = "ka", Down
  // gives b ("ka") and Up gives c, while "Ka" matches only b, so Down gives "ter". A caption that
  // matches none gives "".
  void turningTable_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a up") << "ka" << true << "ka" << "bou" << "ter" << "ter";
    QTest::newRow("a down") << "ka" << false << "ka" << "bou" << "ter" << "bou";
    QTest::newRow("b up") << "bou" << true << "ka" << "bou" << "ter" << "ka";
    QTest::newRow("b down") << "bou" << false << "ka" << "bou" << "ter" << "ter";
    QTest::newRow("c up") << "ter" << true << "ka" << "bou" << "ter" << "bou";
    QTest::newRow("c down") << "ter" << false << "ka" << "bou" << "ter" << "ka";
    QTest::newRow("none") << "" << true << "ka" << "bou" << "ter" << "";
    QTest::newRow("a = b, down keeps") << "ka" << false << "ka" << "ka" << "ter" << "ka";
    QTest::newRow("a = b, up goes to c") << "ka" << true << "ka" << "ka" << "ter" << "ter";
    QTest::newRow("a = b, from c up") << "ter" << true << "ka" << "ka" << "ter" << "ka";
    QTest::newRow("case differs") << "Ka" << false << "ka" << "Ka" << "ter" << "ter";
  }
  void turningTable() {
    QFETCH(QString, caption);
    QFETCH(bool, up);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    QFETCH(QString, expected);
    // Calls the turning rule directly, without a window.
    QCOMPARE(ex1::turned(caption, up ? ex1::Arrow::Up : ex1::Arrow::Down, a, b, c), expected);
  }

  // The start draw, the arrows and the exact judgement in the window.
  void playQuestion() {
    FakeShell shell;
    FakeMessageBoxes boxes;
    FakeSound sound;
    std::unique_ptr<QWidget> w(open(shell, "frmKwispelBol1A"));
    // A click before the first question plays only klik.wav and leaves lblWoord1 empty.
    click(w.get(), "imgB1");  // before the first question: a click sound, nothing turns
    QCOMPARE(sound.played, QList<QByteArray>({"WAV:klik.wav"}));
    QCOMPARE(text(w.get(), "lblWoord1"), QString());
    {
      // forDraw(4) is 3.5 / 9, and Int(9 × 0.389 + 1) = Int(4.5) = 4, so worp1 becomes 4;
      // forDraw(5) and forDraw(6) give 5 and 6 in the same way. The object is destroyed at the
      // brace so later draws are not taken from it.
      FakeRandom random({0.0, forDraw(4), forDraw(5), forDraw(6)});  // line 2; a, b, c
      click(w.get(), "cmdStarten");
      auto* ex = static_cast<ex1::SyllableWheelsWindow*>(w.get());
      QCOMPARE(ex->worp1, 4);
      QCOMPARE(ex->worp2, 5);
      QCOMPARE(ex->worp3, 6);
    }
    QCOMPARE(wheels(w.get()), QStringLiteral("A2|bou|Q"));
    QCOMPARE(child<QLineEdit>(w.get(), "txtWoordB3")->text(), QStringLiteral("ter2"));
    QVERIFY(!child<ImageBox>(w.get(), "imgAntwoord")->picture().isNull());
    // The four a/b/c moves follow the Down and Up rows of turningTable, and take A2|bou|Q to
    // ka|bou|ter2.
    click(w.get(), "imgO1");  // a -> b
    click(w.get(), "imgB3");  // c -> b
    click(w.get(), "imgB2");  // b -> a
    click(w.get(), "imgO2");  // a -> b
    // Five sounds: the click before the start and one for each of the four turns.
    QCOMPARE(sound.played.size(), 5);
    QCOMPARE(wheels(w.get()), QStringLiteral("ka|bou|ter2"));
    // The Return key judges the answer just as cmdControle does.
    QTest::keyClick(w.get(), Qt::Key_Return);
    QCOMPARE(score(w.get()), QStringLiteral("1 op 1"));
    QVERIFY(boxes.shown.empty());
    QCOMPARE(child<ImageBox>(w.get(), "imgControle")->picture().toImage(),
             child<ImageBox>(w.get(), "imgGoed")->picture().toImage());
    QCOMPARE(sound.played.size(), 5);  // no sound after a judgement
    // Turning after the judgement changes no counter.
    click(w.get(), "imgB1");
    QCOMPARE(score(w.get()), QStringLiteral("1 op 1"));

    // Line 3: its picture is missing, so the spot is empty (not line 2's picture).
    {
      // With all three wheels drawn on their b parts, the word is already right when the question
      // appears.
      FakeRandom random({forDraw(5), forDraw(5), forDraw(5)});
      click(w.get(), "cmdVolgende");
    }
    QVERIFY(child<ImageBox>(w.get(), "imgAntwoord")->picture().isNull());
    QCOMPARE(wheels(w.get()), QStringLiteral("ka|bou|ter3"));  // formed at the start
    // A wrong answer: the reveal joins the parts without blanks.
    click(w.get(), "imgO2");
    click(w.get(), "cmdControle");
    QCOMPARE(score(w.get()), QStringLiteral("1 op 2"));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Oeps ! Een foutje !"));
    QCOMPARE(boxes.last().text, QStringLiteral("Sorry ! Het juiste antwoord was : kabouter3"));
    QCOMPARE(boxes.last().icon, platform::MsgIcon::Exclamation);
    QVERIFY(!child(w.get(), "cmdVolgende")->isHidden());
  }

  // Right parts with nothing to see would count right without a turn: a right
  // word without a visible letter is bad data, as an empty one is.
  void invisibleRightWordIsBadData_data() {
    // name + 13 skips the 13 characters of "frmKwispelBol", so the row names read "1A, NUL" and so
    // on.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QByteArray>("b");  // the three right parts of line 2, as written
    const std::pair<const char*, const char*> windows[] = {
        {"frmKwispelBol1A", "woorden11A.txt"}, {"frmKwispelBol1B", "woorden12A.txt"},
        {"frmKwispelBol1C", "woorden13A.txt"}};
    for (const auto& [name, list] : windows) {
      // The length 5 is given explicitly because the literal holds NUL bytes, which would
      // otherwise end it early.
      QTest::addRow("%s, NUL", name + 13) << name << list << QByteArray("\0|\0|\0", 5);
      QTest::addRow("%s, zero-width spaces", name + 13)
          << name << list << QByteArray("\xE2\x80\x8B|\xE2\x80\x8B|\xE2\x80\x8B");
      // Here two right parts are a lone soft-hyphen byte and the third is a plain blank; none of
      // them shows a visible letter.
      QTest::addRow("%s, soft hyphens", name + 13) << name << list << QByteArray("\xAD|\xAD| ");
    }
  }
  void invisibleRightWordIsBadData() {
    QFETCH(QString, name);
    QFETCH(QString, list);
    QFETCH(QByteArray, b);
    QFile f(dir.path() + "/Data/" + list);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = f.readAll().split('\n');
    f.close();
    QList<QByteArray> fields = lines[1].split('|');
    // The right parts are fields 4 to 6 when a picture field comes first, and fields 3 to 5 in 1C.
    const int at = name == "frmKwispelBol1C" ? 3 : 4;  // 1A and 1B begin with the picture
    const QList<QByteArray> parts = b.split('|');
    for (int k = 0; k < 3; ++k) fields[at + k] = parts[k];
    lines[1] = fields.join('|');
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(lines.join('\n'));
    f.close();
    FakeShell shell;
    FakeMessageBoxes boxes;
    std::unique_ptr<QWidget> w(open(shell, name));
    {
      FakeRandom random({0.0});  // line 2, every wheel on its first part
      click(w.get(), "cmdStarten");
    }
    writeLists();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Oeps ! Een foutje !"));
    // A control character is bad data of its own kind.
    const QString waarom = b.contains('\0') ? "\" staat een onleesbaar teken." : "\" staat geen woord.";
    QVERIFY2(boxes.last().text.startsWith("In regel 2 van de woordenlijst ") &&
                 boxes.last().text.contains(list + waarom),
             qPrintable(boxes.last().text));
    QVERIFY(!child(w.get(), "cmdStarten")->isHidden());
    QVERIFY(child(w.get(), "cmdControle")->isHidden());
    QCOMPARE(score(w.get()), QStringLiteral("0 op 0"));
  }

  // A time-out in the middle moves on by itself; on the last question the run ends.
  void timeOut() {
    FakeShell shell;
    FakeMessageBoxes boxes;
    std::unique_ptr<QWidget> w(open(shell, "frmKwispelBol1A"));
    auto* tmr = child<VbTimer>(w.get(), "tmrTijd");
    FakeRandom random({0.0});  // line 2, every wheel on a
    click(w.get(), "cmdStarten");
    bool wrongShownDuringBox = false;
    bool tickingDuringBox = true;
    // Records the state at the moment the box appears: the wrong-answer picture must already be
    // visible and the timer stopped.
    boxes.onShow = [&](const ShownBox&) {
      auto* c = child<ImageBox>(w.get(), "imgControle");
      wrongShownDuringBox = !c->isHidden() &&
                            c->picture().toImage() == child<ImageBox>(w.get(), "imgFout")->picture().toImage();
      tickingDuringBox = tmr->isEnabled();
    };
    // Eight ticks use up the 8-second limit of 1A and end the question.
    for (int i = 0; i < 8; ++i) tmr->tick();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QStringLiteral("Sorry ! Het juiste antwoord was : kabouter2"));
    QVERIFY(wrongShownDuringBox);
    QVERIFY(!tickingDuringBox);
    QCOMPARE(score(w.get()), QStringLiteral("0 op 1"));
    // The time-out has moved on by itself to the next question, whose right ending is ter3, with a
    // fresh countdown.
    QCOMPARE(child<QLineEdit>(w.get(), "txtWoordB3")->text(), QStringLiteral("ter3"));
    QCOMPARE(text(w.get(), "lblTijd"), QStringLiteral("8"));
    QCOMPARE(text(w.get(), "lblTijd2"), QStringLiteral("seconden over"));
    QVERIFY(tmr->isEnabled());
    QVERIFY(child(w.get(), "cmdVolgende")->isHidden());
    QVERIFY(!child(w.get(), "cmdControle")->isHidden());
    QVERIFY(child(w.get(), "imgControle")->isHidden());
    // Let the other 19 questions run out too.
    for (int q = 2; q <= 20; ++q)
      for (int i = 0; i < 8; ++i) tmr->tick();
    QCOMPARE(boxes.count(), 21);
    QCOMPARE(boxes.shown[19].text, QStringLiteral("Sorry ! Het juiste antwoord was : kabouter1"));
    QCOMPARE(boxes.last().title, QStringLiteral("EINDE VAN DE OEFENING !"));
    QCOMPARE(score(w.get()), QStringLiteral("0 op 0"));
    QVERIFY(!tmr->isEnabled());
    QVERIFY(!child(w.get(), "cmdStarten")->isHidden());
    QVERIFY(child(w.get(), "cmdControle")->isHidden());
  }

  // Menu, 1A, 1B, 1C, menu: each window writes its slot and shows the next one.
  void chain() {
    FakeShell shell;
    FakeMessageBoxes boxes;
    FakeRandom random;
    QPointer<QWidget> w = open(shell, "frmKwispelBol1A");
    click(w, "cmdStarten");
    click(w, "cmdControle");  // 0 of 1
    click(w, "imgVerder");
    QCOMPARE(shell.shownWindows, QStringList({"frmKwispelBol1B"}));
    // Lets the window's pending deleteLater take effect, so the QPointer becomes null once
    // imgVerder has closed the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w.isNull());
    w = open(shell, "frmKwispelBol1B");
    click(w, "imgVerder");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = open(shell, "frmKwispelBol1C");
    click(w, "cmdStarten");
    QWidget* c = w;
    c->findChild<QLabel*>("lblWoord1")->setText("ka");
    c->findChild<QLabel*>("lblWoord2")->setText("bou");
    // Sets the wheels to the right word by hand instead of turning them.
    c->findChild<QLabel*>("lblWoord3")->setText(child<QLineEdit>(c, "txtWoordB3")->text());
    click(w, "cmdControle");  // 1 of 1, easy, countdown: 2
    click(w, "imgVerder");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(shell.shownWindows, QStringList({"frmKwispelBol1B", "frmKwispelBol1C", "frmMenu"}));
    // txt1 to txt3 are the slots of 1A, 1B and 1C; 1B asked no question, so its slot shows "-".
    QCOMPARE(shell.slotTexts["txt1"], QStringLiteral("0"));
    QCOMPARE(shell.slotTexts["txt2"], QStringLiteral("-"));
    QCOMPARE(shell.slotTexts["txt3"], QStringLiteral("2"));
  }

  // The whole walk through the program: menu, 1A, 1B, 1C, menu, with the scoreboard's slots.
  void walkThroughTheProgram() {
    FakeMessageBoxes boxes;
    FakeMediaPlayers players;
    FakeRandom random;
    shell::Programma p;
    p.setAfsluiter([] {});
    p.starten();
    // A single tick of the intro's timer is enough to bring up the menu.
    child<VbTimer>(p.intro(), "Timer1")->tick();
    processAll();
    QVERIFY(p.menu() && p.menu()->isVisible());
    click(p.menu(), "lblOefening1");
    processAll();
    QPointer<QWidget> a = topLevel("frmKwispelBol1A");
    QVERIFY(a);
    QVERIFY(!p.menu()->isVisible());
    // 1A: a completed run of 20, all right, hard level with countdown: 60.
    click(a, "imgInstellen");
    click(a, "opt2");
    click(a, "cmdInstellen");
    click(a, "cmdStarten");
    // The 20th judgement ends the run by itself, so cmdVolgende is clicked only before it.
    for (int q = 1; q <= 20; ++q) {
      formRightWord(a);
      click(a, "cmdControle");
      if (q < 20) click(a, "cmdVolgende");
    }
    QCOMPARE(score(a), QStringLiteral("0 op 0"));
    click(a, "imgVerder");
    processAll();
    QVERIFY(a.isNull());
    QPointer<QWidget> b = topLevel("frmKwispelBol1B");
    QVERIFY(b);
    // 1B: leaves without a question.
    click(b, "imgVerder");
    processAll();
    QVERIFY(b.isNull());
    QPointer<QWidget> c = topLevel("frmKwispelBol1C");
    QVERIFY(c);
    // 1C: 1 right of 2, easy, without countdown: 1.
    click(c, "imgInstellen");
    child<QCheckBox>(c, "chkTijd")->setChecked(false);
    click(c, "cmdInstellen");
    click(c, "cmdStarten");
    formRightWord(c);
    click(c, "cmdControle");
    click(c, "cmdVolgende");
    click(c, "imgO1");
    click(c, "cmdControle");
    click(c, "imgVerder");
    processAll();
    QVERIFY(c.isNull());
    QVERIFY(p.menu()->isVisible());
    // 1A's completed hard run with countdown scores 60, and 1C's one right answer out of two
    // scores 1. 1B and the untouched txt4 show "-".
    QCOMPARE(p.scoreSlot("txt1"), QStringLiteral("60"));
    QCOMPARE(p.scoreSlot("txt2"), QStringLiteral("-"));
    QCOMPARE(p.scoreSlot("txt3"), QStringLiteral("1"));
    QCOMPARE(p.scoreSlot("txt4"), QStringLiteral("-"));
  }
};

// QTEST_MAIN creates a QApplication, which the windows shown by these tests need.
QTEST_MAIN(TestEx1)
#include "test_ex1.moc"
