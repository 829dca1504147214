#pragma once
// How the program's windows look: their colours, the Arial they ask for and
// the flat buttons, set up here for the shell, the frame and the exercises.
#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace style {

inline const QColor kGrey{0xE0, 0xE0, 0xE0};         // the windows' ground
inline const QColor kLightYellow{0xFF, 0xFF, 0xC0};  // panels, boxes and the toolbar

// Arial of `points` at the fixed 96 dpi (see tw::font).
QFont arial(double points, bool bold = false, bool italic = false, bool underline = false);

// Sets one colour role of a widget's palette.
void setColour(QWidget* w, int role, const QColor& c);

// A style sheet declaration: css("color", "#0000FF") is "color:#0000FF;".
QString css(const QString& property, const QString& rrggbb);
// "#RRGGBB" of a colour.
QString colorCss(const QColor& c);
// A push button in one flat colour ("#00FF00") with a raised border, as the
// run buttons and the panels' "Sluiten" buttons are drawn.
QString flatButton(const QString& rrggbb);
// A caption in bold Arial of `points`, in `colour` ("#RRGGBB") on the window's
// own ground, as the exercises show their words and sentences.
QLabel* boldText(QLabel* l, double points, const QString& colour, bool underline = false);

}  // namespace style
