/*
 * Converts twips to pixels at 15 twips a pixel and applies this to widget geometry, builds fonts
 * sized in points at 96 dpi, and parses colour text. Widget geometry reads back by multiplying, so
 * a round trip can differ from the twips first given.
 */
#include "platform/Twips.h"

#include <QWidget>
#include <cmath>

namespace tw {

// Rounds to the nearest pixel: 22 twips is 1.47 px, giving 1; 23 twips is 1.53 px, giving 2.
int px(int twips) { return static_cast<int>(std::lround(twips / double(kTwipsPerPixel))); }
int twips(int pixels) { return pixels * kTwipsPerPixel; }

QRect rect(int left, int top, int width, int height) {
  return QRect(px(left), px(top), px(width), px(height));
}

void place(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(rect(left, top, width, height));
}
void move(QWidget* w, int left, int top) { w->move(px(left), px(top)); }
int left(const QWidget* w) { return twips(w->x()); }
int top(const QWidget* w) { return twips(w->y()); }
int width(const QWidget* w) { return twips(w->width()); }
int height(const QWidget* w) { return twips(w->height()); }

QFont font(const QString& family, double points, bool bold, bool italic, bool underline) {
  QFont f(family);
  // A point is 4/3 pixel at 96 dpi, so 9 points give 12 px; sizes below one pixel are held at 1.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
  f.setBold(bold);
  f.setItalic(italic);
  f.setUnderline(underline);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

QColor hex(const QString& rrggbb) {
  QColor c = QColor::fromString(rrggbb.trimmed());
  return c.isValid() ? c : QColor(Qt::black);
}

QColor vb(const QString& bbggrr) {
  QString s = bbggrr.trimmed();
  if (s.startsWith('&')) s.remove(0, 1);
  if (s.startsWith('H', Qt::CaseInsensitive)) s.remove(0, 1);
  if (s.endsWith('&')) s.chop(1);
  bool ok = false;
  const uint v = s.toUInt(&ok, 16);
  if (!ok) return QColor(Qt::black);
  // Red is the low byte: "&H00FF8000&" gives red 0, green 128, blue 255.
  return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

}  // namespace tw
