// The WMF player: headers and natural size, the mapping onto the target, each
// family of records, bad input, and the shipped pictures in a window.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <functional>
#include <initializer_list>

#include "platform/ImageBox.h"
#include "platform/Picture.h"
#include "platform/Wmf.h"

namespace {

// Builds WMF files record by record; parameters are 16-bit words.
class Builder {
 public:
  // A placeable file by default, with a 100 × 100 box at 96 units per inch; the naturalSize rows
  // show this maps one unit to one pixel.
  explicit Builder(QRect bbox = QRect(0, 0, 100, 100), int inch = 96) : bbox_(bbox), inch_(inch) {}
  // Without the placeable part, the file starts with the standard header, and its size comes from
  // mapping records or a 640 × 480 default.
  static Builder standard() {
    Builder b;
    b.placeable_ = false;
    return b;
  }
  // Words are written as 16-bit little endian, then the tail bytes. An odd body gets one pad byte
  // because the size field counts words: 3 for the size and function fields plus the body, so
  // rect() with four words gives 7.
  Builder& rec(quint16 fn, std::initializer_list<int> words, const QByteArray& tail = {}) {
    QByteArray body;
    for (int w : words) put16(body, w);
    body += tail;
    if (body.size() % 2) body += '\0';
    QByteArray r;
    put32(r, quint32(3 + body.size() / 2));
    put16(r, fn);
    records_ += r + body;
    return *this;
  }
  // Raw bytes as a record would hold them, for records that lie about their size.
  Builder& raw(const QByteArray& bytes) {
    // No size field is computed, so badInput can write a record that claims 0 or 4000 words.
    records_ += bytes;
    return *this;
  }
  // Sets the object count written into the standard header, which is eight unless changed.
  Builder& objects(int n) {
    objects_ = n;
    return *this;
  }
  // Leaves out the closing three-word record with function 0, so the bytes end after the last
  // record given.
  Builder& noEof() {
    eof_ = false;
    return *this;
  }

  // Convenience records.
  static int lo(QRgb c) { return qRed(c) | (qGreen(c) << 8); }
  // A colour travels as two words: red in the low byte and green in the high byte of the first
  // word, blue in the second. kGreen gives 200 << 8 = 51200 and 0.
  static int hi(QRgb c) { return qBlue(c); }
  Builder& brush(QRgb c, int style = 0, int hatch = 0) { return rec(0x02FC, {style, lo(c), hi(c), hatch}); }
  Builder& pen(QRgb c, int width = 1, int style = 0) { return rec(0x02FA, {style, width, 0, lo(c), hi(c)}); }
  Builder& select(int i) { return rec(0x012D, {i}); }
  Builder& del(int i) { return rec(0x01F0, {i}); }
  Builder& nullPen() { return rec(0x02FA, {5, 0, 0, 0, 0}); }
  // Parameters go in reverse order, bottom first, as the records keep them.
  Builder& rect(int l, int t, int r, int b) { return rec(0x041B, {b, r, t, l}); }
  // The pen goes to slot 0 and the brush to slot 1; both are selected and then deleted before the
  // rectangle is drawn. The rows expect the colour to show, so a deleted selected object must keep
  // drawing. Freeing both slots lets the next created objects take 0 and 1 again.
  Builder& fill(QRgb c, int l, int t, int r, int b) { return nullPen().select(0).brush(c).select(1).del(0).del(1).rect(l, t, r, b); }

  // The 22-byte placeable part holds the key, a zero word, the box, the units per inch and two
  // zero fields. The 18-byte standard header follows, so byte 22 is the low byte of its type word.
  QByteArray bytes() const {
    QByteArray out;
    if (placeable_) {
      put32(out, 0x9AC6CDD7);
      put16(out, 0);
      // Right and bottom are left + width and top + height, so QRect(-200, 100, 960, 480) is
      // written as -200, 100, 760, 580.
      for (int v : {bbox_.left(), bbox_.top(), bbox_.left() + bbox_.width(), bbox_.top() + bbox_.height()}) put16(out, v);
      put16(out, inch_);
      put32(out, 0);
      put16(out, 0);
    }
    QByteArray body = records_;
    if (eof_) {
      put32(body, 3);
      put16(body, 0);
    }
    put16(out, 1);
    put16(out, 9);
    put16(out, 0x0300);
    // The size counts words: 9 for the header, plus the records and the closing record.
    put32(out, quint32(9 + body.size() / 2));
    put16(out, objects_);
    put32(out, 0);
    put16(out, 0);
    return out + body;
  }

  static void put16(QByteArray& b, int v) {
    b += char(v & 0xFF);
    b += char((v >> 8) & 0xFF);
  }
  static void put32(QByteArray& b, quint32 v) {
    put16(b, int(v & 0xFFFF));
    put16(b, int(v >> 16));
  }

 private:
  QRect bbox_;
  int inch_;
  bool placeable_ = true;
  bool eof_ = true;
  int objects_ = 8;
  QByteArray records_;
};

// Opaque colours, so checking alpha in near() also tells drawn pixels from the transparent
// background.
constexpr QRgb kRed = 0xFFFF0000, kGreen = 0xFF00C800, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;

// The image starts fully transparent, so alpha 0 marks any pixel playback never touched. The
// target is the whole image, and ok gets wmf::play's result after the painter has ended.
QImage render(const QByteArray& bytes, QSize size = {100, 100}, bool* ok = nullptr) {
  QImage img(size, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  const bool played = wmf::play(bytes, p, QRectF(QPointF(0, 0), QSizeF(size)));
  p.end();
  if (ok) *ok = played;
  return img;
}

// Each channel, alpha included, may differ by tol, which absorbs antialiased edges and colour
// rounding.
bool near(QRgb a, QRgb b, int tol = 40) {
  return qAbs(qRed(a) - qRed(b)) <= tol && qAbs(qGreen(a) - qGreen(b)) <= tol && qAbs(qBlue(a) - qBlue(b)) <= tol &&
         qAbs(qAlpha(a) - qAlpha(b)) <= tol;
}

// A 2 x 2 DIB: red, green over blue, white (1 bit: red, blue over blue, red).
QByteArray dib(int bpp, bool topDown = false, int headerWidth = 2, int headerHeight = 2) {
  // Sixteen-bit and 32-bit fields come from Builder's put16 and put32, so they are little endian
  // like the records.
  const bool mono = bpp == 1;
  const QList<QRgb> colours = mono ? QList<QRgb>{kRed, kBlue} : QList<QRgb>{kRed, kGreen, kBlue, kWhite};
  // Colour-table indices, top row first; at 1 bit the bottom row is blue, red.
  const int rows[2][2] = {{0, 1}, {mono ? 1 : 2, mono ? 0 : 3}};
  QByteArray out;
  // A 40-byte header: width, height (negated for top-down), one plane, the depth, four zero
  // fields, the table colour count for depths up to 8, and one more zero.
  Builder::put32(out, 40);
  Builder::put32(out, quint32(headerWidth));
  Builder::put32(out, quint32(topDown ? -headerHeight : headerHeight));
  Builder::put16(out, 1);
  Builder::put16(out, bpp);
  for (int i = 0; i < 3; ++i) Builder::put32(out, 0);
  Builder::put32(out, 0);
  Builder::put32(out, bpp <= 8 ? quint32(colours.size()) : 0);
  Builder::put32(out, 0);
  // Each table entry is blue, green, red and a zero byte.
  if (bpp <= 8)
    for (QRgb c : colours) {
      out += char(qBlue(c)), out += char(qGreen(c)), out += char(qRed(c)), out += char(0);
    }
  for (int k = 0; k < 2; ++k) {
    // A bottom-up bitmap stores its bottom row first, so k = 0 takes rows[1] unless topDown.
    const int* row = rows[topDown ? k : 1 - k];
    QByteArray line;
    switch (bpp) {
      // At 1 bit the two pixels are the top two bits of the byte; at 4 bits they are the high and
      // low nibble.
      case 1: line += char((row[0] << 7) | (row[1] << 6)); break;
      case 4: line += char((row[0] << 4) | row[1]); break;
      case 8: line += char(row[0]), line += char(row[1]); break;
      default:
        for (int i : {row[0], row[1]}) {
          const QRgb c = colours[i];
          line += char(qBlue(c)), line += char(qGreen(c)), line += char(qRed(c));
          if (bpp == 32) line += '\0';
        }
    }
    while (line.size() % 4) line += '\0';
    // Each row is padded to a multiple of four bytes first, so a 24-bit row of 6 bytes becomes 8.
    out += line;
  }
  return out;
}

// The copy raster operation, split into low and high word in the order the bitmap records carry
// it.
constexpr int kSrcCopyLo = 0x0020, kSrcCopyHi = 0x00CC;

QString shippedPath(const QString& name) { return QStringLiteral(KB_SOURCE_DATA "/Beeld/") + name; }

// Dividing width and height by 15 gives pixels, so 7815 × 7215 twips is 521 × 481.
struct Shipped {
  const char* name;
  int width, height;  // twips of the control that shows it
};
// Fourteen pictures, checked one by one and then together in one window.
const Shipped kShipped[] = {
    {"kind1.wmf", 7815, 7215},     {"kind2.wmf", 7095, 7335},     {"kind3.wmf", 7575, 7455},
    {"kind4.wmf", 6975, 7095},     {"circus1.wmf", 4935, 8055},   {"circus2.wmf", 4935, 8055},
    {"circus3.wmf", 4935, 8055},   {"eten1.wmf", 6735, 7455},     {"eten2.wmf", 6735, 7215},
    {"eten3.wmf", 6735, 7215},     {"eten4.wmf", 6735, 7215},     {"vakantie1.wmf", 5415, 7215},
    {"vakantie2.wmf", 5655, 7335}, {"vakantie3.wmf", 5535, 7215},
};

}  // namespace

// Each _data slot feeds its rows to the slot of the same name without the suffix.
class TestWmf : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void naturalSize_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    // Natural size is the box extent × 96 / units per inch: 1500 × 96 / 1440 = 100 and 750 × 96 /
    // 1440 = 50.
    QTest::newRow("placeable, twips") << Builder(QRect(0, 0, 1500, 750), 1440).bytes() << QSize(100, 50);
    // The origin plays no part: 960 × 96 / 480 = 192 and 480 × 96 / 480 = 96.
    QTest::newRow("placeable, offset box") << Builder(QRect(-200, 100, 960, 480), 480).bytes() << QSize(192, 96);
    // Extent words are stored y first, so {120, 200} gives 200 wide and 120 high.
    QTest::newRow("standard, window in pixels")
        << Builder::standard().rec(0x020B, {0, 0}).rec(0x020C, {120, 200}).bytes() << QSize(200, 120);
    // With a viewport extent present, its {60, 80} decides the size, not the 1000 × 2000 window.
    QTest::newRow("standard, viewport wins")
        << Builder::standard().rec(0x0103, {8}).rec(0x020C, {1000, 2000}).rec(0x020E, {60, 80}).bytes() << QSize(80, 60);
    QTest::newRow("standard, no mapping") << Builder::standard().bytes() << QSize(640, 480);
    QTest::newRow("empty box refused") << Builder(QRect(10, 10, 0, 50)).bytes() << QSize();
    // Keeps the 22 placeable bytes and only 8 of the 18 standard-header bytes.
    QTest::newRow("header cut short") << Builder().bytes().left(30) << QSize();
    QTest::newRow("not a WMF") << QByteArray("GIF89a and some more bytes here") << QSize();
  }
  void naturalSize() {
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QCOMPARE(wmf::naturalSize(bytes), size);
    // Any file that gets a size must also pass the quicker format check.
    if (size.isValid()) QVERIFY(wmf::looksLikeWmf(bytes));
  }

  // A red rectangle over logical (10,10)-(50,50) in different mappings; where it
  // lands on a 100 x 100 target.
  void mapping_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QRect>("expected");
    // Each row fills logical (10,10)-(50,50) red, after whatever mapping records the builder
    // already holds.
    auto red = [](Builder b) { return b.fill(kRed, 10, 10, 50, 50).bytes(); };
    // The box is stretched to the target on each axis separately: x halves, so 10..50 becomes
    // 5..25, while y keeps 10..50.
    QTest::newRow("placeable box fills the target") << red(Builder(QRect(0, 0, 200, 100))) << QRect(5, 10, 20, 40);
    // The box's top-left becomes the target's origin, and the 40-unit box spans all 100 pixels.
    QTest::newRow("placeable box with an origin") << red(Builder(QRect(10, 10, 40, 40))) << QRect(0, 0, 100, 100);
    // A 50 × 50 window doubles every unit, so 10..50 lands on 20..100.
    QTest::newRow("window records override the box")
        << red(Builder(QRect(0, 0, 1000, 1000)).rec(0x020B, {0, 0}).rec(0x020C, {50, 50})) << QRect(20, 20, 80, 80);
    // The window's origin is at y 100 with a negative height, so logical y 10..50 runs from 90 up
    // to 50, giving top 50 and height 40; x is unchanged.
    QTest::newRow("window turned upside down")
        << red(Builder().rec(0x0103, {8}).rec(0x020B, {100, 0}).rec(0x020C, {-100, 100})) << QRect(10, 50, 40, 40);
    // A 200 × 200 window halves everything, giving 5..25.
    QTest::newRow("MM_TEXT, window org")
        << red(Builder::standard().rec(0x020B, {0, 0}).rec(0x020C, {200, 200})) << QRect(5, 5, 20, 20);
    // Moving the origin to (10,10) after a 100 × 100 extent shifts 10..50 to 0..40.
    QTest::newRow("MM_TEXT, scrolled origin")
        << red(Builder::standard().rec(0x020C, {100, 100}).rec(0x020B, {10, 10})) << QRect(0, 0, 40, 40);
    // The window is 50 wide and 100 high on a 200 × 200 viewport: four times on x and twice on y.
    // That 200 × 200 picture is then fit into 100 × 100, so x 10..50 lands on 20..100 and y on
    // 10..50.
    QTest::newRow("anisotropic with viewport")
        << red(Builder::standard().rec(0x0103, {8}).rec(0x020C, {100, 50}).rec(0x020D, {0, 0}).rec(0x020E, {200, 200}))
        << QRect(20, 10, 80, 40);
    // The window is 100 wide and 200 high on a 100 × 100 viewport. The smaller scale, 0.5, is used
    // on both axes, so 10..50 lands on 5..25 both ways.
    QTest::newRow("isotropic keeps the shape")
        << red(Builder::standard().rec(0x0103, {7}).rec(0x020C, {200, 100}).rec(0x020E, {100, 100})) << QRect(5, 5, 20, 20);
    // The 200 × 200 extent is halved back to 100 and the origin shifted by 10, so 10..50 lands on
    // 0..40.
    QTest::newRow("offset and scaled window")
        << red(Builder().rec(0x020C, {200, 200}).rec(0x0410, {2, 1, 2, 1}).rec(0x020F, {10, 10})) << QRect(0, 0, 40, 40);
  }
  void mapping() {
    QFETCH(QByteArray, bytes);
    QFETCH(QRect, expected);
    bool ok = false;
    const QImage img = render(bytes, {100, 100}, &ok);
    QVERIFY(ok);
    // Samples lie every 4 pixels starting at 2. A 2-pixel band around the expected edges is not
    // checked, which leaves room for antialiased and rounded edges.
    for (int y = 2; y < 100; y += 4)
      for (int x = 2; x < 100; x += 4) {
        const QRect inner = expected.adjusted(2, 2, -2, -2), outer = expected.adjusted(-2, -2, 2, 2);
        if (inner.contains(x, y)) QVERIFY2(near(img.pixel(x, y), kRed), qPrintable(QString("in %1,%2").arg(x).arg(y)));
        if (!outer.contains(x, y)) QVERIFY2(qAlpha(img.pixel(x, y)) == 0, qPrintable(QString("out %1,%2").arg(x).arg(y)));
      }
  }

  // Samples of each drawing record: where the colour must be and where it must not.
  void drawing_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QPoint>("inside");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<QPoint>("outside");
    // Filling an empty rectangle only sets up a blue brush and a null pen. The ellipse's box is
    // 10..90, whose corner (14,14) lies outside the curve.
    QTest::newRow("ellipse") << Builder().fill(kBlue, 0, 0, 0, 0).rec(0x0418, {90, 90, 10, 10}).bytes() << QPoint(50, 50)
                             << kBlue << QPoint(14, 14);
    // (70,30) lies in the upper right quarter, and (30,70) across the centre from it.
    QTest::newRow("pie, upper right quarter") << Builder().nullPen().select(0).brush(kGreen).select(1).rec(0x081A, {0, 50, 50, 100, 100, 100, 0, 0}).bytes()
                                              << QPoint(70, 30) << kGreen << QPoint(30, 70);
    QTest::newRow("chord, lower half") << Builder().nullPen().select(0).brush(kRed).select(1).rec(0x0830, {50, 100, 50, 0, 100, 100, 0, 0}).bytes()
                                       << QPoint(50, 80) << kRed << QPoint(50, 20);
    // A red brush is selected, yet the arc must not fill: its 6-wide blue line passes (50,10) and
    // the centre has no blue.
    QTest::newRow("arc is only a line") << Builder().pen(kBlue, 6).select(0).brush(kRed).select(1).rec(0x0817, {50, 0, 50, 100, 90, 90, 10, 10}).bytes()
                                        << QPoint(50, 10) << kBlue << QPoint(50, 50);
    // The corners are rounded off, so (12,12), inside the bounding rectangle, stays unfilled.
    QTest::newRow("round rect spares its corners") << Builder().nullPen().select(0).brush(kGreen).select(1).rec(0x061C, {60, 60, 90, 90, 10, 10}).bytes()
                                                   << QPoint(50, 12) << kGreen << QPoint(12, 12);
    // Brush style 1 draws no fill: the red pen shows on the edge at x 10, and the centre has no
    // red.
    QTest::newRow("hollow brush") << Builder().pen(kRed, 4).select(0).brush(kGreen, 1).select(1).rect(10, 10, 90, 90).bytes()
                                  << QPoint(10, 50) << kRed << QPoint(50, 50);
    // Two four-point squares, 0..100 and 25..75. Under the default alternate rule the inner one is
    // a hole, so (50,50) is not blue.
    QTest::newRow("polygon, alternate fill leaves the hole")
        << Builder().nullPen().select(0).brush(kBlue).select(1)
               .rec(0x0538, {2, 4, 4, 0, 0, 100, 0, 100, 100, 0, 100, 25, 25, 75, 25, 75, 75, 25, 75}).bytes()
        << QPoint(10, 10) << kBlue << QPoint(50, 50);
    // The record before the polygons switches to winding. Both squares run the same way round, so
    // the inner one fills too; (-1,-1) skips the outside check.
    QTest::newRow("polygon, winding fill fills it")
        << Builder().nullPen().select(0).brush(kBlue).select(1).rec(0x0106, {2})
               .rec(0x0538, {2, 4, 4, 0, 0, 100, 0, 100, 100, 0, 100, 25, 25, 75, 25, 75, 75, 25, 75}).bytes()
        << QPoint(50, 50) << kBlue << QPoint(-1, -1);
    // Triangle (0,0), (100,0), (0,100): (20,20) is inside, and (80,80) lies beyond its diagonal.
    QTest::newRow("polygon") << Builder().nullPen().select(0).brush(kRed).select(1).rec(0x0324, {3, 0, 0, 100, 0, 0, 100}).bytes()
                             << QPoint(20, 20) << kRed << QPoint(80, 80);
    // The polyline lists points x first, but the move and line records keep y first. So {0, 80}
    // and {100, 80} draw a vertical line at x 80 through (80,50), while the polyline runs along y
    // 20.
    QTest::newRow("polyline and lineto") << Builder().pen(kGreen, 8).select(0).rec(0x0325, {2, 0, 20, 100, 20}).rec(0x0214, {0, 80}).rec(0x0213, {100, 80}).bytes()
                                         << QPoint(80, 50) << kGreen << QPoint(50, 50);
    // In a 10-unit box each unit is 10 pixels, so the pixel at (5,5) covers 50..60 on both axes.
    QTest::newRow("set pixel") << Builder(QRect(0, 0, 10, 10)).rec(0x041F, {Builder::lo(kRed), Builder::hi(kRed), 5, 5}).bytes()
                               << QPoint(55, 55) << kRed << QPoint(25, 25);
    // The save keeps the red brush and the 100-unit mapping, and restoring -1 brings both back. So
    // the rectangle at 50..100 shows red at (75,75), neither blue nor shrunk by the 1000-unit
    // window.
    QTest::newRow("save and restore the brush and mapping")
        << Builder().nullPen().select(0).brush(kRed).select(1).rec(0x001E, {}).brush(kBlue).select(2).rec(0x020C, {1000, 1000})
               .rec(0x0127, {-1}).rect(50, 50, 100, 100).bytes()
        << QPoint(75, 75) << kRed << QPoint(25, 25);
    // The record after the delete takes freed slot 1 again, so the green brush lands in slot 3,
    // and selecting 3 must paint green.
    QTest::newRow("a deleted slot is filled again first")
        << Builder().nullPen().select(0).brush(kBlue).brush(kRed).del(1).rec(0x00F7, {0x300, 0}).brush(kGreen).select(3).rect(0, 0, 100, 100).bytes()
        << QPoint(50, 50) << kGreen << QPoint(-1, -1);
    // The clip narrows drawing to the top-left quarter, 0..50 on both axes.
    QTest::newRow("intersect clip rect")
        << Builder().fill(kRed, 0, 0, 0, 0).rec(0x0416, {50, 50, 0, 0}).rect(0, 0, 100, 100).bytes()
        << QPoint(25, 25) << kRed << QPoint(75, 75);
    // The clip first keeps the right half, then the top half is excluded, leaving the lower-right
    // quarter.
    QTest::newRow("exclude clip rect")
        << Builder().fill(kRed, 0, 0, 0, 0).rec(0x0416, {100, 100, 0, 50}).rec(0x0415, {50, 100, 0, 0}).rect(0, 0, 100, 100).bytes()
        << QPoint(75, 75) << kRed << QPoint(75, 25);
    // The clip set after the save is dropped on restore, so the full rectangle reaches (75,75).
    QTest::newRow("restore takes the clip back")
        << Builder().fill(kRed, 0, 0, 0, 0).rec(0x001E, {}).rec(0x0416, {10, 10, 0, 0}).rec(0x0127, {-1}).rect(0, 0, 100, 100).bytes()
        << QPoint(75, 75) << kRed << QPoint(-1, -1);
    // Neither record may stop playback; the blue fill after them must still show.
    QTest::newRow("escape and unknown records are skipped")
        << Builder().rec(0x0626, {15, 4, 1, 2}).rec(0x7777, {1, 2, 3}).fill(kBlue, 0, 0, 100, 100).bytes()
        << QPoint(50, 50) << kBlue << QPoint(-1, -1);
  }
  void drawing() {
    QFETCH(QByteArray, bytes);
    QFETCH(QPoint, inside);
    QFETCH(QRgb, colour);
    QFETCH(QPoint, outside);
    bool ok = false;
    const QImage img = render(bytes, {100, 100}, &ok);
    QVERIFY(ok);
    QVERIFY2(near(img.pixel(inside), colour), qPrintable(QString::number(img.pixel(inside), 16)));
    // A negative outside point means the row has no spot that must stay clear of the colour.
    if (outside.x() >= 0) QVERIFY2(!near(img.pixel(outside), colour), qPrintable(QString::number(img.pixel(outside), 16)));
  }

  void text_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QRect>("inkArea");
    const QByteArray word("W\xe9", 2);  // "Wé" in Windows-1252
    // A 30-unit bold Arial with its face name padded to 32 bytes goes to slot 0 and is selected.
    // Blue text on a transparent background means only the glyphs are inked.
    auto font = [](Builder b) {
      QByteArray face("Arial");
      face.resize(32, '\0');
      return b.rec(0x02FB, {-30, 0, 0, 0, 700, 0, 0, 0, 0}, face).select(0)
          .rec(0x0209, {Builder::lo(kBlue), Builder::hi(kBlue)}).rec(0x0102, {1});
    };
    // The count 2 comes first, then the two bytes, then the position as y, x: 10, 10.
    QTest::newRow("TextOut, top left") << font(Builder()).rec(0x0521, {2}, word + QByteArray("\x0a\x00\x0a\x00", 4)).bytes()
                                       << QRect(7, 7, 68, 42);
    // The alignment word asks for centring on the baseline at y 80, x 50, so the ink spreads
    // around x 50 and down to just past y 80.
    QTest::newRow("TextOut, centred on the baseline")
        << font(Builder()).rec(0x012E, {6 | 24}).rec(0x0521, {2}, word + QByteArray("\x50\x00\x32\x00", 4)).bytes()
        << QRect(15, 48, 70, 34);
    // The record holds y 10, x 5, two characters and option 0. The two words after the text are
    // advances of 40 and 20, which spread the ink wider than the TextOut row.
    QTest::newRow("ExtTextOut with spacing")
        << font(Builder()).rec(0x0A32, {10, 5, 2, 0}, word + QByteArray("\x28\x00\x14\x00", 4)).bytes() << QRect(3, 7, 85, 42);
  }
  void text() {
    QFETCH(QByteArray, bytes);
    QFETCH(QRect, inkArea);
    bool ok = false;
    const QImage img = render(bytes, {100, 100}, &ok);
    QVERIFY(ok);
    // A blue tolerance of 60 lets antialiased glyph edges count. All ink must lie in the area, and
    // at least 41 pixels of it.
    int inside = 0, outside = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x)
        if (near(img.pixel(x, y), kBlue, 60)) (inkArea.contains(x, y) ? inside : outside)++;
    QVERIFY2(inside > 40, qPrintable(QString::number(inside)));
    QCOMPARE(outside, 0);
  }

  // Hatch lines in the brush colour; between them the background colour when the
  // background mode is opaque, nothing when it is transparent.
  void hatchedBrush_data() {
    QTest::addColumn<int>("bkMode");
    QTest::newRow("opaque") << 2;
    QTest::newRow("transparent") << 1;
  }
  void hatchedBrush() {
    QFETCH(int, bkMode);
    // A green background colour and a blue brush of style 2 with hatch 5, filling the whole target
    // behind a null pen.
    const QByteArray bytes = Builder()
                                 .nullPen().select(0)
                                 .rec(0x0201, {Builder::lo(kGreen), Builder::hi(kGreen)})
                                 .rec(0x0102, {bkMode})
                                 .brush(kBlue, 2, 5).select(1)
                                 .rect(0, 0, 100, 100)
                                 .bytes();
    const QImage img = render(bytes);
    int blue = 0, green = 0, clear = 0;
    // A 5-pixel border is left out, so 90 × 90 pixels are counted, and the hatch lines must give
    // more than 500 blue ones.
    for (int y = 5; y < 95; ++y)
      for (int x = 5; x < 95; ++x) {
        const QRgb c = img.pixel(x, y);
        blue += near(c, kBlue);
        green += near(c, kGreen);
        clear += qAlpha(c) == 0;
      }
    QVERIFY2(blue > 500, qPrintable(QString::number(blue)));
    // In opaque mode the gaps between lines are green and none is clear; in transparent mode they
    // are clear and none is green.
    if (bkMode == 2) {
      QVERIFY(green > 2000);
      QCOMPARE(clear, 0);
    } else {
      QCOMPARE(green, 0);
      QVERIFY(clear > 2000);
    }
  }

  void opaqueTextBackground() {
    // Only the background colour is set. Option 2 with the rectangle 0,0 to 50,50 fills that
    // rectangle green, so (25,25) is green and (75,75) stays clear.
    const QByteArray bytes = Builder()
                                 .rec(0x0201, {Builder::lo(kGreen), Builder::hi(kGreen)})
                                 .rec(0x0A32, {90, 10, 1, 2, 0, 0, 50, 50}, QByteArray("x\0", 2))
                                 .bytes();
    const QImage img = render(bytes);
    QVERIFY(near(img.pixel(25, 25), kGreen));
    QCOMPARE(qAlpha(img.pixel(75, 75)), 0);
  }

  // Every bitmap record with each depth; the picture box is 2 x 2 units, so the
  // four pixels land in the four quarters of the target.
  void bitmaps_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("bpp");
    // Five depths in five record forms; every form copies the whole 2 × 2 bitmap onto the 2 × 2
    // box.
    for (int bpp : {1, 4, 8, 24, 32}) {
      const QRect box(0, 0, 2, 2);
      QTest::addRow("StretchDIB %d", bpp) << Builder(box).rec(0x0F43, {kSrcCopyLo, kSrcCopyHi, 0, 2, 2, 0, 0, 2, 2, 0, 0}, dib(bpp)).bytes() << bpp;
      QTest::addRow("StretchDIB top-down %d", bpp)
          << Builder(box).rec(0x0F43, {kSrcCopyLo, kSrcCopyHi, 0, 2, 2, 0, 0, 2, 2, 0, 0}, dib(bpp, true)).bytes() << bpp;
      QTest::addRow("DIBStretchBlt %d", bpp) << Builder(box).rec(0x0B41, {kSrcCopyLo, kSrcCopyHi, 2, 2, 0, 0, 2, 2, 0, 0}, dib(bpp)).bytes() << bpp;
      QTest::addRow("DIBBitBlt %d", bpp) << Builder(box).rec(0x0940, {kSrcCopyLo, kSrcCopyHi, 0, 0, 2, 2, 0, 0}, dib(bpp)).bytes() << bpp;
      QTest::addRow("SetDIBitsToDevice %d", bpp) << Builder(box).rec(0x0D33, {0, 2, 0, 0, 0, 2, 2, 0, 0}, dib(bpp)).bytes() << bpp;
    }
  }
  void bitmaps() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, bpp);
    bool ok = false;
    const QImage img = render(bytes, {100, 100}, &ok);
    QVERIFY(ok);
    // The order is top-left, top-right, bottom-left, bottom-right: red, green, blue, white, or
    // red, blue, blue, red at 1 bit.
    const QRgb expect[4] = {kRed, bpp == 1 ? kBlue : kGreen, bpp == 1 ? kBlue : kBlue, bpp == 1 ? kRed : kWhite};
    // Each sample sits mid-quarter, well away from the 50-pixel boundaries.
    const QPoint at[4] = {{12, 12}, {88, 12}, {12, 88}, {88, 88}};
    for (int i = 0; i < 4; ++i)
      QVERIFY2(near(img.pixel(at[i]), expect[i]), qPrintable(QString("%1: %2").arg(i).arg(img.pixel(at[i]), 0, 16)));
  }

  void ropsWeCannotHonourAreSkipped() {
    // SRCAND with a bitmap: skipped; PATCOPY without a bitmap fills with the brush.
    const QByteArray bytes = Builder(QRect(0, 0, 2, 2))
                                 .rec(0x0F43, {0x00C6, 0x0088, 0, 2, 2, 0, 0, 2, 2, 0, 0}, dib(24))
                                 .brush(kGreen).select(0)
                                 .rec(0x0940, {0x0021, 0x00F0, 0, 0, 0, 1, 1, 1, 1})
                                 .bytes();
    bool ok = false;
    const QImage img = render(bytes, {100, 100}, &ok);
    QVERIFY(ok);
    // The skipped bitmap would have covered the top-left quarter, which must stay clear. The brush
    // fill covers the lower-right unit of the 2 × 2 box, where (75,75) lies.
    QCOMPARE(qAlpha(img.pixel(25, 25)), 0);
    QVERIFY(near(img.pixel(75, 75), kGreen));
  }

  // Bad input: the player stops at the bad record (what came before stays) or
  // refuses the file, and never reads past the bytes it was given.
  void badInput_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("drawnBefore");  // the blue square before the fault is there
    QTest::addColumn<bool>("playOk");
    // Every row starts with a blue square over 0..50, so (25,25) shows whether playback got as far
    // as the fault.
    auto start = [] { return Builder().fill(kBlue, 0, 0, 50, 50); };
    // Hand-written record headers claiming 0 words, or 4000 words for a record that ends right
    // after its function.
    QByteArray zero;
    Builder::put32(zero, 0);
    Builder::put16(zero, 0x041B);
    QByteArray past;
    Builder::put32(past, 4000);
    Builder::put16(past, 0x041B);
    QTest::newRow("record size 0") << start().raw(zero).noEof().bytes() << true << false;
    QTest::newRow("record past the end") << start().raw(past).noEof().bytes() << true << false;
    QTest::newRow("cut in the middle of a record") << start().rect(0, 0, 1, 1).noEof().bytes().chopped(3) << true << false;
    // Selecting slot 200 stops playback, so the red fill after it never reaches (75,75).
    QTest::newRow("object index out of range") << start().select(200).fill(kRed, 0, 0, 100, 100).bytes() << true << false;
    QTest::newRow("delete out of range") << start().del(9000).bytes() << true << false;
    QTest::newRow("polygon count beyond its record") << start().rec(0x0324, {30000, 0, 0, 10, 10}).bytes() << true << false;
    QTest::newRow("negative polygon count") << start().rec(0x0324, {-5, 0, 0}).bytes() << true << false;
    QTest::newRow("poly-polygon counts beyond the record")
        << start().rec(0x0538, {3, 65535, 65535, 65535, 0, 0}).bytes() << true << false;
    QTest::newRow("text longer than its record") << start().rec(0x0521, {32000}, "ab").bytes() << true << false;
    QTest::newRow("ExtTextOut cut short") << start().rec(0x0A32, {0, 0, 5, 6, 1}).bytes() << true << false;
    QTest::newRow("rectangle without parameters") << start().rec(0x041B, {1}).bytes() << true << false;
    // Rows with playOk true must keep playing to the end despite the odd bitmap, restore, extents
    // or mapping.
    QTest::newRow("DIB header claims 30000 x 30000")
        << start().rec(0x0F43, {kSrcCopyLo, kSrcCopyHi, 0, 2, 2, 0, 0, 100, 100, 0, 0}, dib(24, false, 30000, 30000)).bytes()
        << true << true;
    // The first four bytes, the header size, are replaced with a huge value while the rest of the
    // 8-bit bitmap stays.
    QTest::newRow("DIB header size lies")
        << start().rec(0x0F43, {kSrcCopyLo, kSrcCopyHi, 0, 2, 2, 0, 0, 100, 100, 0, 0}, QByteArray("\xff\xff\xff\x7f", 4) + dib(8).mid(4)).bytes()
        << true << true;
    // Fifty bytes hold the 40-byte header and only part of the four-entry colour table.
    QTest::newRow("DIB colour table past the end")
        << start().rec(0x0F43, {kSrcCopyLo, kSrcCopyHi, 0, 2, 2, 0, 0, 100, 100, 0, 0}, dib(8).left(50)).bytes() << true << true;
    // The third word is 1 here instead of 0, the case the row name calls palette indices.
    QTest::newRow("DIB with palette indices") << start().rec(0x0F43, {kSrcCopyLo, kSrcCopyHi, 1, 2, 2, 0, 0, 100, 100, 0, 0}, dib(8)).bytes()
                                              << true << true;
    QTest::newRow("restore beyond the saved states") << start().rec(0x0127, {-40}).rec(0x0127, {7}).bytes() << true << true;
    QTest::newRow("zero extents are ignored") << start().rec(0x020C, {0, 0}).rec(0x0410, {0, 0, 0, 0}).bytes() << true << true;
    QTest::newRow("font with a cut face name") << start().rec(0x02FB, {10, 0, 0, 0, 400, 0, 0, 0, 0}).bytes() << true << true;
    // A 1 × 1 window makes one unit span the whole target, so full 16-bit coordinates map far
    // outside any drawable range.
    QTest::newRow("absurd mapping") << Builder().rec(0x020C, {1, 1}).fill(kBlue, -32768, -32768, 32767, 32767)
                                           .rec(0x0418, {32767, 32767, -32768, -32768}).bytes() << true << true;
    {
      Builder b = start();
      // Six rounds of scaling records with factors of 32767 push the extents far out of proportion
      // before an ellipse is drawn.
      for (int i = 0; i < 6; ++i) b.rec(0x0410, {1, 32767, 1, 32767}).rec(0x0412, {32767, 1, 32767, 1});
      b.rec(0x020E, {1, 1}).rec(0x0418, {90, 90, 10, 10});
      QTest::newRow("extents scaled out of proportion") << b.bytes() << true << true;
    }
    // Only the 22 placeable bytes, with nothing to play: the file is refused and nothing is drawn.
    QTest::newRow("only the placeable header") << Builder().bytes().left(22) << false << false;
    // Byte 22 is the low byte of the standard header's type word, changed from 1 to 7.
    QTest::newRow("header type wrong") << Builder().bytes().replace(22, 1, "\x07") << false << false;
  }
  void badInput() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, drawnBefore);
    QFETCH(bool, playOk);
    // ok starts as the opposite of the expected result, so the comparison proves render wrote it.
    bool ok = !playOk;
    const QImage img = render(bytes, {100, 100}, &ok);
    QCOMPARE(ok, playOk);
    QCOMPARE(near(img.pixel(25, 25), kBlue), drawnBefore);
    // Whatever follows a fault must not have painted the red of a later record.
    if (drawnBefore) QVERIFY(!near(img.pixel(75, 75), kRed));
    // The loader shows what was drawn, or nothing when the file is refused.
    const Picture pic = Picture::fromData(bytes);
    // A Picture is null exactly when the header gives no usable size, whatever happens in the
    // records.
    QCOMPARE(pic.isNull(), wmf::naturalSize(bytes).isEmpty());
  }

  void manySavedStatesAndObjectsStayBounded() {
    // 3000 saves, then 3000 brushes that are never deleted. The last, slot 2999, is selected
    // although the header announces 8 objects, then 3000 restores follow, and the rectangle must
    // come out blue.
    Builder b;
    for (int i = 0; i < 3000; ++i) b.rec(0x001E, {});
    for (int i = 0; i < 3000; ++i) b.brush(kBlue);
    b.select(2999).rect(0, 0, 100, 100);
    for (int i = 0; i < 3000; ++i) b.rec(0x0127, {-1});
    bool ok = false;
    const QImage img = render(b.bytes(), {100, 100}, &ok);
    QVERIFY(ok);
    QVERIFY(near(img.pixel(50, 50), kBlue));
  }

  // The seed files of the fuzzer and every crash input it found play without harm.
  void fixtures() {
    // KB_FIXTURES is a directory fixed at build time, and it must hold at least four files.
    const QDir dir(QStringLiteral(KB_FIXTURES "/wmf"));
    const QStringList files = dir.entryList(QDir::Files);
    QVERIFY(files.size() >= 4);
    for (const QString& name : files) {
      QFile f(dir.filePath(name));
      QVERIFY(f.open(QIODevice::ReadOnly));
      const QByteArray bytes = f.readAll();
      // Results are not checked: each file is played at 64 × 48 and at 1 × 1 and loaded as a
      // Picture. The test passes as long as none of this crashes.
      render(bytes, {64, 48});
      render(bytes, {1, 1});
      Picture::fromData(bytes).toImage();
    }
  }

  void shippedPictures_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("control");
    // Control sizes come from twips at 15 a pixel, so circus 4935 × 8055 is 329 × 537.
    for (const Shipped& s : kShipped) QTest::newRow(s.name) << QString::fromLatin1(s.name) << QSize(s.width / 15, s.height / 15);
  }
  void shippedPictures() {
    QFETCH(QString, name);
    QFETCH(QSize, control);
    const Picture pic = Picture::load(shippedPath(name));
    QVERIFY(!pic.isNull());
    // The loaded picture must stay vector and report exactly the control's pixel size.
    QVERIFY(pic.isVector());
    QCOMPARE(pic.size(), control);
    QFile f(shippedPath(name));
    QVERIFY(f.open(QIODevice::ReadOnly));
    bool ok = false;
    const QImage img = render(f.readAll(), control, &ok);
    QVERIFY(ok);
    // A picture in many colours that fills its card; the card may leave room
    // along the top and left for the window's texts, but not most of the place.
    QSet<QRgb> colours;
    int opaque = 0;
    QRect card;
    for (int y = 0; y < img.height(); y += 3)
      for (int x = 0; x < img.width(); x += 3) {
        const QRgb c = img.pixel(x, y);
        // Opaque samples every 3 pixels. The low four bits of each channel are dropped so close
        // shades count as one colour, and card grows to their bounding box.
        if (qAlpha(c) == 255) ++opaque, colours.insert(c & 0xFFF0F0F0), card |= QRect(x, y, 1, 1);
      }
    // The card must cover at least 70% of both the width and the height.
    QVERIFY(card.width() * 10 >= img.width() * 7 && card.height() * 10 >= img.height() * 7);
    // The number of sample points in the card, rounded up per axis: a card 4 pixels wide holds
    // samples at its first and fourth pixel, (4 + 2) / 3 = 2. More than 90% of them must be
    // opaque.
    const int samples = ((card.width() + 2) / 3) * ((card.height() + 2) / 3);
    QVERIFY2(opaque > samples * 9 / 10, qPrintable(QString::number(opaque)));
    // At least 12 distinct shades after merging.
    QVERIFY2(colours.size() >= 12, qPrintable(QString::number(colours.size())));
  }

  // The fourteen pictures in stretched image controls of a window, as the exercise
  // windows show them (KB_WMF_SHOT=file.png saves the window for a look).
  void shippedPicturesInAWindow() {
    QWidget window;
    window.setObjectName("frmWmfProef");
    auto* grid = new QGridLayout(&window);
    QList<ImageBox*> boxes;
    int i = 0;
    for (const Shipped& s : kShipped) {
      // Named img0 to img13 in list order.
      auto* box = new ImageBox(&window, QStringLiteral("img%1").arg(i));
      box->setStretch(true);
      // Sixty twips a pixel is a quarter of the natural size, so 7815 × 7215 gives 130 × 120 and
      // stretching must scale each picture down.
      box->setFixedSize(s.width / 60, s.height / 60);
      box->setPicture(Picture::load(shippedPath(QString::fromLatin1(s.name))));
      // Seven to a row, so the fourteen boxes fill two rows.
      grid->addWidget(box, i / 7, i % 7);
      boxes << box;
      ++i;
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage shot = window.grab().toImage();
    // The grab is written to disk only when KB_WMF_SHOT names a file.
    if (qEnvironmentVariableIsSet("KB_WMF_SHOT")) shot.save(qEnvironmentVariable("KB_WMF_SHOT"));
    for (ImageBox* box : boxes) {
      const QImage img = box->grab().toImage();
      QSet<QRgb> colours;
      // Every second pixel, with shades merged as in shippedPictures; eight or more means the box
      // shows a picture and not a blank.
      for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2) colours.insert(img.pixel(x, y) & 0xFFF0F0F0);
      QVERIFY2(colours.size() >= 8, qPrintable(box->objectName()));
    }
  }
};

QTEST_MAIN(TestWmf)
#include "test_wmf.moc"
