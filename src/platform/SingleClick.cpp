#include "platform/SingleClick.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace platform {
namespace {

// The spot of a guarded click. Where the window system tells where windows
// lie (X, offscreen), on the screen: a press carries where it was made. A
// Wayland client is never told, and Qt's guess differs between a maximised and
// a plain window; there the spot is judged in the clicked window's own
// coordinates, for that window and, when it is one of the program's own
// windows, which all ask to fill the screen, for any other of them (whatever
// a compositor made of their state for the moment). Message boxes and the
// help window, which have an owner, lie elsewhere.
struct Spot {
  QRect onScreen;
  QPointer<QWidget> window;
  bool own = false;
  QRect inWindow;

  static bool ownWindow(const QWidget* top) {
    return top->windowType() == Qt::Window && !top->parentWidget();
  }

  static Spot of(QWidget* control) {
    QWidget* top = control->window();
    return {QRect(control->mapToGlobal(QPoint(0, 0)), control->size()), top, ownWindow(top),
            QRect(control->mapTo(top, QPoint(0, 0)), control->size())};
  }

  bool contains(QWidget* w, const QMouseEvent& e) const {
    static const bool positionsKnown =
        !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (positionsKnown) return onScreen.contains(e.globalPosition().toPoint());
    QWidget* top = w->window();
    return (top == window || (own && ownWindow(top))) &&
           inWindow.contains(w->mapTo(top, e.position().toPoint()));
  }
};

// One for the program, on the application: the press it drops may be meant
// for another window than the one clicked (the next one, or the menu).
// Event times, not the clock, so that a queued click counts as it was made;
// an event without a time (0, made up by a program) neither arms the guard
// nor is held by it.
class SpotGuard : public QObject {
 public:
  static SpotGuard& instance() {
    static QPointer<SpotGuard> guard;
    if (!guard) {
      guard = new SpotGuard(qApp);
      qApp->installEventFilter(guard);
    }
    return *guard;
  }

  void clicked(QWidget* control, quint64 time) {
    if (time == 0) return;
    spot_ = Spot::of(control);
    time_ = time;
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    // The window's own copy of a mouse event passes: its widget's is judged.
    if (!o->isWidgetType()) return false;
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick: {
        const auto* me = static_cast<QMouseEvent*>(e);
        const quint64 t = me->timestamp();
        const bool soon = time_ != 0 && t >= time_ &&
                          t - time_ < quint64(QApplication::doubleClickInterval()) &&
                          spot_.contains(static_cast<QWidget*>(o), *me);
        // The double-click event follows its own press.
        dropping_ = soon || (e->type() == QEvent::MouseButtonDblClick && dropping_);
        // A run of quick clicks is held as long as it goes on.
        if (soon) time_ = t;
        return dropping_;
      }
      case QEvent::MouseButtonRelease:
        if (!dropping_) return false;
        dropping_ = false;
        return true;
      default:
        return false;
    }
  }

 private:
  using QObject::QObject;
  Spot spot_;
  quint64 time_ = 0;  // 0: nothing clicked yet
  bool dropping_ = false;
};

// Notes a click on its control before the control acts on it: a left press
// on it released inside it. A press that slides off is no click.
class ClickNoter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        pressed_ = static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
        return false;
      case QEvent::MouseButtonRelease: {
        const auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() != Qt::LeftButton || !pressed_) return false;
        pressed_ = false;
        auto* control = static_cast<QWidget*>(o);
        if (control->rect().contains(me->position().toPoint()))
          SpotGuard::instance().clicked(control, me->timestamp());
        return false;
      }
      default:
        return false;
    }
  }

 private:
  bool pressed_ = false;
};

// A repeat of Return, Enter or Escape, or of Space outside a text box, would
// press a button again, or the one of the window that came in its place; and
// whatever key is held, its repeats and its release belong to the window its
// press went to. Letters and Space still repeat in a text box, arrows in the
// help text. Judged on the widget that takes the key, once the window passed it on.
class KeyGuard : public QObject {
 public:
  static void install(KeyRepeats how) {
    static QPointer<KeyGuard> guard;
    if (!guard) {
      guard = new KeyGuard(qApp);
      qApp->installEventFilter(guard);
    }
    guard->serverRepeats_ = how == KeyRepeats::AsReleaseAndPress;
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    const QEvent::Type type = e->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
      return false;
    if (!o->isWidgetType()) return false;
    auto* ke = static_cast<QKeyEvent*>(e);
    auto* w = static_cast<QWidget*>(o);
    // A control that was hidden with the keyboard on it (a closed panel's
    // button, when nothing visible could take the keyboard over) still takes
    // keys, and Space would press it: the keys go to its window instead.
    if (type != QEvent::ShortcutOverride && !w->isVisible() && w->window()->isVisible()) {
      w->clearFocus();
      QCoreApplication::sendEvent(w->window(), e);
      e->accept();  // delivered: it goes no further up the hidden panel
      return true;
    }
    // The same key on the keyboard, whatever Shift makes of it.
    const qint64 key = ke->nativeScanCode() ? -qint64(ke->nativeScanCode()) : qint64(ke->key());
    // An X server repeats a key as a release and a press at one time.
    const quint64 t = ke->timestamp();
    bool repeat = ke->isAutoRepeat();
    if (type == QEvent::KeyRelease) {
      if (serverRepeats_ && t != 0) releasedAt_[key] = t;
    } else {
      repeat = repeat || (serverRepeats_ && t != 0 && releasedAt_.value(key) == t);
      if (!repeat) {
        pressedIn_[key] = w->window();
        return false;
      }
    }
    const bool elsewhere = pressedIn_.value(key) != w->window();
    if (!elsewhere && !(repeat && pressesButtons(*ke, *w))) return false;
    // An accepted override keeps the key from any shortcut; its press then ends here.
    e->accept();
    return true;
  }

 private:
  using QObject::QObject;

  static bool pressesButtons(const QKeyEvent& e, const QWidget& receiver) {
    switch (e.key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Escape:
        return true;
      case Qt::Key_Space:
        return !receiver.testAttribute(Qt::WA_InputMethodEnabled);
      default:
        return false;
    }
  }

  bool serverRepeats_ = false;  // a release and a press at one time are a repeat
  QHash<qint64, QPointer<QWidget>> pressedIn_;
  QHash<qint64, quint64> releasedAt_;
};

// Once a window hands over it is only hidden until it is deleted; input and
// timer events still queued for it (the second half of a double-click, a key
// pressed while the next window is built) must not reach it or its children,
// whatever event filters the exercise installed.
class HandOverGuard : public QObject {
 public:
  explicit HandOverGuard(QWidget* window) : QObject(window), window_(window) {
    qApp->installEventFilter(this);
  }
  ~HandOverGuard() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::Shortcut:
      case QEvent::ShortcutOverride:
      case QEvent::ContextMenu:
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::Drop:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::TabletPress:
      case QEvent::TabletRelease:
      case QEvent::TabletMove:
      case QEvent::Timer:
        for (QObject* p = o; p; p = p->parent())
          if (p == window_) return true;
        return false;
      default:
        return false;
    }
  }

 private:
  QWidget* window_;
};

}  // namespace

void guardSpotAfterClick(QWidget* control) {
  if (!control) return;
  SpotGuard::instance();
  control->installEventFilter(new ClickNoter(control));
}

KeyRepeats keyRepeatsOf(const QString& platformName) {
  return platformName == QLatin1String("xcb") ? KeyRepeats::AsReleaseAndPress : KeyRepeats::Flagged;
}

void keysActOncePerPress() { keysActOncePerPress(keyRepeatsOf(QGuiApplication::platformName())); }

void keysActOncePerPress(KeyRepeats how) { KeyGuard::install(how); }

void shutOutAfterHandOver(QWidget* window) { new HandOverGuard(window); }

}  // namespace platform
