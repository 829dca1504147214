// The eyes, the peek icon pair and the spoken-word tables, without a window.
#include <QMouseEvent>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "Fakes.h"
#include "exercises/ex3/GesprokenWoorden.h"
#include "exercises/widgets/Ogen.h"
#include "exercises/widgets/SpiekPaar.h"
#include "platform/ImageBox.h"
#include "platform/Paths.h"
#include "platform/Twips.h"
#include "platform/VbTimer.h"

using platform::MediaPlayer;

// QTest calls these private slots in declaration order. A slot with a _data twin runs once for
// each row that twin adds.
class TestEx3Widgets : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void eyesRestValuesFromTheDesignSizes();
  void pupilsFollowThePointer_data();
  void pupilsFollowThePointer();
  void blinkCycle();
  void reloadMidBlinkClosesOnceMore();
  void bothStackingOrders();
  void eyesTakeNoMouseAndAreNotGreyed();
  void stillPointerPaintsNothing();
  void pairSwitchesAndClicks();
  void spokenWordPaths_data();
  void spokenWordPaths();
  void lineOutsideTheTablePlaysWhatThePlayerHolds();
};

// With the pointer at the top-left corner, the pupils stay at their rest values. These are the
// same numbers the "top-left" row of pupilsFollowThePointer expects after one tick, and the screen
// size read here is what those rows divide the pointer position by.
void TestEx3Widgets::eyesRestValuesFromTheDesignSizes() {
  FakeScreen screen({1024, 768}, {0, 0});
  QWidget host;
  Ogen ogen(&host);
  ogen.initialiseer();
  QCOMPARE(ogen.pupilLinks(0), 92.5f);
  QCOMPARE(ogen.pupilLinks(1), 760.0f);
  QCOMPARE(ogen.pupilBoven(), 62.5f);
  QCOMPARE(ogen.pupilBereik(), 227.5f);
  QCOMPARE(ogen.schermBreedte(), 1024.0f);
  QCOMPARE(ogen.schermHoogte(), 768.0f);
  QCOMPARE(ogen.ogenStap(), 1);
  QCOMPARE(ogen.ogenBeeld(), 0);
  QCOMPARE(ogen.objectName(), QString("Picture1"));
  // The pointer timer steps every 100 ms and the blink timer waits 3000 ms, and both are enabled
  // once initialiseer has run.
  QCOMPARE(ogen.tmrOgen1()->interval(), 100);
  QVERIFY(ogen.tmrOgen1()->isEnabled());
  QCOMPARE(ogen.tmrOgen2()->interval(), 3000);
  QVERIFY(ogen.tmrOgen2()->isEnabled());
}

// Every expected value follows rest + 227.5 × pointer / screen size on each axis. For the centre
// row that is 92.5 + 227.5 × 512 / 1024 = 206.25 and 62.5 + 227.5 × 384 / 768 = 176.25; the second
// pupil adds the same share to 760.
void TestEx3Widgets::pupilsFollowThePointer_data() {
  QTest::addColumn<QSize>("screen");
  QTest::addColumn<QPoint>("cursor");
  QTest::addColumn<double>("left0");
  QTest::addColumn<double>("left1");
  QTest::addColumn<double>("top");
  QTest::newRow("top-left") << QSize(1024, 768) << QPoint(0, 0) << 92.5 << 760.0 << 62.5;
  QTest::newRow("centre") << QSize(1024, 768) << QPoint(512, 384) << 206.25 << 873.75 << 176.25;
  QTest::newRow("bottom-right") << QSize(1024, 768) << QPoint(1023, 767)
                                << 92.5 + 227.5 * 1023 / 1024 << 760 + 227.5 * 1023 / 1024
                                << 62.5 + 227.5 * 767 / 768;
  // On an 800 × 600 screen the pointer (400, 600) is half the width and the full height, so left
  // matches the centre row and top is 62.5 + 227.5 = 290.
  QTest::newRow("other screen") << QSize(800, 600) << QPoint(400, 600) << 206.25 << 873.75
                                << 290.0;
  // A second monitor: nothing bounds the pupils.
  QTest::newRow("beyond") << QSize(1024, 768) << QPoint(2048, -768) << 92.5 + 455 << 760 + 455.0
                          << 62.5 - 227.5;
}

void TestEx3Widgets::pupilsFollowThePointer() {
  QFETCH(QSize, screen);
  QFETCH(QPoint, cursor);
  QFETCH(double, left0);
  QFETCH(double, left1);
  QFETCH(double, top);
  FakeScreen fake(screen, cursor);
  QWidget host;
  Ogen ogen(&host);
  ogen.initialiseer();
  // The positions are read straight after tick(), so the test relies on tick() running one pointer
  // step at once rather than after the 100 ms interval.
  ogen.tmrOgen1()->tick();
  // A tolerance is used because values such as 92.5 + 227.5 × 1023 / 1024 are not exact and the
  // widget's arithmetic may round them differently.
  QVERIFY(qAbs(ogen.pupilLeft(0) - left0) < 1e-3);
  QVERIFY(qAbs(ogen.pupilLeft(1) - left1) < 1e-3);
  QVERIFY(qAbs(ogen.pupilTop() - top) < 1e-3);
  // The controls stand at the nearest pixel.
  QCOMPARE(ogen.pupil(0)->pos(), QPoint(qRound(left0 / 15), qRound(top / 15)));
  // Positions are in twips, 15 to a pixel. The centre row's 873.75 / 15 = 58.25 rounds to 58, and
  // 176.25 / 15 = 11.75 rounds to 12.
  QCOMPARE(ogen.pupil(1)->pos(), QPoint(qRound(left1 / 15), qRound(top / 15)));
}

void TestEx3Widgets::blinkCycle() {
  QWidget host;
  Ogen ogen(&host);
  ogen.initialiseer();
  // The four lid pictures come from the Qt resources. beeld indexes this array, and frame 0 is
  // what the eyes show before the first tick.
  const QImage lid[4] = {QImage(":/oogleden0.gif"), QImage(":/oogleden1.gif"),
                         QImage(":/oogleden2.gif"), QImage(":/oogleden3.gif")};
  // Shown picture and the wait before the next step, from the open eyes on.
  const int beeld[] = {1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0};
  // Each tick moves one frame with a 100 ms wait, up to frame 3 and back down. On reaching 0 the
  // wait becomes 3000 ms, so twelve ticks cover two whole blinks.
  const int wacht[] = {100, 100, 100, 100, 100, 3000, 100, 100, 100, 100, 100, 3000};
  for (int i = 0; i < 12; ++i) {
    ogen.tmrOgen2()->tick();
    QCOMPARE(ogen.ogenBeeld(), beeld[i]);
    QCOMPARE(ogen.tmrOgen2()->interval(), wacht[i]);
    // Both sides are converted to one pixel format, so the comparison looks at pixels and not at
    // how each image happens to be stored.
    QCOMPARE(ogen.imgOgen()->picture().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             lid[beeld[i]].convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // Two null images also compare equal, so this pins the shown picture to be null exactly when
    // the resource is.
    QCOMPARE(ogen.imgOgen()->picture().isNull(), lid[beeld[i]].isNull());
  }
}

// Four ticks leave frame 2 on the way down with step -1. initialiseer then sets the step back to
// +1 but keeps the frame and the timer, so the next ticks run 3, 2, 1, 0, and only then does the
// 3000 ms wait return.
void TestEx3Widgets::reloadMidBlinkClosesOnceMore() {
  QWidget host;
  Ogen ogen(&host);
  ogen.initialiseer();
  for (int i = 0; i < 4; ++i) ogen.tmrOgen2()->tick();  // 1, 2, 3, 2: opening
  QCOMPARE(ogen.ogenBeeld(), 2);
  QCOMPARE(ogen.ogenStap(), -1);
  // The interval is set explicitly, so the check after initialiseer shows that initialiseer left
  // the running blink's wait alone.
  ogen.tmrOgen2()->setInterval(100);
  ogen.initialiseer();
  QCOMPARE(ogen.ogenBeeld(), 2);  // kept, and so is the timer
  QCOMPARE(ogen.tmrOgen2()->interval(), 100);
  const int beeld[] = {3, 2, 1, 0};
  for (int b : beeld) {
    ogen.tmrOgen2()->tick();
    QCOMPARE(ogen.ogenBeeld(), b);
  }
  QCOMPARE(ogen.tmrOgen2()->interval(), 3000);
}

// Qt paints later children over earlier ones, so a child's index in children() tells which layer
// lies on top. The pupils lie above the lids for PupillenVoor, and the lids lie above both pupils
// for OogledenVoor.
void TestEx3Widgets::bothStackingOrders() {
  QWidget host;
  Ogen voor(&host, Ogen::Stapeling::PupillenVoor);
  Ogen achter(&host, Ogen::Stapeling::OogledenVoor);
  const auto index = [](const Ogen& o, QWidget* w) { return o.children().indexOf(w); };
  QVERIFY(index(voor, voor.pupil(0)) > index(voor, voor.imgOgen()));
  QVERIFY(index(voor, voor.pupil(1)) > index(voor, voor.pupil(0)));
  QVERIFY(index(achter, achter.imgOgen()) > index(achter, achter.pupil(0)));
  QVERIFY(index(achter, achter.imgOgen()) > index(achter, achter.pupil(1)));
}

namespace {
// Counts the paint events of a widget and its children.
class PaintCounter : public QObject {
 public:
  // Filters go only on the widget and the children it has now; a child created later would not be
  // counted.
  explicit PaintCounter(QWidget* w) {
    w->installEventFilter(this);
    for (QWidget* c : w->findChildren<QWidget*>()) c->installEventFilter(this);
  }
  int paints = 0;

 protected:
  // Returning false lets every event go on to its widget, so counting does not change what gets
  // painted.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};
}  // namespace

// The pupils are polled ten times a second; an idle window must not repaint.
void TestEx3Widgets::stillPointerPaintsNothing() {
  // The pointer stays at (300, 200) until the test assigns screen.cursor, so every pupilStap
  // before that sees the same position.
  FakeScreen screen({1024, 768}, {300, 200});
  QWidget host;
  host.resize(200, 100);
  Ogen ogen(&host, Ogen::Stapeling::OogledenVoor);
  // With both timers off, the only pupil steps are the explicit pupilStap calls, so any counted
  // paint comes from them.
  ogen.tmrOgen1()->setEnabled(false);
  ogen.tmrOgen2()->setEnabled(false);
  ogen.initialiseer();
  host.show();
  QVERIFY(QTest::qWaitForWindowExposed(&host));
  // A first step moves the pupils from rest to the pointer, and the event pass flushes that
  // repaint before counting starts; otherwise the counter would catch that real move.
  ogen.pupilStap();
  QCoreApplication::processEvents();
  PaintCounter counter(&ogen);
  // Five steps with an unchanged pointer must neither move a pupil nor schedule a repaint.
  for (int i = 0; i < 5; ++i) {
    ogen.pupilStap();
    QCoreApplication::processEvents();
  }
  QCOMPARE(counter.paints, 0);
  screen.cursor = {900, 700};
  ogen.pupilStap();
  // Repaints come through the event loop, so QTRY_VERIFY keeps processing events until one is
  // counted or the timeout passes.
  QTRY_VERIFY(counter.paints > 0);
}

void TestEx3Widgets::eyesTakeNoMouseAndAreNotGreyed() {
  FakeScreen screen({1024, 768}, {0, 0});
  // A press on the eyes goes through to the window they lie on.
  struct Host : QWidget {
    // Only presses are counted, and each click sends one press, so the two clicks must add exactly
    // 2.
    int presses = 0;
    void mousePressEvent(QMouseEvent*) override { ++presses; }
  } host;
  host.resize(200, 100);
  Ogen ogen(&host, Ogen::Stapeling::OogledenVoor);
  ogen.initialiseer();
  ogen.tmrOgen1()->tick();
  host.show();
  // The eyes are disabled although the test never disabled them.
  QVERIFY(!ogen.isEnabled());
  QTest::mouseClick(ogen.pupil(0), Qt::LeftButton);
  QTest::mouseClick(ogen.imgOgen(), Qt::LeftButton);
  QCOMPARE(host.presses, 2);
  // Disabled, they look exactly as they would enabled: nothing is greyed.
  const QImage disabled = ogen.grab().toImage();
  // The widget is enabled only for one grab and disabled again right after, so it is left as
  // initialiseer made it.
  ogen.setEnabled(true);
  const QImage enabled = ogen.grab().toImage();
  ogen.setEnabled(false);
  QCOMPARE(disabled, enabled);
  // And that picture is the eyes, in colour: eyeballs, pupils and lids drawn.
  QSet<QRgb> colours;
  // Every second pixel is sampled. Saturation above 60 leaves out white, black and greys, so more
  // than three saturated colours means coloured drawing, not a blank or greyed widget.
  for (int y = 0; y < disabled.height(); y += 2)
    for (int x = 0; x < disabled.width(); x += 2) {
      const QColor c = disabled.pixelColor(x, y);
      if (c.saturation() > 60) colours.insert(c.rgb());
    }
  QVERIFY2(colours.size() > 3, qPrintable(QString::number(colours.size())));
}

void TestEx3Widgets::pairSwitchesAndClicks() {
  QWidget host;
  // 1920 and 7560 are twips. Both icons are placed there as a 630-twip square, which is 42 pixels
  // at 15 twips a pixel.
  SpiekPaar paar(&host, 1920, 7560);
  host.show();
  // The spy is attached before any click, so it counts every emission of Click.
  QSignalSpy clicks(&paar, &SpiekPaar::Click);
  QCOMPARE(paar.imgSpieken()->objectName(), QString("imgSpieken"));
  QCOMPARE(paar.imgSpieken()->geometry(), tw::rect(1920, 7560, 630, 630));
  QCOMPARE(paar.imgSpieken2()->geometry(), tw::rect(1920, 7560, 630, 630));
  QCOMPARE(paar.imgSpieken()->toolTip(), QString("SPIEKEN : een beetje hulp"));
  QCOMPARE(paar.imgSpieken2()->toolTip(), QString("SPIEKEN : een beetje hulp"));
  // Spent at first.
  QVERIFY(!paar.actief());
  QVERIFY(!paar.imgSpieken()->isEnabled());
  QVERIFY(paar.imgSpieken2()->isVisible() && paar.imgSpieken2()->isEnabled());
  // Running SpiekenAan twice checks that switching on an active pair keeps the same state: the
  // live icon shown and enabled, the spent one hidden and disabled.
  for (int twice = 0; twice < 2; ++twice) {
    paar.SpiekenAan();
    QVERIFY(paar.imgSpieken()->isVisible() && paar.imgSpieken()->isEnabled());
    QVERIFY(!paar.imgSpieken2()->isVisible() && !paar.imgSpieken2()->isEnabled());
  }
  // One click on the live icon emits Click once and makes the pair spent again, swapping the icons
  // back.
  QTest::mouseClick(paar.imgSpieken(), Qt::LeftButton);
  QCOMPARE(clicks.count(), 1);
  QVERIFY(!paar.actief());
  QVERIFY(!paar.imgSpieken()->isEnabled());
  QVERIFY(paar.imgSpieken2()->isVisible() && paar.imgSpieken2()->isEnabled());
  // The spent icon does nothing.
  QTest::mouseClick(paar.imgSpieken2(), Qt::LeftButton);
  QCOMPARE(clicks.count(), 1);
  // Switching off a pair that is already spent keeps it inactive.
  paar.SpiekenUit();
  QVERIFY(!paar.actief());
}

void TestEx3Widgets::spokenWordPaths_data() {
  // variant picks the table: 0, 1 and 2 are the 3A, 3B and 3C rows.
  QTest::addColumn<int>("variant");
  QTest::addColumn<int>("niveau");
  QTest::addColumn<int>("lijn");
  QTest::addColumn<QString>("woord");
  QTest::newRow("3B level 1 line 7") << 1 << 1 << 7 << "zwart";
  QTest::newRow("3A level 2 line 16") << 0 << 2 << 16 << "haan";
  QTest::newRow("3A level 2 line 20") << 0 << 2 << 20 << "boer";
  QTest::newRow("3A level 2 line 1") << 0 << 2 << 1 << "soep";
  QTest::newRow("3A level 1 line 4") << 0 << 1 << 4 << "wolk";
  QTest::newRow("3A level 2 line 4") << 0 << 2 << 4 << "fout";
  QTest::newRow("3C level 1 line 1") << 2 << 1 << 1 << "tomaat";
  QTest::newRow("3C level 2 line 20") << 2 << 2 << 20 << "gesprek";
  // Level 0 gets the level-2 word.
  QTest::newRow("any other level is level 2") << 1 << 0 << 1 << "brief";
}

void TestEx3Widgets::spokenWordPaths() {
  QFETCH(int, variant);
  QFETCH(int, niveau);
  QFETCH(int, lijn);
  QFETCH(QString, woord);
  FakeMediaPlayer speler(MediaPlayer::Kind::Words);
  ex3::SpeelWoord(speler, ex3::gesprokenWoorden(variant), niveau, lijn);
  // The expected file is the word plus ".mp3" in the Geluid folder under the current folder.
  const QString pad = paths::currentFolder() + "/Geluid/" + woord + ".mp3";
  // The fake player logs in order, so the file must be set before Play and no other call may
  // appear.
  QCOMPARE(speler.calls, QStringList({"FileName=" + pad, "Play"}));
  // A replay sets the same file and plays again.
  ex3::SpeelWoord(speler, ex3::gesprokenWoorden(variant), niveau, lijn);
  QCOMPARE(speler.calls, QStringList({"FileName=" + pad, "Play", "FileName=" + pad, "Play"}));
}

void TestEx3Widgets::lineOutsideTheTablePlaysWhatThePlayerHolds() {
  FakeMediaPlayer speler(MediaPlayer::Kind::Words);
  // lijn values 0 and 21 lie just outside the 1 to 20 the rows use, and -1 and 1 << 30 lie far
  // outside.
  for (int lijn : {0, 21, -1, 1 << 30}) {
    ex3::SpeelWoord(speler, ex3::gesprokenWoorden(0), 1, lijn);
  }
  // Only Play is logged, with no FileName, so the player replays whatever file it already held.
  QCOMPARE(speler.calls, QStringList({"Play", "Play", "Play", "Play"}));
}

QTEST_MAIN(TestEx3Widgets)
#include "test_widgets.moc"
