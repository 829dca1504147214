// The shell's loaders: sound effects kept byte for byte, and the animated-picture
// player's byte cutter with its array of frames; every reader of data files
// against pipes and devices.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QThreadPool>
#include <QTimer>

#include <sys/stat.h>

#include "Fakes.h"
#include "HangGuard.h"
#include "frame/WordList.h"
#include "platform/Audio.h"
#include "platform/Help.h"
#include "platform/ImageBox.h"
#include "platform/MediaPlayer.h"
#include "platform/Paths.h"
#include "platform/Picture.h"
#include "platform/SoundFont.h"
#include "shell/AnimGif.h"
#include "shell/Geluid.h"
#include "shell/Muziek.h"
#include "shell/Programma.h"

using platform::MsgIcon;

namespace {

// Writes the bytes to the path, first making any missing parent folders, and returns the same path
// so a call can feed straight into another; a failed open or write is not reported.
QString schrijf(const QString& pad, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(pad).path());
  QFile f(pad);
  f.open(QIODevice::WriteOnly);
  f.write(bytes);
  return pad;
}

// Two bytes, low byte first, the order the GIF fields below are read in; for example 300 gives
// 0x2C then 0x01, and 65535 is the largest value it can hold.
QByteArray le16(int v) {
  QByteArray b(2, 0);
  b[0] = char(v & 0xFF);
  b[1] = char((v >> 8) & 0xFF);
  return b;
}

// One frame of the test GIF: its delay and its offset within the 16 x 16 screen.
struct Beeldje {
  int vertraging;  // hundredths of a second
  int links, boven;
};

// A GIF89a of 16 x 16 with one 1 x 1 image per graphic control extension.
QByteArray gif(const std::vector<Beeldje>& beelden, const QByteArray& signatuur = "GIF89a") {
  // A signature other than the default lets a test build a file that only the check on the
  // signature should reject.
  QByteArray b = signatuur;
  b += le16(16) + le16(16) + QByteArray::fromHex("800000") + QByteArray::fromHex("ff00000000ff");
  // The looping extension of animated GIFs; its block end precedes the first frame.
  b += QByteArray::fromHex("21ff0b4e45545343415045322e300301000000");
  // Each frame gets its own control block carrying the delay, then a 1 x 1 image at (links,
  // boven), so the cutter tests can read each field back at a known place.
  for (const Beeldje& f : beelden) {
    b += QByteArray::fromHex("21f90400") + le16(f.vertraging) + QByteArray::fromHex("0000");
    b += QByteArray::fromHex("2c") + le16(f.links) + le16(f.boven) + le16(1) + le16(1) +
         QByteArray::fromHex("00");
    b += QByteArray::fromHex("0202440100");  // LZW: clear, pixel 0, end; block end
  }
  return b + QByteArray::fromHex("3b");
}

// A window with element 0 of an image array at (40, 30), 100 x 60, stretched.
struct Venstertje {
  // The order of the fields matters: venster is declared first, so it exists when eerste is built
  // as its child; swapping the declarations would hand ImageBox a null parent.
  Venstertje() : eerste(new ImageBox(venster, QStringLiteral("imgBiljet"))), beelden(eerste) {
    venster->resize(300, 200);
    eerste->setStretch(true);
    eerste->setGeometry(40, 30, 100, 60);
  }
  // The QPointer is null if a test has already deleted the window, and deleting a null pointer
  // does nothing; eerste and any added elements go with their parent.
  ~Venstertje() { delete venster.data(); }
  QPointer<QWidget> venster = new QWidget;
  ImageBox* eerste;
  ImageArray beelden;
};

}  // namespace

// Each slot builds its input in a temporary folder, and those that point the program folder there
// clear it again before they compare, so a failure does not leak a folder setting into the next
// test.
class TestShellMedia : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void soundKeepsExactBytes_data();
  void soundKeepsExactBytes();
  void soundFailuresGiveEmpty();
  void cutterTable();
  void cutterHeadAndBodies();
  void cutterFailures_data();
  void cutterFailures();
  void loadFillsTheArray_data();
  void loadFillsTheArray();
  void loadTwiceGivesTheSameElements();
  void loadMessages_data();
  void loadMessages();
  void loadWritesNoFile();
  void loadStopsWhenTheWindowGoes();
  void shippedBanknotes();
  void realMusicStartsOnceLoaded();
  void noPlainFileReadsAsMissing_data();
  void noPlainFileReadsAsMissing();
};

// The sizes are 2048, 500, 1509 and 1025 bytes, which catches a loader that rounds to 1024-byte
// blocks, stops at a zero byte or trims trailing spaces.
void TestShellMedia::soundKeepsExactBytes_data() {
  QTest::addColumn<QByteArray>("inhoud");
  QByteArray wav("RIFF");
  wav += QByteArray(2044, 'x');
  QTest::newRow("multiple of 1024") << wav;
  QTest::newRow("under 1024") << QByteArray("RIFF").append(QByteArray(496, '\x01'));
  QTest::newRow("trailing spaces") << QByteArray("  RIFF").append(QByteArray(1500, '\0')).append("   ");
  QTest::newRow("one byte over") << QByteArray(1025, ' ');
}

void TestShellMedia::soundKeepsExactBytes() {
  QFETCH(QByteArray, inhoud);
  QTemporaryDir map;
  paths::setProgramFolder(map.path());
  schrijf(map.filePath(QStringLiteral("Geluid/klik.wav")), inhoud);
  shell::Programma p;
  const QByteArray buffer = p.GeluidLaden(QStringLiteral("klik.wav"));
  paths::setProgramFolder({});
  // The size is compared first so a failure shows a plain length mismatch before the byte dump.
  QCOMPARE(buffer.size(), inhoud.size());
  QCOMPARE(buffer, inhoud);
}

// An absent folder, a folder with the file's name, an empty name and a zero-byte file must all
// give an empty buffer with no message box.
void TestShellMedia::soundFailuresGiveEmpty() {
  QTemporaryDir map;
  paths::setProgramFolder(map.path());
  FakeMessageBoxes dozen;
  QVERIFY(geluid::GeluidLaden(QStringLiteral("klik.wav")).isEmpty());  // no Geluid folder
  QDir(map.path()).mkpath(QStringLiteral("Geluid/map.wav"));
  QVERIFY(geluid::GeluidLaden(QStringLiteral("map.wav")).isEmpty());  // a folder
  QVERIFY(geluid::GeluidLaden(QString()).isEmpty());
  schrijf(map.filePath(QStringLiteral("Geluid/leeg.wav")), {});
  QVERIFY(geluid::GeluidLaden(QStringLiteral("leeg.wav")).isEmpty());
  paths::setProgramFolder({});
  QCOMPARE(dozen.count(), 0);
  // Only the temporary root is counted, so leeg.wav under Geluid does not count; any other file
  // there would mean the loader wrote one.
  QCOMPARE(QDir(map.path()).entryList(QDir::Files).size(), 0);
}

void TestShellMedia::cutterTable() {
  // Delays, positions and the number of frames, including the last frame.
  const QByteArray bytes = gif({{0, 7, 8}, {25, 10, 3}, {4000, 65535, 300}});
  // Delays come back multiplied by ten, so 25 hundredths gives 250 and 4000 gives 40000, and
  // 65535, the largest 16-bit offset, must survive unchanged.
  const animgif::Snede s = animgif::snijden(bytes);
  QCOMPARE(s.uitkomst, animgif::Uitkomst::Goed);
  QCOMPARE(int(s.frames.size()), 3);
  QCOMPARE(s.frames[0].vertraging, 0);
  // Frame 0 was built at (7, 8) yet reads 0: the cutter takes no position from the first frame,
  // only from later ones.
  QCOMPARE(s.frames[0].links, 0);  // frame 1's own fields are not read
  QCOMPARE(s.frames[1].vertraging, 250);
  QCOMPARE(s.frames[1].links, 10);
  QCOMPARE(s.frames[1].boven, 3);
  QCOMPARE(s.frames[2].vertraging, 40000);
  QCOMPARE(s.frames[2].links, 65535);
  QCOMPARE(s.frames[2].boven, 300);
}

void TestShellMedia::cutterHeadAndBodies() {
  // b1 and b2 are where the two boundaries start; each boundary is the three bytes 0x00 0x21 0xF9.
  const QByteArray bytes = gif({{1, 0, 0}, {2, 0, 0}});
  const QByteArray grens("\x00\x21\xF9", 3);
  const int b1 = int(bytes.indexOf(grens));
  const int b2 = int(bytes.indexOf(grens, b1 + 3));
  // The head is everything up to and including the 0x21 of the first boundary, and is shared by
  // every frame.
  const QByteArray kop = bytes.left(b1 + 2);
  QVERIFY(kop.endsWith(QByteArray("\x00\x21", 2)));
  const animgif::Snede s = animgif::snijden(bytes);
  QCOMPARE(int(s.frames.size()), 2);
  // Frame 1: head, then from the 0xF9 up to the next boundary's 0x21.
  QCOMPARE(s.frames[0].bestand, kop + bytes.mid(b1 + 2, b2 + 1 - (b1 + 2) + 1));
  // The last frame: up to the file's end without its last two bytes.
  QCOMPARE(s.frames[1].bestand, kop + bytes.mid(b2 + 2, bytes.size() - 2 - (b2 + 2)));
  // Two bytes are dropped at the end, so the trailing ';' does not end up in the last frame.
  QVERIFY(!s.frames[1].bestand.endsWith(';'));
}

// The outcome column holds the Uitkomst as an int, and nummer is the error number the cutter
// reports, or 0.
void TestShellMedia::cutterFailures_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<int>("uitkomst");
  QTest::addColumn<int>("frames");
  QTest::addColumn<int>("nummer");
  const QByteArray twee = gif({{5, 0, 0}, {6, 1, 1}});
  // 14 bytes with the right signature but no boundary: a still picture is rejected like a file
  // that is not a GIF.
  QTest::newRow("still picture") << QByteArray("GIF89a\x10\x00\x10\x00\x00\x00\x00,", 14) << 1 << 0 << 0;
  QTest::newRow("lower-case gif") << gif({{5, 0, 0}}, "gif89a") << 1 << 0 << 0;
  // This holds a boundary but lacks the signature, so the signature is checked before any boundary
  // is looked for.
  QTest::newRow("not a picture") << QByteArray("hello\x00\x21\xF9 world", 15) << 1 << 0 << 0;
  QTest::newRow("empty") << QByteArray() << 1 << 0 << 0;
  // One byte after the last 0xF9: no frame from it, the others stand.
  QTest::newRow("short tail") << twee.left(twee.lastIndexOf(QByteArray("\x00\x21\xF9", 3)) + 4) << 0 << 1 << 0;
  // Only a boundary in the very last bytes: no frame at all is a failure.
  QTest::newRow("boundary at the end") << QByteArray("GIF89a\x00\x21\xF9\x04", 10) << 2 << 0
                                       << animgif::kFoutGeenFrame;
  // Two boundaries with only one byte between them: the body is too short to hold a frame.
  QTest::newRow("body too short") << QByteArray("GIF89a\x00\x21\xF9\x04\x00\x21\xF9\x04\x00\x00", 15) << 2
                                  << 0 << animgif::kFoutKort;
}

// All three values are checked for each row, so a row that fails must also return no frames.
void TestShellMedia::cutterFailures() {
  QFETCH(QByteArray, bytes);
  QFETCH(int, uitkomst);
  QFETCH(int, frames);
  QFETCH(int, nummer);
  const animgif::Snede s = animgif::snijden(bytes);
  QCOMPARE(int(s.uitkomst), uitkomst);
  QCOMPARE(int(s.frames.size()), frames);
  QCOMPARE(s.foutNummer, nummer);
}

void TestShellMedia::loadFillsTheArray_data() {
  QTest::addColumn<int>("aantal");
  QTest::newRow("one boundary") << 1;
  QTest::newRow("three boundaries") << 3;
}

// Only the first aantal frames of the list are kept, so the one-frame row checks element 0 alone.
void TestShellMedia::loadFillsTheArray() {
  QFETCH(int, aantal);
  QTemporaryDir map;
  std::vector<Beeldje> beelden = {{10, 99, 99}, {4000, 10, 2}, {0, 0, 20}};
  beelden.resize(size_t(aantal));
  const QString pad = schrijf(map.filePath(QStringLiteral("biljet.gif")), gif(beelden));
  FakeMessageBoxes dozen;
  Venstertje v;
  shell::Programma p;
  QVERIFY(p.AnimGifLaden(pad, v.beelden));
  QCOMPARE(dozen.count(), 0);
  QCOMPARE(v.beelden.count(), aantal);
  // laatsteBeeld is the index of the last element, so 3 frames give 2.
  QCOMPARE(p.laatsteBeeld(), aantal - 1);
  // The tag holds the delay times ten: 10 hundredths gives "100", 4000 gives "40000".
  QCOMPARE(v.eerste->tag(), QStringLiteral("100"));
  QCOMPARE(v.eerste->geometry(), QRect(40, 30, 100, 60));  // element 0 stays where it was
  for (int i = 0; i < aantal; ++i) QVERIFY(!v.beelden[i]->picture().isNull());
  if (aantal == 3) {
    QCOMPARE(v.beelden[1]->tag(), QStringLiteral("40000"));
    QCOMPARE(v.beelden[2]->tag(), QStringLiteral("0"));
    // Later elements sit at element 0's place plus the frame's offset: (40 + 10, 30 + 2) gives
    // (50, 32), and (40 + 0, 30 + 20) gives (40, 50); they are created hidden and take element 0's
    // size and stretch.
    QCOMPARE(v.beelden[1]->geometry(), QRect(50, 32, 100, 60));
    QCOMPARE(v.beelden[2]->geometry(), QRect(40, 50, 100, 60));
    QVERIFY(v.beelden[1]->isHidden() && v.beelden[2]->isHidden());
    QVERIFY(v.beelden[2]->stretch());
  }
}

// A second load of the same file must reuse or replace the added elements rather than add three
// more, so both the array and the window's ImageBox children stay at 3.
void TestShellMedia::loadTwiceGivesTheSameElements() {
  QTemporaryDir map;
  const QString pad = schrijf(map.filePath(QStringLiteral("b.gif")), gif({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}));
  FakeMessageBoxes dozen;
  Venstertje v;
  shell::Programma p;
  QVERIFY(p.AnimGifLaden(pad, v.beelden));
  QVERIFY(p.AnimGifLaden(pad, v.beelden));
  QCOMPARE(v.beelden.count(), 3);
  QCOMPARE(v.venster->findChildren<ImageBox*>().size(), 3);
  QCOMPARE(p.laatsteBeeld(), 2);
}

void TestShellMedia::loadMessages_data() {
  QTest::addColumn<QString>("bestand");  // written under the temporary folder unless empty
  QTest::addColumn<QByteArray>("inhoud");
  QTest::addColumn<QString>("tekst");  // %1 is the path
  QTest::addColumn<int>("elementen");  // what stays of the earlier load
  // A missing file leaves all 3 elements of the earlier load; the other failures cut the array
  // back to element 0 alone.
  QTest::newRow("missing") << QString() << QByteArray() << QStringLiteral("File %1 not found") << 3;
  QTest::newRow("not a gif") << QStringLiteral("x.gif") << QByteArray("plain text")
                             << QStringLiteral("This file is not a *.gif file") << 1;
  QTest::newRow("no frame") << QStringLiteral("y.gif") << QByteArray("GIF89a\x00\x21\xF9\x04", 10)
                            << QStringLiteral("Error No. 321 when reading file") << 1;
  // The twelve 'z' bytes give a body long enough to cut, which the picture decoder then rejects.
  QTest::newRow("bad frame") << QStringLiteral("z.gif") << QByteArray("GIF89a\x00\x21\xF9\x04zzzzzzzzzzzz", 22)
                             << QStringLiteral("Error No. 481 when reading file") << 1;
}

void TestShellMedia::loadMessages() {
  QFETCH(QString, bestand);
  QFETCH(QByteArray, inhoud);
  QFETCH(QString, tekst);
  QFETCH(int, elementen);
  QTemporaryDir map;
  const QString goed = schrijf(map.filePath(QStringLiteral("goed.gif")), gif({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}));
  // The missing case points into a folder that is never made, so neither the file nor its parent
  // exists.
  const QString pad = bestand.isEmpty() ? map.filePath(QStringLiteral("weg/niets.gif"))
                                        : schrijf(map.filePath(bestand), inhoud);
  FakeMessageBoxes dozen;
  Venstertje v;
  shell::Programma p;
  QVERIFY(p.AnimGifLaden(goed, v.beelden));
  QVERIFY(!p.AnimGifLaden(pad, v.beelden));
  QCOMPARE(dozen.count(), 1);
  QCOMPARE(dozen.last().title, QStringLiteral("KwispelBol"));
  QCOMPARE(dozen.last().icon, MsgIcon::Critical);
  // Only the "missing" text holds %1, so only that row has the path put in.
  QCOMPARE(dozen.last().text, tekst.contains(QLatin1String("%1")) ? tekst.arg(pad) : tekst);
  QCOMPARE(v.beelden.count(), elementen);
  QCOMPARE(p.laatsteBeeld(), 2);  // a failed load leaves it
  QVERIFY(!p.AnimGifLaden(QString(), v.beelden));
  // An empty path is put into the same text, which is why two spaces stand between "File" and
  // "not".
  QCOMPARE(dozen.last().text, QStringLiteral("File  not found"));
}

void TestShellMedia::loadWritesNoFile() {
  QTemporaryDir map;
  const QString pad = schrijf(map.filePath(QStringLiteral("b.gif")), gif({{1, 0, 0}, {2, 3, 4}}));
  const QString temp = schrijf(map.filePath(QStringLiteral("temp.gif")), "the user's own file");
  const QString eerder = QDir::currentPath();
  // The current folder becomes the one holding temp.gif, so a loader that wrote a file of that
  // name there would overwrite the user's file.
  QDir::setCurrent(map.path());
  FakeMessageBoxes dozen;
  Venstertje v;
  shell::Programma p;
  const bool gelukt = p.AnimGifLaden(pad, v.beelden);
  // The old current folder is restored before any check, so a failed check cannot leave the test
  // run in the temporary folder.
  QDir::setCurrent(eerder);
  QVERIFY(gelukt);
  QFile f(temp);
  QVERIFY(f.open(QIODevice::ReadOnly));
  QCOMPARE(f.readAll(), QByteArray("the user's own file"));
  // Only b.gif and temp.gif are there: the load left no file behind.
  QCOMPARE(QDir(map.path()).entryList(QDir::Files).size(), 2);
}

void TestShellMedia::loadStopsWhenTheWindowGoes() {
  QTemporaryDir map;
  // 40 frames make the load long enough for the timer below to fire while it runs.
  std::vector<Beeldje> veel(40, Beeldje{5, 1, 1});
  const QString pad = schrijf(map.filePath(QStringLiteral("lang.gif")), gif(veel));
  FakeMessageBoxes dozen;
  shell::Programma p;
  auto* v = new Venstertje;
  // The child closes the window while the frames load.
  QTimer::singleShot(0, v->venster, [v] { delete v->venster.data(); });
  QVERIFY(!p.AnimGifLaden(pad, v->beelden));
  // The QPointer turning null shows the window was really deleted during the load.
  QVERIFY(!v->venster);
  QCOMPARE(dozen.count(), 0);
  // A load stopped this way gives no message and leaves laatsteBeeld at 0.
  QCOMPARE(p.laatsteBeeld(), 0);
  // The window is already gone, so the destructor deletes a null pointer.
  delete v;
}

void TestShellMedia::shippedBanknotes() {
  const QStringList namen = {"5euro.gif", "10euro.gif", "20euro.gif", "50euro.gif", "100euro.gif", "200euro.gif"};
  for (const QString& naam : namen) {
    QFile f(QStringLiteral(KB_SOURCE_DATA "/Beeld2/") + naam);
    // The first missing file skips the whole test, not only that note.
    if (!f.open(QIODevice::ReadOnly)) QSKIP("the banknote animations are not there yet");
    const animgif::Snede s = animgif::snijden(f.readAll());
    QCOMPARE(s.uitkomst, animgif::Uitkomst::Goed);
    QVERIFY2(s.frames.size() >= 2, qPrintable(naam));
    for (const animgif::Frame& frame : s.frames) {
      QVERIFY2(frame.vertraging > 0, qPrintable(naam));
      // Each frame's bytes must decode as a picture of their own, which shows that the head and
      // body cutting gives whole files.
      QVERIFY2(!Picture::fromData(frame.bestand).isNull(), qPrintable(naam));
    }
  }
}

void TestShellMedia::realMusicStartsOnceLoaded() {
  using platform::MediaPlayer;
  const QString tune = QStringLiteral(KB_SOURCE_DATA "/Geluid/pipeswed.mid");
  if (!QFile::exists(tune)) QSKIP("the tunes are not there yet");
  auto speler = platform::createMediaPlayer(MediaPlayer::Kind::Music);
  speler->setRepeat(true);
  speler->setFileName(tune);
  speler->play();
  const int toestand = speler->playState();
  // A player that stops at once had no device to open.
  if (toestand == MediaPlayer::kStopped) QSKIP("no audio device, not even SDL's dummy one");
  QVERIFY(toestand == MediaPlayer::kWaiting || toestand == MediaPlayer::kPlaying);
  if (toestand == MediaPlayer::kWaiting) {
    // Still opening: the switch does nothing.
    muziek::MuziekAanUit(*speler);
    QCOMPARE(speler->playState(), MediaPlayer::kWaiting);
  }
  // Loading runs in the background, so this polls for up to 30 seconds until play starts.
  QTRY_COMPARE_WITH_TIMEOUT(speler->playState(), MediaPlayer::kPlaying, 30000);
  muziek::MuziekAanUit(*speler);
  QCOMPARE(speler->playState(), MediaPlayer::kStopped);
  // A load overtaken by a stop never starts.
  speler->play();
  speler->stop();
  // Waiting for the pool lets the background load finish, and processing events delivers its
  // result; the player must still be stopped afterwards.
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
  QCOMPARE(speler->playState(), MediaPlayer::kStopped);
  // The player goes while its tune is still loading.
  speler->play();
  // Dropping the player while its load is still running checks that the late result reaches no
  // deleted object; the wait and the event pass below give it the chance to.
  speler.reset();
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
}

// A pipe where a data file should be must not make the reader wait for a
// writer, nor a device make it read for ever: each kind of file is then what
// a missing one of its kind is.
void TestShellMedia::noPlainFileReadsAsMissing_data() {
  QTest::addColumn<QString>("soort");
  QTest::addColumn<QString>("naam");  // under the temporary program folder
  QTest::addColumn<bool>("pijp");     // a pipe; else a link to /dev/zero
  const std::pair<const char*, const char*> soorten[] = {
      {"list", "Data/woorden11A.txt"},    {"picture", "Beeld/man1.gif"},
      {"animated picture", "Beeld2/biljet.gif"}, {"sound effect", "Geluid/klik.wav"},
      {"spoken word", "Geluid/fiets.mp3"}, {"tune", "Geluid/pipeswed.mid"},
      {"help", "Data/KwispelBol.html"},   {"help picture", "Data/plaatje.gif"},
      {"help style sheet", "Data/stijl.css"}, {"help linked page", "Data/tweede.html"},
      {"sound font", "TimGM6mb.sf2"}};
  for (const auto& [soort, naam] : soorten) {
    QTest::addRow("%s, a pipe", soort) << QString::fromLatin1(soort) << QString::fromLatin1(naam) << true;
    QTest::addRow("%s, a device", soort) << QString::fromLatin1(soort) << QString::fromLatin1(naam) << false;
  }
}

// Each row puts either a pipe or a link to /dev/zero at the path the reader expects, then checks
// that the reader reacts as it does to a missing file.
void TestShellMedia::noPlainFileReadsAsMissing() {
  QFETCH(QString, soort);
  QFETCH(QString, naam);
  QFETCH(bool, pijp);
  QTemporaryDir map;
  const QString pad = map.filePath(naam);
  QDir().mkpath(QFileInfo(pad).path());
  if (pijp)
    QCOMPARE(::mkfifo(QFile::encodeName(pad).constData(), 0600), 0);
  else
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), pad));
  paths::setProgramFolder(map.path());
  // The guard clears the program folder even when an early check fails and leaves the function.
  const auto terug = qScopeGuard([] { paths::setProgramFolder({}); });
  FakeMessageBoxes dozen;
  // Whether audio opened is kept for the end, where the player rows are skipped without it.
  const bool metGeluid = audio::ensureOpen();

  // bewaker watches the path; done() below is true if a reader waited on it.
  tst::HangGuard bewaker(QStringList{pad});
  if (soort == QLatin1String("list")) {
    // The arguments 1 and 3 are passed unchanged to faultText, which must name the path in its
    // text.
    const frame::ListLine lijn = frame::readListLine(pad, 1, 3);
    QCOMPARE(lijn.fault, frame::ListLine::Fault::Unreadable);
    QVERIFY(frame::faultText(pad, 1, lijn, 3).contains(pad));
  } else if (soort == QLatin1String("picture")) {
    QVERIFY(Picture::load(pad).isNull());
  } else if (soort == QLatin1String("animated picture")) {
    Venstertje v;
    shell::Programma p;
    QVERIFY(!p.AnimGifLaden(pad, v.beelden));
    QCOMPARE(dozen.count(), 1);
    // The animated picture is the only kind that shows a message, with the same text a missing
    // file gets.
    QCOMPARE(dozen.last().text, QStringLiteral("File ") + pad + QStringLiteral(" not found"));
  } else if (soort == QLatin1String("sound effect")) {
    QVERIFY(geluid::GeluidLaden(QStringLiteral("klik.wav")).isEmpty());
  } else if (soort == QLatin1String("spoken word") || soort == QLatin1String("tune")) {
    using platform::MediaPlayer;
    auto speler = platform::createMediaPlayer(soort == QLatin1String("tune") ? MediaPlayer::Kind::Music
                                                                             : MediaPlayer::Kind::Words);
    speler->setFileName(pad);
    speler->play();
    // The program's end waits for the thread that reads the tune.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(20000));
    QCoreApplication::processEvents();
    QCOMPARE(speler->playState(), MediaPlayer::kStopped);
  } else if (soort.startsWith(QLatin1String("help "))) {
    // The page opens without what it names.
    schrijf(map.filePath(QStringLiteral("Data/KwispelBol.html")),
            "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"stijl.css\"></head>"
            "<body><p><img src=\"plaatje.gif\"></p><h1>Uitleg</h1><a href=\"tweede.html\">meer</a></body></html>");
    platform::showHelp(map.filePath(QStringLiteral("Data/KwispelBol.hlp")), nullptr, {});
    QWidget* help = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String("frmHelp") && w->isVisible()) help = w;
    QVERIFY2(help, "no help window");
    const auto sluiten = qScopeGuard([help] { help->close(); });
    auto* browser = help->findChild<QTextBrowser*>(QStringLiteral("txtHelp"));
    (void)browser->viewport()->grab();  // lays out and draws the picture
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Uitleg")));
    const QVariant beeld = browser->document()->resource(QTextDocument::ImageResource, QUrl("plaatje.gif"));
    // The picture resource must be absent or at most one pixel wide.
    QVERIFY(!beeld.canConvert<QImage>() || qvariant_cast<QImage>(beeld).width() <= 1);
    browser->setSource(QUrl(QStringLiteral("tweede.html")));  // as a click on the link does
    // The linked page replaces the first one, so its text goes, and reading it must not hang.
    QVERIFY(!browser->toPlainText().contains(QStringLiteral("Uitleg")));
  } else if (soort == QLatin1String("help")) {
    platform::showHelp(map.filePath(QStringLiteral("Data/KwispelBol.hlp")), nullptr, {});
    for (QWidget* w : QApplication::topLevelWidgets()) {
      const bool open = w->objectName() == QLatin1String("frmHelp") && w->isVisible();
      // Any window that did open is closed before the check, so a failure does not leave it on
      // screen.
      if (open) w->close();
      QVERIFY2(!open, "the help window opened");
    }
  } else {
    QVERIFY(!soundfont::load(pad, {soundfont::Use{{0, 0}, 60}}));
  }
  // done() is read before the remaining checks, so the hang result is taken even when a later
  // check fails.
  const bool hing = bewaker.done();
  QCOMPARE(dozen.count(), soort == QLatin1String("animated picture") ? 1 : 0);
  QVERIFY2(!hing, "the reader waited on the file");
  // The player rows are skipped only after every check has passed, since without a device they
  // prove nothing about reading the file.
  if (!metGeluid && (soort == QLatin1String("spoken word") || soort == QLatin1String("tune")))
    QSKIP("no audio device, not even SDL's dummy one: the player never opened the file");
}

// Builds a QApplication, since the tests make widgets, and runs every slot with its data rows.
QTEST_MAIN(TestShellMedia)
#include "test_shell_media.moc"
