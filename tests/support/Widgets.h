#pragma once
// Finding and pressing the controls of real windows in tests.
#include <QColor>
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

// A left click as the window system gives it: at a point of the screen, at a
// time in ms, to the window under that point now. Qt makes a double-click of
// one that follows another within its double-click time, as in a real run.
void clickOnScreen(const QPoint& global, int time);
// A time for clickOnScreen later than every mouse event of the test so far;
// QTest's own clicks go on after the ones given with it.
int mouseTimeNow();

// The visible top-level window of that name, or nullptr.
QWidget* visibleWindow(const QString& name);

// The one colour a control shows around its text, read from its drawn
// picture just inside its border (corners and middles of top and bottom); an invalid
// colour when these differ, as they do under a gradient.
QColor flatColour(QWidget* control, int border = 2);

// Runs posted events, including the deferred deletes of closed windows.
void processAll();

}  // namespace tst
