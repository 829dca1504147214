/*
 * Builds the fonts, palette colours and style sheet strings that give widgets their look.
 */
#include "platform/Style.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

#include "platform/Twips.h"

namespace style {

QFont arial(double points, bool bold, bool italic, bool underline) {
  return tw::font(QStringLiteral("Arial"), points, bold, italic, underline);
}

// The role comes as an int and is cast to QPalette::ColorRole; the palette is copied, changed and
// set back as a whole.
void setColour(QWidget* w, int role, const QColor& c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::ColorRole(role), c);
  w->setPalette(pal);
}

QString css(const QString& property, const QString& rrggbb) {
  return property + QLatin1Char(':') + rrggbb + QLatin1Char(';');
}

// Qt writes the hex digits in lower case, for example "#e0e0e0".
QString colorCss(const QColor& c) { return c.name(QColor::HexRgb); }

QString flatButton(const QString& rrggbb) {
  // A border of its own keeps the style from drawing its gradient bevel.
  return QStringLiteral("QPushButton { background-color:%1; border:2px outset #A0A0A0; }"
                        "QPushButton:pressed { border-style:inset; }")
      .arg(rrggbb);
}

QLabel* boldText(QLabel* l, double points, const QString& colour, bool underline) {
  l->setFont(arial(points, true, false, underline));
  // A transparent background lets the window's own ground show behind the text.
  l->setStyleSheet(QStringLiteral("background: transparent; color: %1;").arg(colour));
  return l;
}

}  // namespace style
