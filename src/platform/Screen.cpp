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
#include <QtGui/qguiapplication_platform.h>
#include <optional>

#include <xcb/xcb.h>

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

namespace {
// The window a property of `w` names, or 0.
xcb_window_t windowProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name) {
  xcb_get_property_reply_t* r =
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, XCB_ATOM_WINDOW, 0, 1), nullptr);
  xcb_window_t found = 0;
  if (r && r->format == 32 && xcb_get_property_value_length(r) >= 4)
    found = *static_cast<const xcb_window_t*>(xcb_get_property_value(r));
  free(r);
  return found;
}
}  // namespace

bool windowsAreManaged() {
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
  auto* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* c = x ? x->connection() : nullptr;
  if (!c) return false;
  // A running window manager names a window of its own on the root window, and
  // that window names itself (a manager that died leaves only the first).
  static const char kCheck[] = "_NET_SUPPORTING_WM_CHECK";
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof kCheck - 1, kCheck), nullptr);
  if (!atom) return false;
  const xcb_atom_t check = atom->atom;
  free(atom);
  if (check == XCB_ATOM_NONE) return false;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const xcb_window_t wm = windowProperty(c, root, check);
  return wm != 0 && windowProperty(c, wm, check) == wm;
}

namespace {
bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// X marks a minimised window iconic, and Qt's own title bar asks for the state
// itself. A Wayland compositor that minimises a window tells the program
// nothing: the window only loses the keyboard, and the compositor stops
// answering its frames, which Qt reports as the window no longer exposed (a
// window merely covered is answered, if slowly). A window that loses the
// keyboard draws itself once to ask; one that stays unexposed without the
// keyboard for a while was minimised.
class MinimisedWatch : public QObject {
 public:
  MinimisedWatch(QWidget* w, std::function<void()> back)
      : QObject(w->windowHandle()), w_(w), back_(std::move(back)) {
    QWindow* h = w->windowHandle();
    connect(h, &QWindow::windowStateChanged, this, [this](Qt::WindowState s) {
      if (s & Qt::WindowMinimized) QTimer::singleShot(0, this, [this] { bringBack(); });
    });
    if (!onWayland()) return;
    unexposed_.setSingleShot(true);
    unexposed_.setInterval(kHiddenFor);
    connect(&unexposed_, &QTimer::timeout, this, [this] {
      if (!window()->isExposed() && !window()->isActive()) bringBack();
    });
    connect(h, &QWindow::activeChanged, this, [this] {
      ask();
      // The compositor may take the keyboard a moment before it hides the
      // window, and answer the first frames still (a busy one for seconds): a
      // few more over the next seconds, then none while the program idles.
      if (!window()->isActive())
        for (int ms : {300, 1000, 3000, 6000, 10000}) QTimer::singleShot(ms, this, [this] { ask(); });
      watch();
    });
    h->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Expose) watch();
    return false;
  }

 private:
  // Long enough for a busy compositor's slowest frame answers to a covered
  // or still mapping window (half a second seen on a headless mutter).
  static constexpr int kHiddenFor = 1500;

  QWindow* window() const { return static_cast<QWindow*>(parent()); }
  // A frame drawn without the keyboard: its answer, or none, tells.
  void ask() {
    if (!window()->isActive() && w_ && w_->isVisible()) w_->update();
  }
  void watch() {
    if (w_ && w_->isVisible() && !window()->isExposed() && !window()->isActive()) {
      if (!unexposed_.isActive()) unexposed_.start();
    } else {
      unexposed_.stop();
    }
  }
  void bringBack() {
    unexposed_.stop();
    if (!w_ || !w_->isVisible()) return;
    if (onWayland()) w_->hide();
    back_();
  }

  QPointer<QWidget> w_;
  std::function<void()> back_;
  QTimer unexposed_;
};
}  // namespace

void whenMinimised(QWidget* w, std::function<void()> back) {
  w->winId();
  new MinimisedWatch(w, std::move(back));
}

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
