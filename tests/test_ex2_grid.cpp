// The grid table and the banknote driver, without an exercise window.
#include <QtTest>
#include <set>

#include "Ex2Fakes.h"
#include "GifWriter.h"
#include "exercises/ex2/Banknote.h"
#include "exercises/ex2/Grid.h"
#include "platform/Paths.h"
#include "platform/VbTimer.h"
#include "shell/AnimGif.h"

using namespace ex2;

// Tests ex2's grid functions and the Banknote animation driver on their own. A fake shell serves
// each file as a list of frame delays, and the last two tests use the shell's real GIF cutter.
class TestEx2Grid : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void layouts_data();
  void layouts();
  void tilesCoverEverySquareOnce();
  void geometryAndNames();
  void banknoteCycle();
  void banknoteZeroDelayHolds();
  void banknoteOneFrame();
  void banknoteMissingFile();
  void banknoteReloadRestarts();
  void banknoteGoneDuringLoad();
  void banknotePaths();
  void banknoteThroughTheRealCutter();
  void banknoteOfManyOrLargeFrames_data();
  void banknoteOfManyOrLargeFrames();
};

void TestEx2Grid::layouts_data() {
  QTest::addColumn<int>("layout");
  // Each row lists the squares of letters 1 to 7 in one layout. Layout 0 is the element whose
  // tiles stay blank in play.
  QTest::addColumn<QList<QPoint>>("squares");  // (column, row) of letters 1..7
  using L = QList<QPoint>;
  QTest::newRow("1") << 1 << L{{7, 7}, {6, 7}, {2, 4}, {4, 7}, {3, 7}, {7, 1}, {1, 7}};
  QTest::newRow("2") << 2 << L{{3, 6}, {1, 6}, {2, 7}, {3, 4}, {4, 4}, {4, 2}, {6, 5}};
  QTest::newRow("3") << 3 << L{{6, 2}, {4, 1}, {4, 5}, {6, 1}, {2, 2}, {3, 5}, {2, 1}};
  QTest::newRow("4") << 4 << L{{1, 4}, {2, 3}, {1, 1}, {2, 6}, {5, 1}, {1, 3}, {5, 2}};
  QTest::newRow("5") << 5 << L{{7, 3}, {5, 6}, {7, 4}, {7, 6}, {6, 6}, {3, 1}, {4, 6}};
  QTest::newRow("6") << 6 << L{{5, 4}, {7, 2}, {3, 2}, {1, 2}, {1, 5}, {6, 4}, {2, 5}};
  QTest::newRow("0 never lettered")
      << 0 << L{{4, 3}, {7, 5}, {5, 3}, {5, 5}, {6, 3}, {5, 7}, {3, 3}};
}

void TestEx2Grid::layouts() {
  QFETCH(int, layout);
  QFETCH(QList<QPoint>, squares);
  // tileSquare takes a letter from 1 to kLetters and a layout. The expected list is indexed from
  // 0, hence n - 1.
  for (int n = 1; n <= kLetters; ++n) {
    const Square s = tileSquare(n, layout);
    QCOMPARE(QPoint(s.column, s.row), squares[n - 1]);
  }
}

void TestEx2Grid::tilesCoverEverySquareOnce() {
  std::set<std::pair<int, int>> seen;
  for (int n = 1; n <= kLetters; ++n)
    for (int k = 0; k < kElements; ++k) {
      const Square s = tileSquare(n, k);
      QVERIFY(s.column >= 1 && s.column <= 7 && s.row >= 1 && s.row <= 7);
      // insert's second is false for a square already taken, so two (letter, element) pairs on one
      // square fail here. With the 49 at the end, kLetters times kElements must be exactly 49, and
      // the table covers the 7 x 7 grid once.
      QVERIFY(seen.insert({s.column, s.row}).second);
    }
  QCOMPARE(int(seen.size()), 49);
}

void TestEx2Grid::geometryAndNames() {
  // Squares are 735 twips wide on a pitch of 840, leaving 105 between neighbours. Column 1, row 1
  // starts at (360, 1560).
  QCOMPARE(squareTwips({1, 1}), QRect(360, 1560, 735, 735));
  QCOMPARE(squareTwips({7, 7}), QRect(360 + 6 * 840, 1560 + 6 * 840, 735, 735));
  // A tile sits centred in its square, 495 wide with 120 on each side: column 3 starts at 360 + 2
  // * 840 + 120 = 480 + 2 * 840, and 120 + 495 + 120 = 735.
  QCOMPARE(tileTwips({3, 2}), QRect(480 + 2 * 840, 1560 + 840, 495, 735));
  QCOMPARE(shapeName({1, 1}), QString("Shape1"));
  // The checked names count row by row over columns 1 to 6 of rows 1 to 5, so (6, 5) is (5 - 1) *
  // 6 + 6 = 30. Column 7 of those rows runs from 31 to 35, and rows 6 and 7 run from 41 to 54.
  QCOMPARE(shapeName({6, 5}), QString("Shape30"));
  QCOMPARE(shapeName({7, 1}), QString("Shape31"));
  QCOMPARE(shapeName({7, 5}), QString("Shape35"));
  QCOMPARE(shapeName({1, 6}), QString("Shape41"));
  QCOMPARE(shapeName({7, 7}), QString("Shape54"));
  // Letter 1's control keeps the bare array name, while the others carry their number.
  QCOMPARE(tileArrayName(1), QString("lblLetter"));
  QCOMPARE(tileArrayName(7), QString("lblLetter7"));
}

namespace {
// Members are built in declaration order, so the image box, frame array, timer and shell exist
// before the Banknote that takes them, and the Banknote is destroyed first.
struct Rig {
  QWidget window;
  ImageBox* first = new ImageBox(&window, "imgAnimGif");
  ImageArray frames{first};
  VbTimer timer{&window};
  AnimShell shell;
  Banknote note{shell, frames, timer, &window};
  // Returns the indices of frame elements that are not explicitly hidden. The window is never
  // shown, so isHidden tells this where isVisible would not.
  QList<int> visible() const {
    QList<int> v;
    for (int i = 0; i < frames.count(); ++i)
      if (!frames[i]->isHidden()) v << i;
    return v;
  }
};
}  // namespace

void TestEx2Grid::banknoteCycle() {
  Rig r;
  // The fake shell serves this file as three frames with delays of 100, 200 and 300 ms.
  r.shell.files["note.gif"] = {100, 200, 300};
  QVERIFY(r.note.laden("note.gif"));
  QCOMPARE(r.frames.count(), 3);
  // Right after a load every element is shown, and the timer runs on frame 0's delay.
  QCOMPARE(r.visible(), (QList<int>{0, 1, 2}));
  QCOMPARE(r.timer.interval(), 100);
  QVERIFY(r.timer.isRunning());
  const QList<QList<int>> seen = {{1, 2}, {2}, {0}, {1}, {2}, {0}};
  const QList<int> frame = {1, 2, 0, 1, 2, 0};
  const QList<int> interval = {200, 300, 100, 200, 300, 100};
  // Each tick moves to the next frame, leaves shown only that frame and the ones after it, and
  // sets the timer to the new frame's delay. For example, tick 1 shows elements 1 and 2 at 200 ms,
  // and tick 3 wraps to frame 0, shown alone, at 100 ms.
  for (int t = 0; t < 6; ++t) {
    r.timer.tick();
    QCOMPARE(r.note.animatieBeeld(), frame[t]);
    QCOMPARE(r.visible(), seen[t]);
    QCOMPARE(r.timer.interval(), interval[t]);
  }
}

void TestEx2Grid::banknoteZeroDelayHolds() {
  Rig r;
  r.shell.files["note.gif"] = {100, 0, 300};
  QVERIFY(r.note.laden("note.gif"));
  r.timer.tick();
  QCOMPARE(r.note.animatieBeeld(), 1);
  // A zero delay becomes interval 0 and stops the timer, so the note holds on that frame.
  QCOMPARE(r.timer.interval(), 0);
  QVERIFY(!r.timer.isRunning());  // holds on frame 1, no busy ticking
  // A zero first delay: no ticks from the load on.
  r.shell.files["still.gif"] = {0, 100};
  QVERIFY(r.note.laden("still.gif"));
  // With a zero first delay the timer is left enabled but not running.
  QVERIFY(r.timer.isEnabled());
  QVERIFY(!r.timer.isRunning());
}

void TestEx2Grid::banknoteOneFrame() {
  Rig r;
  // With a single frame, every tick comes back to frame 0 on the same 500 ms.
  r.shell.files["one.gif"] = {500};
  QVERIFY(r.note.laden("one.gif"));
  r.timer.tick();
  r.timer.tick();
  QCOMPARE(r.note.animatieBeeld(), 0);
  QCOMPARE(r.visible(), QList<int>{0});
  QCOMPARE(r.timer.interval(), 500);
}

void TestEx2Grid::banknoteMissingFile() {
  FakeMessageBoxes boxes;
  Rig r;
  r.shell.files["a.gif"] = {100, 100, 100};
  QVERIFY(r.note.laden("a.gif"));
  r.timer.tick();  // element 0 hidden now
  // laden still returns true for a missing file. The failure shows as one box naming the path, a
  // disabled timer and frame 0.
  QVERIFY(r.note.laden("/x/Beeld2/missing.gif"));
  QCOMPARE(boxes.count(), 1);
  QCOMPARE(boxes.last().text, QString("File /x/Beeld2/missing.gif not found"));
  QVERIFY(!r.timer.isEnabled());
  QCOMPARE(r.note.animatieBeeld(), 0);
  // The earlier frames stay, 1 and up shown; element 0 keeps its visibility.
  QCOMPARE(r.visible(), (QList<int>{1, 2}));
}

void TestEx2Grid::banknoteReloadRestarts() {
  Rig r;
  r.shell.files["a.gif"] = {100, 150, 200, 250};
  r.shell.files["b.gif"] = {70, 80};
  QVERIFY(r.note.laden("a.gif"));
  // Two ticks leave a.gif on frame 2.
  r.timer.tick();
  r.timer.tick();
  // A new file replaces the four elements with two and restarts at frame 0 on its first delay. Two
  // ticks over two frames then wrap back to 0.
  QVERIFY(r.note.laden("b.gif"));
  QCOMPARE(r.frames.count(), 2);
  QCOMPARE(r.note.animatieBeeld(), 0);
  QCOMPARE(r.timer.interval(), 70);
  r.timer.tick();
  r.timer.tick();
  QCOMPARE(r.note.animatieBeeld(), 0);
}

void TestEx2Grid::banknoteGoneDuringLoad() {
  // Everything is on the heap so the Banknote can be deleted from inside its own load.
  auto* window = new QWidget;
  auto* first = new ImageBox(window, "imgAnimGif");
  ImageArray frames(first);
  auto* timer = new VbTimer(window);
  AnimShell shell;
  auto* note = new Banknote(shell, frames, *timer, window);
  shell.files["a.gif"] = {100, 100};
  // The hook runs after each frame the fake shell delivers. After frame 1 it deletes the Banknote
  // while laden is still running.
  shell.afterFrame = [&](int f) {
    if (f == 1) delete note;
  };
  // A load that its own object did not survive must report false and leave the timer disabled.
  QVERIFY(!note->laden("a.gif"));
  QVERIFY(!timer->isEnabled());
  // The window takes the timer and the first image box with it.
  delete window;
}

void TestEx2Grid::banknotePaths() {
  paths::setProgramFolder("/opt/oefenen");
  // banknotePath puts the file under Beeld2 in the program folder. A root folder gives
  // "/Beeld2/..." with no doubled slash.
  QCOMPARE(banknotePath("100euro.gif"), QString("/opt/oefenen/Beeld2/100euro.gif"));
  paths::setProgramFolder("/");
  QCOMPARE(banknotePath("5euro.gif"), QString("/Beeld2/5euro.gif"));
  // The program folder is global, so it is cleared for the tests that follow.
  paths::setProgramFolder({});
}

namespace {
// The shell's own cutter behind the fake shell's other points.
class CutterShell : public FakeShell {
 public:
  // Records the path as the fake shell does, then cuts the file for real with animgif::laden,
  // passing the fake's lastFrame along.
  bool AnimGifLaden(const QString& bestand, ImageArray& beelden) override {
    gifLoads << bestand;
    return animgif::laden(bestand, beelden, lastFrame);
  }
};

// A banknote in a window of its own, with element 0 stretched over `place`.
struct CutterRig {
  // Element 0 is stretched over `place`, and every decoded frame is checked against that size.
  explicit CutterRig(const QRect& place) {
    window.resize(300, 200);
    first->setGeometry(place);
    first->setStretch(true);
  }
  QWidget window;
  ImageBox* first = new ImageBox(&window, "imgAnimGif");
  ImageArray frames{first};
  // Kept as a pointer because the window, as its parent, deletes it.
  VbTimer* timer = new VbTimer(&window);
  CutterShell shell;
  Banknote note{shell, frames, *timer, &window};
};
}  // namespace

void TestEx2Grid::banknoteThroughTheRealCutter() {
  CutterRig r({10, 10, 40, 30});
  ImageArray& frames = r.frames;
  VbTimer* timer = r.timer;
  QVERIFY(r.note.laden(KB_FIXTURES "/ex2/drie.gif"));  // 100, 200 and 300 ms
  QCOMPARE(frames.count(), 3);
  QList<int> intervals{timer->interval()};
  QList<int> shownFrames;
  for (int t = 0; t < 3; ++t) {
    timer->tick();
    intervals << timer->interval();
    int visible = 0;
    for (int i = 0; i < frames.count(); ++i) visible += !frames[i]->isHidden();
    shownFrames << visible;
  }
  // Intervals read from the file follow the same cycle as the fake shell's: 100 at the load, then
  // 200, 300 and back to 100.
  QCOMPARE(intervals, (QList<int>{100, 200, 300, 100}));
  // After tick 1 elements 1 and 2 are shown, after tick 2 only element 2, and after the wrap only
  // element 0.
  QCOMPARE(shownFrames, (QList<int>{2, 1, 1}));
  for (int i = 0; i < 3; ++i) QVERIFY(!frames[i]->picture().isNull());
}

// Any number of frames the player takes paints, shown all at once after the
// load and one by one after it; frames past the budget of pixels (or of bytes,
// each frame carrying the file's head) are not decoded at all, and what is
// decoded is kept no larger than the place it is shown in.
void TestEx2Grid::banknoteOfManyOrLargeFrames_data() {
  // `file` holds the GIF's bytes and `moving` says whether the timer stays enabled. `box` is the
  // one expected message (empty for none), and `elements` is the count the array ends with.
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<bool>("moving");
  QTest::addColumn<QString>("box");
  QTest::addColumn<int>("elements");
  const QString geheugen = QString("Error No. %1 when reading file").arg(animgif::kFoutGeheugen);
  // These frames are exactly the size of the 100 x 60 place the test uses.
  QTest::newRow("8 frames of the place's size") << tst::gif({100, 60}, 8, {10, 0, 0, 0, 0}) << true << QString() << 8;
  QTest::newRow("32767 frames of 16 x 16") << tst::gif({16, 16}, 32767) << true << QString() << 32767;
  tst::GifFile clear;
  clear.frames.assign(32767, tst::GifFrame{});
  clear.transparent = 1;
  QTest::newRow("32767 clear frames") << tst::gif(clear) << true << QString() << 32767;
  // The loader stops at the frame that the counter cannot hold; those before it stay.
  QTest::newRow("32768 frames") << tst::gif({16, 16}, 32768) << false
                                << QString("Error No. %1 when reading file").arg(animgif::kFoutTeVeel) << 32767;
  // 16,777,216 pixels: 4660 frames of 60 x 60, then the one that no longer fits.
  QTest::newRow("30000 frames of 60 x 60") << tst::gif({60, 60}, 30000) << false << geheugen << 4661;
  // At 1,000,000 pixels a frame, 16 fit under 16,777,216 and the 17th is refused, giving 17
  // elements. At 2000 x 2000 (4,000,000 each), 4 fit and the fifth is refused.
  QTest::newRow("300 frames of 1000 x 1000") << tst::gif({1000, 1000}, 300) << false << geheugen << 17;
  QTest::newRow("2000 frames of 2000 x 2000") << tst::gif({2000, 2000}, 2000) << false << geheugen << 5;
  // 4096 x 4096 equals 16,777,216 exactly, and even this single frame is refused.
  QTest::newRow("one frame of 4096 x 4096") << tst::gif({4096, 4096}, 1) << false << geheugen << 1;
  tst::GifFile kop;
  kop.frames.assign(40, tst::GifFrame{});
  // 4 << 20 is 4,194,304 extra head bytes.
  kop.headExtra = 4 << 20;
  QTest::newRow("40 frames behind a head of 4 MB") << tst::gif(kop) << false << geheugen << 16;
}

void TestEx2Grid::banknoteOfManyOrLargeFrames() {
  QFETCH(QByteArray, file);
  QFETCH(bool, moving);
  QFETCH(QString, box);
  QFETCH(int, elements);
  // The bytes go to a temporary file because the real cutter reads from a path.
  QTemporaryDir dir;
  const QString path = dir.filePath("biljet.gif");
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(file);
  f.close();
  FakeMessageBoxes boxes;
  CutterRig r({10, 10, 100, 60});
  const ImageArray& frames = r.frames;
  VbTimer* timer = r.timer;
  // The window is shown so that grab really paints the frames.
  r.window.show();
  // laden returns true even when a budget stops it. The outcome is read from the timer, the boxes
  // and the element count.
  QVERIFY(r.note.laden(path));
  QCOMPARE(timer->isEnabled(), moving);
  QCOMPARE(boxes.count(), box.isEmpty() ? 0 : 1);
  if (!box.isEmpty()) QCOMPARE(boxes.last().text, box);
  QCOMPARE(frames.count(), elements);
  for (int i = 0; i < frames.count(); ++i) {
    const QSize s = frames[i]->picture().size();
    // The product is taken in 64 bits. No kept picture may exceed the 100 x 60 place in area.
    QVERIFY2(qint64(s.width()) * s.height() <= 100 * 60, qPrintable(QString::number(i)));
  }
  // Every frame shown at once after the load, then each in turn.
  (void)r.window.grab();
  // Three ticks, each followed by a paint. No assertion follows, so these paints only have to run
  // through.
  for (int t = 0; t < 3; ++t) {
    timer->tick();
    (void)r.window.grab();
  }
}

QTEST_MAIN(TestEx2Grid)
#include "test_ex2_grid.moc"
