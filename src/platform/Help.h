#pragma once
// The help icon's viewer. The old help format has no viewer here, so the help
// shows the HTML file beside it ("KwispelBol.hlp" -> "KwispelBol.html") in a
// window of our own that does not block. Every failure stays silent.
//
// Without a window manager (a school kiosk) the child can neither move nor
// close a window by its frame, so the viewer has its own "Sluiten" button,
// closes with Esc, and is placed clear of the controls the child still needs.
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

class QWidget;

namespace platform {

// Opens the help beside `hlpPath` over `owner` (which gets the keyboard back
// when the help closes), keeping the screen rectangles of `keepClear`
// uncovered where the screen allows.
void showHelp(const QString& hlpPath, QWidget* owner, const QList<QRect>& keepClear);
void setHelpHandler(std::function<void(const QString& hlpPath)> handler);  // tests

// Where a help window of about `preferred` size goes on `screen` so that it
// covers none of `keepClear`: the largest free band beside, above or below them.
QRect helpPlace(const QRect& screen, const QList<QRect>& keepClear, QSize preferred);

}  // namespace platform
