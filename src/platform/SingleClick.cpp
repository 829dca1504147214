#include "platform/SingleClick.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace platform {
namespace {

// One for the program, on the application: the press it drops may be meant
// for another window than the one clicked (the next one, or the menu).
// Event times, not the clock, so that a queued click counts as it was made.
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

  void clicked(const QRect& spot, quint64 time) {
    spot_ = spot;
    time_ = time;
    held_ = true;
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
        const bool soon = held_ && t >= time_ &&
                          t - time_ < quint64(QApplication::doubleClickInterval()) &&
                          spot_.contains(me->globalPosition().toPoint());
        // The double-click event follows its own press.
        dropping_ = soon || (e->type() == QEvent::MouseButtonDblClick && dropping_);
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
  QRect spot_;
  quint64 time_ = 0;
  bool held_ = false;
  bool dropping_ = false;
};

// Notes a click on its control before the control acts on it.
class ClickNoter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::MouseButtonRelease) return false;
    const auto* me = static_cast<QMouseEvent*>(e);
    if (me->button() != Qt::LeftButton) return false;
    auto* control = static_cast<QWidget*>(o);
    SpotGuard::instance().clicked(QRect(control->mapToGlobal(QPoint(0, 0)), control->size()),
                                  me->timestamp());
    return false;
  }
};

}  // namespace

void guardSpotAfterClick(QWidget* control) {
  if (!control) return;
  SpotGuard::instance();
  control->installEventFilter(new ClickNoter(control));
}

}  // namespace platform
