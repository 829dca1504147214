// The letter-drag windows 5A, 5B and 5C, driven through their controls with the
// mouse: press on a group label, move, release over a box.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "DataChecks.h"
#include "Fixtures.h"
#include "exercises/Registry.h"
#include "exercises/ex5/Slepen.h"
#include "platform/ImageBox.h"
#include "platform/Paths.h"
#include "platform/Twips.h"
#include "platform/VbTimer.h"
#include "shell/Programma.h"

namespace {

// r for the start line Int(15 r + 2) and for the order Int(3 r + 1).
double orderDraw(int volgorde) { return (volgorde - 1 + 0.5) / 3.0; }

// A current directory with the six lists: line k of every list holds the
// groups "p<k>", "q", "r" of the word "p<k>qr"; the lists of 5A and 5B name
// the picture Plaatjes\w<k>.gif, of which only w2.gif exists (30 x 20).
class Lists : public tst::ListDir {
 public:
  Lists() {
    QDir d(path());
    d.mkpath("Plaatjes");
    d.mkpath("Beeld");
    for (int v = 1; v <= 3; ++v)
      for (char n : {'A', 'B'}) {
        QByteArray out;
        for (int k = 1; k <= 20; ++k) {
          const QByteArray p = n + QByteArray("p") + QByteArray::number(k);
          if (v < 3) out += "Plaatjes\\w" + QByteArray::number(k) + ".gif|";
          out += p + "|q|r|" + p + "qr\r\n";
        }
        writeFile(QString("Data/woorden5%1%2.txt").arg(v).arg(n), out);
      }
    QImage img(30, 20, QImage::Format_RGB32);
    img.fill(Qt::red);
    img.save(path() + "/Plaatjes/w2.gif", "PNG");
    img.fill(Qt::blue);
    for (const char* b : {"man1.gif", "man2.gif", "man3.gif", "poesje.gif"})
      img.save(path() + "/Beeld/" + b, "PNG");
    paths::setProgramFolder(path());
  }
  ~Lists() { paths::setProgramFolder({}); }
};

struct Fixture : tst::WindowFixture<Lists> {
  explicit Fixture(const QString& name = "frmKwispelBol5A") { open(name); }
  ex5::SlepenWindow* window() const { return static_cast<ex5::SlepenWindow*>(w.get()); }
  QString score() const { return text("lblScore") + " op " + text("lblMaxScore"); }
  void starten(int line, int volgorde = 1) {
    random.values.push_back(tst::drawFor(line));
    random.values.push_back(orderDraw(volgorde));
    button("cmdStarten");
  }
  void volgende(int volgorde = 1) {
    random.values.push_back(orderDraw(volgorde));
    button("cmdVolgende");
  }
  QPoint centre(const QString& name) const { return c(name)->geometry().center(); }
  // What the real pointer would reach at a point of the window.
  QWidget* under(QPoint p) const {
    QWidget* x = w->childAt(p);
    return x ? x : w.get();
  }
  void press(QPoint p, Qt::MouseButton b = Qt::LeftButton) const {
    QWidget* x = under(p);
    QTest::mousePress(x, b, {}, x->mapFrom(w.get(), p));
  }
  void move(QPoint p) const { QTest::mouseMove(w.get(), p); }
  void release(QPoint p, Qt::MouseButton b = Qt::LeftButton) const {
    QWidget* x = under(p);
    QTest::mouseRelease(x, b, {}, x->mapFrom(w.get(), p));
  }
  // Drags group label `keuze` (1..3) onto box `vak` (1..3) with the button.
  void sleep(int keuze, int vak, Qt::MouseButton b = Qt::LeftButton) const {
    const QPoint from = centre(QString("lblKeuze%1").arg(keuze));
    const QPoint to = centre(QString("lblAntwoord%1").arg(vak));
    press(from, b);
    move((from + to) / 2);
    move(to);
    release(to, b);
  }
  QString boxes3() const {
    return text("lblAntwoord1") + "|" + text("lblAntwoord2") + "|" + text("lblAntwoord3");
  }
  QString groups() const {
    return text("lblKeuze1") + "|" + text("lblKeuze2") + "|" + text("lblKeuze3");
  }
  QString lblString() const { return text("lblString"); }
  VbTimer* tijd() const { return w->findChild<VbTimer*>("tmrTijd"); }
  // The group labels' places, "left,top" in twips.
  QString places() const {
    QStringList out;
    for (int k = 1; k <= 3; ++k) {
      QWidget* l = c(QString("lblKeuze%1").arg(k));
      out << QString("%1,%2").arg(tw::left(l)).arg(tw::top(l));
    }
    return out.join(' ');
  }
  // Answers the open question right: group k is on label of order `volgorde`.
  void buildWord(int volgorde = 1) const {
    const std::array<int, 3> groep = ex5::groepVolgorde(volgorde);
    for (int k = 0; k < 3; ++k) sleep(k + 1, groep[k] + 1);
  }
};

const char* kNames[] = {"frmKwispelBol5A", "frmKwispelBol5B", "frmKwispelBol5C"};

}  // namespace

class TestEx5Window : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void variants_data();
  void variants();
  void scrambleOrders_data();
  void scrambleOrders();
  void dropsInAnySequence_data();
  void dropsInAnySequence();
  void wrongOrderIsWrongAndShowsTheWord();
  void twoDropsOnOneBox();
  void releaseOutsideEveryBox_data();
  void releaseOutsideEveryBox();
  void anyButtonDragsAndTheOutlineFollows();
  void dragsBeforeTheFirstStarten();
  void groupsGoBack_data();
  void groupsGoBack();
  void builtAnswerGoesWithTheBoxes();
  void timeOut();
  void timeOutDuringADragOnTheTwentiethQuestion();
  void closingCancelsADrag();
  void pictureAndPeek_data();
  void pictureAndPeek();
  void noPictureIn5C();
  void levelTakesEffectAtTheNextStarten();
  void badData_data();
  void badData();
  void chainFromTheMenu();
};

void TestEx5Window::variants_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("img1");
  QTest::addColumn<QRect>("img1Place");
  QTest::addColumn<QList<int>>("lefts");
  QTest::addColumn<int>("width");
  QTest::addColumn<bool>("pictures");
  QTest::newRow("5A") << kNames[0] << "  KWISPEL-BOL   5  A" << "man1.gif" << tw::rect(6720, 480, 4455, 7695)
                      << QList<int>{1200, 2160, 3120} << 735 << true;
  QTest::newRow("5B") << kNames[1] << "  KWISPEL-BOL   5  B" << "man2.gif" << tw::rect(5760, 360, 6015, 7815)
                      << QList<int>{1200, 2160, 3120} << 735 << true;
  QTest::newRow("5C") << kNames[2] << "  KWISPEL-BOL   5  C" << "man3.gif" << tw::rect(6360, 600, 4935, 7575)
                      << QList<int>{1080, 2160, 3240} << 855 << false;
}

void TestEx5Window::variants() {
  QFETCH(QString, name);
  QFETCH(QString, caption);
  QFETCH(QString, img1);
  QFETCH(QRect, img1Place);
  QFETCH(QList<int>, lefts);
  QFETCH(int, width);
  QFETCH(bool, pictures);
  Fixture f(name);
  QCOMPARE(f.w->windowTitle(), caption);
  QCOMPARE(f.c("img1")->geometry(), img1Place);
  QVERIFY(!f.c<ImageBox>("img1")->picture().isNull());
  QCOMPARE(f.shell.loadedSounds, QStringList({"goed.wav", "fout.wav"}));
  QCOMPARE(f.text("lblTijd"), QString("8"));
  QCOMPARE(f.c<QCheckBox>("chkTijd")->text(), QString("8 seconden"));
  QCOMPARE(f.text("Label4"), QString("JE SCORE IS"));
  QCOMPARE(f.text("Label7"), QString("op"));
  QCOMPARE(f.text("Label9"), QString("Sleep de letters uit het GELE vakje tot in het GROENE vakje."));
  for (const char* lacking : {"fraInstellen2", "chkBeeld", "chkSpieken", "imgAntwoord", "imgSpieken",
                              "tmrSpieken"})
    QCOMPARE(f.w->findChild<QObject*>(lacking) != nullptr, pictures);
  QVERIFY(f.shows("imgAntwoord2"));
  QCOMPARE(tw::width(f.c("shp1")), 3015);
  QCOMPARE(tw::left(f.c("imgVerder")), 2640);

  // Front to back: boxes, green squares, group labels, yellow squares.
  const auto stack = [&](const QString& n) { return f.w->children().indexOf(f.c(n)); };
  const char* green[3] = {"Shape7", "Shape5", "Shape6"};
  for (int k = 0; k < 3; ++k) {
    const QString n = QString::number(k + 1);
    QVERIFY(stack("Shape" + n) < stack("lblKeuze" + n));
    QVERIFY(stack("lblKeuze" + n) < stack(green[k]));
    QVERIFY(stack(green[k]) < stack("lblAntwoord" + n));
    QCOMPARE(f.c("lblKeuze" + n)->geometry(), tw::rect(lefts[k], 1800, width, 615));
    QCOMPARE(f.c("Shape" + n)->geometry(), tw::rect(lefts[k], 1680, width, 735));
    QCOMPARE(f.c(green[k])->geometry(), tw::rect(lefts[k], 2520, width, 735));
    QCOMPARE(f.c("lblAntwoord" + n)->geometry(), tw::rect(lefts[k], 2640, width, 615));
    QCOMPARE(f.c<QLabel>("lblKeuze" + n)->textFormat(), Qt::PlainText);
    QVERIFY(f.text("lblKeuze" + n).isEmpty() && f.text("lblAntwoord" + n).isEmpty());
  }
  // The four run buttons: Starten on top, Verder at the bottom.
  QVERIFY(stack("cmdPauze") < stack("cmdVolgende"));
  QVERIFY(stack("cmdVolgende") < stack("cmdStarten"));
  QCOMPARE(f.c("cmdStarten")->geometry(), tw::rect(3960, 3960, 1935, 735));
  QVERIFY(f.shows("cmdStarten"));
  QCOMPARE(f.text("lblVraag"), QString("mm"));
  QVERIFY(f.shows("lblVraag") && !f.shows("lblVraag2"));
  QVERIFY(!f.shows("lblString") && !f.shows("lblAntwoord"));
  // The score fits its label, whatever a run reaches.
  QLabel* score = f.c<QLabel>("lblScore");
  QVERIFY(tst::textWidth("20", score->font()) <= score->width());
}

void TestEx5Window::scrambleOrders_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("volgorde");
  QTest::addColumn<QString>("groups");
  QTest::newRow("5A 1") << kNames[0] << 1 << "q|Ap3|r";
  QTest::newRow("5A 2") << kNames[0] << 2 << "q|r|Ap3";
  QTest::newRow("5A 3") << kNames[0] << 3 << "r|Ap3|q";
  QTest::newRow("5C 2") << kNames[2] << 2 << "q|r|Ap3";
}

// Group 1 (here "Ap3") is never on the left; the word's own order never shows.
void TestEx5Window::scrambleOrders() {
  QFETCH(QString, name);
  QFETCH(int, volgorde);
  QFETCH(QString, groups);
  Fixture f(name);
  f.starten(3, volgorde);
  QCOMPARE(f.window()->volgorde(), volgorde);
  QCOMPARE(f.groups(), groups);
  QCOMPARE(f.c<QLineEdit>("txtWoord1")->text(), QString("Ap3"));
  QVERIFY(!f.shows("lblVraag"));
  QCOMPARE(f.text("lblVraag"), QString("Ap3qr"));
}

void TestEx5Window::dropsInAnySequence_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QList<int>>("sequence");  // the boxes in the order they are filled
  QTest::newRow("5A left to right") << kNames[0] << QList<int>{1, 2, 3};
  QTest::newRow("5A right to left") << kNames[0] << QList<int>{3, 2, 1};
  QTest::newRow("5B middle first") << kNames[1] << QList<int>{2, 3, 1};
  QTest::newRow("5C") << kNames[2] << QList<int>{3, 1, 2};
}

void TestEx5Window::dropsInAnySequence() {
  QFETCH(QString, name);
  QFETCH(QList<int>, sequence);
  Fixture f(name);
  f.starten(5, 3);  // labels: r | Ap5 | q
  const int labelFor[4] = {0, 2, 3, 1};  // box -> label holding that group
  const QString group[4] = {"", "Ap5", "q", "r"};
  for (int i = 0; i < 3; ++i) {
    const int box = sequence[i];
    f.sleep(labelFor[box], box);
    QCOMPARE(f.text(QString("lblAntwoord%1").arg(box)), group[box]);
    if (i == 0) QCOMPARE(f.lblString(), group[box]);  // the empty boxes add nothing
    // The group now lies hidden behind the green square; its place reaches the box.
    QWidget* label = f.c(QString("lblKeuze%1").arg(labelFor[box]));
    QCOMPARE(label->geometry(), f.c(QString("lblAntwoord%1").arg(box))->geometry());
    QCOMPARE(f.under(label->geometry().center())->objectName(), QString("lblAntwoord%1").arg(box));
  }
  QCOMPARE(f.boxes3(), QString("Ap5|q|r"));
  QCOMPARE(f.lblString(), QString("Ap5qr"));
  f.sound.played.clear();
  f.button("cmdControle");
  QCOMPARE(f.score(), QString("1 op 1"));
  QCOMPARE(f.sound.played, QList<QByteArray>({"WAV:goed.wav"}));
  QVERIFY(f.picture("imgControle") == f.picture("imgGoed") && f.shows("imgControle"));
  QVERIFY(f.shows("lblVraag") && f.shows("lblVraag2"));
  QCOMPARE(f.text("lblVraag"), QString("Ap5qr"));
  QVERIFY(!f.shows("cmdControle") && f.shows("cmdVolgende"));
  // A press on a dropped group's place reaches the box, which starts nothing.
  f.press(f.c("lblKeuze1")->geometry().center());
  QVERIFY(!f.window()->sleeptNu());
  f.release(f.c("lblKeuze1")->geometry().center());
}

void TestEx5Window::wrongOrderIsWrongAndShowsTheWord() {
  Fixture f;
  f.starten(7, 1);  // labels: q | Ap7 | r
  f.sleep(1, 1);
  f.sleep(2, 2);
  f.sleep(3, 3);
  QCOMPARE(f.lblString(), QString("qAp7r"));
  f.button("cmdControle");
  QCOMPARE(f.score(), QString("0 op 1"));
  QCOMPARE(f.sound.played, QList<QByteArray>({"WAV:fout.wav"}));
  QVERIFY(f.picture("imgControle") == f.picture("imgFout"));
  QVERIFY(f.shows("lblVraag") && f.shows("lblVraag2"));
  QCOMPARE(f.text("lblVraag"), QString("Ap7qr"));
  QCOMPARE(f.text("lblVraag2"), QString("Het juiste antwoord :"));
  // "Juist ?" waits for the next question.
  QTest::keyClick(f.w.get(), Qt::Key_Return);
  QCOMPARE(f.score(), QString("0 op 1"));
}

void TestEx5Window::twoDropsOnOneBox() {
  Fixture f;
  f.starten(4, 1);  // labels: q | Ap4 | r
  f.sleep(2, 1);
  f.sleep(1, 1);    // the later group takes the box
  f.sleep(3, 3);
  QCOMPARE(f.boxes3(), QString("q||r"));
  QCOMPARE(f.lblString(), QString("qr"));
  // Both groups lie behind the left green square: neither can be grabbed.
  const QPoint p = f.c("lblKeuze2")->geometry().center();
  QCOMPARE(f.under(p)->objectName(), QString("lblAntwoord1"));
  f.press(p);
  QVERIFY(!f.window()->sleeptNu());
  f.release(p);
  f.button("cmdControle");
  QCOMPARE(f.score(), QString("0 op 1"));
}

void TestEx5Window::releaseOutsideEveryBox_data() {
  QTest::addColumn<int>("x");  // twips
  QTest::addColumn<int>("y");
  QTest::newRow("empty window") << 5000 << 2000;
  QTest::newRow("rim of a green square") << 2500 << 2560;
  QTest::newRow("another group") << 3480 << 2100;
  QTest::newRow("its own square") << 1560 << 2100;
  QTest::newRow("a run button") << 4900 << 4300;
}

void TestEx5Window::releaseOutsideEveryBox() {
  QFETCH(int, x);
  QFETCH(int, y);
  Fixture f;
  f.starten(6, 1);
  const QPoint from = f.centre("lblKeuze1");
  const QPoint to(tw::px(x), tw::px(y));
  f.press(from);
  f.move(to);
  f.release(to);
  QVERIFY(!f.window()->sleeptNu());
  QCOMPARE(f.boxes3(), QString("||"));
  QCOMPARE(f.lblString(), QString());
  QCOMPARE(f.places(), QString("1200,1800 2160,1800 3120,1800"));
  QVERIFY(f.shows("cmdControle"));  // the release did not click "Juist ?"
  QCOMPARE(f.text("lblMaxScore"), QString("0"));
  f.sleep(1, 2);  // and it can be dragged again
  QCOMPARE(f.boxes3(), QString("|q|"));
}

void TestEx5Window::anyButtonDragsAndTheOutlineFollows() {
  Fixture f;
  f.starten(8, 2);  // labels: q | r | Ap8
  f.sleep(3, 1, Qt::RightButton);
  f.sleep(1, 2, Qt::MiddleButton);
  QCOMPARE(f.boxes3(), QString("Ap8|q|"));

  // The outline has the label's size, follows the pointer, and goes at the release.
  QWidget* kader = f.c("sleepKader");
  QVERIFY(!kader->isVisible());
  const QRect label = f.c("lblKeuze2")->geometry();
  f.press(label.center() + QPoint(5, 3));
  QVERIFY(f.window()->sleeptNu());
  QCOMPARE(f.text("lblAntwoord"), QString("r"));  // the carrier
  QVERIFY(kader->isVisible());
  QCOMPARE(kader->geometry(), label);
  f.move(label.center() + QPoint(105, 43));
  QCOMPARE(kader->geometry(), label.translated(100, 40));
  QCOMPARE(f.places(), QString("2160,2640 2160,1800 1200,2640"));  // the label stays put
  // Meanwhile no other control acts, and another button does not end the drag.
  f.press(f.centre("cmdControle"), Qt::RightButton);
  f.release(f.centre("cmdControle"), Qt::RightButton);
  QVERIFY(f.window()->sleeptNu());
  QCOMPARE(f.text("lblMaxScore"), QString("0"));
  f.release(f.centre("lblAntwoord3"));
  QVERIFY(!kader->isVisible() && !f.window()->sleeptNu());
  QCOMPARE(f.boxes3(), QString("Ap8|q|r"));
  QCOMPARE(f.lblString(), QString("Ap8qr"));
  QTest::keyClick(f.w.get(), Qt::Key_Return);
  QCOMPARE(f.score(), QString("1 op 1"));
}

void TestEx5Window::dragsBeforeTheFirstStarten() {
  Fixture f;
  f.sleep(1, 1);
  f.sleep(2, 3);
  QCOMPARE(f.boxes3(), QString("||"));
  QCOMPARE(f.lblString(), QString());
  QCOMPARE(f.places(), QString("1200,2640 3120,2640 3120,1800"));
  // "Starten" puts them back, so the first question can be answered.
  f.starten(9, 1);
  QCOMPARE(f.places(), QString("1200,1800 2160,1800 3120,1800"));
  f.buildWord(1);
  f.button("cmdControle");
  QCOMPARE(f.score(), QString("1 op 1"));
}

void TestEx5Window::groupsGoBack_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("design");
  QTest::newRow("5A") << kNames[0] << "1200,1800 2160,1800 3120,1800";
  QTest::newRow("5C") << kNames[2] << "1080,1800 2160,1800 3240,1800";
}

// Back on the yellow squares after "Volgende", whichever boxes they were dropped
// on. The end of a run and "Sluiten" empty groups and boxes but leave the groups
// where they were dropped; the next "Starten" puts them back.
void TestEx5Window::groupsGoBack() {
  QFETCH(QString, name);
  QFETCH(QString, design);
  Fixture f(name);
  f.starten(16, 2);
  for (int q = 1; q <= 20; ++q) {
    f.sleep(1, 3);
    f.sleep(2, 1);
    f.sleep(3, 2);  // boxes "r|Ap|q": wrong
    f.button("cmdControle");
    if (q < 20) {
      f.volgende(2);
      QCOMPARE(f.places(), design);
      QCOMPARE(f.boxes3(), QString("||"));
    }
  }
  QCOMPARE(f.boxes.count(), 1);
  QCOMPARE(f.boxes.last().title, QString("EINDE VAN DE OEFENING !"));
  QCOMPARE(f.boxes.last().text,
           QString("De 20 woordjes zijn opgebruikt.\r\n") +
               (name == kNames[2] ? "Klik op 'Starten' of keer terug naar het Menu."
                                  : "Klik op 'Starten' of ga verder naar de volgende oefening."));
  QCOMPARE(f.score(), QString("0 op 0"));
  QVERIFY(f.shows("cmdStarten") && f.shows("lblVraag"));
  QCOMPARE(f.text("lblVraag"), QString("Ap15qr"));  // the 20th question: line 15
  QCOMPARE(f.groups(), QString("||"));
  QVERIFY(f.places() != design);
  QVERIFY(f.shows("imgControle"));
  f.starten(2, 1);
  QCOMPARE(f.places(), design);
  QVERIFY(!f.shows("lblVraag") && !f.shows("imgControle"));
  f.buildWord(1);
  QCOMPARE(f.lblString(), QString("Ap2qr"));
  f.click("imgInstellen");
  f.button("cmdInstellen");
  QCOMPARE(f.groups(), QString("||"));
  QCOMPARE(f.boxes3(), QString("||"));
  QVERIFY(f.places() != design);
  f.starten(3, 1);
  QCOMPARE(f.places(), design);
  QCOMPARE(f.boxes3(), QString("||"));
}

// A check before any drop of a question judges empty boxes, not the answer an
// earlier question left.
void TestEx5Window::builtAnswerGoesWithTheBoxes() {
  Fixture f;
  f.starten(10, 1);
  f.buildWord(1);
  f.button("cmdControle");
  QCOMPARE(f.score(), QString("1 op 1"));
  f.volgende(1);
  QCOMPARE(f.lblString(), QString());
  f.button("cmdControle");
  QCOMPARE(f.score(), QString("1 op 2"));
  f.volgende(1);
  f.buildWord(1);
  f.click("imgInstellen");  // "Sluiten" resets the window
  f.button("cmdInstellen");
  QCOMPARE(f.lblString(), QString());
  f.starten(12, 1);
  f.button("cmdControle");
  QCOMPARE(f.score(), QString("0 op 1"));
}

void TestEx5Window::timeOut() {
  Fixture f("frmKwispelBol5B");
  f.starten(11, 1);
  QVERIFY(f.tijd()->isEnabled());
  f.buildWord(1);  // a time-out does not judge the boxes
  for (int i = 1; i <= 7; ++i) f.tijd()->tick();
  QCOMPARE(f.text("lblTijd"), QString("1"));
  QCOMPARE(f.text("lblTijd2"), QString("seconde over"));
  f.tijd()->tick();
  QCOMPARE(f.text("lblTijd"), QString("0"));
  QCOMPARE(f.text("lblTijd2"), QString("seconden over"));
  QCOMPARE(f.score(), QString("0 op 1"));
  QCOMPARE(f.sound.played, QList<QByteArray>({"WAV:fout.wav"}));
  QVERIFY(f.picture("imgControle") == f.picture("imgFout"));
  QVERIFY(f.shows("lblVraag") && f.shows("lblVraag2"));
  QVERIFY(!f.shows("cmdControle") && f.shows("cmdVolgende"));
  QVERIFY(!f.tijd()->isEnabled());
  f.volgende(1);
  QCOMPARE(f.text("lblTijd"), QString("8"));
  QCOMPARE(f.text("lblTijd2"), QString("seconden over"));
  // With the countdown off its labels are hidden and nothing times out.
  f.click("imgInstellen");
  f.c<QCheckBox>("chkTijd")->click();
  f.button("cmdInstellen");
  f.starten(2, 1);
  QVERIFY(!f.shows("lblTijd") && !f.shows("lblTijd2") && !f.shows("lblTijd3"));
  QVERIFY(!f.tijd()->isEnabled());
}

void TestEx5Window::timeOutDuringADragOnTheTwentiethQuestion() {
  Fixture f;
  f.starten(2, 1);
  for (int q = 1; q < 20; ++q) {
    f.button("cmdControle");
    f.volgende(1);
  }
  f.press(f.centre("lblKeuze1"));
  f.move(f.centre("lblAntwoord2"));
  QVERIFY(f.window()->sleeptNu());
  bool draggingWhileShown = true;
  f.boxes.onShow = [&](const ShownBox&) {
    draggingWhileShown = f.window()->sleeptNu() || f.c("sleepKader")->isVisible();
  };
  for (int i = 0; i < 8; ++i) f.tijd()->tick();
  QCOMPARE(f.boxes.count(), 1);
  QCOMPARE(f.boxes.last().title, QString("EINDE VAN DE OEFENING !"));
  QVERIFY(!draggingWhileShown);
  f.release(f.centre("lblAntwoord2"));  // the late release drops nothing
  QCOMPARE(f.places(), QString("1200,1800 2160,1800 3120,1800"));
  QCOMPARE(f.score(), QString("0 op 0"));
  QVERIFY(f.shows("cmdStarten"));
}

void TestEx5Window::closingCancelsADrag() {
  Fixture f;
  f.starten(3, 1);
  f.press(f.centre("lblKeuze2"));
  QVERIFY(f.window()->sleeptNu());
  f.w->hide();
  QVERIFY(!f.window()->sleeptNu());
  f.w->show();
  f.release(f.centre("lblAntwoord1"));
  QCOMPARE(f.boxes3(), QString("||"));
  // Leaving through "Verder" in the middle of a drag is not possible; after one it hands over.
  f.sleep(2, 1);
  f.verder();
  QCOMPARE(f.shell.slotTexts["txt13"], QString("-"));
}

void TestEx5Window::pictureAndPeek_data() {
  QTest::addColumn<QString>("name");
  QTest::newRow("5A") << kNames[0];
  QTest::newRow("5B") << kNames[1];
}

void TestEx5Window::pictureAndPeek() {
  QFETCH(QString, name);
  Fixture f(name);
  f.starten(2, 1);  // line 2 names w2.gif (30 x 20)
  ImageBox* beeld = f.c<ImageBox>("imgAntwoord");
  QVERIFY(f.shows("imgAntwoord") && !f.shows("imgAntwoord2"));
  QCOMPARE(beeld->geometry(), tw::rect(360, 3960, 450, 300));  // its own size
  QVERIFY(!f.shows("imgSpieken"));
  f.button("cmdControle");
  f.volgende(1);  // line 3: no such picture; the question goes on without one
  QVERIFY(beeld->picture().isNull());
  QVERIFY(f.shows("cmdControle"));
  QCOMPARE(f.boxes.count(), 0);
  // Pictures off: the peek icon at once, 300 ms of picture a click.
  f.click("imgInstellen");
  f.c<QCheckBox>("chkBeeld")->click();
  QVERIFY(f.shows("imgSpieken"));
  QCOMPARE(tw::width(f.c("shp1")), 3735);
  f.button("cmdInstellen");
  QVERIFY(!f.shows("imgSpieken"));  // the reset hides it until "Starten"
  f.starten(2, 1);
  QVERIFY(f.shows("imgSpieken") && !f.shows("imgAntwoord") && f.shows("imgAntwoord2"));
  auto* spieken = f.w->findChild<VbTimer*>("tmrSpieken");
  QCOMPARE(spieken->interval(), 300);
  f.click("imgSpieken");
  QVERIFY(f.shows("imgAntwoord") && !f.shows("imgAntwoord2"));
  spieken->tick();
  QVERIFY(!f.shows("imgAntwoord") && f.shows("imgAntwoord2"));
  QVERIFY(!spieken->isEnabled());
  f.button("cmdControle");
  f.volgende(1);
  QVERIFY(f.shows("imgSpieken"));  // "Volgende" leaves the toolbar as it was
}

void TestEx5Window::noPictureIn5C() {
  Fixture f("frmKwispelBol5C");
  f.click("imgInstellen");
  QVERIFY(f.shows("fraInstellen") && f.shows("fraInstellen3"));
  QCOMPARE(tw::top(f.c("fraInstellen")), 5160);
  f.button("cmdInstellen");
  f.starten(2, 1);
  QVERIFY(f.shows("imgAntwoord2"));
  QVERIFY(!f.w->findChild<QWidget*>("imgSpieken"));
  f.buildWord(1);
  f.button("cmdControle");
  QCOMPARE(f.score(), QString("1 op 1"));
  QCOMPARE(f.text("lblVraag"), QString("Ap2qr"));
  QVERIFY(f.shows("imgAntwoord2"));
}

void TestEx5Window::levelTakesEffectAtTheNextStarten() {
  Fixture f;
  f.starten(4, 1);
  f.click("imgInstellen");
  f.c<QRadioButton>("opt2")->click();
  QVERIFY(f.random.values.empty());
  QVERIFY(f.window()->lijstPad().endsWith("woorden51A.txt"));  // no new list yet
  f.button("cmdInstellen");
  f.starten(13, 1);
  QVERIFY(f.window()->lijstPad().endsWith("/Data/woorden51B.txt"));
  QCOMPARE(f.window()->lijnNummer(), 13);
  QCOMPARE(f.text("lblVraag"), QString("Bp13qr"));
  for (int q = 13; q <= 20; ++q) {
    f.button("cmdControle");
    f.volgende(1);
  }
  QCOMPARE(f.window()->lijnNummer(), 1);  // 20 is followed by 1
  QCOMPARE(f.text("lblVraag"), QString("Bp1qr"));
}

void TestEx5Window::badData_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QByteArray>("content");  // empty: the list is missing
  QTest::newRow("missing list") << "woorden51A.txt" << QByteArray();
  QTest::newRow("four fields in 5A") << "woorden51A.txt" << QByteArray("x|a|b|c\r\n").repeated(20);
  QTest::newRow("short list") << "woorden51A.txt" << QByteArray("x|a|b|c|abc\r\n");
}

void TestEx5Window::badData() {
  QFETCH(QString, file);
  QFETCH(QByteArray, content);
  Fixture f;
  if (content.isEmpty())
    QFile::remove(f.lists.path() + "/Data/" + file);
  else
    f.lists.writeFile("Data/" + file, content);
  f.starten(5, 1);
  QCOMPARE(f.boxes.count(), 1);
  QCOMPARE(f.boxes.last().title, QString("Oeps ! Een foutje !"));
  QVERIFY(f.boxes.last().text.contains(file));
  QVERIFY(f.shows("cmdStarten") && !f.shows("cmdControle"));
  QCOMPARE(f.score(), QString("0 op 0"));
  QVERIFY(!f.tijd()->isEnabled());
}

// The menu's fifth question mark opens 5A; the chain hands its scores to
// txt13..txt15 and ends in the menu. The pictures of the windows may be missing.
void TestEx5Window::chainFromTheMenu() {
  Lists lists;
  QDir(lists.path() + "/Beeld").removeRecursively();
  lists.writeFile("Data/woorden51A.txt", QByteArray("Plaatjes\\w.gif|ka|bou|t|kabout\r\n").repeated(20));
  lists.writeFile("Data/woorden52A.txt", QByteArray("Plaatjes\\w.gif|ka|bou|t|kabout\r\n").repeated(20));
  lists.writeFile("Data/woorden53A.txt", QByteArray("ka|bou|t|kabout\r\n").repeated(20));
  tst::ProgramWalk walk(lists.path());
  shell::Programma& p = walk.p;
  walk.openExercise(5);
  const char* slotNames[3] = {"txt13", "txt14", "txt15"};
  for (int v = 0; v < 3; ++v) {
    QPointer<QWidget> w = tst::visibleWindow(kNames[v]);
    QVERIFY2(w, kNames[v]);
    QVERIFY(tst::child<ImageBox>(w, "img1")->picture().isNull());
    walk.random.values = {tst::drawFor(2), orderDraw(1)};
    tst::click(w, "cmdStarten");
    // bou | ka | t: the word is ka, bou, t.
    auto drag = [&](int keuze, int vak) {
      QLabel* from = tst::child<QLabel>(w, QString("lblKeuze%1").arg(keuze));
      QLabel* to = tst::child<QLabel>(w, QString("lblAntwoord%1").arg(vak));
      QTest::mousePress(from, Qt::LeftButton);
      QTest::mouseMove(to);
      QTest::mouseRelease(to, Qt::LeftButton);
    };
    drag(1, 2);
    drag(2, 1);
    drag(3, 3);
    tst::click(w, "cmdControle");
    QCOMPARE(tst::child<QLabel>(w, "lblScore")->text(), QString("1"));
    walk.verder(w);
    QVERIFY(w.isNull());
    QCOMPARE(walk.slot(slotNames[v]), QString("2"));
  }
  QVERIFY(p.menu()->isVisible());
  QCOMPARE(walk.boxes.count(), 0);
}

QTEST_MAIN(TestEx5Window)
#include "test_ex5_window.moc"
