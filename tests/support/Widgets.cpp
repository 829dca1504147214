/*
 * Helpers that drive real top-level widgets: find and click controls, deliver window-system clicks
 * at screen points with chosen timestamps, flush posted events and deletes, and sample a control's
 * drawn colour.
 */
#include "Widgets.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWindow>
#include <algorithm>

namespace tst {

void click(QWidget* window, const QString& name) {
  QTest::mouseClick(child(window, name), Qt::LeftButton);
}

void clickOnScreen(const QPoint& global, int time) {
  QWidget* under = nullptr;
  // Of several visible windows containing the point, the active one wins; otherwise the last one
  // listed.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowType() != Qt::ToolTip && w->frameGeometry().contains(global) &&
        (!under || w == QApplication::activeWindow()))
      under = w;
  if (!under || !under->windowHandle()) qFatal("no window under %d,%d", global.x(), global.y());
  QWindow* window = under->windowHandle();
  const QPointF local = window->mapFromGlobal(global);
  // The press goes at `time` and the release 20 ms later, straight into Qt's window-system event
  // path.
  qt_handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton,
                      QEvent::MouseButtonPress, Qt::NoModifier, time);
  qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton,
                      QEvent::MouseButtonRelease, Qt::NoModifier, time + 20);
  // QTest adds its double-click time after a release; so do we.
  QTest::lastMouseTimestamp = std::max(QTest::lastMouseTimestamp, time + 20 + QTest::mouseDoubleClickInterval);
}

int mouseTimeNow() { return QTest::lastMouseTimestamp + QTest::mouseDoubleClickInterval; }

QWidget* visibleWindow(const QString& name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name && w->isVisible()) return w;
  return nullptr;
}

void processAll() {
  // Deferred deletes are sent before and after processEvents, since handling events can post new
  // ones.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QColor flatColour(QWidget* control, int border) {
  const QImage shot = control->grab().toImage();
  const int w = shot.width(), h = shot.height();
  // Six spots one pixel inside the border: for a 40x20 grab with border 2, in is 3, giving x 3,
  // 20, 36 and y 3, 16.
  const int in = border + 1;
  const QPoint spots[] = {{in, in},         {w / 2, in},         {w - 1 - in, in},
                          {in, h - 1 - in}, {w / 2, h - 1 - in}, {w - 1 - in, h - 1 - in}};
  const QColor first = shot.pixelColor(spots[0]);
  for (const QPoint& p : spots)
    if (shot.pixelColor(p) != first) return {};
  return first;
}

}  // namespace tst
