#include "platform/Screen.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace platform {
namespace {
std::function<QPoint()>& cursorSource() {
  static std::function<QPoint()> s;
  return s;
}
std::function<QSize()>& sizeSource() {
  static std::function<QSize()> s;
  return s;
}
}  // namespace

QPoint cursorPos() { return cursorSource() ? cursorSource()() : QCursor::pos(); }
void setCursorPosSource(std::function<QPoint()> s) { cursorSource() = std::move(s); }

QSize screenSize() {
  if (sizeSource()) return sizeSource()();
  if (QScreen* s = QGuiApplication::primaryScreen()) return s->geometry().size();
  return {1024, 768};
}
void setScreenSizeSource(std::function<QSize()> s) { sizeSource() = std::move(s); }

void letPaintAndTimersRun() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace platform
