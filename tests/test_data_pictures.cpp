// The shipped pictures and exercise 1 word lists: every file the program names
// exists, decodes at the size its place needs, animations cut into the frames
// and delays they were drawn with, and the lists meet exercise 1's rules.
#include <QBuffer>
#include <QCryptographicHash>
#include <QHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

#include "DataChecks.h"
#include "Fakes.h"
#include "exercises/Registry.h"
#include "platform/Picture.h"
#include "platform/TextFile.h"
#include "platform/Twips.h"
#include "platform/Verloop.h"

namespace {

QString resourcesDir() { return QStringLiteral(KB_SOURCE_DATA "/../resources"); }
QString dataDir() { return QStringLiteral(KB_SOURCE_DATA); }

QByteArray readAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

const QByteArray kBoundary("\x00\x21\xF9", 3);

QList<qsizetype> boundaries(const QByteArray& data) {
  QList<qsizetype> found;
  for (qsizetype i = data.indexOf(kBoundary); i >= 0; i = data.indexOf(kBoundary, i + 1))
    found << i;
  return found;
}

struct Frame {
  QByteArray file;  // shared head + body, as the program's cutter writes it
  int delayMs = 0;
};

// The program's cutting rule: head up to the first boundary's 0x21, each body
// from its 0xF9 to the next boundary's 0x21, the last one to the end less two.
QList<Frame> cutFrames(const QByteArray& data) {
  const QList<qsizetype> b = boundaries(data);
  QList<Frame> frames;
  if (b.isEmpty()) return frames;
  const QByteArray head = data.left(b[0] + 2);
  for (qsizetype k = 0; k < b.size(); ++k) {
    QByteArray body;
    if (k + 1 < b.size()) {
      body = data.mid(b[k] + 2, b[k + 1] - b[k]);
    } else {
      if (!(b[k] + 4 < data.size())) break;
      body = data.mid(b[k] + 2, data.size() - 2 - (b[k] + 2));
    }
    const auto u = [&](int i) { return int(quint8(body.at(i))); };
    frames.append({head + body, 10 * (u(3) | (u(4) << 8))});
  }
  return frames;
}

// GIF structure walk: offsets of every graphic control extension's 0x21 and
// whether every image is a full picture at 0,0 right after its own extension.
struct GifLayout {
  bool ok = false;
  QList<qsizetype> gceOffsets;
  int images = 0;
  bool fullFrames = true;
};

GifLayout walkGif(const QByteArray& d) {
  GifLayout g;
  const auto u8 = [&](qsizetype i) { return int(quint8(d.at(i))); };
  const auto u16 = [&](qsizetype i) { return u8(i) | (u8(i + 1) << 8); };
  if (d.size() < 13 || !d.startsWith("GIF89a")) return g;
  const int w = u16(6), h = u16(8);
  qsizetype p = 13;
  if (u8(10) & 0x80) p += 3 * (1 << ((u8(10) & 7) + 1));
  bool gcePending = false;
  const auto skipBlocks = [&](qsizetype q) {
    while (q < d.size() && u8(q) != 0) q += u8(q) + 1;
    return q + 1;
  };
  while (p < d.size()) {
    const int c = u8(p);
    if (c == 0x3B) {
      g.ok = (p == d.size() - 1);
      return g;
    }
    if (c == 0x21) {
      if (u8(p + 1) == 0xF9) {
        g.gceOffsets << p;
        if (gcePending) g.fullFrames = false;  // two extensions for one image
        gcePending = true;
      }
      p = skipBlocks(p + 2);
    } else if (c == 0x2C) {
      if (!gcePending || u16(p + 1) != 0 || u16(p + 3) != 0 || u16(p + 5) != w ||
          u16(p + 7) != h)
        g.fullFrames = false;
      gcePending = false;
      ++g.images;
      const int packed = u8(p + 9);
      p += 10;
      if (packed & 0x80) p += 3 * (1 << ((packed & 7) + 1));
      p = skipBlocks(p + 1);
    } else {
      return g;
    }
  }
  return g;
}

enum Alpha { Opaque, TransparentCorner };

}  // namespace

class TestDataPictures : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void pictures_data();
  void pictures();
  void eyesTransparency();
  void icon();
  void gradientKeepsItsColours();
  void compactPicturesDrawTheSame_data();
  void compactPicturesDrawTheSame();
  void banknotes_data();
  void banknotes();
  void wordLists_data();
  void wordLists();
  void rightWordsAreDutch();
  void noTurnShowsAnAvoidedWord();
  void wheelPartsFitTheirLabels();
  void questionPicturesAllDiffer();
};

void TestDataPictures::pictures_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<int>("alpha");
  const QString r = resourcesDir() + "/";
  const auto row = [](const QString& path, QSize s, int alpha) {
    QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path << s << alpha;
  };
  // Menu and toolbar icons: 42 x 42 pixels, shown at 630 x 630 twips.
  for (const char* n : {"sleutel", "muzieknoten", "luidspreker", "deur", "ballon_geel",
                        "ballon_rood", "help", "instellen", "verder", "terug_menu"})
    row(r + n + ".gif", {42, 42}, TransparentCorner);
  row(r + "spieken.gif", {42, 42}, Opaque);  // grey bevelled square
  row(r + "spieken_uit.gif", {42, 42}, Opaque);
  // The hidden right/wrong images are 480 x 480 twips.
  row(r + "goed.gif", {32, 32}, TransparentCorner);
  row(r + "fout.gif", {32, 32}, TransparentCorner);
  // Wheel arrows: 22 x 22 pictures stretched to 345 twips.
  row(r + "pijl_op.gif", {22, 22}, Opaque);
  row(r + "pijl_neer.gif", {22, 22}, Opaque);
  row(r + "verloop.gif", {850, 580}, Opaque);
  row(r + "logo.gif", {216, 146}, TransparentCorner);
  row(r + "oogbollen.gif", {97, 49}, TransparentCorner);
  row(r + "pupil.gif", {25, 25}, TransparentCorner);
  for (int k = 0; k < 4; ++k) row(r + QString("oogleden%1.gif").arg(k), {97, 49}, Opaque);

  // Window pictures, sized to their stretched places (twips / 15).
  const QString b = dataDir() + "/Beeld/";
  row(b + "denken.gif", {828, 553}, TransparentCorner);   // 12420 x 8295
  row(b + "boertje.gif", {172, 333}, TransparentCorner);  // 2580 x 4995
  row(b + "barbeque.gif", {361, 369}, TransparentCorner); // 5415 x 5535
  row(b + "gebouw1.gif", {409, 481}, TransparentCorner);  // 6135 x 7215
  row(b + "gebouw2.gif", {425, 497}, TransparentCorner);  // 6375 x 7455
  row(b + "gebouw3.gif", {401, 489}, TransparentCorner);  // 6015 x 7335
  row(b + "vrouw2.gif", {105, 193}, TransparentCorner);   // 1575 x 2895
  row(b + "heks.gif", {129, 113}, TransparentCorner);     // 1935 x 1695
  row(b + "hondje.gif", {216, 228}, TransparentCorner);   // 3240 x 3420
  // Exercises 5 and 7.
  row(b + "man1.gif", {297, 513}, TransparentCorner);     // 4455 x 7695
  row(b + "man2.gif", {401, 521}, TransparentCorner);     // 6015 x 7815
  row(b + "man3.gif", {329, 505}, TransparentCorner);     // 4935 x 7575
  row(b + "poesje.gif", {216, 228}, TransparentCorner);   // 3240 x 3420
  row(b + "schaapje.gif", {232, 228}, TransparentCorner); // 3480 x 3420
}

void TestDataPictures::pictures() {
  QFETCH(QString, path);
  QFETCH(QSize, size);
  QFETCH(int, alpha);
  QVERIFY2(QFileInfo::exists(path), qPrintable(path));
  const Picture pic = Picture::load(path);
  QVERIFY2(!pic.isNull(), qPrintable(path));
  QCOMPARE(pic.size(), size);
  const QImage img(path);
  QCOMPARE(img.size(), size);
  const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
  if (alpha == TransparentCorner) {
    QCOMPARE(qAlpha(argb.pixel(0, 0)), 0);
  } else {
    QCOMPARE(qAlpha(argb.pixel(0, 0)), 255);
  }
  // A still picture is one image; only animations may carry several.
  const GifLayout g = walkGif(readAll(path));
  QVERIFY(g.ok);
  QCOMPARE(g.images, 1);
}

// The eyes are layered: eyeballs on a red box (red transparent), pupils over
// them, lids over all; the lids must be see-through exactly where the eye is open.
void TestDataPictures::eyesTransparency() {
  const QString r = resourcesDir() + "/";
  const QImage balls = QImage(r + "oogbollen.gif").convertToFormat(QImage::Format_ARGB32);
  QCOMPARE(qAlpha(balls.pixel(0, 24)), 0);
  QCOMPARE(qAlpha(balls.pixel(26, 26)), 255);  // the left eyeball
  QCOMPARE(qAlpha(balls.pixel(71, 26)), 255);  // the right eyeball
  const QImage pupil = QImage(r + "pupil.gif").convertToFormat(QImage::Format_ARGB32);
  QCOMPARE(qAlpha(pupil.pixel(12, 12)), 255);
  QCOMPARE(qAlpha(pupil.pixel(24, 24)), 0);

  int openBefore = 1 << 30;
  for (int k = 0; k < 4; ++k) {
    const QImage lid = QImage(r + QString("oogleden%1.gif").arg(k))
                           .convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!lid.isNull());
    const QRgb corner = lid.pixel(0, 0);
    QCOMPARE(qAlpha(corner), 255);
    QVERIFY(qRed(corner) > 200 && qGreen(corner) < 60 && qBlue(corner) < 60);  // red lids
    int open = 0;
    for (int y = 0; y < lid.height(); ++y)
      for (int x = 0; x < lid.width(); ++x) open += qAlpha(lid.pixel(x, y)) == 0;
    QVERIFY2(open > 0, "every lid frame leaves the eyes open at least to a slit");
    QVERIFY2(open < openBefore, "the lids close step by step");
    openBefore = open;
    // The eye centres stay open (at least the slit passes through them).
    QCOMPARE(qAlpha(lid.pixel(26, 26)), 0);
    QCOMPARE(qAlpha(lid.pixel(71, 26)), 0);
  }
}

void TestDataPictures::icon() {
  const QString path = resourcesDir() + "/kwispelbol.ico";
  const Picture pic = Picture::load(path);
  QVERIFY(!pic.isNull());
  QVERIFY(pic.size().width() >= 32);
  QCOMPARE(pic.size().width(), pic.size().height());
}

// The full-screen windows keep the gradient in 8 bits; it must keep the
// picture's own colours, not bands of a generic palette.
void TestDataPictures::gradientKeepsItsColours() {
  const QImage file = QImage(resourcesDir() + "/verloop.gif").convertToFormat(QImage::Format_RGB32);
  QCOMPARE(platform::verloopBeeld().format(), QImage::Format_Indexed8);
  QCOMPARE(platform::verloopBeeld().convertToFormat(QImage::Format_RGB32), file);
}

void TestDataPictures::compactPicturesDrawTheSame_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QList<QSize>>("targets");
  const QString b = dataDir() + "/Beeld/";
  const QString r = resourcesDir() + "/";
  const QSize natural;  // drawn at its own size
  QTest::newRow("menu picture") << readAll(b + "denken.gif") << QList<QSize>{natural};
  QTest::newRow("gradient") << readAll(r + "verloop.gif") << QList<QSize>{natural};
  QTest::newRow("question picture, transparent")
      << readAll(dataDir() + "/Plaatjes/olifant.gif")
      << QList<QSize>{natural, QSize(120, 120), QSize(257, 233)};
  QTest::newRow("right mark, stretched") << readAll(r + "goed.gif")
                                         << QList<QSize>{natural, QSize(41, 41)};
  QTest::newRow("lids, transparent, shrunk") << readAll(r + "oogleden2.gif")
                                             << QList<QSize>{natural, QSize(48, 24)};
  QTest::newRow("choice bar, narrower and higher")
      << readAll(r + "keuze1a.gif") << QList<QSize>{natural, QSize(224, 52), QSize(225, 49)};
  QTest::newRow("logo, a pixel off") << readAll(r + "logo.gif") << QList<QSize>{QSize(217, 145)};
  QTest::newRow("witch, shrunk") << readAll(b + "heks.gif") << QList<QSize>{QSize(113, 105)};
  const QList<Frame> frames = cutFrames(readAll(dataDir() + "/Beeld2/50euro.gif"));
  QVERIFY(frames.size() > 2);
  QTest::newRow("banknote frame") << frames[2].file << QList<QSize>{natural, QSize(249, 135)};
}

// Pictures are kept in 8 bits on their own colours; what reaches the screen
// must be what the full-colour copy drew, on an opaque and a transparent ground.
void TestDataPictures::compactPicturesDrawTheSame() {
  QFETCH(QByteArray, bytes);
  QFETCH(QList<QSize>, targets);
  QBuffer buf(&bytes);
  QImageReader reader(&buf);
  const QImage full = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QVERIFY(!full.isNull());
  const Picture pic = Picture::fromData(bytes);
  QCOMPARE(pic.toImage().format(), QImage::Format_Indexed8);
  QCOMPARE(pic.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), full);

  for (QSize size : targets) {
    if (!size.isValid()) size = full.size();
    for (QImage::Format ground : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
      auto canvas = [&] {
        QImage c(size + QSize(6, 6), ground);
        c.fill(ground == QImage::Format_RGB32 ? QColor(0xE0, 0xE0, 0xE0) : QColor(Qt::transparent));
        return c;
      };
      const QRect target(QPoint(3, 3), size);
      QImage expected = canvas();
      {
        QPainter p(&expected);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform, size != full.size());
        p.drawImage(target, full);
      }
      QImage shown = canvas();
      {
        QPainter p(&shown);
        p.setRenderHint(QPainter::Antialiasing);
        pic.draw(p, target);
      }
      QVERIFY2(shown == expected, qPrintable(QStringLiteral("%1x%2 on format %3")
                                                 .arg(size.width())
                                                 .arg(size.height())
                                                 .arg(int(ground))));
    }
  }
}

void TestDataPictures::banknotes_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QList<int>>("delays");
  const QList<int> six{400, 120, 120, 120, 120, 120};
  const QList<int> eight{400, 100, 100, 100, 100, 100, 100, 100};
  QTest::newRow("5") << "5euro.gif" << six;
  QTest::newRow("10") << "10euro.gif" << six;
  QTest::newRow("20") << "20euro.gif" << six;
  QTest::newRow("50") << "50euro.gif" << eight;
  QTest::newRow("100") << "100euro.gif" << eight;
  QTest::newRow("200") << "200euro.gif" << eight;
}

// The banknotes go through the program's byte cutter, so their bytes must suit
// it: one graphic control extension per frame, each frame a full picture at
// 0,0, the boundary sequence nowhere else, the file ending in 00 3B.
void TestDataPictures::banknotes() {
  QFETCH(QString, file);
  QFETCH(QList<int>, delays);
  const QByteArray data = readAll(dataDir() + "/Beeld2/" + file);
  QVERIFY2(!data.isEmpty(), qPrintable(file));
  QVERIFY(data.endsWith(QByteArray("\x00\x3B", 2)));

  const GifLayout g = walkGif(data);
  QVERIFY(g.ok);
  QVERIFY(g.fullFrames);
  QCOMPARE(g.images, int(delays.size()));
  QList<qsizetype> expected;
  for (qsizetype at : g.gceOffsets) expected << at - 1;
  QCOMPARE(boundaries(data), expected);

  const QList<Frame> frames = cutFrames(data);
  QCOMPARE(frames.size(), delays.size());
  QImage previous;
  for (qsizetype k = 0; k < frames.size(); ++k) {
    QCOMPARE(frames[k].delayMs, delays[k]);
    const Picture pic = Picture::fromData(frames[k].file);
    QVERIFY2(!pic.isNull(), qPrintable(QString("frame %1").arg(k + 1)));
    QCOMPARE(pic.size(), QSize(233, 135));
    const QImage img = pic.toImage();
    QVERIFY2(img != previous, "every frame shows the note moved on");
    previous = img;
  }
}

namespace {
const char* const kLists[] = {"11A", "11B", "12A", "12B", "13A", "13B"};

// Windows-1252 leaves these five bytes undefined.
bool cp1252Defined(const QByteArray& bytes) {
  for (char ch : bytes) {
    const int b = quint8(ch);
    if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) return false;
  }
  return true;
}

// Lines as the program reads them, through its own list reader.
QStringList listLines(const QString& path) {
  platform::TextReader reader;
  QStringList lines;
  if (!reader.open(path)) return lines;
  while (auto line = reader.readLine()) lines << *line;
  reader.close();
  return lines;
}
}  // namespace

void TestDataPictures::wordLists_data() {
  QTest::addColumn<QString>("list");
  for (const char* l : kLists) QTest::newRow(l) << QString(l);
}

// 1A and 1B lines: the question picture, then rows a, b (the word) and c of
// three parts each; 1C lines have the nine parts only.
void TestDataPictures::wordLists() {
  QFETCH(QString, list);
  const QString path = dataDir() + "/Data/woorden" + list + ".txt";
  const QByteArray raw = readAll(path);
  QVERIFY2(!raw.isEmpty(), qPrintable(path));
  QVERIFY2(!raw.startsWith("\xEF\xBB\xBF"), "no byte-order mark");
  QVERIFY(cp1252Defined(raw));
  const bool withPicture = !list.startsWith("13");
  const int fields = withPicture ? 10 : 9;
  const int first = withPicture ? 1 : 0;

  const QStringList lines = listLines(path);
  QCOMPARE(lines.size(), 20);
  QSet<QString> words;
  for (int n = 0; n < lines.size(); ++n) {
    const QString where = QString("%1 line %2").arg(list).arg(n + 1);
    const QStringList f = lines[n].split('|');
    QVERIFY2(f.size() == fields, qPrintable(where));
    for (const QString& part : f)
      QVERIFY2(!part.isEmpty() && part.trimmed() == part, qPrintable(where));
    for (int k = 0; k < 3; ++k) {
      const QSet<QString> wheel{f[first + k], f[first + 3 + k], f[first + 6 + k]};
      QVERIFY2(wheel.size() == 3, qPrintable(where + ": a wheel offers a part twice"));
    }
    const QString word = f[first + 3] + f[first + 4] + f[first + 5];
    QVERIFY2(!words.contains(word), qPrintable(where + ": " + word + " twice"));
    words << word;
    if (!withPicture) continue;
    QCOMPARE(f[0], QString("Plaatjes\\%1.gif").arg(word));
    // The picture is loaded relative to the current directory (the data folder).
    const QString picture = dataDir() + "/Plaatjes/" + word + ".gif";
    const Picture pic = Picture::load(picture);
    QVERIFY2(!pic.isNull(), qPrintable(picture));
    // Drawn at its own size from 360,3960 twips, it must stay within the
    // placeholder's 3240 x 3420 and above the toolbar at 7440.
    QVERIFY(pic.size().width() * 15 <= 3240 && pic.size().height() * 15 <= 3420);
    QVERIFY(3960 + pic.size().height() * 15 <= 7440);
  }
}


// Every word the child builds is Dutch. In 1A and 1B the partner rows are
// Dutch words too (the picture tells which one is asked); 1C has no picture,
// so there the right word must be the only Dutch word the wheels can form.
void TestDataPictures::rightWordsAreDutch() {
  QStringList known;  // must all be in the dictionary
  QStringList other;  // 1C: must all be unknown
  for (const char* l : kLists) {
    const bool withPicture = !QString(l).startsWith("13");
    const int first = withPicture ? 1 : 0;
    for (const QString& line : listLines(dataDir() + "/Data/woorden" + l + ".txt")) {
      const QStringList f = line.split('|');
      if (f.size() < first + 9) continue;  // reported by wordLists
      const auto part = [&](int row, int col) { return f[first + 3 * row + col]; };
      const QString right = part(1, 0) + part(1, 1) + part(1, 2);
      known << right;
      for (int i = 0; i < 27; ++i) {
        const QString w = part(i / 9, 0) + part(i / 3 % 3, 1) + part(i % 3, 2);
        if (w == right) continue;
        const bool partnerRow = (i == 0 || i == 26);  // a a a, c c c
        if (withPicture && partnerRow) known << w;
        if (!withPicture) other << w;
      }
    }
  }
  QCOMPARE(known.size(), 4 * 20 * 3 + 2 * 20);
  QString error;
  const QSet<QString> unknown = tst::unknownDutchWords(known, &error);
  QVERIFY2(error.isEmpty(), qPrintable(error));
  QVERIFY2(unknown.isEmpty(),
           qPrintable("not in the Dutch dictionary: " + QStringList(unknown.begin(),
                                                                   unknown.end()).join(' ')));
  const QSet<QString> otherUnknown = tst::unknownDutchWords(other, &error);
  QVERIFY2(error.isEmpty(), qPrintable(error));
  QStringList ambiguous;
  for (const QString& w : other)
    if (!otherUnknown.contains(w)) ambiguous << w;
  QVERIFY2(ambiguous.isEmpty(), qPrintable("1C wheels also form: " + ambiguous.join(' ')));
}

// A question opens on a random turn of the wheels and the child turns each
// wheel to any of its three parts, so none of the 27 turns may show a word of
// the avoid list, whole or inside a longer combination.
void TestDataPictures::noTurnShowsAnAvoidedWord() {
  const QStringList avoid = tst::avoidWords();
  QVERIFY2(avoid.size() > 100, "tools/vermijden.txt is missing or short");
  QStringList shown;
  for (const char* l : kLists) {
    const int first = QString(l).startsWith("13") ? 0 : 1;
    const QStringList lines = listLines(dataDir() + "/Data/woorden" + l + ".txt");
    QCOMPARE(lines.size(), 20);
    for (int n = 0; n < lines.size(); ++n) {
      const QStringList f = lines[n].split('|');
      QVERIFY2(f.size() >= first + 9, qPrintable(QString("%1 line %2").arg(l).arg(n + 1)));
      const auto part = [&](int row, int col) { return f[first + 3 * row + col]; };
      for (int i = 0; i < 27; ++i) {
        const int a = i / 9, b = i / 3 % 3, c = i % 3;
        const QString w = part(a, 0) + part(b, 1) + part(c, 2);
        for (const QString& bad : tst::avoidedIn(w, avoid))
          shown << QString("%1 line %2 turn %3-%4-%5: %6 (%7)")
                       .arg(l).arg(n + 1)
                       .arg(QChar('a' + a)).arg(QChar('a' + b)).arg(QChar('a' + c))
                       .arg(w, bad);
      }
    }
  }
  QVERIFY2(shown.isEmpty(), qPrintable("the wheels show:\n" + shown.join('\n')));
}

// Every part a wheel can show fits its label: a right-aligned label that is too
// narrow cuts letters off on the left, a centred one on both sides.
void TestDataPictures::wheelPartsFitTheirLabels() {
  FakeShell shell;
  std::unique_ptr<QWidget> w(exercises::create("frmKwispelBol1A", shell));
  QVERIFY(w);
  const QFont font = tw::font("Arial", 24, true);
  const QLabel* wheel[3];
  for (int k = 0; k < 3; ++k) {
    wheel[k] = w->findChild<QLabel*>(QString("lblWoord%1").arg(k + 1));
    QVERIFY(wheel[k]);
    QCOMPARE(wheel[k]->font().pixelSize(), font.pixelSize());
    QCOMPARE(wheel[k]->font().bold(), true);
  }
  QStringList cut;
  for (const char* list : kLists) {
    const int first = QString(list).startsWith("13") ? 0 : 1;
    const QStringList lines = listLines(dataDir() + "/Data/woorden" + list + ".txt");
    for (int n = 0; n < lines.size(); ++n) {
      const QStringList f = lines[n].split('|');
      for (int i = 0; i < 9 && first + i < f.size(); ++i) {
        const QString& part = f[first + i];
        if (!tst::fitsControl(part, font, wheel[i % 3]))
          cut << QString("%1 line %2: %3 (%4 px)").arg(list).arg(n + 1).arg(part)
                     .arg(tst::textWidth(part, font));
      }
    }
  }
  cut.removeDuplicates();
  QVERIFY2(cut.isEmpty(), qPrintable("too wide for the wheel: " + cut.join(", ")));
}

// Every question picture names one word: two files that show the same picture
// (one train for both trein and stoomtrein) would ask two words with one image.
void TestDataPictures::questionPicturesAllDiffer() {
  const QDir dir(dataDir() + "/Plaatjes");
  const QStringList files = dir.entryList({"*.gif"}, QDir::Files, QDir::Name);
  QVERIFY2(files.size() > 100, "data/Plaatjes is missing or short");
  QHash<QByteArray, QString> seen;  // pixels -> first file showing them
  QStringList same;
  for (const QString& file : files) {
    const QImage image = QImage(dir.filePath(file)).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!image.isNull(), qPrintable(file));
    const QByteArray pixels(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    const QByteArray key = QByteArray::number(image.width()) + 'x' +
                           QByteArray::number(image.height()) + ':' +
                           QCryptographicHash::hash(pixels, QCryptographicHash::Sha256);
    if (seen.contains(key))
      same << seen[key] + " = " + file;
    else
      seen.insert(key, file);
  }
  QVERIFY2(same.isEmpty(), qPrintable("the same picture: " + same.join(", ")));
}

QTEST_MAIN(TestDataPictures)
#include "test_data_pictures.moc"
