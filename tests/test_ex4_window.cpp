// The sentence windows 4A, 4B and 4C, driven through their controls.
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <climits>
#include <memory>

#include "Fixtures.h"
#include "exercises/Registry.h"
#include "exercises/ex4/ZinKeuze.h"
#include "platform/ImageBox.h"
#include "platform/Paths.h"
#include "platform/Twips.h"
#include "platform/VbTimer.h"
#include "shell/Programma.h"

using ex4::Hoek;

namespace {

using tst::drawFor;

// Rotation Int(4 r + 1) = v.
double rotFor(int v) { return (v - 1 + 0.5) / 4.0; }

QString juist(int line) { return QString("goed%1").arg(line); }

// A current directory with the three lists: line k is "Zin k ...|goedk|foutk-2|foutk-3|foutk-4".
class Lists : public tst::ListDir {
 public:
  Lists() {
    for (int n = 1; n <= 3; ++n) write(n, 0);
  }
  // Rewrites list 4n; line `kort` (if any) gets only four fields.
  void write(int n, int kort) const {
    QStringList lines;
    for (int k = 1; k <= 20; ++k) {
      QString line = QString("Zin %1 ...|%2|fout%1-2|fout%1-3").arg(k).arg(juist(k));
      if (k != kort) line += QString("|fout%1-4").arg(k);
      lines << line;
    }
    writeLines(QString("Data/woorden4%1.txt").arg(n), lines);
  }
};

struct Fixture : tst::WindowFixture<Lists> {
  explicit Fixture(const QString& name = "frmKwispelBol4A") { open(name); }
  QString actief() const { return c<QLineEdit>("txtActief")->text(); }
  frame::ExerciseWindow* win() const { return static_cast<frame::ExerciseWindow*>(w.get()); }
  VbTimer* tijd() const { return w->findChild<VbTimer*>("tmrTijd"); }
  void starten(int line, int v = 1) {
    random.values.push_back(drawFor(line));
    random.values.push_back(rotFor(v));
    button("cmdStarten");
  }
  void volgende(int v = 1) {
    random.values.push_back(rotFor(v));
    button("cmdVolgende");
  }
  void kiesNiveau(int niveau) {
    click("imgInstellen");
    c<QRadioButton>(niveau == 1 ? "opt1" : "opt2")->click();
    button("cmdInstellen");
  }
  // The label that carries `word`, or an empty name.
  QString labelMet(const QString& word) const {
    for (int k = 1; k <= 4; ++k)
      if (text(QString("lblKeuze%1").arg(k)) == word) return QString("lblKeuze%1").arg(k);
    return {};
  }
  // Clicks the label carrying the right word of the open sentence (or a wrong one).
  void kies(bool right) const {
    const QString goed = c<QLineEdit>("txtWoord1")->text();
    for (int k = 1; k <= 4; ++k) {
      const QString n = QString("lblKeuze%1").arg(k);
      if ((text(n) == goed) == right) return click(n);
    }
  }
  void timeOut() const {
    for (int i = 0; i < 7; ++i) tijd()->tick();
  }
  int stack(const QString& name) const { return w->children().indexOf(c(name)); }
};

const char* const kVarianten[] = {"frmKwispelBol4A", "frmKwispelBol4B", "frmKwispelBol4C"};

// The picture pair under each label, the same in every window, by colour.
struct Knop {
  int paar;  // imgAntwoordNa / imgAntwoordNb
  const char* normaal;
  const char* licht;
};
const Knop kKnoppen[4] = {
    {3, "blue", "indigo"}, {4, "grey-mauve", "purple"}, {2, "green", "teal"}, {1, "orange", "pink"}};

// The colour a button picture is drawn in: the named colour nearest to the
// middle of its bar, below the gloss.
QString kleur(const QImage& beeld) {
  const struct {
    const char* naam;
    QColor kleur;
  } namen[] = {{"blue", QColor(34, 74, 204)},      {"indigo", QColor(72, 16, 140)},
               {"grey-mauve", QColor(116, 96, 132)}, {"purple", QColor(128, 34, 168)},
               {"green", QColor(26, 128, 46)},       {"teal", QColor(0, 112, 122)},
               {"orange", QColor(196, 92, 12)},      {"pink", QColor(214, 48, 138)}};
  if (beeld.isNull()) return "none";
  const QColor p = beeld.pixelColor(beeld.width() / 2, beeld.height() * 55 / 100);
  QString beste;
  int afstand = INT_MAX;
  for (const auto& n : namen) {
    const int dr = p.red() - n.kleur.red(), dg = p.green() - n.kleur.green(), db = p.blue() - n.kleur.blue();
    if (dr * dr + dg * dg + db * db < afstand) {
      afstand = dr * dr + dg * dg + db * db;
      beste = n.naam;
    }
  }
  return beste;
}

}  // namespace

class TestEx4Window : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void variants_data();
  void variants();
  void rotationAndCorners_data();
  void rotationAndCorners();
  void levelOneJudgesTheLastChoice_data();
  void levelOneJudgesTheLastChoice();
  void levelTwoJudgesTheFirstClick();
  void timeOutClosesTheSentence_data();
  void timeOutClosesTheSentence();
  void closedSentenceIsNotJudgedAfterLevelChange();
  void settingsPanelAbandonsTheSentence_data();
  void settingsPanelAbandonsTheSentence();
  void timeOutOnTheLastSentenceEndsTheRun_data();
  void timeOutOnTheLastSentenceEndsTheRun();
  void bothLevelsReadTheSameList();
  void countdownShowsSecondenAfterARestart();
  void highlightFollowsTheMouse_data();
  void highlightFollowsTheMouse();
  void verderUnderTheRunButtons();
  void badDataGoesBackToStarten();
  void invisibleWordsAreBadData_data();
  void invisibleWordsAreBadData();
  void chain();
  void walkThroughTheProgram();
};

void TestEx4Window::variants_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<bool>("is4A");
  QTest::addColumn<QString>("tip");
  QTest::addColumn<QList<QPoint>>("hoeken");  // twips, where lblKeuze1 .. lblKeuze4 stand
  const QPoint lb(480, 5760), rb(3960, 5760), lo(480, 6600), ro(3960, 6600);
  QTest::newRow("4A") << "frmKwispelBol4A" << "  KWISPEL-BOL   4  A" << true
                      << "VERDER : naar de VOLGENDE oefening" << QList<QPoint>{lb, lo, rb, ro};
  QTest::newRow("4B") << "frmKwispelBol4B" << "  KWISPEL-BOL   4  B" << false
                      << "VERDER : naar de VOLGENDE oefening" << QList<QPoint>{ro, lb, lo, rb};
  QTest::newRow("4C") << "frmKwispelBol4C" << "  KWISPEL-BOL   4  C" << false
                      << "VERDER : terug naar het HOOFDMENU" << QList<QPoint>{lo, rb, ro, lb};
}

void TestEx4Window::variants() {
  QFETCH(QString, name);
  QFETCH(QString, caption);
  QFETCH(bool, is4A);
  QFETCH(QString, tip);
  QFETCH(QList<QPoint>, hoeken);
  Fixture f(name);
  QCOMPARE(f.w->windowTitle(), caption);
  QCOMPARE(f.text("lblTijd"), QString("7"));
  QCOMPARE(f.c<QCheckBox>("chkTijd")->text(), QString("7 seconden"));
  QCOMPARE(f.c("imgVerder")->toolTip(), tip);
  QCOMPARE(f.shell.loadedSounds, QStringList({"blip.wav"}));
  QCOMPARE(f.actief(), QString("0"));
  QVERIFY(!f.w->findChild<QWidget*>("imgSpieken") && !f.w->findChild<QWidget*>("chkBeeld"));
  QVERIFY(!f.shows("lblVraag") && !f.shows("lblVraag2") && !f.shows("lblAntwoord2"));
  QCOMPARE(f.c("cmdStarten")->geometry(), tw::rect(1680, 2640, 1935, 735));

  // Run buttons: "Verder" under "Starten" only in 4A, under all three in 4B and 4C.
  QVERIFY(f.stack("cmdStarten") > f.stack("cmdPauze"));
  QCOMPARE(f.stack("cmdPauze") > f.stack("cmdVolgende"), is4A);
  QCOMPARE(f.stack("cmdPauze") > f.stack("cmdControle"), is4A);
  QVERIFY(f.stack("cmdVolgende") > f.stack("cmdControle") || !is4A);

  // Each label lies over its own pair of pictures, at its corner of the block,
  // the pair 120 twips up and left of it; within a pair the highlight lies above in 4A only.
  for (int k = 1; k <= 4; ++k) {
    const Knop& knop = kKnoppen[k - 1];
    const QString label = QString("lblKeuze%1").arg(k);
    const QString a = QString("imgAntwoord%1a").arg(knop.paar);
    const QString b = QString("imgAntwoord%1b").arg(knop.paar);
    const QPoint hoek = hoeken[k - 1];
    QCOMPARE(f.c(label)->pos(), tw::rect(hoek.x(), hoek.y(), 1, 1).topLeft());
    QCOMPARE(f.c(a)->pos(), tw::rect(hoek.x() - 120, hoek.y() - 120, 1, 1).topLeft());
    QCOMPARE(f.c(b)->pos(), f.c(a)->pos());
    QCOMPARE(kleur(f.picture(a)), QString(knop.normaal));
    QCOMPARE(kleur(f.picture(b)), QString(knop.licht));
    QVERIFY(f.stack(label) > f.stack(a));
    QVERIFY(f.stack(label) > f.stack(b));
    QCOMPARE(f.stack(b) > f.stack(a), is4A);
    QVERIFY(f.shows(a) && f.shows(b));
  }
  QCOMPARE(f.c("imgAntwoord3a")->size(), tw::rect(0, 0, 3375, 735).size());
  QCOMPARE(f.c("imgAntwoord3b")->size(), tw::rect(0, 0, 3360, 780).size());

  // img1 and the controls that reach into it.
  for (const char* over : {"Label7", "Label6", "lblVraag", "lblAntwoord"})
    QCOMPARE(f.stack("img1") > f.stack(over), is4A);
  for (const char* knop : {"imgAntwoord1a", "imgAntwoord2b"})
    QCOMPARE(f.stack("img1") > f.stack(knop), is4A);
  QCOMPARE(f.stack("img1") < f.stack("lblKeuze"), is4A);
}

void TestEx4Window::rotationAndCorners_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("v");
  QTest::addColumn<int>("hoek");
  QTest::addColumn<QString>("knop");  // the colour of the button with the right word
  const char* const knop[4] = {"blue", "orange", "green", "grey-mauve"};
  const Hoek tabel[3][4] = {
      {Hoek::LinksBoven, Hoek::RechtsOnder, Hoek::RechtsBoven, Hoek::LinksOnder},
      {Hoek::RechtsOnder, Hoek::RechtsBoven, Hoek::LinksOnder, Hoek::LinksBoven},
      {Hoek::LinksOnder, Hoek::LinksBoven, Hoek::RechtsOnder, Hoek::RechtsBoven},
  };
  for (int i = 0; i < 3; ++i)
    for (int v = 1; v <= 4; ++v)
      QTest::addRow("%s rotation %d", kVarianten[i] + 13, v) << QString(kVarianten[i]) << v << int(tabel[i][v - 1])
                                                         << QString(knop[v - 1]);
}

void TestEx4Window::rotationAndCorners() {
  QFETCH(QString, name);
  QFETCH(int, v);
  QFETCH(int, hoek);
  QFETCH(QString, knop);
  Fixture f(name);
  f.starten(6, v);
  QCOMPARE(static_cast<ex4::ZinKeuzeWindow*>(f.w.get())->verschuiving(), v);
  // Label k shows word ((k - 1 + v - 1) mod 4) + 1: the list order around the labels.
  const QString woorden[] = {juist(6), "fout6-2", "fout6-3", "fout6-4"};
  for (int k = 1; k <= 4; ++k)
    QCOMPARE(f.text(QString("lblKeuze%1").arg(k)), woorden[(k - 1 + v - 1) % 4]);
  const QString label = f.labelMet(juist(6));
  QCOMPARE(f.c(label)->pos(), tw::rect(ex4::labelPlaats(Hoek(hoek)).x(), ex4::labelPlaats(Hoek(hoek)).y(), 1, 1).topLeft());
  // The pair of pictures the child sees around that word.
  QString onder;
  for (int n = 1; n <= 4; ++n) {
    const QString a = QString("imgAntwoord%1a").arg(n);
    if (f.c(a)->geometry().contains(f.c(label)->geometry())) onder = kleur(f.picture(a));
  }
  QCOMPARE(onder, knop);
  QCOMPARE(f.text("lblVraag"), QString("Zin 6 ..."));
  QVERIFY(f.shows("lblVraag") && f.shows("lblVraag2"));
}

void TestEx4Window::levelOneJudgesTheLastChoice_data() {
  QTest::addColumn<QString>("clicks");  // r: right word, w: a wrong word
  QTest::addColumn<bool>("right");
  QTest::newRow("wrong then right") << "wr" << true;
  QTest::newRow("right then wrong") << "rw" << false;
  QTest::newRow("no choice") << "" << false;
  QTest::newRow("right") << "r" << true;
}

void TestEx4Window::levelOneJudgesTheLastChoice() {
  QFETCH(QString, clicks);
  QFETCH(bool, right);
  Fixture f;
  f.starten(9, 3);
  QVERIFY(f.shows("cmdControle"));
  for (QChar k : clicks) f.kies(k == 'r');
  QCOMPARE(f.sound.played.size(), clicks.size());
  QCOMPARE(f.text("lblMaxScore"), QString("0"));
  if (clicks.isEmpty()) QVERIFY(f.text("lblKeuze").isEmpty());
  if (clicks.endsWith('r')) QCOMPARE(f.text("lblKeuze"), juist(9));
  if (clicks.endsWith('w')) QVERIFY(f.text("lblKeuze").startsWith("fout9-"));
  f.button("cmdControle");
  QCOMPARE(f.text("lblMaxScore"), QString("1"));
  QCOMPARE(f.text("lblScore"), QString(right ? "1" : "0"));
  QCOMPARE(f.picture("imgControle"), f.picture(right ? "imgGoed" : "imgFout"));
  QVERIFY(f.shows("lblAntwoord") && f.shows("lblAntwoord2"));
  QCOMPARE(f.text("lblAntwoord"), juist(9));
  QVERIFY(!f.shows("cmdControle") && f.shows("cmdVolgende"));
  QVERIFY(f.boxes.shown.empty());
  // The words stay enabled; a later click only changes the choice shown.
  f.kies(!right);
  QVERIFY(f.c("lblKeuze1")->isEnabled());
  QCOMPARE(f.text("lblMaxScore"), QString("1"));
  QCOMPARE(f.text("lblScore"), QString(right ? "1" : "0"));
  // A double-click is one click: its second press comes with the double-click.
  f.sound.played.clear();
  QTest::mouseClick(f.c("lblKeuze2"), Qt::LeftButton);
  QTest::mousePress(f.c("lblKeuze2"), Qt::LeftButton);
  QTest::mouseDClick(f.c("lblKeuze2"), Qt::LeftButton);
  QTest::mouseRelease(f.c("lblKeuze2"), Qt::LeftButton);
  QCOMPARE(f.sound.played, QList<QByteArray>({"WAV:blip.wav"}));
  f.volgende();
  QVERIFY(f.text("lblKeuze").isEmpty());
  QVERIFY(!f.shows("lblAntwoord") && !f.shows("imgControle"));
}

void TestEx4Window::levelTwoJudgesTheFirstClick() {
  Fixture f("frmKwispelBol4B");
  f.kiesNiveau(2);
  f.starten(3, 2);
  QVERIFY(!f.shows("cmdControle") && !f.shows("cmdVolgende"));
  QCOMPARE(f.actief(), QString("1"));
  QTest::keyClick(f.w.get(), Qt::Key_Return);
  QTest::keyClick(f.w.get(), Qt::Key_Enter);
  QCOMPARE(f.text("lblMaxScore"), QString("0"));
  f.kies(true);
  QCOMPARE(f.text("lblMaxScore"), QString("1"));
  QCOMPARE(f.text("lblScore"), QString("1"));
  QCOMPARE(f.text("lblAntwoord"), juist(3));
  QVERIFY(!f.tijd()->isEnabled());
  QCOMPARE(f.actief(), QString("0"));
  for (int k = 1; k <= 4; ++k) QVERIFY(!f.c(QString("lblKeuze%1").arg(k))->isEnabled());
  f.kies(false);  // locked: no sound, no count
  QCOMPARE(f.sound.played.size(), 1);
  QCOMPARE(f.text("lblKeuze"), juist(3));
  QVERIFY(f.shows("cmdVolgende") && !f.shows("cmdControle"));
  f.volgende(4);
  for (int k = 1; k <= 4; ++k) QVERIFY(f.c(QString("lblKeuze%1").arg(k))->isEnabled());
  QCOMPARE(f.labelMet(juist(4)), QString("lblKeuze2"));
  f.kies(false);
  QCOMPARE(f.text("lblMaxScore"), QString("2"));
  QCOMPARE(f.text("lblScore"), QString("1"));
  QCOMPARE(f.picture("imgControle"), f.picture("imgFout"));
}

void TestEx4Window::timeOutClosesTheSentence_data() {
  QTest::addColumn<int>("niveau");
  QTest::newRow("easy") << 1;
  QTest::newRow("hard") << 2;
}

void TestEx4Window::timeOutClosesTheSentence() {
  QFETCH(int, niveau);
  Fixture f;
  f.kiesNiveau(niveau);
  f.starten(12);
  f.timeOut();
  QCOMPARE(f.text("lblTijd"), QString("0"));
  QCOMPARE(f.text("lblTijd2"), QString("seconden over"));
  QCOMPARE(f.text("lblMaxScore"), QString("1"));
  QCOMPARE(f.text("lblScore"), QString("0"));
  QCOMPARE(f.text("lblAntwoord"), juist(12));
  QVERIFY(f.shows("lblAntwoord2"));
  QCOMPARE(f.picture("imgControle"), f.picture("imgFout"));
  QVERIFY(!f.tijd()->isEnabled());
  QCOMPARE(f.actief(), QString("0"));
  QVERIFY(!f.shows("cmdControle") && f.shows("cmdVolgende"));
  QCOMPARE(f.c("lblKeuze1")->isEnabled(), niveau == 1);
  f.kies(true);  // counts nothing, at either level
  if (niveau == 1) QVERIFY(f.c("cmdControle")->isHidden());
  QCOMPARE(f.text("lblMaxScore"), QString("1"));
  QCOMPARE(f.text("lblScore"), QString("0"));
  QVERIFY(f.sound.played.size() == (niveau == 1 ? 1 : 0));
  f.volgende();
  QCOMPARE(f.text("lblTijd"), QString("7"));
  QVERIFY(f.tijd()->isEnabled());
}

// A sentence judged at the easy level stays closed after a switch to the hard
// level: a click on a word before "Starten" judges nothing, and the next run
// asks all twenty sentences.
void TestEx4Window::closedSentenceIsNotJudgedAfterLevelChange() {
  Fixture f;
  f.starten(2);
  f.kies(true);
  f.button("cmdControle");
  QCOMPARE(f.actief(), QString("0"));
  f.kiesNiveau(2);
  f.click("lblKeuze1");
  QCOMPARE(f.text("lblMaxScore"), QString("0"));
  QCOMPARE(f.text("lblScore"), QString("0"));
  QVERIFY(!f.c("lblKeuze1")->isEnabled());  // the click locked the words
  f.starten(2);
  for (int q = 1; q <= 19; ++q) {
    f.kies(true);
    f.volgende();
  }
  QVERIFY(f.boxes.shown.empty());
  QCOMPARE(f.text("lblMaxScore"), QString("19"));
  f.kies(true);
  QCOMPARE(f.boxes.count(), 1);
  // "Sluiten" also closes an open sentence.
  f.starten(5);
  QCOMPARE(f.actief(), QString("1"));
  f.click("imgInstellen");
  f.button("cmdInstellen");
  QCOMPARE(f.actief(), QString("0"));
  f.kies(true);
  QCOMPARE(f.text("lblMaxScore"), QString("0"));
}

void TestEx4Window::settingsPanelAbandonsTheSentence_data() {
  QTest::addColumn<int>("niveau");
  QTest::addColumn<bool>("moeilijkInHetPaneel");
  QTest::newRow("hard level") << 2 << false;
  QTest::newRow("easy level, hard chosen in the panel") << 1 << true;
}

// Opening the settings during a sentence abandons it uncounted: a word
// clicked while the panel is open only shows its word, and no "Volgende"
// comes over the panel.
void TestEx4Window::settingsPanelAbandonsTheSentence() {
  QFETCH(int, niveau);
  QFETCH(bool, moeilijkInHetPaneel);
  Fixture f;
  f.kiesNiveau(niveau);
  f.starten(6);
  QCOMPARE(f.actief(), QString("1"));
  f.click("imgInstellen");
  if (moeilijkInHetPaneel) f.click("opt2");
  QCOMPARE(f.actief(), QString("0"));
  f.kies(true);
  QCOMPARE(f.text("lblKeuze"), juist(6));
  QCOMPARE(f.text("lblMaxScore"), QString("0"));
  QCOMPARE(f.text("lblScore"), QString("0"));
  QVERIFY(!f.shows("cmdVolgende") && !f.shows("cmdControle") && !f.shows("cmdStarten"));
  QVERIFY(!f.tijd()->isEnabled());
  f.button("cmdInstellen");
  QVERIFY(f.shows("cmdStarten") && !f.shows("cmdVolgende"));
  QCOMPARE(f.text("lblMaxScore"), QString("0"));
}

void TestEx4Window::timeOutOnTheLastSentenceEndsTheRun_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("niveau");
  QTest::addColumn<QString>("tweede");
  const QString verder = "Klik op 'Starten' of ga verder naar de volgende oefening.";
  const QString menu = "Klik op 'Starten' of keer terug naar het Menu.";
  QTest::newRow("4A easy") << "frmKwispelBol4A" << 1 << verder;
  QTest::newRow("4B hard") << "frmKwispelBol4B" << 2 << verder;
  QTest::newRow("4C easy") << "frmKwispelBol4C" << 1 << menu;
  QTest::newRow("4C hard") << "frmKwispelBol4C" << 2 << menu;
}

void TestEx4Window::timeOutOnTheLastSentenceEndsTheRun() {
  QFETCH(QString, name);
  QFETCH(int, niveau);
  QFETCH(QString, tweede);
  Fixture f(name);
  f.kiesNiveau(niveau);
  f.starten(16);
  for (int q = 1; q < 20; ++q) {
    f.kies(true);
    if (niveau == 1) f.button("cmdControle");
    f.volgende();
  }
  QCOMPARE(f.text("lblScore"), QString("19"));
  f.timeOut();
  QCOMPARE(f.boxes.count(), 1);
  QCOMPARE(f.boxes.last().title, QString("EINDE VAN DE OEFENING !"));
  QCOMPARE(f.boxes.last().text, "De 20 woordjes zijn opgebruikt.\r\n" + tweede);
  QCOMPARE(f.boxes.last().icon, platform::MsgIcon::Information);
  QCOMPARE(f.text("lblScore"), QString("0"));
  QCOMPARE(f.text("lblMaxScore"), QString("0"));
  QVERIFY(f.shows("cmdStarten") && !f.shows("cmdVolgende") && !f.shows("cmdControle"));
  // The last sentence and the heading of the answer stay; the words are emptied.
  QCOMPARE(f.text("lblVraag"), QString("Zin 15 ..."));
  QVERIFY(f.shows("lblAntwoord2") && f.text("lblAntwoord").isEmpty());
  QVERIFY(f.text("lblKeuze1").isEmpty());
  QCOMPARE(f.actief(), QString("0"));
}

void TestEx4Window::bothLevelsReadTheSameList() {
  for (int i = 0; i < 3; ++i) {
    Fixture f(kVarianten[i]);
    const QString lijst = QString("/Data/woorden4%1.txt").arg(i + 1);
    f.starten(4);
    QVERIFY2(f.win()->lijstPad().endsWith(lijst), qPrintable(lijst));
    f.kiesNiveau(2);
    f.starten(4);
    QVERIFY(f.win()->lijstPad().endsWith(lijst));
    QCOMPARE(f.text("lblVraag"), QString("Zin 4 ..."));
  }
}

void TestEx4Window::countdownShowsSecondenAfterARestart() {
  Fixture f;
  f.starten(8);
  for (int i = 0; i < 6; ++i) f.tijd()->tick();
  QCOMPARE(f.text("lblTijd"), QString("1"));
  QCOMPARE(f.text("lblTijd2"), QString("seconde over"));
  f.kies(true);
  f.button("cmdControle");
  f.volgende();
  QCOMPARE(f.text("lblTijd"), QString("7"));
  QCOMPARE(f.text("lblTijd2"), QString("seconden over"));
}

namespace {
// A point of the window's own background.
QPoint achtergrond(QWidget* w) {
  const QPoint p = tw::rect(5000, 1300, 1, 1).topLeft();
  if (w->childAt(p)) qFatal("no background at the test point");
  return p;
}
// A point on a picture, clear of the label that lies on it.
QPoint opBeeld(QWidget* img) { return img->geometry().topLeft() + QPoint(3, 3); }
}  // namespace

void TestEx4Window::highlightFollowsTheMouse_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("litAtOpening");
  QTest::newRow("4A") << "frmKwispelBol4A" << true;
  QTest::newRow("4C") << "frmKwispelBol4C" << false;
}

void TestEx4Window::highlightFollowsTheMouse() {
  QFETCH(QString, name);
  QFETCH(bool, litAtOpening);
  Fixture f(name);
  QVERIFY(QTest::qWaitForWindowExposed(f.w.get()));
  auto lit = [&](int n) {  // the highlight picture of n is what the child sees
    const QString a = QString("imgAntwoord%1a").arg(n), b = QString("imgAntwoord%1b").arg(n);
    return f.shows(b) && (!f.shows(a) || f.stack(b) > f.stack(a));
  };
  auto litSet = [&] {
    QString s;
    for (int n = 1; n <= 4; ++n) s += lit(n) ? QString::number(n) : QString();
    return s;
  };
  QCOMPARE(litSet(), QString(litAtOpening ? "1234" : ""));
  // Over a picture that ignores the mouse or over a label nothing changes.
  QTest::mouseMove(f.w.get(), f.c("lblKeuze1")->geometry().center());
  QCOMPARE(litSet(), QString(litAtOpening ? "1234" : ""));
  QTest::mouseMove(f.w.get(), achtergrond(f.w.get()));
  QCOMPARE(litSet(), QString());

  QTest::mouseMove(f.w.get(), opBeeld(f.c("imgAntwoord2a")));
  QCOMPARE(litSet(), QString("2"));
  // The label on button 2 (lblKeuze3) and the lit picture keep the highlight.
  QTest::mouseMove(f.w.get(), f.c("lblKeuze3")->geometry().center());
  QTest::mouseMove(f.w.get(), opBeeld(f.c("imgAntwoord2b")) + QPoint(4, 0));
  QCOMPARE(litSet(), QString("2"));
  QTest::mouseMove(f.w.get(), opBeeld(f.c("imgAntwoord4a")));
  QCOMPARE(litSet(), QString("4"));
  // Also over a locked word at the hard level.
  f.kiesNiveau(2);
  f.starten(3);
  f.kies(false);
  QVERIFY(!f.c("lblKeuze2")->isEnabled());
  QTest::mouseMove(f.w.get(), f.c("lblKeuze2")->geometry().center());
  QCOMPARE(litSet(), QString("4"));
  QTest::mouseMove(f.w.get(), achtergrond(f.w.get()));
  QCOMPARE(litSet(), QString());

  // Moving over the background again touches no picture.
  int changes = 0;
  struct Teller : QObject {
    int* n;
    explicit Teller(int* n) : n(n) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Show || e->type() == QEvent::Hide) ++*n;
      return false;
    }
  } teller(&changes);
  for (int n = 1; n <= 4; ++n)
    for (char l : {'a', 'b'}) f.c(QString("imgAntwoord%1%2").arg(n).arg(l))->installEventFilter(&teller);
  QTest::mouseMove(f.w.get(), achtergrond(f.w.get()) + QPoint(5, 0));
  QTest::mouseMove(f.w.get(), opBeeld(f.c("imgAntwoord1a")));
  QTest::mouseMove(f.w.get(), opBeeld(f.c("imgAntwoord1b")) + QPoint(6, 1));
  QCOMPARE(changes, 2);
}

void TestEx4Window::verderUnderTheRunButtons() {
  const QPoint plek = tw::rect(1680, 2640, 1935, 735).center();
  {
    Fixture f("frmKwispelBol4B");
    f.starten(2);
    f.click("imgHelp");
    QVERIFY(f.shows("cmdPauze") && f.shows("cmdControle"));
    QCOMPARE(f.w->childAt(plek), f.c("cmdControle"));
    f.kies(true);
    f.button("cmdControle");
    QCOMPARE(f.w->childAt(plek), f.c("cmdVolgende"));
    f.volgende();  // the countdown runs again from the next sentence on
    QVERIFY(f.tijd()->isEnabled());
    QCOMPARE(f.w->childAt(plek), f.c("cmdControle"));
  }
  {
    // Hard level: no run button covers "Verder"; it resumes from the seconds left.
    Fixture f("frmKwispelBol4C");
    f.kiesNiveau(2);
    f.starten(2);
    f.tijd()->tick();
    f.tijd()->tick();
    f.click("imgHelp");
    QVERIFY(!f.tijd()->isEnabled());
    QCOMPARE(f.w->childAt(plek), f.c("cmdPauze"));
    f.click("cmdPauze");
    QVERIFY(f.tijd()->isEnabled());
    QCOMPARE(f.text("lblTijd"), QString("5"));
    // After the sentence is judged, "Verder" leaves the countdown stopped.
    f.kies(true);
    f.click("imgHelp");
    f.button("cmdVolgende");
    f.volgende();
    QVERIFY(f.tijd()->isEnabled());
    // Help, then the settings, then help again: the countdown was not running
    // the second time, so "Verder" must not start it under the open panel.
    f.click("imgHelp");
    f.click("imgInstellen");
    f.click("imgHelp");
    f.click("cmdPauze");
    QVERIFY(!f.tijd()->isEnabled());
  }
  {
    Fixture f("frmKwispelBol4A");
    f.starten(2);
    f.click("imgHelp");
    QCOMPARE(f.w->childAt(plek), f.c("cmdPauze"));
  }
}

// At the hard level four buttons with nothing to see would all count right:
// a right word without a visible letter is bad data, as an empty one is.
void TestEx4Window::invisibleWordsAreBadData_data() {
  QTest::addColumn<QByteArray>("woord");  // as written in the list, for all four buttons
  QTest::newRow("NUL") << QByteArray("\0", 1);
  QTest::newRow("zero-width space") << QByteArray("\xE2\x80\x8B");
  QTest::newRow("soft hyphen, Windows-1252") << QByteArray("\xAD");
  QTest::newRow("spaces and a word joiner") << QByteArray(" \xE2\x81\xA0 ");
  QTest::newRow("object replacement character") << QByteArray("\xEF\xBF\xBC");
}

void TestEx4Window::invisibleWordsAreBadData() {
  QFETCH(QByteArray, woord);
  Fixture f;
  QByteArray lijst;
  for (int k = 1; k <= 20; ++k) {
    const QByteArray n = QByteArray::number(k);
    lijst += "Zin " + n + " ...|" + (k == 5 ? woord + "|" + woord + "|" + woord + "|" + woord
                                            : "goed" + n + "|fout|fout|fout") + "\r\n";
  }
  f.lists.writeFile("Data/woorden41.txt", lijst);
  f.kiesNiveau(2);
  f.starten(5);
  QCOMPARE(f.boxes.count(), 1);
  QCOMPARE(f.boxes.last().title, QString("Oeps ! Een foutje !"));
  // A control character is bad data of its own kind.
  const QString waarom = woord.contains('\0') ? "\" staat een onleesbaar teken." : "\" staat geen woord.";
  QVERIFY2(f.boxes.last().text.startsWith("In regel 5 van de woordenlijst ") &&
               f.boxes.last().text.contains("woorden41.txt" + waarom),
           qPrintable(f.boxes.last().text));
  QVERIFY(f.shows("cmdStarten") && !f.shows("cmdControle"));
  QCOMPARE(f.text("lblMaxScore"), QString("0"));
  QCOMPARE(f.text("lblScore"), QString("0"));
}

void TestEx4Window::badDataGoesBackToStarten() {
  {
    Fixture f("frmKwispelBol4B");
    QFile::remove(f.lists.path() + "/Data/woorden42.txt");
    f.starten(4);
    QCOMPARE(f.boxes.count(), 1);
    QCOMPARE(f.boxes.last().title, QString("Oeps ! Een foutje !"));
    QVERIFY(f.boxes.last().text.contains("woorden42.txt"));
    QVERIFY(f.shows("cmdStarten") && !f.shows("cmdControle"));
    QCOMPARE(f.actief(), QString("0"));
  }
  {
    Fixture f;
    f.lists.write(1, 6);
    f.kiesNiveau(2);
    f.starten(5);
    f.kies(true);
    f.volgende();
    QCOMPARE(f.boxes.count(), 1);
    QVERIFY(f.boxes.last().text.contains("woorden41.txt"));
    QVERIFY(f.boxes.last().text.contains("6"));
    QCOMPARE(f.text("lblMaxScore"), QString("0"));
    QVERIFY(f.shows("cmdStarten") && !f.shows("cmdVolgende"));
    QVERIFY(!f.tijd()->isEnabled());
    QCOMPARE(f.actief(), QString("0"));
    f.click("lblKeuze3");  // no sentence to judge
    QCOMPARE(f.text("lblMaxScore"), QString("0"));
  }
  {
    // The decorative picture: shipped beside the program, or empty when missing.
    paths::setProgramFolder(KB_BIN_DIR);
    Fixture met("frmKwispelBol4C");
    QVERIFY(!met.picture("img1").isNull());
    QTemporaryDir leeg;
    paths::setProgramFolder(leeg.path());
    Fixture zonder("frmKwispelBol4C");
    QVERIFY(zonder.picture("img1").isNull());
    paths::setProgramFolder({});
  }
}

void TestEx4Window::chain() {
  const struct {
    const char* name;
    const char* slot;
    const char* next;
  } chain[] = {{"frmKwispelBol4A", "txt10", "frmKwispelBol4B"},
               {"frmKwispelBol4B", "txt11", "frmKwispelBol4C"},
               {"frmKwispelBol4C", "txt12", "frmMenu"}};
  Fixture f;
  for (const auto& step : chain) {
    f.open(step.name);
    f.kiesNiveau(2);
    f.starten(2);
    f.kies(true);
    QVERIFY(f.verder());
    QCOMPARE(f.shell.slotTexts[step.slot], QString("3"));  // 1 right, hard, countdown on
    QCOMPARE(f.shell.shownWindows.last(), QString(step.next));
  }
  f.open("frmKwispelBol4B");
  f.verder();
  QCOMPARE(f.shell.slotTexts["txt11"], QString("-"));
}

namespace {
QWidget* topLevel(const QString& name) { return tst::visibleWindow(name); }
using tst::click;
using tst::processAll;
// Clicks the right (or a wrong) word of the open sentence.
void kies(QWidget* w, bool right) {
  const QString goed = w->findChild<QLineEdit*>("txtWoord1")->text();
  for (int k = 1; k <= 4; ++k) {
    auto* l = w->findChild<QLabel*>(QString("lblKeuze%1").arg(k));
    if ((l->text() == goed) == right) return QTest::mouseClick(l, Qt::LeftButton);
  }
}
QString tekst(QWidget* w, const char* name) { return w->findChild<QLabel*>(name)->text(); }
}  // namespace

// Menu, 4A, 4B, 4C and back to the menu on the shipped lists, with the shell's
// own scoreboard.
void TestEx4Window::walkThroughTheProgram() {
  tst::ProgramWalk walk;
  shell::Programma& p = walk.p;
  walk.openExercise(4);
  QPointer<QWidget> a = topLevel("frmKwispelBol4A");
  QVERIFY(a);
  QVERIFY(!p.menu()->isVisible());
  // 4A: a whole run at the easy level, all right: 20 of 20 while the end-of-run
  // box shows, 0 of 0 after it. Then one sentence, right after a wrong choice,
  // hands 2 to the scoreboard.
  QString bijHetEinde;
  walk.boxes.onShow = [&](const ShownBox&) {
    bijHetEinde = tekst(a, "lblScore") + " op " + tekst(a, "lblMaxScore");
  };
  click(a, "cmdStarten");
  for (int q = 1; q <= 20; ++q) {
    QVERIFY(!tekst(a, "lblVraag").isEmpty());
    kies(a, true);
    click(a, "cmdControle");
    if (q < 20) click(a, "cmdVolgende");
  }
  QCOMPARE(walk.boxes.count(), 1);
  QCOMPARE(bijHetEinde, QString("20 op 20"));
  QCOMPARE(tekst(a, "lblScore") + " op " + tekst(a, "lblMaxScore"), QString("0 op 0"));
  walk.boxes.onShow = nullptr;
  click(a, "cmdStarten");
  kies(a, false);
  kies(a, true);
  click(a, "cmdControle");
  walk.verder(a);
  QVERIFY(a.isNull());
  // 4B: the hard level, one right and one time-out: 3.
  QPointer<QWidget> b = topLevel("frmKwispelBol4B");
  QVERIFY(b);
  click(b, "imgInstellen");
  click(b, "opt2");
  click(b, "cmdInstellen");
  click(b, "cmdStarten");
  kies(b, true);
  click(b, "cmdVolgende");
  for (int i = 0; i < 7; ++i) b->findChild<VbTimer*>("tmrTijd")->tick();
  QCOMPARE(tekst(b, "lblMaxScore"), QString("2"));
  walk.verder(b);
  QPointer<QWidget> c = topLevel("frmKwispelBol4C");
  QVERIFY(c);
  QCOMPARE(tekst(c, "lblMaxScore"), QString("0"));  // nothing carried over
  walk.verder(c);
  QVERIFY(c.isNull());
  QVERIFY(p.menu()->isVisible());
  QCOMPARE(walk.slot("txt10"), QString("2"));
  QCOMPARE(walk.slot("txt11"), QString("3"));
  QCOMPARE(walk.slot("txt12"), QString("-"));
}

QTEST_MAIN(TestEx4Window)
#include "test_ex4_window.moc"
