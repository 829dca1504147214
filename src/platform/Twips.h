#pragma once
// Layout units of the original windows: positions and sizes in twips,
// fonts in points, colours as #RRGGBB or &H00BBGGRR&.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

namespace tw {

constexpr int kTwipsPerPixel = 15;

int px(int twips);          // twips to pixels, rounded
int twips(int pixels);      // pixels to twips
QRect rect(int left, int top, int width, int height);  // twips to a pixel rectangle

// Places a widget by its twips geometry.
void place(QWidget* w, int left, int top, int width, int height);
void move(QWidget* w, int left, int top);
int left(const QWidget* w);
int top(const QWidget* w);
int width(const QWidget* w);
int height(const QWidget* w);

// A font in points at a fixed 96 dpi, so layouts do not depend on the X server.
QFont font(const QString& family, double points, bool bold = false, bool italic = false,
           bool underline = false);

// "#RRGGBB"; an invalid text gives black.
QColor hex(const QString& rrggbb);
// "&H00BBGGRR&" (also without the ampersands or the leading zeros).
QColor vb(const QString& bbggrr);

}  // namespace tw
