#pragma once
// Finding and pressing the controls of real windows in tests.
#include <QString>
#include <QWidget>

namespace tst {

// A control by its name; a missing one ends the test program loudly.
template <typename T = QWidget>
T* child(QWidget* window, const QString& name) {
  T* c = window->findChild<T*>(name);
  if (!c) qFatal("no control %s", qPrintable(name));
  return c;
}

// Clicks a control with the left button.
void click(QWidget* window, const QString& name);

// The visible top-level window of that name, or nullptr.
QWidget* visibleWindow(const QString& name);

// Runs posted events, including the deferred deletes of closed windows.
void processAll();

}  // namespace tst
