/*
 * Renders Windows Metafile bytes onto a QPainter inside a caller-given target rectangle, and works
 * out a natural pixel size for such a file. readHeader checks the optional placeable prefix and
 * the standard header, and forEachRecord walks the length-prefixed records, handing each one to a
 * callback. Player first scans the opening mapping records to fix the frame the picture fills. It
 * then replays every record against a mutable device state, a stack of saved states and an object
 * table, and rebuilds a linear logical-to-painter map whenever a record changes the mapping. All
 * drawing sits inside one painter save/restore, so the caller gets its painter state and clip back
 * after run.
 */
#include "platform/Wmf.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

#include "platform/TextFile.h"
#include "platform/wmf/Dib.h"
#include "platform/wmf/Records.h"

// The player reads the file as a GDI device context would: a stack of states, an
// object table, and the window/viewport mapping. Every read is checked against the
// record it belongs to; a record that does not add up ends the picture there.
namespace wmf {
namespace {

// The first four bytes are read little-endian; looksLikeWmf tests the same value byte by byte as
// D7 CD C6 9A.
constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
// Byte size of the placeable prefix; the standard 18-byte header follows it directly.
constexpr int kPlaceableSize = 22;
constexpr int kHeaderSize = 18;
// Caps on the save stack and the object table. A SaveDC past the first cap is ignored, and an
// object created with the table full and no freed slot is dropped.
constexpr int kMaxSavedStates = 1024;
constexpr int kMaxObjects = 65535;
// Coordinates beyond this (in painter units) are clamped, so absurd mappings cannot
// overflow or make the rasteriser walk millions of pixels outside the picture.
constexpr double kMaxCoord = 1.0e5;

// Enumerators run 1 to 8 in order; SetMapMode accepts only values inside MM_TEXT..MM_ANISOTROPIC.
enum MapMode { MM_TEXT = 1, MM_LOMETRIC, MM_HIMETRIC, MM_LOENGLISH, MM_HIENGLISH, MM_TWIPS, MM_ISOTROPIC, MM_ANISOTROPIC };

// Little-endian reads; the caller must make sure two (or four) bytes are readable at p.
quint16 rd16(const uchar* p) { return quint16(p[0] | (p[1] << 8)); }
quint32 rd32(const uchar* p) { return quint32(rd16(p)) | (quint32(rd16(p + 2)) << 16); }

// The low byte is red, the next green, the third blue, and the top byte is ignored: 0x000000FF
// gives pure red.
QColor colorRef(quint32 c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

struct Header {
  bool placeable = false;
  QRectF bbox;  // logical units, normalised
  int inch = 1440;
  // Byte offset of the first record: 18 for a bare file, 40 after a placeable prefix.
  qsizetype records = 0;  // offset of the first record
  // The object count declared by the header; validIndex uses it as a lower bound on the table
  // size.
  int objects = 0;
};

// Returns nullopt for a short buffer, a degenerate placeable box or a header of the wrong type or
// size. Example: a placeable box with l=0, t=0, r=1000, b=500 gives bbox 1000x500, while a box
// under one unit on either side is refused. A units-per-inch value of 0 falls back to 1440.
std::optional<Header> readHeader(const QByteArray& bytes) {
  const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
  const qsizetype n = bytes.size();
  Header h;
  qsizetype at = 0;
  if (n >= 4 && rd32(p) == kPlaceableKey) {
    if (n < kPlaceableSize) return std::nullopt;
    h.placeable = true;
    const double l = qint16(rd16(p + 6)), t = qint16(rd16(p + 8));
    const double r = qint16(rd16(p + 10)), b = qint16(rd16(p + 12));
    h.bbox = QRectF(QPointF(l, t), QPointF(r, b)).normalized();
    if (h.bbox.width() < 1 || h.bbox.height() < 1) return std::nullopt;
    h.inch = rd16(p + 14);
    if (h.inch == 0) h.inch = 1440;
    at = kPlaceableSize;
  }
  if (n - at < kHeaderSize) return std::nullopt;
  const quint16 type = rd16(p + at), headerWords = rd16(p + at + 2);
  // The type must be 1 or 2, and the header must declare 9 words, which is the 18 bytes of
  // kHeaderSize.
  if ((type != 1 && type != 2) || headerWords != 9) return std::nullopt;
  h.objects = rd16(p + at + 10);
  h.records = at + kHeaderSize;
  return h;
}

// One record: its function and its parameter bytes (after the six-byte record head).
struct Record {
  quint16 fn = 0;
  quint32 words = 0;  // record size in 16-bit words, as written
  const uchar* p = nullptr;
  qsizetype n = 0;
  // True when `words16` parameter words fit in the n parameter bytes: with n=4, has(2) holds and
  // has(3) does not. Every accessor below relies on a prior has check.
  bool has(qsizetype words16) const { return words16 >= 0 && words16 * 2 <= n; }
  // s is signed word i, u is unsigned word i, and u32 joins words i and i+1 with the low word
  // first.
  int s(int i) const { return qint16(rd16(p + 2 * i)); }
  quint16 u(int i) const { return rd16(p + 2 * i); }
  quint32 u32(int i) const { return rd32(p + 2 * i); }
};

// Walks the records from `at`. Returns true when the file ends cleanly (META_EOF or
// the end of the bytes on a record boundary), false when a record does not fit.
template <class F>
bool forEachRecord(const QByteArray& bytes, qsizetype at, F&& visit) {
  const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
  const qsizetype n = bytes.size();
  while (at < n) {
    // Fewer than six bytes cannot hold a record head (a 32-bit size and a 16-bit function), so the
    // tail counts as malformed.
    if (n - at < 6) return false;
    Record r;
    r.words = rd32(p + at);
    r.fn = rd16(p + at + 4);
    // The size counts the whole record including its three-word head, so anything under 3 is
    // malformed. Example: words=5 covers 10 bytes, of which 4 are parameters.
    if (r.words < 3 || qint64(r.words) * 2 > n - at) return false;
    // The end record stops the walk without being visited and reports success.
    if (r.fn == rec::Eof) return true;
    r.p = p + at + 6;
    r.n = qsizetype(r.words) * 2 - 6;
    // A callback returning false stops the walk and makes the whole result false.
    if (!visit(r)) return false;
    at += qsizetype(r.words) * 2;
  }
  return true;
}

// The first mapping records of the file tell which frame the picture fills.
struct Frame {
  std::optional<QPointF> windowOrg, windowExt, viewportOrg, viewportExt;
};

// Keeps only the first value seen for each of the four settings and skips zero extents. The walk
// stops as soon as all four are known, and the false that forEachRecord then returns is ignored.
Frame scanFrame(const QByteArray& bytes, const Header& h) {
  Frame f;
  forEachRecord(bytes, h.records, [&](const Record& r) {
    if (!r.has(2)) return true;
    // These records store y before x.
    const QPointF v(r.s(1), r.s(0));
    switch (r.fn) {
      case rec::SetWindowOrg: if (!f.windowOrg) f.windowOrg = v; break;
      case rec::SetWindowExt: if (!f.windowExt && v.x() && v.y()) f.windowExt = v; break;
      case rec::SetViewportOrg: if (!f.viewportOrg) f.viewportOrg = v; break;
      case rec::SetViewportExt: if (!f.viewportExt && v.x() && v.y()) f.viewportExt = v; break;
      default: break;
    }
    return !(f.windowOrg && f.windowExt && f.viewportOrg && f.viewportExt);
  });
  return f;
}

// Priority goes to the placeable box, then the window, then the viewport, then a default 640x480.
// Example: window origin (100,50) with extent (-200,300) normalises to x -100..100 and y 50..350.
QRectF frameRect(const Header& h, const Frame& f) {
  if (h.placeable) return h.bbox;
  if (f.windowExt) return QRectF(f.windowOrg.value_or(QPointF()), QSizeF(f.windowExt->x(), f.windowExt->y())).normalized();
  if (f.viewportExt) return QRectF(f.viewportOrg.value_or(QPointF()), QSizeF(f.viewportExt->x(), f.viewportExt->y())).normalized();
  return QRectF(0, 0, 640, 480);
}

// style keeps the raw bits: the low nibble is the line type, 0x0F00 the cap and 0xF000 the join,
// as usePen reads them.
struct Pen {
  int style = 0;
  int width = 0;
  QColor color = Qt::black;
};
// brush() reads style 1 as no brush, 2 as hatched and 5 or 6 as a pattern; hatch indexes six hatch
// styles.
struct Brush {
  int style = 0;  // BS_SOLID
  QColor color = Qt::white;
  int hatch = 0;
  QImage pattern;
};
struct Font {
  int height = 0, width = 0, escapement = 0, weight = 400;
  bool italic = false, underline = false, strikeOut = false;
  QString face;
};

// One object-table slot. Only the member matching kind carries meaning, and Empty marks a free or
// never-filled slot.
struct Object {
  enum Kind { Empty, PenKind, BrushKind, FontKind, OtherKind } kind = Empty;
  Pen pen;
  Brush brush;
  Font font;
};

// The whole device context state. SaveDC copies it wholesale and RestoreDC brings a copy back,
// clip and mapping included.
struct State {
  int mapMode = MM_TEXT;
  // Extents start at 1 so the mapping never divides by zero before a file sets them.
  QPointF wOrg{0, 0}, wExt{1, 1}, vOrg{0, 0}, vExt{1, 1};
  // Set only by SetViewportExt or ScaleViewportExt; it decides in updateMapping whether the
  // viewport frame is fitted to the target.
  bool viewportSet = false;
  Pen pen;
  Brush brush;
  Font font;
  QColor textColor = Qt::black, bkColor = Qt::white;
  // Set from SetBkMode (value 2); it controls background fills behind text and the painter's
  // background mode.
  bool opaque = true;
  // Set from SetPolyFillMode (value 2); it picks the winding rather than the odd-even fill rule.
  bool winding = false;
  int textAlign = 0;
  QPointF cur;  // logical
  // Painter coordinates. A clip made of intersections only stays a rectangle, which
  // the painter clips to far faster than to a path.
  std::optional<QRectF> clipRect;
  // Once a path clip exists, later clip records combine as paths and beginPainting ignores
  // clipRect.
  std::optional<QPainterPath> clip;
};

// Plays one parsed file into one painter. Construct it, then call run once.
class Player {
 public:
  // The frame scan runs before any playback. textFrame_ shifts the frame by viewport origin minus
  // window origin, and viewportFrame_ stays an invalid null rectangle unless the file sets a
  // viewport extent.
  Player(const QByteArray& bytes, const Header& h, QPainter& painter, const QRectF& target)
      : bytes_(bytes), header_(h), painter_(painter), target_(target) {
    const Frame f = scanFrame(bytes, h);
    frame_ = frameRect(h, f);
    textFrame_ = frame_.translated(f.viewportOrg.value_or(QPointF()) - f.windowOrg.value_or(QPointF()));
    if (f.viewportExt)
      viewportFrame_ = QRectF(f.viewportOrg.value_or(QPointF()), QSizeF(f.viewportExt->x(), f.viewportExt->y())).normalized();
    // With no viewport set, the anisotropic branch of updateMapping stretches this window, the
    // bounding box, over the target.
    if (h.placeable) {
      // As an application plays a placeable file: the bounding box fills the target.
      dc_.mapMode = MM_ANISOTROPIC;
      dc_.wOrg = frame_.topLeft();
      dc_.wExt = QPointF(frame_.width(), frame_.height());
    }
    updateMapping();
  }

  // Returns whether the records ended cleanly. Whatever was drawn before a bad record stays on the
  // painter.
  bool run() {
    painter_.save();
    beginPainting();
    const bool ok = forEachRecord(bytes_, header_.records, [this](const Record& r) { return play(r); });
    painter_.restore();
    return ok;
  }

 private:
  // Intersects with the caller's clip rather than replacing it, and prefers the path clip when
  // both exist.
  void beginPainting() {
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    if (dc_.clip)
      painter_.setClipPath(*dc_.clip, Qt::IntersectClip);
    else if (dc_.clipRect)
      painter_.setClipRect(*dc_.clipRect, Qt::IntersectClip);
  }
  // Back to the caller's clip, then ours on top.
  void applyClip() {
    // The restore drops our previous clip and returns to the caller's state. The save re-balances
    // the stack so that run's final restore still matches. Pen and brush reset as well, but every
    // drawing step sets its own.
    painter_.restore();
    painter_.save();
    beginPainting();
  }

  // --- mapping -------------------------------------------------------------
  void updateMapping() {
    // Builds painter = a*logical + b on each axis into ax_, bx_, ay_ and by_.
    const QRectF& t = target_;
    // Rescales a mapping that lands in r's coordinates so that r fills the target. Example:
    // r=(0,0,100,100) and target 200x400 give kx=2 and ky=4, so ax doubles and bx becomes 2*bx.
    auto fit = [&](const QRectF& r, double& ax, double& bx, double& ay, double& by) {
      // r (in file device units) onto the target.
      const double kx = t.width() / r.width(), ky = t.height() / r.height();
      ax *= kx, ay *= ky;
      bx = t.left() + (bx - r.left()) * kx;
      by = t.top() + (by - r.top()) * ky;
    };
    double ax = 1, bx = 0, ay = 1, by = 0;
    switch (dc_.mapMode) {
      case MM_ISOTROPIC:
      case MM_ANISOTROPIC: {
        // With a viewport, the logical window maps into viewport device units and the viewport
        // frame is then fitted. Without one, the window extent spans the target directly: extent
        // (1000,500) on a 200x100 target gives ax=ay=0.2.
        if (dc_.viewportSet && viewportFrame_.isValid()) {
          ax = dc_.vExt.x() / dc_.wExt.x();
          ay = dc_.vExt.y() / dc_.wExt.y();
        } else {
          ax = t.width() / dc_.wExt.x();
          ay = t.height() / dc_.wExt.y();
        }
        // Both axes take the smaller magnitude and keep their signs: ax=0.2 and ay=-0.5 become 0.2
        // and -0.2.
        if (dc_.mapMode == MM_ISOTROPIC) {
          const double m = std::min(std::abs(ax), std::abs(ay));
          ax = std::copysign(m, ax);
          ay = std::copysign(m, ay);
        }
        if (dc_.viewportSet && viewportFrame_.isValid()) {
          bx = dc_.vOrg.x() - dc_.wOrg.x() * ax;
          by = dc_.vOrg.y() - dc_.wOrg.y() * ay;
          fit(viewportFrame_, ax, bx, ay, by);
        } else {
          bx = t.left() - dc_.wOrg.x() * ax;
          by = t.top() - dc_.wOrg.y() * ay;
        }
        break;
      }
      // One logical unit per device unit, shifted by the two origins, with the shifted frame then
      // fitted to the target.
      case MM_TEXT:
        bx = dc_.vOrg.x() - dc_.wOrg.x();
        by = dc_.vOrg.y() - dc_.wOrg.y();
        fit(textFrame_, ax, bx, ay, by);
        break;
      // Window and viewport are ignored here. Example: frame (0,0,1000,500) on a 200x100 target
      // gives ax=0.2, ay=-0.2 and by=100, so y=0 lands at the bottom and y=500 at the top.
      default:
        // The metric modes count upwards; fit the frame with y turned over.
        ax = t.width() / frame_.width();
        ay = -t.height() / frame_.height();
        bx = t.left() - frame_.left() * ax;
        by = t.bottom() - frame_.top() * ay;
        break;
    }
    // Extents scaled out of all proportion can leave nothing sensible to draw with.
    if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by)) ax = ay = bx = by = 0;
    ax_ = ax, bx_ = bx, ay_ = ay, by_ = by;
    // The geometric mean of the two scales, used for pen widths: ax=2 and ay=-8 give 4.
    scale_ = std::sqrt(std::abs(ax * ay));
  }

  // NaN or infinite values become 0, and the rest are held within ±kMaxCoord.
  static double clampCoord(double v) {
    if (!std::isfinite(v)) return 0;
    return std::clamp(v, -kMaxCoord, kMaxCoord);
  }
  QPointF map(double x, double y) const { return {clampCoord(ax_ * x + bx_), clampCoord(ay_ * y + by_)}; }
  // The corners are mapped first and then normalised, so a mirroring map still yields a
  // positive-size rectangle.
  QRectF mapRect(double l, double t, double r, double b) const { return QRectF(map(l, t), map(r, b)).normalized(); }
  // Gives a magnitude only, never negative, capped at kMaxCoord.
  double mapLength(double v, double a) const { return std::min(std::abs(v * a), kMaxCoord); }

  // --- painter set-up -----------------------------------------------------
  void usePen(bool on = true) {
    const Pen& p = dc_.pen;
    const int style = p.style & 0x0F;
    if (!on || style == 5) {
      painter_.setPen(Qt::NoPen);
      return;
    }
    QPen pen(p.color);
    pen.setWidthF(std::max(1.0, mapLength(p.width, scale_)));
    switch (style) {
      case 1: pen.setStyle(Qt::DashLine); break;
      case 2: pen.setStyle(Qt::DotLine); break;
      case 3: pen.setStyle(Qt::DashDotLine); break;
      case 4: pen.setStyle(Qt::DashDotDotLine); break;
      default: pen.setStyle(Qt::SolidLine); break;
    }
    // Unrecognised cap or join bits, zero included, fall through to round.
    switch (p.style & 0x0F00) {
      case 0x0100: pen.setCapStyle(Qt::SquareCap); break;
      case 0x0200: pen.setCapStyle(Qt::FlatCap); break;
      default: pen.setCapStyle(Qt::RoundCap); break;
    }
    switch (p.style & 0xF000) {
      case 0x1000: pen.setJoinStyle(Qt::BevelJoin); break;
      case 0x2000: pen.setJoinStyle(Qt::MiterJoin); break;
      default: pen.setJoinStyle(Qt::RoundJoin); break;
    }
    painter_.setPen(pen);
  }

  QBrush brush() const {
    const Brush& b = dc_.brush;
    // Hatch indexes 0..5 pick a Qt pattern and any other index fills solid. A pattern style
    // without an image falls back to its colour, and every other style, 0 included, is solid.
    switch (b.style) {
      case 1: return Qt::NoBrush;
      case 2: {
        static const Qt::BrushStyle hatches[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                                 Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        return QBrush(b.color, b.hatch >= 0 && b.hatch < 6 ? hatches[b.hatch] : Qt::SolidPattern);
      }
      case 5:
      case 6:
        if (!b.pattern.isNull()) return QBrush(b.pattern);
        return QBrush(b.color);
      default: return QBrush(b.color);
    }
  }
  // The background mode and colour also follow the device context, since Qt paints that background
  // behind pattern brushes and styled lines.
  void useBrush(bool on = true) {
    painter_.setBrush(on ? brush() : QBrush(Qt::NoBrush));
    painter_.setBackgroundMode(dc_.opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    painter_.setBackground(dc_.bkColor);
  }
  void useBoth() {
    usePen();
    useBrush();
  }

  // --- objects ------------------------------------------------------------
  void create(const Object& o) {
    // The lowest freed index is reused first (the set is ordered); otherwise the object is
    // appended while under the cap.
    if (!freeSlots_.empty()) {
      const int i = *freeSlots_.begin();
      freeSlots_.erase(freeSlots_.begin());
      objects_[size_t(i)] = o;
    } else if (objects_.size() < size_t(kMaxObjects)) {
      objects_.push_back(o);
    }
  }
  // An index the table can never hold ends the picture; a slot not (yet) filled is
  // simply ignored, as GDI does.
  bool validIndex(int i) const { return i >= 0 && i < std::max<int>(header_.objects, int(objects_.size())); }
  // Null for indexes past the table and for emptied slots.
  Object* slot(int i) { return i < int(objects_.size()) && objects_[size_t(i)].kind != Object::Empty ? &objects_[size_t(i)] : nullptr; }

  // --- shapes -------------------------------------------------------------
  void arcShape(const Record& r, int kind) {
    const QRectF box = mapRect(r.s(7), r.s(6), r.s(5), r.s(4));
    if (box.width() <= 0 || box.height() <= 0) return;
    const QPointF c = box.center();
    const double rx = box.width() / 2, ry = box.height() / 2;
    auto angle = [&](QPointF p) {
      // Offsets are divided by the radii so a point on an ellipse gets its circle angle, and y is
      // negated because painter y grows downward while Qt arc angles run counter-clockwise.
      const double a = qRadiansToDegrees(std::atan2(-(p.y() - c.y()) / ry, (p.x() - c.x()) / rx));
      return std::isfinite(a) ? a : 0.0;
    };
    QPointF from = map(r.s(3), r.s(2)), to = map(r.s(1), r.s(0));
    // Counter-clockwise in logical space; a mirroring map turns that around on screen.
    if (ax_ * ay_ < 0) std::swap(from, to);
    const double a0 = angle(from);
    double sweep = angle(to) - a0;
    while (sweep <= 0) sweep += 360;
    if (from == to) sweep = 360;
    QPainterPath path;
    // A pie runs from the centre out to the arc and back; a chord joins the arc's ends; a plain
    // arc stays open and gets no brush.
    if (kind == rec::Pie) {
      path.moveTo(c);
      path.arcTo(box, a0, sweep);
      path.closeSubpath();
    } else {
      path.arcMoveTo(box, a0);
      path.arcTo(box, a0, sweep);
      if (kind == rec::Chord) path.closeSubpath();
    }
    usePen();
    useBrush(kind != rec::Arc);
    painter_.drawPath(path);
  }

  // Points from parameter word `at` on; the caller checked they fit.
  QPolygonF points(const Record& r, int at, int count) const {
    QPolygonF poly;
    poly.reserve(count);
    // Each point takes two words, x then y.
    for (int i = 0; i < count; ++i) poly << map(r.s(at + 2 * i), r.s(at + 2 * i + 1));
    return poly;
  }

  // --- text ---------------------------------------------------------------
  QFont qfont() const {
    const Font& f = dc_.font;
    QFont font(f.face.isEmpty() ? QStringLiteral("Arial") : f.face);
    // Height 0 means 12 logical units, and a negative height counts by magnitude. Example: height
    // 20 with ay 0.5 gives 10, times 0.85, which is 8.5 and truncates to pixel size 8.
    double px = f.height == 0 ? 12 * std::abs(ay_) : std::abs(f.height * ay_);
    if (f.height > 0) px *= 0.85;  // a positive height counts the internal leading too
    font.setPixelSize(int(std::clamp(px, 1.0, 2000.0)));
    // Weight 0 means 400, and any value is clamped to 100..900.
    font.setWeight(QFont::Weight(std::clamp(f.weight == 0 ? 400 : f.weight, 100, 900)));
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setStrikeOut(f.strikeOut);
    return font;
  }

  void drawText(QPointF logical, const QByteArray& raw, const std::vector<int>& dx, const QRectF* opaqueRect,
                const QRectF* clipRect) {
    QByteArray bytes = raw;
    while (bytes.endsWith('\0')) bytes.chop(1);
    const QString text = platform::decodeCp1252(bytes);
    // Align bit 1 draws from the current position and ignores the point passed in.
    const bool updateCp = dc_.textAlign & 1;
    if (updateCp) logical = dc_.cur;
    const QFont font = qfont();
    const QFontMetricsF fm(font);
    std::vector<double> advance;
    double width = 0;
    // Per-character advances are used only when dx has at least one entry per character; each is
    // scaled by |ax_|, and the characters are then drawn one at a time.
    if (!dx.empty() && dx.size() >= size_t(text.size())) {
      for (qsizetype i = 0; i < text.size(); ++i) advance.push_back(mapLength(dx[size_t(i)], ax_));
      for (double a : advance) width += a;
    } else {
      width = fm.horizontalAdvance(text);
    }

    painter_.save();
    // Both rectangles are already in painter coordinates and are applied before the translate and
    // rotate, so they stay axis-aligned.
    if (clipRect) painter_.setClipRect(*clipRect, Qt::IntersectClip);
    if (opaqueRect) painter_.fillRect(*opaqueRect, dc_.bkColor);
    painter_.translate(map(logical.x(), logical.y()));
    // The escapement is divided by ten and negated for the painter's clockwise rotate: 900 becomes
    // -90.
    if (dc_.font.escapement) painter_.rotate(-dc_.font.escapement / 10.0);
    double x = 0, y = 0;
    // Value 2 puts the right edge at the point, 6 centres the text, and anything else puts the
    // left edge there. Example: width 100 with value 6 gives x=-50.
    switch (dc_.textAlign & 6) {
      case 2: x = -width; break;
      case 6: x = -width / 2; break;
      default: break;
    }
    // Value 8 lifts the baseline by the descent so the text bottom sits on the point, 24 keeps the
    // baseline on the point, and anything else drops it by the ascent so the top sits there.
    switch (dc_.textAlign & 24) {
      case 8: y = -fm.descent(); break;
      case 24: break;
      default: y = fm.ascent(); break;
    }
    // The opaque box spans the text's measured width and font height from its top, and is skipped
    // when an explicit opaque rectangle was already filled.
    if (dc_.opaque && !opaqueRect) painter_.fillRect(QRectF(x, y - fm.ascent(), width, fm.height()), dc_.bkColor);
    painter_.setFont(font);
    painter_.setPen(dc_.textColor);
    if (advance.empty()) {
      painter_.drawText(QPointF(x, y), text);
    } else {
      for (qsizetype i = 0; i < text.size(); ++i) {
        painter_.drawText(QPointF(x, y), QString(text[i]));
        x += advance[size_t(i)];
      }
    }
    painter_.restore();
    if (updateCp) {
      // Move on by the text's width, measured back in logical units.
      if (ax_ != 0) dc_.cur.rx() += (dc_.textAlign & 6) == 0 ? width / std::abs(ax_) : 0;
    }
  }

  // --- bitmaps ------------------------------------------------------------
  static quint32 rop(const Record& r) { return r.u32(0); }
  // Only this operation draws bitmaps; the blit records skip every other operation that has a
  // source.
  static bool copies(quint32 rop) { return rop == 0x00CC0020; }  // SRCCOPY

  // Fills a rectangle for the raster operations that need no source.
  void patBlt(quint32 op, const QRectF& dest) {
    switch (op) {
      case 0x00F00021: painter_.fillRect(dest, brush()); break;  // PATCOPY
      case 0x00000042: painter_.fillRect(dest, Qt::black); break;  // BLACKNESS
      case 0x00FF0062: painter_.fillRect(dest, Qt::white); break;  // WHITENESS
      default: break;  // an operation we cannot honour on a QPainter
    }
  }

  // Draws the source rectangle (top-down image coordinates) of img into the logical
  // destination rectangle; negative extents mirror.
  void blit(const QImage& img, QRectF src, double x, double y, double w, double h) {
    // The source is first clipped to the image, and an empty source or destination draws nothing.
    if (img.isNull()) return;
    src = src.intersected(QRectF(img.rect()));
    if (src.isEmpty()) return;
    const QPointF p1 = map(x, y), p2 = map(x + w, y + h);
    const QRectF dest = QRectF(p1, p2).normalized();
    if (dest.isEmpty()) return;
    QImage part = img.copy(src.toAlignedRect());
    // Corners that map in reverse order mirror the copy, whether a negative extent or a mirroring
    // map causes it: w=-50 flips the image horizontally.
    const bool flipX = p2.x() < p1.x(), flipY = p2.y() < p1.y();
    if (flipX || flipY) part = part.mirrored(flipX, flipY);
    painter_.drawImage(dest, part);
  }

  // A bottom-up bitmap counts source y from its bottom row: height 100, ys 10 and hs 20 give a top
  // of 70.
  QRectF srcRect(const QImage& img, bool bottomUp, double xs, double ys, double ws, double hs) const {
    if (bottomUp) ys = img.height() - ys - hs;
    return QRectF(xs, ys, ws, hs).normalized();
  }

  // --- the records --------------------------------------------------------
  bool play(const Record& r) {
    using namespace rec;
    switch (r.fn) {
      // Past the cap, SaveDC is ignored yet still succeeds.
      case SaveDC:
        if (saved_.size() < size_t(kMaxSavedStates)) saved_.push_back(dc_);
        return true;
      // A negative n counts back from the top and a positive n is absolute. Example: depth 3 and
      // n=-1 give target 2, so dc_=saved_[2] and two states remain; n=1 restores the first save
      // and empties the stack. Zero or an out-of-range n is ignored. Mapping and clip live in dc_,
      // so both are reapplied.
      case RestoreDC: {
        if (!r.has(1)) return false;
        const int n = r.s(0);
        const int depth = int(saved_.size());
        int target = n < 0 ? depth + n : n - 1;  // the number of states kept after restoring
        if (n == 0 || target < 0 || target >= depth) return true;
        dc_ = saved_[size_t(target)];
        saved_.resize(size_t(target));
        updateMapping();
        applyClip();
        return true;
      }
      // Out-of-range modes are ignored without ending the picture.
      case SetMapMode:
        if (!r.has(1)) return false;
        if (r.u(0) >= MM_TEXT && r.u(0) <= MM_ANISOTROPIC) {
          dc_.mapMode = r.u(0);
          updateMapping();
        }
        return true;
      case SetWindowOrg:
      case SetWindowExt:
      case SetViewportOrg:
      case SetViewportExt:
      case OffsetWindowOrg:
      case OffsetViewportOrg: {
        if (!r.has(2)) return false;
        // Parameters are y then x. Zero extent components are ignored, so neither extent gains a
        // zero axis; offsets add to the origin.
        const QPointF v(r.s(1), r.s(0));
        switch (r.fn) {
          case SetWindowOrg: dc_.wOrg = v; break;
          case SetWindowExt: if (v.x() && v.y()) dc_.wExt = v; break;
          case SetViewportOrg: dc_.vOrg = v; break;
          case SetViewportExt: if (v.x() && v.y()) dc_.vExt = v, dc_.viewportSet = true; break;
          case OffsetWindowOrg: dc_.wOrg += v; break;
          default: dc_.vOrg += v; break;
        }
        updateMapping();
        return true;
      }
      case ScaleWindowExt:
      case ScaleViewportExt: {
        if (!r.has(4)) return false;
        // Example: window extent (1000,500) with x factor 1/2 and y factor 3/1 becomes (500,1500).
        // Zero factors, or results outside 1e-6..1e9 in magnitude, leave the extent unchanged.
        const int yNum = r.s(1), yDen = r.s(0), xNum = r.s(3), xDen = r.s(2);
        if (!xNum || !xDen || !yNum || !yDen) return true;
        QPointF& ext = r.fn == ScaleWindowExt ? dc_.wExt : dc_.vExt;
        const QPointF scaled(ext.x() * xNum / xDen, ext.y() * yNum / yDen);
        auto sane = [](double v) { return std::abs(v) >= 1e-6 && std::abs(v) <= 1e9; };
        if (!sane(scaled.x()) || !sane(scaled.y())) return true;
        ext = scaled;
        if (r.fn == ScaleViewportExt) dc_.viewportSet = true;
        updateMapping();
        return true;
      }
      case SetBkMode:
        if (!r.has(1)) return false;
        // Mode 2 is opaque and any other value transparent.
        dc_.opaque = r.u(0) == 2;
        return true;
      case SetBkColor:
      case SetTextColor:
        if (!r.has(2)) return false;
        (r.fn == SetBkColor ? dc_.bkColor : dc_.textColor) = colorRef(r.u32(0));
        return true;
      case SetPolyFillMode:
        if (!r.has(1)) return false;
        dc_.winding = r.u(0) == 2;
        return true;
      case SetTextAlign:
        if (!r.has(1)) return false;
        // Stored raw; drawText reads its bits.
        dc_.textAlign = r.u(0);
        return true;

      case CreatePenIndirect: {
        if (!r.has(5)) return false;
        Object o;
        o.kind = Object::PenKind;
        // Word 0 is the style, word 1 the width, and words 3-4 the colour; word 2 is not read.
        o.pen.style = r.u(0);
        o.pen.width = r.s(1);
        o.pen.color = colorRef(r.u32(3));
        create(o);
        return true;
      }
      case CreateBrushIndirect: {
        if (!r.has(4)) return false;
        Object o;
        o.kind = Object::BrushKind;
        // Word 0 is the style, words 1-2 the colour and word 3 the hatch.
        o.brush.style = r.u(0);
        o.brush.color = colorRef(r.u32(1));
        o.brush.hatch = r.u(3);
        create(o);
        return true;
      }
      case DibCreatePatternBrush: {
        if (!r.has(2)) return false;
        Object o;
        o.kind = Object::BrushKind;
        // Word 0 equal to 3 gives a solid gray brush with no image. Otherwise the pattern is
        // decoded from the bytes after the two-word head, with the word-1 flag passed on to
        // decodeDib.
        o.brush.style = r.u(0) == 3 ? 0 : 5;
        o.brush.color = Qt::gray;
        if (o.brush.style == 5) o.brush.pattern = decodeDib(r.p + 4, r.n - 4, r.u(1) == 1);
        create(o);
        return true;
      }
      case CreateFontIndirect: {
        if (!r.has(9)) return false;
        Object o;
        o.kind = Object::FontKind;
        // Word 3 is skipped. Bytes 10..12 hold the three flags, and the face is up to 32 bytes
        // from byte 18, cut at the first NUL; a face with no NUL keeps all the bytes read.
        o.font.height = r.s(0);
        o.font.width = r.s(1);
        o.font.escapement = r.s(2);
        o.font.weight = r.s(4);
        o.font.italic = r.p[10];
        o.font.underline = r.p[11];
        o.font.strikeOut = r.p[12];
        const QByteArray face(reinterpret_cast<const char*>(r.p + 18), std::min<qsizetype>(32, r.n - 18));
        o.font.face = platform::decodeCp1252(face.left(face.indexOf('\0')));
        create(o);
        return true;
      }
      case CreatePalette:
      case CreatePatternBrush:
      case CreateRegion: {
        // These objects still take a slot so that later indexes line up with the file's; a pattern
        // brush plays as solid gray.
        Object o;
        o.kind = Object::OtherKind;
        if (r.fn == CreatePatternBrush) o.kind = Object::BrushKind, o.brush.color = Qt::gray;
        create(o);
        return true;
      }
      case SelectObject:
      case DeleteObject: {
        if (!r.has(1)) return false;
        const int i = r.u(0);
        // An index the table can never hold ends the picture, and an empty slot is ignored.
        // Deleting frees the slot for create() to reuse; selecting copies the object into dc_, so
        // a later delete leaves the current pen, brush or font as it is.
        if (!validIndex(i)) return false;
        Object* o = slot(i);
        if (!o) return true;
        if (r.fn == DeleteObject) {
          *o = Object();
          freeSlots_.insert(i);
          return true;
        }
        switch (o->kind) {
          case Object::PenKind: dc_.pen = o->pen; break;
          case Object::BrushKind: dc_.brush = o->brush; break;
          case Object::FontKind: dc_.font = o->font; break;
          default: break;
        }
        return true;
      }
      case SelectPalette:
        if (!r.has(1)) return false;
        // Only the index is checked; palettes have no other effect.
        return validIndex(r.u(0));

      case IntersectClipRect:
      case ExcludeClipRect: {
        if (!r.has(4)) return false;
        // Words 3..0 are left, top, right and bottom.
        const QRectF box = mapRect(r.s(3), r.s(2), r.s(1), r.s(0));
        // An intersection while no path clip exists keeps the clip a rectangle.
        if (r.fn == IntersectClipRect && !dc_.clip) {
          dc_.clipRect = dc_.clipRect ? dc_.clipRect->intersected(box) : box;
          applyClip();
          return true;
        }
        QPainterPath rect;
        rect.addRect(box);
        QPainterPath base;
        if (dc_.clip) {
          base = *dc_.clip;
        } else {
          // With no clip yet, the base is a rectangle covering the whole clamped coordinate range,
          // so an exclusion leaves everything except the box.
          base.addRect(dc_.clipRect.value_or(QRectF(-kMaxCoord, -kMaxCoord, 2 * kMaxCoord, 2 * kMaxCoord)));
        }
        dc_.clip = r.fn == IntersectClipRect ? base.intersected(rect) : base.subtracted(rect);
        applyClip();
        return true;
      }

      case MoveTo:
      case LineTo: {
        if (!r.has(2)) return false;
        // The current position is kept in logical units and moves on both records.
        const QPointF p(r.s(1), r.s(0));
        if (r.fn == LineTo) {
          usePen();
          painter_.drawLine(map(dc_.cur.x(), dc_.cur.y()), map(p.x(), p.y()));
        }
        dc_.cur = p;
        return true;
      }
      case Polyline:
      case Polygon: {
        if (!r.has(1)) return false;
        // The count is followed by x,y pairs. A negative count, or points that do not fit, ends
        // the picture; a count of 0 draws an empty shape.
        const int count = r.s(0);
        if (count < 0 || !r.has(1 + 2 * qsizetype(count))) return false;
        const QPolygonF poly = points(r, 1, count);
        if (r.fn == Polyline) {
          usePen();
          painter_.drawPolyline(poly);
        } else {
          useBoth();
          painter_.drawPolygon(poly, dc_.winding ? Qt::WindingFill : Qt::OddEvenFill);
        }
        return true;
      }
      case PolyPolygon: {
        if (!r.has(1)) return false;
        // Word 0 is the polygon count, then one point count per polygon, then all the points.
        // Example: counts 3 and 4 put the points at word 3 and need 3+14=17 words.
        const int polys = r.u(0);
        if (!r.has(1 + qsizetype(polys))) return false;
        qsizetype total = 0;
        for (int i = 0; i < polys; ++i) total += r.u(1 + i);
        if (!r.has(1 + polys + 2 * total)) return false;
        QPainterPath path;
        path.setFillRule(dc_.winding ? Qt::WindingFill : Qt::OddEvenFill);
        int at = 1 + polys;
        for (int i = 0; i < polys; ++i) {
          const int count = r.u(1 + i);
          QPolygonF poly = points(r, at, count);
          // Each ring is closed explicitly so its outline strokes all the way round.
          if (!poly.isEmpty() && poly.first() != poly.last()) poly << poly.first();
          path.addPolygon(poly);
          at += 2 * count;
        }
        useBoth();
        painter_.drawPath(path);
        return true;
      }
      case Rectangle:
      case Ellipse: {
        if (!r.has(4)) return false;
        // Words 3..0 are left, top, right and bottom.
        const QRectF box = mapRect(r.s(3), r.s(2), r.s(1), r.s(0));
        useBoth();
        if (r.fn == Rectangle)
          painter_.drawRect(box);
        else
          painter_.drawEllipse(box);
        return true;
      }
      case RoundRect: {
        if (!r.has(6)) return false;
        const QRectF box = mapRect(r.s(5), r.s(4), r.s(3), r.s(2));
        // Words 1 and 0 give the corner ellipse's width and height; they are halved into radii and
        // capped at half the box.
        const double rx = std::min(mapLength(r.s(1), ax_) / 2, box.width() / 2);
        const double ry = std::min(mapLength(r.s(0), ay_) / 2, box.height() / 2);
        useBoth();
        painter_.drawRoundedRect(box, rx, ry);
        return true;
      }
      case Arc:
      case Pie:
      case Chord:
        if (!r.has(8)) return false;
        arcShape(r, r.fn);
        return true;
      case SetPixel: {
        if (!r.has(4)) return false;
        // Words 3,2 hold x,y and words 0-1 the colour. One logical pixel covers at least one
        // painter unit on each axis.
        const QPointF p = map(r.s(3), r.s(2));
        const double w = std::max(1.0, std::abs(ax_)), h = std::max(1.0, std::abs(ay_));
        painter_.fillRect(QRectF(p.x(), p.y(), std::min(w, kMaxCoord), std::min(h, kMaxCoord)), colorRef(r.u32(0)));
        return true;
      }

      case TextOut: {
        if (!r.has(1)) return false;
        const int len = r.s(0);
        // The string is padded to whole words: len 5 takes 3 words, so y is word 4, x is word 5,
        // and six words are needed.
        const qsizetype padded = (qsizetype(len) + 1) / 2;
        if (len < 0 || !r.has(1 + padded + 2)) return false;
        const QByteArray text(reinterpret_cast<const char*>(r.p + 2), len);
        const int y = r.s(1 + int(padded)), x = r.s(2 + int(padded));
        drawText(QPointF(x, y), text, {}, nullptr, nullptr);
        return true;
      }
      case ExtTextOut: {
        if (!r.has(4)) return false;
        // Option bits 2 or 4 bring a rectangle in words 4..7 as left, top, right, bottom; bit 2
        // fills it with the background and bit 4 clips to it.
        const int y = r.s(0), x = r.s(1), len = r.s(2), opts = r.u(3);
        int at = 4;
        std::optional<QRectF> box;
        if (opts & 0x0006) {
          if (!r.has(8)) return false;
          box = mapRect(r.s(4), r.s(5), r.s(6), r.s(7));
          at = 8;
        }
        const qsizetype padded = (qsizetype(len) + 1) / 2;
        if (len < 0 || !r.has(at + padded)) return false;
        const QByteArray text(reinterpret_cast<const char*>(r.p + 2 * at), len);
        std::vector<int> dx;
        const int dxAt = at + int(padded);
        // The advance array is read only when all len entries fit; otherwise the font's own
        // metrics lay out the text.
        if (len > 0 && r.has(dxAt + qsizetype(len))) {
          dx.reserve(size_t(len));
          for (int i = 0; i < len; ++i) dx.push_back(r.s(dxAt + i));
        }
        const QRectF* opaque = box && (opts & 0x0002) ? &*box : nullptr;
        const QRectF* clip = box && (opts & 0x0004) ? &*box : nullptr;
        drawText(QPointF(x, y), text, dx, opaque, clip);
        return true;
      }

      case PatBlt: {
        if (!r.has(6)) return false;
        // Words 5,4 hold x,y and words 3,2 the width and height, so the far corner is the origin
        // plus the size.
        patBlt(rop(r), mapRect(r.s(5), r.s(4), r.s(5) + r.s(3), r.s(4) + r.s(2)));
        return true;
      }
      case DibBitBlt: {
        // The pattern form stores the same rectangle one word further on, in words 8..5. The
        // bitmap form holds the source y,x in words 2,3, the size in words 4,5 and the destination
        // y,x in 6,7, with the bitmap from byte 16.
        if (r.words == 12) {  // no bitmap: a pattern operation
          if (!r.has(9)) return false;
          patBlt(rop(r), mapRect(r.s(8), r.s(7), r.s(8) + r.s(6), r.s(7) + r.s(5)));
          return true;
        }
        if (!r.has(8)) return false;
        if (!copies(rop(r))) return true;
        const QImage img = decodeDib(r.p + 16, r.n - 16);
        blit(img, QRectF(r.s(3), r.s(2), r.s(5), r.s(4)), r.s(7), r.s(6), r.s(5), r.s(4));
        return true;
      }
      case DibStretchBlt: {
        // The pattern form takes its rectangle from words 10..7. The bitmap form holds the source
        // size in words 2,3, the source y,x in 4,5 and the destination height, width, y, x in
        // 6..9, with the bitmap from byte 20.
        if (r.words == 14) {
          if (!r.has(11)) return false;
          patBlt(rop(r), mapRect(r.s(10), r.s(9), r.s(10) + r.s(8), r.s(9) + r.s(7)));
          return true;
        }
        if (!r.has(10)) return false;
        if (!copies(rop(r))) return true;
        const QImage img = decodeDib(r.p + 20, r.n - 20);
        blit(img, QRectF(r.s(5), r.s(4), r.s(3), r.s(2)).normalized(), r.s(9), r.s(8), r.s(7), r.s(6));
        return true;
      }
      case StretchDib: {
        if (!r.has(11)) return false;
        if (!copies(rop(r))) return true;
        bool bottomUp = true;
        // Word 2 is passed on as decodeDib's flag, and the decoder reports the row order. The
        // source comes from words 6..3 and the destination from words 10..7, with the bitmap from
        // byte 22.
        const QImage img = decodeDib(r.p + 22, r.n - 22, r.u(2) == 1, &bottomUp);
        if (img.isNull()) return true;
        blit(img, srcRect(img, bottomUp, r.s(6), r.s(5), r.s(4), r.s(3)), r.s(10), r.s(9), r.s(8), r.s(7));
        return true;
      }
      case SetDibToDev: {
        if (!r.has(9)) return false;
        bool bottomUp = true;
        const QImage img = decodeDib(r.p + 18, r.n - 18, r.u(0) == 1, &bottomUp);
        if (img.isNull()) return true;
        // No stretching: one bitmap pixel fills one logical unit, with the destination x,y in
        // words 8,7 and the source x,y in words 4,3.
        const int w = r.s(6), h = r.s(5);
        blit(img, srcRect(img, bottomUp, r.s(4), r.s(3), w, h), r.s(8), r.s(7), w, h);
        return true;
      }

      default:
        // Escapes, palettes, regions and raster modes we cannot honour: skipped.
        return true;
    }
  }

  // Held by reference, so the Player must not outlive the bytes or header it was built from;
  // play() keeps both alive for the call.
  const QByteArray& bytes_;
  const Header& header_;
  QPainter& painter_;
  const QRectF target_;
  QRectF frame_, textFrame_, viewportFrame_;
  State dc_;
  // Full copies of dc_, newest last, indexed by RestoreDC.
  std::vector<State> saved_;
  std::vector<Object> objects_;
  // Ordered, so create() always takes the lowest freed index.
  std::set<int> freeSlots_;
  // Painter x = ax_*x + bx_ and y = ay_*y + by_; scale_ sizes pen widths.
  double ax_ = 1, bx_ = 0, ay_ = 1, by_ = 0, scale_ = 1;
};

}  // namespace

// Accepts either the placeable key bytes or a bare header of type 1 or 2 with a header size of 9
// words. It checks fewer fields than readHeader does.
bool looksLikeWmf(const QByteArray& b) {
  if (b.size() >= 4 && uchar(b[0]) == 0xD7 && uchar(b[1]) == 0xCD && uchar(b[2]) == 0xC6 &&
      uchar(b[3]) == 0x9A)
    return true;
  return b.size() >= 18 && (b[0] == 1 || b[0] == 2) && b[1] == 0 && b[2] == 9 && b[3] == 0;
}

// Returns an empty size for a bad header. A placeable box converts to 96 per inch: 2880 units at
// 1440 per inch give 192 pixels. Otherwise the viewport extent's magnitude is used, then the
// frame; the longest side is held to 2048, so 4096x1024 becomes 2048x512.
QSize naturalSize(const QByteArray& bytes) {
  const auto h = readHeader(bytes);
  if (!h) return {};
  auto bounded = [](QSizeF s) {
    // Keep the shape; no picture asks for more than a large screen.
    const double m = std::max(s.width(), s.height());
    if (m > 2048) s *= 2048 / m;
    return QSize(std::max(1, qRound(s.width())), std::max(1, qRound(s.height())));
  };
  if (h->placeable) return bounded(h->bbox.size() * 96.0 / h->inch);
  const Frame f = scanFrame(bytes, *h);
  if (f.viewportExt) return bounded(QSizeF(std::abs(f.viewportExt->x()), std::abs(f.viewportExt->y())));
  return bounded(frameRect(*h, f).size());
}

bool play(const QByteArray& bytes, QPainter& painter, const QRectF& target) {
  const auto h = readHeader(bytes);
  // A bad header, an inactive painter, or an invalid or empty target returns false before anything
  // is drawn.
  if (!h || !painter.isActive() || !target.isValid() || target.isEmpty()) return false;
  Player player(bytes, *h, painter, target);
  return player.run();
}

}  // namespace wmf
