#include "platform/SingleClick.h"

#include <QEvent>
#include <QWidget>

namespace platform {
namespace {

class DoubleClickEater : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    // The release that follows finds the control not pressed and does nothing.
    return e->type() == QEvent::MouseButtonDblClick;
  }
};

}  // namespace

void ignoreDoubleClicks(QWidget* control) {
  if (!control) return;
  control->installEventFilter(new DoubleClickEater(control));
}

}  // namespace platform
