// The letter-button windows 7A, 7B and 7C, driven through their controls.
#include <QApplication>
#include <QCheckBox>
#include <QWindow>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "DataChecks.h"
#include "Fixtures.h"
#include "exercises/Registry.h"
#include "exercises/ex7/LetterKnoppen.h"
#include "frame/ExerciseWindow.h"
#include "platform/ImageBox.h"
#include "platform/Paths.h"
#include "platform/Twips.h"
#include "platform/VbTimer.h"
#include "shell/Programma.h"

namespace {

using tst::drawFor;

// The pieces of line k of a fixture list, cmd20 to cmd29: the line's number,
// b, r, d, a blank, ng, s, t, the list's own mark ("1A", "3B") and m. The word
// is "boom" and the line's number: b, oo, m and cmd20.
QString woord(int k) { return QString("boom%1").arg(k); }

// A current directory with the four lists of exercise 7. Line 3 names a
// picture that is not there.
class Lists : public tst::ListDir {
 public:
  Lists() {
    QDir(path()).mkpath("Plaatjes");
    QFile::copy(KB_SOURCE_DATA "/Plaatjes/bal.gif", path() + "/Plaatjes/even.gif");
    QFile::copy(KB_SOURCE_DATA "/Plaatjes/vis.gif", path() + "/Plaatjes/oneven.gif");
    for (const char* lijst : {"1A", "1B", "3A", "3B"}) {
      QByteArray text;
      for (int k = 1; k <= 20; ++k) {
        const QString beeld = k == 3 ? "weg" : k % 2 ? "oneven" : "even";
        QString line = QString("Plaatjes\\%1.gif|%2|b|r|d||ng|s|t|%3|m|%4")
                           .arg(beeld).arg(k).arg(lijst, woord(k));
        if (lijst[0] == '3') line += "|" + QString::number(woord(k).size());
        text += line.toLatin1() + "\r\n";
      }
      write(QString("woorden7%1.txt").arg(lijst), text);
    }
  }
  void write(const QString& name, const QByteArray& text) const { writeFile("Data/" + name, text); }
  // Line `k` of a list replaced.
  void replaceLine(const QString& name, int k, const QString& line) const {
    QFile f(path() + "/Data/" + name);
    if (!f.open(QIODevice::ReadOnly)) qFatal("no fixture list");
    QList<QByteArray> lines = f.readAll().split('\n');
    f.close();
    lines[k - 1] = line.toLatin1() + "\r";
    write(name, lines.join('\n'));
  }
};

struct Fixture : tst::WindowFixture<Lists> {
  explicit Fixture(const QString& name = "frmKwispelBol7A") { open(name); }
  frame::ExerciseWindow* frame() const { return static_cast<frame::ExerciseWindow*>(w.get()); }
  VbTimer* timer(const char* name) const { return w->findChild<VbTimer*>(name); }
  QString caption(int k) const { return c<QPushButton>(QString("cmd%1").arg(k))->text(); }
  QStringList row(int first) const {
    QStringList r;
    for (int k = first; k < first + 10; ++k) r << caption(k);
    return r;
  }
  void starten(int line) {
    random.values.push_back(drawFor(line));
    button("cmdStarten");
  }
  void kiesNiveau(int niveau, bool sluiten = true) {
    click("imgInstellen");
    c<QRadioButton>(niveau == 1 ? "opt1" : "opt2")->click();
    if (sluiten) button("cmdInstellen");
  }
  void klik(std::initializer_list<int> knoppen) const {
    for (int k : knoppen) button(QString("cmd%1").arg(k));
  }
  // b, oo, m and the line's number: the fixture's right word.
  void bouwJuist() const { klik({21, frame()->niveau() == 1 ? 12 : 15, 29, 20}); }
  bool beeldZichtbaar() const { return shows("imgAntwoord") && !shows("imgAntwoord2"); }
  bool spiekenActief() const { return shows("imgSpieken") && !shows("imgSpieken2"); }
};

const QStringList kNiveau1 = {"a", "e", "oo", "i", "uu", "o", "ee", "ie", "u", "aa"};
const QStringList kNiveau2 = {"au", "ei", "aa", "ou", "eu", "oo", "ui", "ie", "ee", "oe"};
QStringList stukken(int k, const char* lijst) {
  return {QString::number(k), "b", "r", "d", "", "ng", "s", "t", lijst, "m"};
}

}  // namespace

class TestEx7Window : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void variants_data();
  void variants();
  void textsFit();
  void vowelRows_data();
  void vowelRows();
  void building_data();
  void building();
  void listsOfTheVariants_data();
  void listsOfTheVariants();
  void doubleClicks();
  void timeOut();
  void pictureTime();
  void peekPair();
  void letterCount();
  void endOfRun_data();
  void endOfRun();
  void chain();
  void badData_data();
  void badData();
  void missingDecoration();
  void walkThroughTheProgram();
};

void TestEx7Window::variants_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("limit");
  QTest::addColumn<QRect>("img1");
  QTest::addColumn<QRect>("vraagBeeld");
  QTest::addColumn<QString>("verder");
  QTest::newRow("7A") << "frmKwispelBol7A" << 10 << tw::rect(6480, 960, 5415, 7215)
                      << tw::rect(360, 3960, 3000, 2250) << "VERDER : naar de VOLGENDE oefening";
  QTest::newRow("7B") << "frmKwispelBol7B" << 12 << tw::rect(6240, 840, 5655, 7335)
                      << tw::rect(360, 3960, 3000, 2250) << "VERDER : naar de VOLGENDE oefening";
  QTest::newRow("7C") << "frmKwispelBol7C" << 15 << tw::rect(6360, 960, 5535, 7215)
                      << tw::rect(360, 3960, 2610, 3000) << "VERDER : terug naar het HOOFDMENU";
}

void TestEx7Window::variants() {
  QFETCH(QString, name);
  QFETCH(int, limit);
  QFETCH(QRect, img1);
  QFETCH(QRect, vraagBeeld);
  QFETCH(QString, verder);
  Fixture f(name);
  QCOMPARE(f.w->windowTitle(), "  KWISPEL-BOL   7  " + name.right(1));
  QCOMPARE(f.text("lblTijd"), QString::number(limit));
  QCOMPARE(f.c<QCheckBox>("chkTijd")->text(), QString("%1 seconden").arg(limit));
  QCOMPARE(f.c("img1")->geometry(), img1);
  QCOMPARE(f.c("imgAntwoord")->geometry(), vraagBeeld);
  QCOMPARE(f.c("imgVerder")->toolTip(), verder);
  QCOMPARE(f.shell.loadedSounds, QStringList({"klik2.wav"}));
  // From the top: Starten, Verder, Volgende, Juist ?
  const auto stack = [&](const char* n) { return f.w->children().indexOf(f.c(n)); };
  QVERIFY(stack("cmdStarten") > stack("cmdPauze"));
  QVERIFY(stack("cmdPauze") > stack("cmdVolgende"));
  QVERIFY(stack("cmdVolgende") > stack("cmdControle"));
  for (const char* n : {"cmdStarten", "cmdControle", "cmdVolgende", "cmdPauze"})
    QCOMPARE(f.c(n)->geometry(), tw::rect(3960, 3960, 1935, 735));
  // The score captions of this exercise.
  QCOMPARE(f.text("Label4"), QString("JE SCORE IS"));
  QCOMPARE(f.text("Label7"), QString("op"));
  // At design: blank buttons that take clicks, "mm", the placeholder, the peek offered.
  for (int k = 10; k < 30; ++k) {
    auto* b = f.c<QPushButton>(QString("cmd%1").arg(k));
    QVERIFY(b->isVisible() && b->isEnabled());
    QVERIFY(b->text().isEmpty());
  }
  QCOMPARE(f.c("cmd10")->geometry(), tw::rect(360, 2280, 495, 495));
  QCOMPARE(f.c("cmd29")->geometry(), tw::rect(5760, 2880, 495, 495));
  QVERIFY(f.shows("cmdStarten"));
  QCOMPARE(f.text("lblVraag"), QString("mm"));
  QVERIFY(f.shows("lblVraag") && !f.shows("lblVraag2"));
  QVERIFY(!f.beeldZichtbaar() && f.shows("imgAntwoord2"));
  QVERIFY(f.spiekenActief());
  QCOMPARE(f.c("imgSpieken")->geometry(), tw::rect(1920, 7560, 630, 630));
  QCOMPARE(f.c("imgSpieken2")->geometry(), tw::rect(1920, 7560, 630, 630));
  QCOMPARE(f.w->findChild<QLabel*>("lblLetters") != nullptr, name.endsWith('C'));
  if (name.endsWith('C'))
    for (const char* n : {"lblLetters", "lblLetters2", "lblLetters3"}) QVERIFY(!f.shows(n));
}

// The window's own texts, in their words, fit their labels on one line.
void TestEx7Window::textsFit() {
  Fixture f("frmKwispelBol7C");
  const QStringList cut = tst::captionFaults(
      f.w.get(), {{"Label8", "Je zoekt achtereenvolgens 20 willekeurige woorden. Let op de afbeelding."},
                  {"Label9", "Klik in de juiste volgorde op de knopjes om het woord te vormen."},
                  {"Label2", "Daarna klik je op de knop 'Juist ?'."},
                  {"lblVraag2", "Het juiste antwoord :"},
                  {"lblLetters2", "woord ="},
                  {"lblLetters3", "letters"}});
  QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
}

void TestEx7Window::vowelRows_data() {
  QTest::addColumn<int>("niveau");
  QTest::addColumn<QStringList>("klinkers");
  QTest::newRow("gemakkelijk") << 1 << kNiveau1;
  QTest::newRow("moeilijk") << 2 << kNiveau2;
}

void TestEx7Window::vowelRows() {
  QFETCH(int, niveau);
  QFETCH(QStringList, klinkers);
  Fixture f;
  // The level options fill the row at once, before any question.
  f.kiesNiveau(niveau, false);
  QCOMPARE(f.row(10), klinkers);
  QCOMPARE(f.row(20), QStringList(10, QString()));
  f.button("cmdInstellen");
  f.starten(5);
  QCOMPARE(f.row(10), klinkers);
  QCOMPARE(f.row(20), stukken(5, niveau == 1 ? "1A" : "1B"));
  // The other level in the middle of a question: new vowels, the same pieces.
  f.kiesNiveau(niveau == 1 ? 2 : 1, false);
  QCOMPARE(f.row(10), niveau == 1 ? kNiveau2 : kNiveau1);
  QCOMPARE(f.row(20), stukken(5, niveau == 1 ? "1A" : "1B"));
  // "Starten" fills the row for the level now chosen, "Volgende" leaves it.
  const QStringList ander = niveau == 1 ? kNiveau2 : kNiveau1;
  f.button("cmdInstellen");
  f.starten(7);
  QCOMPARE(f.row(10), ander);
  QCOMPARE(f.row(20), stukken(7, niveau == 1 ? "1B" : "1A"));
  f.button("cmdControle");
  f.button("cmdVolgende");
  QCOMPARE(f.row(10), ander);
  QCOMPARE(f.row(20), stukken(8, niveau == 1 ? "1B" : "1A"));
}

void TestEx7Window::building_data() {
  QTest::addColumn<QList<int>>("clicks");
  QTest::addColumn<QString>("built");
  QTest::addColumn<bool>("right");
  // Line 6 at level 1: cmd20 "6", cmd21 "b", cmd24 blank, cmd29 "m", cmd12 "oo".
  QTest::newRow("right") << QList<int>{21, 12, 29, 20} << "boom6" << true;
  QTest::newRow("blank piece adds nothing") << QList<int>{21, 24, 12, 29, 24, 20} << "boom6" << true;
  QTest::newRow("piece twice") << QList<int>{21, 12, 12, 29, 20} << "boooom6" << false;
  QTest::newRow("one piece too many") << QList<int>{21, 12, 29, 20, 26} << "boom6s" << false;
  QTest::newRow("other vowel") << QList<int>{21, 15, 15, 29, 20} << "boom6" << true;
  QTest::newRow("nothing built") << QList<int>{} << "" << false;
}

void TestEx7Window::building() {
  QFETCH(QList<int>, clicks);
  QFETCH(QString, built);
  QFETCH(bool, right);
  Fixture f;
  f.starten(6);
  for (int k : clicks) {
    f.button(QString("cmd%1").arg(k));
    QCOMPARE(f.text("lblAntwoord"), f.caption(k));
  }
  QCOMPARE(f.text("lblString"), built);
  // Every click plays the click sound from memory, a blank button's too.
  QCOMPARE(f.sound.played, QList<QByteArray>(clicks.size(), "WAV:klik2.wav"));
  f.sound.played.clear();
  f.button("cmdControle");
  QVERIFY(f.sound.played.isEmpty());
  QCOMPARE(f.text("lblMaxScore"), QString("1"));
  QCOMPARE(f.text("lblScore"), QString(right ? "1" : "0"));
  QCOMPARE(f.picture("imgControle"), f.picture(right ? "imgGoed" : "imgFout"));
  // The word shows after every check, a right one included.
  QVERIFY(f.shows("lblVraag") && f.shows("lblVraag2"));
  QCOMPARE(f.text("lblVraag"), woord(6));
  QVERIFY(!f.shows("cmdControle") && f.shows("cmdVolgende"));
  // The buttons stay usable; what they add now is not judged.
  f.klik({22});
  QCOMPARE(f.text("lblString"), built + "r");
  QCOMPARE(f.text("lblScore"), QString(right ? "1" : "0"));
  // "Volgende" empties the word before the next line's pieces come.
  f.button("cmdVolgende");
  QCOMPARE(f.text("lblString"), QString());
  QCOMPARE(f.text("lblAntwoord"), QString());
  QCOMPARE(f.row(20), stukken(7, "1A"));
  QVERIFY(!f.shows("lblVraag") && !f.shows("lblVraag2") && !f.shows("imgControle"));
  f.bouwJuist();
  f.button("cmdControle");
  QCOMPARE(f.text("lblScore"), QString(right ? "2" : "1"));
}

void TestEx7Window::listsOfTheVariants_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("niveau");
  QTest::addColumn<QString>("lijst");
  for (const char* v : {"A", "B", "C"})
    for (int n = 1; n <= 2; ++n)
      QTest::newRow(qPrintable(QString("7%1 level %2").arg(v).arg(n)))
          << QString("frmKwispelBol7%1").arg(v) << n
          << QString("%1%2").arg(v[0] == 'C' ? 3 : 1).arg(n == 1 ? 'A' : 'B');
}

void TestEx7Window::listsOfTheVariants() {
  QFETCH(QString, name);
  QFETCH(int, niveau);
  QFETCH(QString, lijst);
  Fixture f(name);
  if (niveau == 2) f.kiesNiveau(2);
  f.starten(9);
  QCOMPARE(QDir::cleanPath(f.frame()->lijstPad()),
           QDir::cleanPath(QDir::currentPath() + "/Data/woorden7" + lijst + ".txt"));
  QCOMPARE(f.row(20), stukken(9, qPrintable(lijst)));
  QVERIFY(f.boxes.shown.empty());
}

// Through the window system, as a mouse gives them: both clicks of a
// double-click on a letter button add the piece, each with its sound, and the
// second click of a double-click on "Juist ?" does not press the button shown next.
void TestEx7Window::doubleClicks() {
  Fixture f;
  f.starten(5);
  QWindow* venster = f.w->windowHandle();
  QVERIFY(venster && QTest::qWaitForWindowExposed(venster));
  const auto midden = [&](const char* n) { return f.c(n)->geometry().center(); };
  const qsizetype geluiden = f.sound.played.count("WAV:klik2.wav");
  QTest::mouseDClick(venster, Qt::LeftButton, {}, midden("cmd21"));
  QCOMPARE(f.text("lblString"), QString("bb"));
  QCOMPARE(f.sound.played.count("WAV:klik2.wav"), geluiden + 2);
  QTest::mouseDClick(venster, Qt::LeftButton, {}, midden("cmdControle"));
  QCOMPARE(f.text("lblMaxScore"), QString("1"));
  QVERIFY(f.shows("cmdVolgende") && f.shows("lblVraag"));
  QCOMPARE(f.text("lblString"), QString("bb"));
}

void TestEx7Window::timeOut() {
  Fixture f("frmKwispelBol7B");
  f.starten(4);
  VbTimer* tijd = f.timer("tmrTijd");
  QVERIFY(tijd->isEnabled());
  f.bouwJuist();  // a time-out does not judge what was built
  f.sound.played.clear();
  for (int i = 0; i < 11; ++i) tijd->tick();
  QCOMPARE(f.text("lblTijd"), QString("1"));
  QCOMPARE(f.text("lblTijd2"), QString("seconde over"));
  tijd->tick();
  QCOMPARE(f.text("lblTijd"), QString("0"));
  QCOMPARE(f.text("lblTijd2"), QString("seconden over"));
  QCOMPARE(f.text("lblMaxScore"), QString("1"));
  QCOMPARE(f.text("lblScore"), QString("0"));
  QVERIFY(f.sound.played.isEmpty());
  QVERIFY(!tijd->isEnabled());
  QVERIFY(f.shows("lblVraag") && f.shows("lblVraag2"));
  QCOMPARE(f.picture("imgControle"), f.picture("imgFout"));
  QVERIFY(!f.shows("cmdControle") && f.shows("cmdVolgende"));
  f.klik({26});
  QCOMPARE(f.text("lblString"), woord(4) + "s");
  f.button("cmdVolgende");
  QCOMPARE(f.text("lblTijd"), QString("12"));
  QVERIFY(f.text("lblString").isEmpty());
  // Without the countdown option the labels hide and nothing runs.
  f.click("imgInstellen");
  f.c<QCheckBox>("chkTijd")->click();
  f.button("cmdInstellen");
  f.starten(2);
  QVERIFY(!f.shows("lblTijd") && !f.shows("lblTijd2") && !f.shows("lblTijd3"));
  QVERIFY(!tijd->isEnabled());
}

void TestEx7Window::pictureTime() {
  Fixture f;
  VbTimer* beeld = f.timer("tmrSpieken");
  QCOMPARE(beeld->interval(), ex7::kBeeldTijd);
  f.starten(2);
  QVERIFY(f.beeldZichtbaar());
  QVERIFY(!f.c<ImageBox>("imgAntwoord")->picture().isNull());
  QVERIFY(beeld->isRunning());
  // A check inside the picture time leaves the picture its time.
  f.bouwJuist();
  f.button("cmdControle");
  QVERIFY(f.beeldZichtbaar());
  beeld->tick();
  QVERIFY(!f.beeldZichtbaar() && f.shows("imgAntwoord2"));
  QVERIFY(!beeld->isEnabled());
  // Every question gets it again; a question whose picture cannot be loaded
  // shows an empty spot and goes on.
  f.button("cmdVolgende");
  QVERIFY(f.beeldZichtbaar() && beeld->isRunning());
  QVERIFY(f.c<ImageBox>("imgAntwoord")->picture().isNull());
  QCOMPARE(f.row(20), stukken(3, "1A"));
  QVERIFY(f.boxes.shown.empty());
  // A peek while the picture time runs starts the full time afresh (the
  // timer may fire up to 5% late, so wait well beyond that).
  QTest::qWait(800);
  const int eerder = beeld->remainingTime();
  f.click("imgSpieken");
  QVERIFY2(beeld->remainingTime() > eerder + 300,
           qPrintable(QString("%1 then %2").arg(eerder).arg(beeld->remainingTime())));
  QVERIFY(f.beeldZichtbaar());
  beeld->tick();
  QVERIFY(!f.beeldZichtbaar());
}

void TestEx7Window::peekPair() {
  Fixture f;
  VbTimer* beeld = f.timer("tmrSpieken");
  beeld->tick();  // the load's own picture time
  // Before the first "Starten" a peek only spends the icon.
  f.click("imgSpieken");
  QVERIFY(!f.spiekenActief());
  QVERIFY(!f.beeldZichtbaar());
  QVERIFY(!beeld->isEnabled());
  f.click("imgSpieken2");  // the spent icon does nothing
  QVERIFY(!f.beeldZichtbaar());
  // Level 1 offers it at every question.
  f.starten(2);
  QVERIFY(f.spiekenActief());
  beeld->tick();
  f.click("imgSpieken");
  QVERIFY(!f.spiekenActief() && f.beeldZichtbaar());
  beeld->tick();
  f.button("cmdControle");
  f.button("cmdVolgende");
  QVERIFY(f.spiekenActief());
  // Level 2: spent at once and at every question.
  f.kiesNiveau(2);
  QVERIFY(!f.spiekenActief());
  f.starten(2);
  QVERIFY(!f.spiekenActief());
  f.button("cmdControle");
  f.button("cmdVolgende");
  QVERIFY(!f.spiekenActief());
  // Back to level 1: offered at once.
  f.kiesNiveau(1, false);
  QVERIFY(f.spiekenActief());
}

void TestEx7Window::letterCount() {
  Fixture f("frmKwispelBol7C");
  VbTimer* beeld = f.timer("tmrSpieken");
  const auto telling = [&] {
    const bool a = f.shows("lblLetters"), b = f.shows("lblLetters2"), c = f.shows("lblLetters3");
    if (a != b || b != c) qFatal("the count's labels apart");
    return a;
  };
  f.click("imgSpieken");  // before "Starten": no count
  QVERIFY(!telling());
  f.kiesNiveau(1);
  f.starten(12);
  QVERIFY(telling() && f.beeldZichtbaar());
  QCOMPARE(f.text("lblLetters2"), QString("woord ="));
  QCOMPARE(f.text("lblLetters"), QString("6"));
  QCOMPARE(f.text("lblLetters3"), QString("letters"));
  QCOMPARE(f.c("lblLetters2")->geometry().topLeft(), tw::rect(360, 7080, 0, 0).topLeft());
  QCOMPARE(f.c("lblLetters")->geometry(), tw::rect(1680, 6960, 495, 495));
  QCOMPARE(f.c("lblLetters3")->geometry().topLeft(), tw::rect(2280, 7080, 0, 0).topLeft());
  f.bouwJuist();
  f.button("cmdControle");
  QCOMPARE(f.text("lblScore"), QString("1"));
  QVERIFY(telling());  // a check inside the picture time leaves it
  beeld->tick();
  QVERIFY(!telling() && !f.beeldZichtbaar());
  f.click("imgSpieken");
  QVERIFY(telling() && f.beeldZichtbaar());
  beeld->tick();
  QVERIFY(!telling());
  // The settings panel and its "Sluiten" leave the labels as they are.
  f.button("cmdVolgende");
  QCOMPARE(f.text("lblLetters"), QString("6"));  // line 13: "boom13"
  f.kiesNiveau(2);
  QVERIFY(telling());
  beeld->tick();
  QVERIFY(!telling());
  // After "Sluiten" a peek at level 1 shows the question read last.
  f.kiesNiveau(1);
  f.click("imgSpieken");
  QVERIFY(telling() && f.beeldZichtbaar());
  QCOMPARE(f.row(20), stukken(13, "3A"));
}

void TestEx7Window::endOfRun_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("timeOut");
  QTest::addColumn<QString>("second");
  QTest::newRow("7A") << "frmKwispelBol7A" << false << "Klik op 'Starten' of ga verder naar de volgende oefening.";
  QTest::newRow("7B time-out") << "frmKwispelBol7B" << true << "Klik op 'Starten' of ga verder naar de volgende oefening.";
  QTest::newRow("7C") << "frmKwispelBol7C" << false << "Klik op 'Starten' of keer terug naar het Menu.";
}

void TestEx7Window::endOfRun() {
  QFETCH(QString, name);
  QFETCH(bool, timeOut);
  QFETCH(QString, second);
  Fixture f(name);
  f.starten(16);
  QList<int> lines;
  for (int q = 1; q <= 20; ++q) {
    lines << f.caption(20).toInt();
    f.bouwJuist();
    if (q == 20 && timeOut)
      while (f.boxes.shown.empty()) f.timer("tmrTijd")->tick();
    else
      f.button("cmdControle");
    if (q < 20) f.button("cmdVolgende");
  }
  // Lines 16 to 20, then 1 to 15: each once.
  QCOMPARE(lines.mid(0, 6), QList<int>({16, 17, 18, 19, 20, 1}));
  QCOMPARE(QSet<int>(lines.begin(), lines.end()).size(), 20);
  QCOMPARE(f.boxes.count(), 1);
  QCOMPARE(f.boxes.last().title, QString("EINDE VAN DE OEFENING !"));
  QCOMPARE(f.boxes.last().text, "De 20 woordjes zijn opgebruikt.\r\n" + second);
  QCOMPARE(f.boxes.last().icon, platform::MsgIcon::Information);
  QCOMPARE(f.text("lblScore"), QString("0"));
  QCOMPARE(f.text("lblMaxScore"), QString("0"));
  QVERIFY(f.shows("cmdStarten") && !f.shows("cmdVolgende"));
  QVERIFY(f.text("lblString").isEmpty());
  // The last question's word and pieces stay until "Starten".
  QVERIFY(f.shows("lblVraag"));
  QCOMPARE(f.row(20), stukken(15, name.endsWith('C') ? "3A" : "1A"));
  // Clicks before "Starten" stand at the front of the first answer.
  f.klik({21});
  f.starten(4);
  QCOMPARE(f.text("lblString"), QString("b"));
  QVERIFY(!f.shows("lblVraag"));
  f.klik({12, 29, 20});
  f.button("cmdControle");
  QCOMPARE(f.text("lblScore"), QString("1"));
}

void TestEx7Window::chain() {
  const struct {
    const char* name;
    const char* slot;
    const char* next;
  } chain[] = {{"frmKwispelBol7A", "txt20", "frmKwispelBol7B"},
               {"frmKwispelBol7B", "txt21", "frmKwispelBol7C"},
               {"frmKwispelBol7C", "txt22", "frmMenu"}};
  Fixture f;
  for (const auto& step : chain) {
    f.open(step.name);
    f.starten(2);
    f.bouwJuist();
    f.button("cmdControle");
    f.verder();
    QCOMPARE(f.shell.slotTexts[step.slot], QString("2"));  // 1 right, countdown on
    QCOMPARE(f.shell.shownWindows.last(), QString(step.next));
  }
  // Leaving with nothing asked: "-".
  f.open("frmKwispelBol7C");
  f.verder();
  QCOMPARE(f.shell.slotTexts["txt22"], QString("-"));
}

void TestEx7Window::badData_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("lijst");
  QTest::addColumn<QString>("line");
  QTest::newRow("7A, 11 fields") << "frmKwispelBol7A" << "woorden71A.txt" << "a|b|c|d|e|f|g|h|i|j|k";
  QTest::newRow("7C, 12 fields") << "frmKwispelBol7C" << "woorden73A.txt"
                                 << "Plaatjes\\even.gif|4|b|r|d||ng|s|t|3A|m|boom4";
  QTest::newRow("empty line") << "frmKwispelBol7B" << "woorden71A.txt" << "";
}

void TestEx7Window::badData() {
  QFETCH(QString, name);
  QFETCH(QString, lijst);
  QFETCH(QString, line);
  Fixture f(name);
  f.lists.replaceLine(lijst, 4, line);
  f.starten(3);
  f.bouwJuist();
  f.button("cmdControle");
  QVERIFY(f.boxes.shown.empty());
  f.button("cmdVolgende");
  QCOMPARE(f.boxes.count(), 1);
  QCOMPARE(f.boxes.last().title, QString("Oeps ! Een foutje !"));
  QVERIFY2(f.boxes.last().text.contains(lijst) && f.boxes.last().text.contains("4"),
           qPrintable(f.boxes.last().text));
  QVERIFY(f.shows("cmdStarten"));
  QVERIFY(!f.shows("cmdControle") && !f.shows("cmdVolgende"));
  QVERIFY(!f.timer("tmrTijd")->isEnabled());
  QCOMPARE(f.text("lblMaxScore"), QString("0"));
  // The next run goes on from another line.
  f.starten(5);
  QCOMPARE(f.row(20)[0], QString("5"));
}

void TestEx7Window::missingDecoration() {
  QTemporaryDir leeg;
  paths::setProgramFolder(leeg.path());
  {
    Fixture f;
    QVERIFY(f.c<ImageBox>("img1")->picture().isNull());
    QVERIFY(f.c<ImageBox>("imgAntwoord2")->picture().isNull());
    f.starten(2);
    QVERIFY(f.beeldZichtbaar());
    QVERIFY(f.boxes.shown.empty());
  }
  paths::setProgramFolder(KB_BIN_DIR);
  {
    Fixture f;
    QVERIFY(!f.c<ImageBox>("img1")->picture().isNull());
    QVERIFY(!f.c<ImageBox>("imgAntwoord2")->picture().isNull());
  }
  paths::setProgramFolder({});
}

namespace {
using tst::click;
using tst::processAll;

// The buttons whose captions make up `woord`, in order (empty if none do).
QStringList knoppenVoor(QWidget* w, const QString& woord) {
  std::function<bool(int, QStringList&)> zoek = [&](int at, QStringList& pad) {
    if (at == woord.size()) return true;
    for (int k = 10; k < 30; ++k) {
      const QString naam = QString("cmd%1").arg(k);
      const QString c = w->findChild<QPushButton*>(naam)->text();
      if (c.isEmpty() || !woord.mid(at).startsWith(c)) continue;
      pad << naam;
      if (zoek(at + int(c.size()), pad)) return true;
      pad.removeLast();
    }
    return false;
  };
  QStringList pad;
  zoek(0, pad);
  return pad;
}

// Builds the word of the question on screen by clicks, or a wrong one, and judges it.
void beantwoord(QWidget* w, bool juist) {
  const QString woord = w->findChild<QLabel*>("lblVraag")->text();
  const QStringList knoppen = knoppenVoor(w, woord);
  QVERIFY2(!knoppen.isEmpty(), qPrintable(woord));
  for (const QString& k : knoppen) click(w, k);
  if (!juist) click(w, knoppen.first());
  const QString eerste = w->findChild<QPushButton*>(knoppen.first())->text();
  QCOMPARE(w->findChild<QLabel*>("lblString")->text(), juist ? woord : woord + eerste);
  click(w, "cmdControle");
}
}  // namespace

// Menu, 7A, 7B, 7C and back to the menu on the shipped lists, with the shell's
// own scoreboard: each window at one level, a word right and one wrong.
void TestEx7Window::walkThroughTheProgram() {
  tst::ProgramWalk walk;
  shell::Programma& p = walk.p;
  walk.openExercise(7);
  const struct {
    const char* name;
    int niveau;
  } stappen[] = {{"frmKwispelBol7A", 1}, {"frmKwispelBol7B", 2}, {"frmKwispelBol7C", 2}};
  for (const auto& stap : stappen) {
    QPointer<QWidget> w = tst::visibleWindow(stap.name);
    QVERIFY2(w, stap.name);
    if (stap.niveau == 2) {
      click(w, "imgInstellen");
      click(w, "opt2");
      click(w, "cmdInstellen");
    }
    click(w, "cmdStarten");
    beantwoord(w, true);
    click(w, "cmdVolgende");
    beantwoord(w, false);
    QCOMPARE(w->findChild<QLabel*>("lblScore")->text(), QString("1"));
    walk.verder(w);
    QVERIFY(w.isNull());
  }
  QVERIFY(p.menu()->isVisible());
  QVERIFY(walk.boxes.shown.empty());
  QCOMPARE(walk.slot("txt20"), QString("2"));
  QCOMPARE(walk.slot("txt21"), QString("3"));
  QCOMPARE(walk.slot("txt22"), QString("3"));
}

QTEST_MAIN(TestEx7Window)
#include "test_ex7_window.moc"
