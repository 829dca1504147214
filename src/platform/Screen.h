#pragma once
// The pointer and the screen as the eyes read them, and a way to let paint and
// timers run from inside a handler without letting user input in.
#include <QPoint>
#include <QSize>
#include <Qt>
#include <functional>

class QWidget;

namespace platform {

// GetCursorPos: the pointer's position in screen pixels.
QPoint cursorPos();
// From here on, cursorPos() reads the pointer from our own windows' events
// while it is over one of them, instead of asking the window system.
void watchPointer();
void setCursorPosSource(std::function<QPoint()> source);  // tests

// The primary screen's size in pixels.
QSize screenSize();
void setScreenSizeSource(std::function<QSize()> source);  // tests

// Whether something places and sizes our windows: a Wayland compositor or an
// X window manager. Without one (a kiosk, a bare X server) a window has to
// fill the screen by itself.
bool windowsAreManaged();

// The flags of the program's own maximised windows: a title bar with the
// caption and without a control box. On X the manager is told the window can be
// maximised but not closed or minimised (those that heed it draw no buttons for
// either); it must be allowed to maximise the window.
inline constexpr Qt::WindowFlags kMaximisedWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint;

// Calls `back` on the event loop each time the shown window `w` is minimised,
// by the program's own title bar or by the window system (its button, a
// shortcut, a task bar), to put it on the screen again. On Wayland the window
// is hidden first: a compositor gives a minimised window back only through its
// own means, and a window shown anew is a new window to it.
void whenMinimised(QWidget* w, std::function<void()> back);

// Runs pending paint and timer events once; user input waits.
void letPaintAndTimersRun();

// Runs `then` once, on the event loop, after the window of `w` was first put on
// the screen: for what the first picture of a window does not need.
void afterFirstShow(QWidget* w, std::function<void()> then);
// Runs `then` once the window of `w` is on the screen, before its first paint:
// what only the paint needs (text metrics load the fonts) waits for the map.
void beforeFirstPaint(QWidget* w, std::function<void()> then);

}  // namespace platform
