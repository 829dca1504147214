#include "Widgets.h"

#include <QApplication>
#include <QImage>
#include <QTest>

namespace tst {

void click(QWidget* window, const QString& name) {
  QTest::mouseClick(child(window, name), Qt::LeftButton);
}

QWidget* visibleWindow(const QString& name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name && w->isVisible()) return w;
  return nullptr;
}

void processAll() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QColor flatColour(QWidget* control, int border) {
  const QImage shot = control->grab().toImage();
  const int w = shot.width(), h = shot.height();
  const int in = border + 1;
  const QPoint spots[] = {{in, in},         {w / 2, in},         {w - 1 - in, in},
                          {in, h - 1 - in}, {w / 2, h - 1 - in}, {w - 1 - in, h - 1 - in}};
  const QColor first = shot.pixelColor(spots[0]);
  for (const QPoint& p : spots)
    if (shot.pixelColor(p) != first) return {};
  return first;
}

}  // namespace tst
