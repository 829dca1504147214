#include "Widgets.h"

#include <QApplication>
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

}  // namespace tst
