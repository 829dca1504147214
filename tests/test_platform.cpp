// The platform layer's behaviour that the windows rely on.
#include <QApplication>
#include <QBackingStore>
#include <QBuffer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWindow>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QTextBrowser>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include <sys/stat.h>

#include "Fakes.h"
#include "Widgets.h"
#include "platform/Audio.h"
#include "platform/Help.h"
#include "platform/ImageBox.h"
#include "platform/MediaPlayer.h"
#include "platform/Memory.h"
#include "platform/Paths.h"
#include "platform/Picture.h"
#include "platform/QtTexts.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/SingleClick.h"
#include "platform/Sound.h"
#include "platform/TextFile.h"
#include "platform/Twips.h"
#include "platform/VbTimer.h"

using namespace platform;

namespace {
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
  const QString path = dir.filePath(name);
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(bytes);
  return path;
}

// A tiny two-colour GIF89a with one graphic control extension.
QByteArray tinyGif() {
  QImage img(4, 3, QImage::Format_Indexed8);
  img.setColorCount(2);
  img.setColor(0, qRgb(255, 0, 0));
  img.setColor(1, qRgb(0, 0, 255));
  img.fill(1);
  QByteArray out;
  QBuffer b(&out);
  b.open(QIODevice::WriteOnly);
  // Qt cannot write GIF; build it by hand.
  out = QByteArray::fromHex(
      "474946383961"      // GIF89a
      "04000300" "80" "00" "00"  // 4x3, global table of 2 colours
      "ff0000" "0000ff"
      "21f904" "00" "0a00" "00" "00"  // GCE, delay 10
      "2c" "00000000" "04000300" "00"  // image descriptor
      "02" "02" "8c51" "00"            // LZW min 2, one sub-block
      "3b");
  return out;
}

// A GIF of one pixel on a canvas of `width` x `height`: a few bytes that a
// decoder turns into the whole canvas.
QByteArray canvasGif(int width, int height) {
  const auto le16 = [](int v) { return QByteArray(1, char(v & 0xFF)) + char((v >> 8) & 0xFF); };
  return "GIF89a" + le16(width) + le16(height) +
         QByteArray::fromHex("800000" "ff0000" "0000ff" "2c" "00000000" "01000100" "00" "02024c0100" "3b");
}

QByteArray png(QSize size) {
  QImage img(size, QImage::Format_Mono);
  img.fill(1);
  QByteArray out;
  QBuffer b(&out);
  b.open(QIODevice::WriteOnly);
  img.save(&b, "PNG");
  return out;
}

// The size a help page's picture is shown at, as its document holds it.
QSize shownSize(QTextBrowser* browser, const QString& src) {
  (void)browser->viewport()->grab();  // lays the page out and draws its pictures
  const QVariant r = browser->document()->resource(QTextDocument::ImageResource, QUrl(src));
  if (r.userType() == QMetaType::QImage) return r.value<QImage>().size();
  if (r.userType() == QMetaType::QPixmap) return r.value<QPixmap>().size();
  return QSize(-1, -1);
}

QTextBrowser* openHelpPage(const QTemporaryDir& dir, const QByteArray& body, QWidget* owner) {
  QDir(dir.path()).mkpath("Data");
  QFile f(dir.filePath("Data/KwispelBol.html"));
  f.open(QIODevice::WriteOnly);
  f.write("<html><body>" + body + "<p>Uitleg</p></body></html>");
  f.close();
  showHelp(dir.filePath("Data/KwispelBol.hlp"), owner, {});
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "frmHelp" && w->isVisible()) return w->findChild<QTextBrowser*>("txtHelp");
  return nullptr;
}

// `text` as UTF-16 or UTF-32 bytes, little or big endian, with or without a mark.
QByteArray wide(const QString& text, int unit, bool big, bool mark) {
  QByteArray out;
  auto put = [&](char32_t u) {
    for (int i = 0; i < unit; ++i) {
      const int shift = 8 * (big ? unit - 1 - i : i);
      out += char((u >> shift) & 0xFF);
    }
  };
  if (mark) put(0xFEFF);
  if (unit == 2)
    for (QChar c : text) put(c.unicode());
  else
    for (char32_t c : text.toUcs4()) put(c);
  return out;
}

// Two buttons on one spot, as the run buttons: a click on the first shows the
// second in its place. Mouse events come as the window system gives them, at
// times in ms after the test's mouse events so far (0: no time given).
struct RunButtons {
  QWidget w;
  QPushButton* first = new QPushButton(QStringLiteral("Starten"), &w);
  QPushButton* second = new QPushButton(QStringLiteral("Juist ?"), &w);
  int seconds = 0;
  const ulong start = ulong(tst::mouseTimeNow());
  QPointer<QWidget> pressed;

  RunButtons() {
    w.setGeometry(100, 100, 300, 200);
    for (QPushButton* b : {first, second}) b->setGeometry(20, 20, 120, 40);
    second->hide();
    guardSpotAfterClick(first);
    QObject::connect(first, &QPushButton::clicked, [this] {
      first->hide();
      second->show();
    });
    QObject::connect(second, &QPushButton::clicked, [this] { ++seconds; });
    w.show();
  }
  ~RunButtons() { QTest::lastMouseTimestamp = std::max(QTest::lastMouseTimestamp, int(start) + 100000); }
  ulong at(int time) const { return time < 0 ? 0 : start + ulong(time); }
  void send(QWidget* to, QEvent::Type type, QPoint inWindow, int time) {
    const QPoint local = to->mapFrom(&w, inWindow);
    QMouseEvent e(type, local, to->mapToGlobal(local), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    e.setTimestamp(at(time));
    QApplication::sendEvent(to, &e);
  }
  // A press at `time` where the spot is, released 20 ms later at `release`
  // (on the spot unless told); time -1: events without a time.
  void click(int time, QPoint release = {80, 40}) {
    const QPoint spot(80, 40);
    pressed = w.childAt(spot);
    send(pressed, QEvent::MouseButtonPress, spot, time);
    if (pressed) send(pressed, QEvent::MouseButtonRelease, release, time < 0 ? -1 : time + 20);
  }
};

// Key events as the window system gives them to the widget with the keyboard.
// `time` 0: an event without a time, as a program makes them up.
void key(QWidget* to, QEvent::Type type, int code, const QString& text, bool repeat = false,
         quint64 time = 0) {
  QKeyEvent e(type, code, Qt::NoModifier, text, repeat);
  e.setTimestamp(time);
  QApplication::sendEvent(to, &e);
}
// A key held: its press, `repeats` repeats and its release.
void hold(QWidget* to, int code, const QString& text, int repeats, QWidget* repeatsTo = nullptr) {
  key(to, QEvent::KeyPress, code, text);
  if (!repeatsTo) repeatsTo = to;
  for (int i = 0; i < repeats; ++i) {
    key(repeatsTo, QEvent::KeyRelease, code, text, true);
    key(repeatsTo, QEvent::KeyPress, code, text, true);
  }
  key(repeatsTo, QEvent::KeyRelease, code, text);
}
}  // namespace

class TestPlatform : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // A device or a pipe where a picture or a list should be: refused at once,
  // not read for ever or waited on.
  void onlyPlainFilesAreRead() {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pijp.gif");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {fifo, QStringLiteral("/dev/zero"), dir.path()}) {
      QVERIFY2(Picture::load(path).isNull(), qPrintable(path));
      platform::TextReader reader;
      QVERIFY2(!reader.open(path), qPrintable(path));
    }
  }

  void twipsAndFonts() {
    QCOMPARE(tw::px(2640), 176);
    QCOMPARE(tw::px(15), 1);
    QCOMPARE(tw::twips(176), 2640);
    QCOMPARE(tw::rect(120, 240, 3735, 495), QRect(8, 16, 249, 33));
    QCOMPARE(tw::font("Arial", 12).pixelSize(), 16);
    QCOMPARE(tw::font("Arial", 9.75).pixelSize(), 13);
    QCOMPARE(tw::font("Arial", 24, true).bold(), true);
  }

  // Only what the timer must not do is waited for on the clock; the restart is
  // read from the order in which Qt fires due timers, which load cannot change.
  void timerSemantics() {
    VbTimer t(nullptr, 0, true);
    QCOMPARE(t.timerType(), Qt::PreciseTimer);  // a coarse one may fire 5 % off
    QSignalSpy spy(&t, &VbTimer::Timer);
    QVERIFY(!t.isRunning());  // interval 0: no ticks though enabled
    QTest::qWait(30);
    QCOMPARE(spy.count(), 0);
    t.setInterval(20);
    QVERIFY(t.isRunning());
    QTRY_VERIFY_WITH_TIMEOUT(spy.count() >= 1, 10000);
    t.setEnabled(false);
    QVERIFY(!t.isRunning());
    QCOMPARE(t.interval(), 20);  // enabled is separate from the interval
    const int ticks = spy.count();
    QTest::qWait(60);
    QCOMPARE(spy.count(), ticks);

    // Setting the interval starts the wait anew: restarted 150 ms into a 200 ms
    // wait, the tick comes after a 100 ms timer started at the same moment.
    // Without the restart it would be due first, however late the events run.
    QStringList order;
    connect(&t, &VbTimer::Timer, [&] { order << "tick"; });
    QTimer first, second;
    first.setSingleShot(true);
    second.setSingleShot(true);
    first.setTimerType(Qt::PreciseTimer);
    second.setTimerType(Qt::PreciseTimer);
    connect(&first, &QTimer::timeout, [&] {
      order << "restart";
      t.setInterval(200);
      second.start(100);
    });
    connect(&second, &QTimer::timeout, [&] { order << "100 ms"; });
    t.setInterval(200);
    t.setEnabled(true);
    first.start(150);
    QTRY_VERIFY_WITH_TIMEOUT(order.contains("tick"), 10000);
    QCOMPARE(order.mid(0, 3), (QStringList{"restart", "100 ms", "tick"}));
  }

  // The real box: Dutch buttons, Enter for the first and Esc for the last,
  // plain text, and it has the keyboard as soon as it shows. It belongs to its
  // window (opens over it) and is wide enough for its whole title where Qt draws
  // the title bar itself (Wayland): centred, and cut off at the minimise button
  // about 80 px from the right edge.
  void realMessageBoxes_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<int>("answer");
    const QStringList jaNee{"Ja", "Nee"};
    QTest::newRow("yes/no, Enter") << int(MsgButtons::YesNo) << int(Qt::Key_Return) << jaNee
                                   << int(MsgAnswer::Yes);
    QTest::newRow("yes/no, Esc") << int(MsgButtons::YesNo) << int(Qt::Key_Escape) << jaNee
                                 << int(MsgAnswer::No);
    QTest::newRow("ok, Esc") << int(MsgButtons::Ok) << int(Qt::Key_Escape) << QStringList{"OK"}
                             << int(MsgAnswer::Ok);
  }
  void realMessageBoxes() {
    QFETCH(int, buttons);
    QFETCH(int, key);
    QFETCH(QStringList, captions);
    QFETCH(int, answer);
    QWidget owner;
    owner.show();
    QString title, text;
    QStringList shown;
    bool active = false;
    QWindow* over = nullptr;
    int width = 0;
    QTimer::singleShot(0, [&] {
      QWidget* box = QApplication::activeModalWidget();
      if (!box) return;
      QTRY_VERIFY_WITH_TIMEOUT(box->isActiveWindow(), 5000);
      active = box->isActiveWindow();
      over = box->windowHandle()->transientParent();
      width = box->width();
      title = box->windowTitle();
      for (QLabel* l : box->findChildren<QLabel*>())
        if (!l->text().isEmpty()) text = l->text();
      for (QPushButton* b : box->findChildren<QPushButton*>()) shown << b->text();
      QTest::keyClick(box, Qt::Key(key));
    });
    const MsgAnswer got = msgBox(&owner, "RESULTATEN", "Wil je <b>de</b> scores zien ?",
                                 MsgIcon::None, MsgButtons(buttons));
    QCOMPARE(int(got), answer);
    QVERIFY(active);
    QCOMPARE(over, owner.windowHandle());
    QFont bar = QApplication::font();
    bar.setPixelSize(14);
    const int titleWidth = std::max(QFontMetrics(bar).horizontalAdvance(title),
                                    QFontMetrics(QApplication::font()).horizontalAdvance(title));
    QVERIFY2(width >= titleWidth + 2 * 80, qPrintable(QString::number(width)));
    QCOMPARE(title, QString("RESULTATEN"));
    QCOMPARE(text, QString("Wil je <b>de</b> scores zien ?"));
    std::sort(shown.begin(), shown.end());
    QCOMPARE(shown, captions);
  }

  void textReader() {
    QTemporaryDir dir;
    const QByteArray bytes = "een|twee\r\ncaf\xE9 | x|\nlast \x80";
    const QString path = writeFile(dir, "woorden.txt", bytes);
    TextReader r;
    QVERIFY(r.open(path));
    QCOMPARE(*r.readLine(), QString("een|twee"));
    QCOMPARE(*r.readLine(), QString::fromUtf8("café | x|"));
    QCOMPARE(*r.readLine(), QString::fromUtf8("last €"));
    QVERIFY(r.atEndOfStream());
    QVERIFY(!r.readLine().has_value());
    QVERIFY(!r.skipLine());
    r.close();
    QVERIFY(r.open(path));
    QVERIFY(r.skipLine());
    QVERIFY(r.skipLine());
    QCOMPARE(*r.readLine(), QString::fromUtf8("last €"));
    // Missing files are reported and never created.
    const QString missing = dir.filePath("nope.txt");
    QVERIFY(!r.open(missing));
    QVERIFY(!QFile::exists(missing));
    QVERIFY(!r.readLine().has_value());
    // Backslashes in data paths.
    QVERIFY(r.open(QString(path).replace('/', '\\')));
  }

  // Lists as editors save them: a byte-order mark is skipped, a file that is
  // UTF-8 from its first byte to its last read as UTF-8, UTF-16 with its mark,
  // everything else as Windows-1252; text comes out in one Unicode form (NFC);
  // a line ends at CR, LF or CR LF.
  void textReaderEncodingsAndLineEnds_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    const QString creme = QString::fromUtf8("crème");
    QTest::newRow("Windows-1252") << QByteArray("cr\xE8me|a\r\nb") << QStringList{creme + "|a", "b"};
    QTest::newRow("UTF-8 with a mark") << QByteArray("\xEF\xBB\xBF" "fiets|cr\xC3\xA8me\r\n")
                                       << QStringList{"fiets|" + creme};
    QTest::newRow("mark, ASCII only") << QByteArray("\xEF\xBB\xBF" "fiets\r\nbal")
                                      << QStringList{"fiets", "bal"};
    QTest::newRow("UTF-8 without a mark") << QByteArray("a\ncr\xC3\xA8me\n")
                                          << QStringList{"a", creme};
    // The mark says UTF-8: a byte that is no UTF-8 after it is one bad
    // character, not a reason to read the whole file as Windows-1252.
    QTest::newRow("mark, then a Windows-1252 letter") << QByteArray("\xEF\xBB\xBF" "cr\xE8me")
                                                      << QStringList{QString::fromUtf8("cr\uFFFDme")};
    QTest::newRow("mark, then a bad byte in line 1")
        << QByteArray("\xEF\xBB\xBF" "caf\xC3\xA9|x\xFF\r\ncaf\xC3\xA9|y\r\n")
        << QStringList{QString::fromUtf8("café|x\uFFFD"), QString::fromUtf8("café|y")};
    QTest::newRow("Windows-1252, a letter as the last byte") << QByteArray("a\r\ncaf\xE9")
                                                             << QStringList{"a", QString::fromUtf8("café")};
    QTest::newRow("UTF-8 at first, Windows-1252 after 64 KiB")
        << QByteArray("cr\xC3\xA8me\n") + QByteArray(70 * 1024, 'a') + "\n\xE8me \xE8\n"
        << QStringList{QString::fromUtf8("crÃ¨me"), QString(70 * 1024, 'a'), QString::fromUtf8("ème è")};
    const QString utf16 = creme + "|a\r\nb\r\n";
    QByteArray le("\xFF\xFE"), be("\xFE\xFF");
    for (QChar c : utf16) {
      le += char(c.unicode() & 0xFF), le += char(c.unicode() >> 8);
      be += char(c.unicode() >> 8), be += char(c.unicode() & 0xFF);
    }
    QTest::newRow("UTF-16 LE with a mark") << le << QStringList{creme + "|a", "b"};
    QTest::newRow("UTF-16 BE with a mark") << be << QStringList{creme + "|a", "b"};
    // Without a mark UTF-16 shows itself by the NUL beside every Latin letter.
    const QString list = QString::fromUtf8("kat|poes\r\n\u0133s|€ 5\r\ncrème|a\r\n");
    const QStringList listLines{"kat|poes", QString::fromUtf8("\u0133s|€ 5"), creme + "|a"};
    QTest::newRow("UTF-16 LE without a mark") << wide(list, 2, false, false) << listLines;
    QTest::newRow("UTF-16 BE without a mark") << wide(list, 2, true, false) << listLines;
    QTest::newRow("UTF-32 LE with a mark") << wide(list, 4, false, true) << listLines;
    QTest::newRow("UTF-32 BE with a mark") << wide(list, 4, true, true) << listLines;
    // What is no character is one replacement character, never dropped or kept.
    QTest::newRow("UTF-16, odd length") << le + 'x' << QStringList{creme + "|a", "b", QString(QChar(0xFFFD))};
    const QString pair = QString::fromUcs4(U"\U0001F600");
    QTest::newRow("UTF-16, lone surrogates")
        << wide(QString(QChar(0xD83D)) + "a|" + pair + "|" + QChar(0xDE00) + "\r\n" + QChar(0xD800), 2, false, true)
        << QStringList{QString(QChar(0xFFFD)) + "a|" + pair + "|" + QChar(0xFFFD), QString(QChar(0xFFFD))};
    QTest::newRow("UTF-16 BE without a mark, lone surrogate")
        << wide("kat|poes\r\nmuis|" + QString(QChar(0xDC00)), 2, true, false)
        << QStringList{"kat|poes", "muis|" + QString(QChar(0xFFFD))};
    QByteArray beyond = wide("a|", 4, false, true);
    beyond += QByteArray("\x00\x00\x11\x00" "\x00\xD8\x00\x00" "b\0\0\0" "c\0", 14);
    QTest::newRow("UTF-32, no character and a cut end")
        << beyond << QStringList{QString::fromUtf8("a|\uFFFD\uFFFDb\uFFFD")};
    QTest::newRow("UTF-8, one NUL is no UTF-16") << QByteArray("k\0at|x\r\nb|c\r\n", 12)
                                                 << QStringList{QString::fromUtf8("k\0at|x", 6), "b|c"};
    QTest::newRow("UTF-8, accent apart") << QByteArray("cre\xCC\x80me") << QStringList{creme};
    QTest::newRow("CR alone") << QByteArray("a\rb\rc\r") << QStringList{"a", "b", "c"};
    QTest::newRow("mixed ends") << QByteArray("a\r\n\rb\n\nc") << QStringList{"a", "", "b", "", "c"};
    QTest::newRow("CR LF across a read")
        << QByteArray(64 * 1024 - 1, 'a') + "\r\nb" << QStringList{QString(64 * 1024 - 1, 'a'), "b"};
  }
  void textReaderEncodingsAndLineEnds() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QTemporaryDir dir;
    TextReader r;
    QVERIFY(r.open(writeFile(dir, "lijst.txt", bytes)));
    QStringList read;
    while (const auto line = r.readLine()) read << *line;
    QCOMPARE(read, lines);
    QVERIFY(r.atEndOfStream());
  }

  // A file that is text in no encoding the reader knows is said to be
  // unreadable, not split into lines of rubbish.
  void textReaderRefusesWhatIsNoText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("UTF-32 LE without a mark") << wide("kat|poes\r\nmuis|x\r\n", 4, false, false);
    QTest::newRow("UTF-32 BE without a mark") << wide("kat|poes\r\nmuis|x\r\n", 4, true, false);
    QTest::newRow("nothing but NULs") << QByteArray(64, '\0');
  }
  void textReaderRefusesWhatIsNoText() {
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    TextReader r;
    QVERIFY(!r.open(writeFile(dir, "lijst.txt", bytes)));
    QCOMPARE(r.refusal(), datafile::Refusal::Unreadable);
    QVERIFY(!r.readLine().has_value());
  }

  void randomDraws() {
    FakeRandom f({0.0, 0.999999, 0.5});
    QCOMPARE(rnd::draw(15, 2), 2);
    QCOMPARE(rnd::draw(15, 2), 16);
    QCOMPARE(rnd::draw(4, 1), 3);
  }

  void realRandomStaysInRange() {
    for (int i = 0; i < 2000; ++i) {
      const int v = rnd::draw(15, 2);
      QVERIFY(v >= 2 && v <= 16);
    }
  }

  void paths() {
    QCOMPARE(paths::fromData("Beeld\\heks.gif"), QString("Beeld/heks.gif"));
    paths::setProgramFolder("/opt/kb");
    QCOMPARE(paths::underProgram("Geluid\\klik.wav"), QString("/opt/kb/Geluid/klik.wav"));
    paths::setProgramFolder({});
    QCOMPARE(paths::underCurrent("Data/x.txt"), QDir::currentPath() + "/Data/x.txt");
  }

  void pictures() {
    QTemporaryDir dir;
    const QByteArray gif = tinyGif();
    Picture p = Picture::fromData(gif);
    QVERIFY(!p.isNull());
    QCOMPARE(p.size(), QSize(4, 3));
    QCOMPARE(QColor(p.toImage().pixel(0, 0)), QColor(0, 0, 255));
    // A frame file as the animation cutter writes it: no trailer, a stray 0x21 after
    // the block terminator, or even without the terminator.
    QByteArray noTrailer = gif.left(gif.size() - 1) + "\x21";
    QVERIFY(!Picture::fromData(noTrailer).isNull());
    QVERIFY(!Picture::fromData(gif.left(gif.size() - 2)).isNull());
    // Failures give an empty picture.
    QVERIFY(Picture::load(dir.filePath("missing.gif")).isNull());
    QVERIFY(Picture::fromData("GIF89a garbage").isNull());
    QVERIFY(Picture::fromData(QByteArray()).isNull());
    QVERIFY(Picture::load(writeFile(dir, "x.gif", gif)).size() == QSize(4, 3));
  }

  // Drawn a band of rows at a time, an 8-bit picture (or part of one) looks
  // exactly as drawn in one piece, the last short band too.
  void picturesDrawnInBands_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("part");
    QTest::addColumn<bool>("transparent");
    QTest::newRow("window-sized") << QSize(850, 580) << QRect(0, 0, 850, 580) << false;
    QTest::newRow("exposed part") << QSize(850, 580) << QRect(13, 77, 301, 250) << false;
    QTest::newRow("part beyond") << QSize(300, 200) << QRect(250, 150, 100, 100) << false;
    QTest::newRow("one row") << QSize(5000, 3) << QRect(0, 1, 5000, 1) << false;
    QTest::newRow("transparent entries") << QSize(400, 300) << QRect(0, 0, 400, 300) << true;
  }
  void picturesDrawnInBands() {
    QFETCH(QSize, size);
    QFETCH(QRect, part);
    QFETCH(bool, transparent);
    QImage img(size, QImage::Format_Indexed8);
    for (int i = 0; i < 256; ++i) img.setColor(i, qRgba(i, 255 - i, (i * 7) & 255, transparent && i % 3 == 0 ? 0 : 255));
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x) img.setPixel(x, y, uint((x * 3 + y * 5) & 255));
    const auto canvas = [] {
      QImage c(900, 620, QImage::Format_ARGB32_Premultiplied);
      c.fill(QColor(0x20, 0x40, 0x60));
      return c;
    };
    QImage banded = canvas(), whole = canvas();
    {
      QPainter p(&banded);
      drawInBands(p, QPoint(7, 9), img, part);
    }
    {
      QPainter p(&whole);
      const QRect src = part & img.rect();
      p.drawImage(QPoint(7, 9), img.copy(src).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    QCOMPARE(banded, whole);
  }

  void vectorPictureRendersAtEachSize() {
    const Picture p = Picture::load(QStringLiteral(KB_SOURCE_DATA "/Beeld/kind1.wmf"));
    QVERIFY(p.isVector());
    const QImage small = p.toImage(QSize(120, 90));
    const QImage large = p.toImage(QSize(240, 180));
    QCOMPARE(large.size(), QSize(240, 180));
    // The kept rendering follows the size asked, and comes back the same.
    QCOMPARE(p.toImage(QSize(120, 90)), small);
    const Picture copy = p;
    QCOMPARE(copy.toImage(QSize(240, 180)), large);
  }

  void imageArray() {
    QWidget w;
    auto* first = new ImageBox(&w, "imgAnimGif");
    first->setStretch(true);
    first->setGeometry(10, 20, 30, 40);
    ImageArray arr(first);
    ImageBox* e1 = arr.load();
    ImageBox* e2 = arr.load();
    QCOMPARE(arr.count(), 3);
    QVERIFY(e1->isHidden() && e2->isHidden());
    QCOMPARE(e1->geometry(), first->geometry());
    QVERIFY(e2->stretch());
    arr.unloadAllButFirst();
    QCOMPARE(arr.count(), 1);
    QCOMPARE(arr.at(0), first);
    QVERIFY(arr.at(1) == nullptr);
  }

  void disabledImageTakesNoClickButIsDrawn() {
    QWidget w;
    w.resize(100, 100);
    auto* box = new ImageBox(&w, "img");
    QImage red(10, 10, QImage::Format_ARGB32);
    red.fill(Qt::red);
    box->setPicture(Picture::fromImage(red));
    QCOMPARE(box->size(), QSize(10, 10));
    QSignalSpy spy(box, &ImageBox::clicked);
    w.show();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(spy.count(), 1);
    box->setEnabled(false);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(QColor(box->grab().toImage().pixel(5, 5)), QColor(Qt::red));
  }

  // Nothing is played, so nothing is waited for: the empty buffer does not
  // even open the device, the damaged one does not decode. The clock only
  // catches a hang.
  void soundWithBadBuffersReturnsAtOnce() {
    const QByteArray junk("RIFF\x10\x00\x00\x00WAVEjunk", 16);
    audio::close();
    QElapsedTimer t;
    t.start();
    sndPlaySound(QByteArray());
    QVERIFY(!audio::isOpen());
    sndPlaySound(junk);
    QVERIFY(t.elapsed() < 60000);
    if (audio::ensureOpen()) QVERIFY(!audio::loadChunk(junk));
    QCOMPARE(wavDurationMs(QByteArray("not a wav")), 0);
  }

  void mediaPlayerWithMissingFileStaysStopped() {
    for (auto kind : {MediaPlayer::Kind::Music, MediaPlayer::Kind::Words}) {
      auto p = createMediaPlayer(kind);
      p->setFileName("/nonexistent/tune.mid");
      p->play();
      QCOMPARE(p->playState(), MediaPlayer::kStopped);
      QCOMPARE(p->fileName(), QString("/nonexistent/tune.mid"));
      p->stop();
    }
  }

  // While the pointer is over one of our windows its events say where it is,
  // without asking the window system; once it has left, the system is asked.
  void pointerReadFromOurWindows() {
    watchPointer();
    QCursor::setPos(5, 5);
    const QPoint system = QCursor::pos();
    QWidget w;
    w.resize(200, 100);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QWindow* win = w.windowHandle();
    QEnterEvent enter(QPointF(10, 20), QPointF(10, 20), QPointF(110, 220));
    QCoreApplication::sendEvent(win, &enter);
    QCOMPARE(cursorPos(), QPoint(110, 220));
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 40), QPointF(30, 40), QPointF(130, 240),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(win, &move);
    QCOMPARE(cursorPos(), QPoint(130, 240));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(win, &leave);
    QCOMPARE(cursorPos(), system);
    // A window that is hidden under the pointer says nothing any more.
    QCoreApplication::sendEvent(win, &move);
    QCOMPARE(cursorPos(), QPoint(130, 240));
    w.hide();
    QCOMPARE(cursorPos(), system);
  }

  // Giving memory back drops Qt's font engines: a font's file is unmapped
  // until text is drawn with it again, and that text, also of a label that
  // stayed open, looks as before.
  void fontEnginesGivenBack() {
    // Only two things may keep the test from running, and both are seen
    // beforehand: no list of the process's mappings (not Linux), or no font
    // to draw with. Anywhere else a drawing that maps no new font file is a
    // fault, e.g. a file that stayed mapped through the first give-back.
    if (!QFile::exists("/proc/self/maps")) QSKIP("no /proc/self/maps: mapped files cannot be read");
    if (QFontDatabase::families().isEmpty()) QSKIP("no font is installed");
    const auto mappedFonts = [] {
      QSet<QString> files;
      QFile maps("/proc/self/maps");
      if (!maps.open(QIODevice::ReadOnly)) return files;
      for (const QByteArray& line : maps.readAll().split('\n')) {
        const int slash = line.indexOf('/');
        const QString path = slash < 0 ? QString() : QString::fromLocal8Bit(line.mid(slash));
        for (const char* ext : {".ttf", ".otf", ".ttc", ".pfb"})
          if (path.endsWith(ext, Qt::CaseInsensitive)) files.insert(path);
      }
      return files;
    };
    const auto draw = [](const QFont& f) {
      QImage img(300, 80, QImage::Format_RGB32);
      img.fill(Qt::white);
      QPainter p(&img);
      p.setFont(f);
      p.drawText(img.rect(), Qt::AlignCenter, "Kwispel");
      return img;
    };
    const QFont font = tw::font("Arial", 30, true, true, false);  // no other text here is bold italic
    giveBackMemory();
    const QSet<QString> before = mappedFonts();
    const QImage first = draw(font);
    QLabel open("Kwispel");
    open.setFont(font);
    open.resize(300, 80);
    const QImage shown = open.grab().toImage();
    const QSet<QString> added = mappedFonts() - before;
    QVERIFY2(!added.isEmpty(),
             qPrintable("drawing mapped no new font file; mapped before it: " +
                        QStringList(before.values()).join(' ')));
    giveBackMemory();
    const QSet<QString> left = mappedFonts() & added;
    QVERIFY2(left.isEmpty(), qPrintable(QStringList(left.values()).join(' ')));
    QCOMPARE(draw(font), first);
    QCOMPARE(open.grab().toImage(), shown);
  }

  // A shown window's buffer is made at once, at the window's size, before the
  // first paint; that paint then draws into it as into any other.
  void windowBufferMadeWhenShown() {
    const auto window = [](QWidget& w) {
      w.setFixedSize(320, 200);
      w.setStyleSheet("background: #E0E0E0");
      auto* text = new QLabel("Kwispel", &w);
      text->move(20, 30);
    };
    QWidget plain, prepared;
    window(plain);
    window(prepared);
    plain.show();
    prepared.show();
    prepareWindowBuffer(&prepared);
    QVERIFY(prepared.backingStore());
    QCOMPARE(prepared.backingStore()->size(), prepared.size());
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    QVERIFY(QTest::qWaitForWindowExposed(&prepared));
    const auto buffer = [](QWidget& w) {
      return static_cast<QImage*>(w.backingStore()->paintDevice())->copy(w.rect());
    };
    QCOMPARE(buffer(prepared), buffer(plain));
    prepareWindowBuffer(nullptr);  // nothing to prepare
  }

  // The context menu of a text box speaks Dutch.
  void qtTextsAreDutch() {
    QVERIFY(loadDutchQtTexts());
    QLineEdit box("woord");
    std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList texts;
    for (QAction* a : menu->actions())
      if (!a->isSeparator()) texts << a->text().remove('&').section('\t', 0, 0);
    QVERIFY2(texts.contains("Plakken") && texts.contains("Kopiëren"), qPrintable(texts.join('|')));
    for (const char* english : {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"})
      QVERIFY2(!texts.contains(english), english);
  }

  // The help opens beside the controls it must leave in sight, and closes with
  // its own button and with Esc (no window manager to close it otherwise).
  void helpWindowClosesAndKeepsClear() {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("Data");
    writeFile(dir, "Data/KwispelBol.html", "<html><body><p>Uitleg</p></body></html>");
    QWidget owner;
    owner.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    owner.show();
    const QList<QRect> keepClear = {QRect(248, 304, 129, 49), QRect(24, 496, 249, 57)};
    auto helpWindow = [] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmHelp" && w->isVisible()) return w;
      return static_cast<QWidget*>(nullptr);
    };
    showHelp(dir.filePath("Data/KwispelBol.hlp"), &owner, keepClear);
    QWidget* help = helpWindow();
    QVERIFY(help);
    QVERIFY(help->findChild<QTextBrowser*>("txtHelp")->toPlainText().contains("Uitleg"));
    for (const QRect& r : keepClear) QVERIFY(!help->geometry().intersects(r));
    QVERIFY(owner.geometry().contains(help->geometry()));
    QVERIFY(help->width() >= 400);
    auto* sluiten = help->findChild<QPushButton*>("cmdSluiten");
    QCOMPARE(sluiten->text(), QString("Sluiten"));
    QTest::mouseClick(sluiten, Qt::LeftButton);
    QVERIFY(!helpWindow());
    showHelp(dir.filePath("Data/KwispelBol.hlp"), &owner, keepClear);
    help = helpWindow();
    QVERIFY(help);
    QTest::keyClick(help->findChild<QTextBrowser*>("txtHelp"), Qt::Key_Escape);
    QVERIFY(!helpWindow());
    // No help file: nothing opens, nothing is said.
    showHelp(dir.filePath("Data/Anders.hlp"), &owner, keepClear);
    QVERIFY(!helpWindow());
  }

  // The help page's pictures are decoded only up to a screen's worth of pixels
  // each (a GIF's canvas counts, which its header declares); a larger one is
  // left out, and so is one that is no picture at all.
  void helpPictures_data() {
    QTest::addColumn<QByteArray>("bytes");  // Data/plaatje
    QTest::addColumn<QString>("src");       // as the page names the picture
    QTest::addColumn<QSize>("shown");       // empty: left out
    const QSize none;
    QTest::newRow("a small GIF") << tinyGif() << QString("plaatje") << QSize(4, 3);
    QTest::newRow("a GIF of 60000 by 60000") << canvasGif(60000, 60000) << QString("plaatje") << none;
    QTest::newRow("a GIF of 2048 by 2048") << canvasGif(2048, 2048) << QString("plaatje") << QSize(2048, 2048);
    QTest::newRow("a GIF of 2049 by 2048") << canvasGif(2049, 2048) << QString("plaatje") << none;
    QTest::newRow("a PNG of 2048 by 2048") << png({2048, 2048}) << QString("plaatje") << QSize(2048, 2048);
    QTest::newRow("a PNG of 2048 by 2049") << png({2048, 2049}) << QString("plaatje") << none;
    QTest::newRow("no picture") << QByteArray("<html>") << QString("plaatje") << none;
    QTest::newRow("missing") << QByteArray() << QString("anders.gif") << none;
    QTest::newRow("by its whole path") << tinyGif() << QString("file://%1/Data/plaatje") << QSize(4, 3);
    QTest::newRow("in the page, small") << QByteArray() << QString("data:image/gif;base64," + tinyGif().toBase64())
                                        << QSize(4, 3);
    QTest::newRow("in the page, 60000 by 60000")
        << QByteArray() << QString("data:image/gif;base64," + canvasGif(60000, 60000).toBase64()) << none;
    QTest::newRow("compiled in") << QByteArray() << QString("qrc:/help.gif") << Picture::load(":/help.gif").size();
  }
  void helpPictures() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, src);
    QFETCH(QSize, shown);
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("Data");
    if (!bytes.isEmpty()) writeFile(dir, "Data/plaatje", bytes);
    src.replace("%1", dir.path());
    QImage without;
    if (shown.isEmpty()) {
      QWidget owner;
      // One clear pixel, as a picture that is there.
      const QByteArray clear = QByteArray::fromHex(
          "474946383961" "01000100" "800000" "000000" "ffffff" "21f904" "01000000" "00"
          "2c" "00000000" "01000100" "00" "0202440100" "3b");
      QTextBrowser* browser = openHelpPage(dir, "<p><img src=\"data:image/gif;base64," + clear.toBase64() + "\"></p>", &owner);
      QVERIFY(browser);
      without = browser->viewport()->grab().toImage();
    }
    QWidget owner;
    QTextBrowser* browser = openHelpPage(dir, "<p><img src=\"" + src.toUtf8() + "\"></p>", &owner);
    QVERIFY(browser);
    QVERIFY(browser->toPlainText().contains("Uitleg"));
    const QSize size = shownSize(browser, src);
    if (shown.isEmpty()) {
      QVERIFY2(size.width() <= 1 && size.height() <= 1, qPrintable(QString("%1x%2").arg(size.width()).arg(size.height())));
      // Left out: the page shows as with a clear pixel (no broken-picture sign).
      QCOMPARE(browser->viewport()->grab().toImage(), without);
    } else {
      QCOMPARE(size, shown);
    }
  }

  // A linked page is read as the first, and its pictures are found beside it.
  void helpLinkedPageFindsItsOwnPictures() {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("Data/meer");
    writeFile(dir, "Data/plaatje", canvasGif(8, 8));
    writeFile(dir, "Data/meer/plaatje", tinyGif());
    writeFile(dir, "Data/meer/tweede.html", "<html><body><p><img src=\"plaatje\"></p><p>Tweede</p></body></html>");
    QWidget owner;
    QTextBrowser* browser = openHelpPage(dir, "<p><img src=\"plaatje\"><a href=\"meer/tweede.html\">meer</a></p>", &owner);
    QVERIFY(browser);
    QCOMPARE(shownSize(browser, "plaatje"), QSize(8, 8));
    browser->setSource(QUrl("meer/tweede.html"));  // as a click on the link does
    QVERIFY(browser->toPlainText().contains("Tweede"));
    QCOMPARE(shownSize(browser, "plaatje"), QSize(4, 3));
  }

  // A page of many large pictures stops decoding them where four have filled
  // what a page may hold.
  void helpPageHoldsFourLargePictures() {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("Data");
    QByteArray body;
    for (int i = 1; i <= 6; ++i) {
      writeFile(dir, QString("Data/p%1.gif").arg(i), canvasGif(2048, 2048));
      body += QString("<img src=\"p%1.gif\">").arg(i).toUtf8();
    }
    QWidget owner;
    QTextBrowser* browser = openHelpPage(dir, "<p>" + body + "</p>", &owner);
    QVERIFY(browser);
    int large = 0;
    for (int i = 1; i <= 6; ++i) {
      const QSize s = shownSize(browser, QString("p%1.gif").arg(i));
      if (s == QSize(2048, 2048)) ++large;
      else QVERIFY(s.width() <= 1 && s.height() <= 1);
    }
    QCOMPARE(large, 4);
  }

  // A run of quick clicks on the spot is held as long as each press comes
  // within the double-click time of the one before; a later click acts.
  void quickClicksHeldWhileTheyGoOn() {
    RunButtons r;
    const int gap = QApplication::doubleClickInterval() * 3 / 4;
    r.click(0);
    QVERIFY(r.second->isVisible());
    for (int i = 1; i <= 4; ++i) r.click(i * gap);
    QCOMPARE(r.seconds, 0);
    r.click(4 * gap + QApplication::doubleClickInterval());
    QCOMPARE(r.seconds, 1);
  }

  // A press that slides off the button and is released beside it is no click:
  // the child's real click soon after acts, and then holds the spot.
  void pressSlidOffArmsNothing() {
    RunButtons r;
    r.click(0, {200, 150});
    QVERIFY(r.first->isVisible());
    r.click(150);
    QVERIFY(r.second->isVisible());
    r.click(300);
    QCOMPARE(r.seconds, 0);
  }

  // Events a program made up without a time neither arm the spot nor are held.
  void untimedClicksAct() {
    RunButtons r;
    r.click(-1);
    QVERIFY(r.second->isVisible());
    r.click(-1);
    r.click(-1);
    QCOMPARE(r.seconds, 2);
  }

  // A held key acts once; in a text box it types on. Its repeats and release
  // belong to the window its press went to.
  void heldKeysActOnce() {
    keysActOncePerPress();
    QDialog box;
    auto* ok = new QPushButton(QStringLiteral("OK"), &box);
    ok->setDefault(true);
    auto* text = new QLineEdit(&box);
    box.show();
    QSignalSpy oks(ok, &QPushButton::clicked);
    hold(&box, Qt::Key_Return, QStringLiteral("\r"), 3);
    QCOMPARE(oks.count(), 1);
    hold(ok, Qt::Key_Space, QStringLiteral(" "), 3);
    QCOMPARE(oks.count(), 2);
    hold(text, Qt::Key_A, QStringLiteral("a"), 3);
    hold(text, Qt::Key_Space, QStringLiteral(" "), 2);
    QCOMPARE(text->text(), QStringLiteral("aaaa   "));
    // Held in one window while another comes up: the other takes nothing.
    QWidget other;
    auto* otherText = new QLineEdit(&other);
    other.show();
    hold(text, Qt::Key_B, QStringLiteral("b"), 3, otherText);
    QCOMPARE(text->text(), QStringLiteral("aaaa   b"));
    QCOMPARE(otherText->text(), QString());
    hold(&box, Qt::Key_Return, QStringLiteral("\r"), 3, &other);
    QCOMPARE(oks.count(), 3);
    hold(otherText, Qt::Key_C, QStringLiteral("c"), 0);
    QCOMPARE(otherText->text(), QStringLiteral("c"));
  }

  // X gives a held key's repeats as a release and a press at one time, which
  // Qt may not flag: there such a pair is a repeat, a press at another time or
  // without one a press of its own; elsewhere every unflagged press is one.
  void serverRepeatsActOnce_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<int>("pressAfter");  // ms after the release; -1: no times
    QTest::addColumn<int>("oks");
    QTest::newRow("X, at the release's time") << "xcb" << 0 << 1;
    QTest::newRow("X, a new press") << "xcb" << 30 << 4;
    QTest::newRow("X, events without a time") << "xcb" << -1 << 4;
    QTest::newRow("Wayland") << "wayland" << 0 << 4;
    QTest::newRow("offscreen") << "offscreen" << 0 << 4;
  }
  void serverRepeatsActOnce() {
    QFETCH(QString, platform);
    QFETCH(int, pressAfter);
    QFETCH(int, oks);
    const auto back = qScopeGuard([] { keysActOncePerPress(); });
    keysActOncePerPress(keyRepeatsOf(platform));
    QDialog box;
    auto* ok = new QPushButton(QStringLiteral("OK"), &box);
    ok->setDefault(true);
    box.show();
    QSignalSpy clicks(ok, &QPushButton::clicked);
    static quint64 t = 1000;  // on from the last row, as a server's clock goes
    auto at = [&](int ms) { return pressAfter < 0 ? 0 : (t += quint64(ms)); };
    key(&box, QEvent::KeyPress, Qt::Key_Return, QStringLiteral("\r"), false, at(100));
    for (int i = 0; i < 3; ++i) {
      key(&box, QEvent::KeyRelease, Qt::Key_Return, QStringLiteral("\r"), false, at(30));
      key(&box, QEvent::KeyPress, Qt::Key_Return, QStringLiteral("\r"), false, at(pressAfter));
    }
    key(&box, QEvent::KeyRelease, Qt::Key_Return, QStringLiteral("\r"), false, at(30));
    QCOMPARE(clicks.count(), oks);
  }

  // A button hidden with the keyboard on it takes no key: Space goes to its window.
  void hiddenButtonTakesNoKeys() {
    keysActOncePerPress();
    QWidget w;
    auto* panel = new QWidget(&w);
    auto* sluiten = new QPushButton(QStringLiteral("Sluiten"), panel);
    w.show();
    sluiten->setFocus();
    panel->hide();
    QSignalSpy clicks(sluiten, &QPushButton::clicked);
    int keysToWindow = 0;
    struct Counter : QObject {
      int* n;
      explicit Counter(int* n) : n(n) {}
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) ++*n;
        return false;
      }
    } counter(&keysToWindow);
    w.installEventFilter(&counter);
    hold(sluiten, Qt::Key_Space, QStringLiteral(" "), 0);
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(keysToWindow, 1);
  }

  // The band beside, below or above the kept controls that holds most of the window.
  void helpPlacement_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QList<QRect>>("keepClear");
    QTest::newRow("buttons at the left") << QRect(0, 0, 1024, 768)
                                         << QList<QRect>{{24, 304, 353, 249}};
    QTest::newRow("buttons at the right") << QRect(0, 0, 1024, 768)
                                          << QList<QRect>{{700, 300, 300, 100}};
    QTest::newRow("a wide bar at the top") << QRect(0, 0, 800, 600)
                                           << QList<QRect>{{0, 0, 800, 120}};
    QTest::newRow("nothing to keep clear") << QRect(0, 0, 640, 480) << QList<QRect>{};
  }
  void helpPlacement() {
    QFETCH(QRect, screen);
    QFETCH(QList<QRect>, keepClear);
    const QRect place = helpPlace(screen, keepClear, QSize(600, 700));
    QVERIFY(screen.contains(place));
    for (const QRect& r : keepClear) QVERIFY(!place.intersects(r));
    QVERIFY(place.width() >= 300 && place.height() >= 300);
  }
};

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
