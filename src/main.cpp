#include <QApplication>

#include "shell/Programma.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("KwispelBol"));
  // The menu hides behind the exercises; only the end window ends the program.
  app.setQuitOnLastWindowClosed(false);
  shell::Programma programma;
  programma.starten();
  return app.exec();
}
