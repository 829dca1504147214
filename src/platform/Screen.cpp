#include "platform/Screen.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <optional>

namespace platform {
namespace {
std::function<QPoint()>& cursorSource() {
  static std::function<QPoint()> s;
  return s;
}

// Asking the window system for the pointer is a round trip that wakes the
// program and the server; polled ten times a second by an idle window it is
// most of what that window costs. While the pointer is over one of our own
// windows, the window system tells us every move anyway: keep the last one,
// and ask only while the pointer is elsewhere.
class PointerWatch : public QObject {
 public:
  std::optional<QPoint> pos() const {
    if (!under_ || !under_->isVisible()) return std::nullopt;
    return pos_;
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (!o->isWindowType()) return false;
    switch (e->type()) {
      case QEvent::Enter:
      case QEvent::MouseMove:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
        under_ = static_cast<QWindow*>(o);
        pos_ = static_cast<QSinglePointEvent*>(e)->globalPosition().toPoint();
        break;
      case QEvent::Leave:
        if (under_ == o) under_ = nullptr;
        break;
      default:
        break;
    }
    return false;
  }

 private:
  QPointer<QWindow> under_;
  QPoint pos_;
};

PointerWatch* g_watch = nullptr;
std::function<QSize()>& sizeSource() {
  static std::function<QSize()> s;
  return s;
}
}  // namespace

void watchPointer() {
  if (g_watch || !QCoreApplication::instance()) return;
  g_watch = new PointerWatch;
  g_watch->setParent(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(g_watch);
}

QPoint cursorPos() {
  if (cursorSource()) return cursorSource()();
  if (g_watch)
    if (const std::optional<QPoint> p = g_watch->pos()) return *p;
  return QCursor::pos();
}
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

namespace {
// Waits for the first Expose of a window: runs `then` inside it, before Qt
// paints the window, or on the event loop right after.
class FirstShow : public QObject {
 public:
  FirstShow(QWidget* w, std::function<void()> then, bool beforePaint)
      : QObject(w), then_(std::move(then)), beforePaint_(beforePaint) {
    w->windowHandle()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Expose && static_cast<QWindow*>(o)->isExposed()) {
      o->removeEventFilter(this);
      if (beforePaint_)
        then_();
      else
        QTimer::singleShot(0, parent(), std::move(then_));
      deleteLater();
    }
    return false;
  }

 private:
  std::function<void()> then_;
  bool beforePaint_;
};

void onFirstExpose(QWidget* w, std::function<void()> then, bool beforePaint) {
  if (!w) return;
  w = w->window();
  w->winId();  // the window exists from here on
  if (w->windowHandle()->isExposed()) {
    if (beforePaint)
      then();
    else
      QTimer::singleShot(0, w, std::move(then));
    return;
  }
  new FirstShow(w, std::move(then), beforePaint);
}
}  // namespace

void beforeFirstPaint(QWidget* w, std::function<void()> then) { onFirstExpose(w, std::move(then), true); }

void afterFirstShow(QWidget* w, std::function<void()> then) { onFirstExpose(w, std::move(then), false); }

}  // namespace platform
