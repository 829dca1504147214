#include <QApplication>
#include <QThreadPool>

#include "platform/QtTexts.h"
#include "shell/Programma.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("KwispelBol"));
  // The menu hides behind the exercises; only the end window ends the program.
  app.setQuitOnLastWindowClosed(false);
  // Every text a child can see is Dutch, also Qt's own (a text box's context menu).
  platform::loadDutchQtTexts();
  // Qt converts large pictures on pool threads; let them go soon after, so the
  // idle menu does not keep them.
  QThreadPool::globalInstance()->setExpiryTimeout(2000);
  shell::Programma programma;
  programma.starten();
  return app.exec();
}
