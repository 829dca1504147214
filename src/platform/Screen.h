#pragma once
// The pointer and the screen as the eyes read them, and a way to let paint and
// timers run from inside a handler without letting user input in.
#include <QPoint>
#include <QSize>
#include <functional>

namespace platform {

// GetCursorPos: the pointer's position in screen pixels.
QPoint cursorPos();
void setCursorPosSource(std::function<QPoint()> source);  // tests

// The primary screen's size in pixels.
QSize screenSize();
void setScreenSizeSource(std::function<QSize()> source);  // tests

// Runs pending paint and timer events once; user input waits.
void letPaintAndTimersRun();

}  // namespace platform
