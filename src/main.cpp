#include <QApplication>
#include <QThreadPool>

#include <cstdio>
#include <cstring>

#include "platform/Paths.h"
#include "platform/QtTexts.h"
#include "platform/Screen.h"
#include "shell/Programma.h"

namespace {
// Without a window system Qt aborts with a page of plugin names; say what is missing.
bool hasDesktop(int argc, char** argv) {
  for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    if (!qEnvironmentVariableIsEmpty(v)) return true;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "-platform") == 0) return true;
  return false;
}
}  // namespace

int main(int argc, char** argv) {
  if (!hasDesktop(argc, argv)) {
    std::fputs("KwispelBol heeft een bureaublad nodig (X of Wayland): start het vanuit het menu "
               "of een terminal op het bureaublad.\n", stderr);
    return 1;
  }
  paths::rememberStart(argc > 0 ? argv[0] : nullptr);
  QApplication app(argc, argv);
  paths::startWhereTheListsAre();
  QApplication::setApplicationName(QStringLiteral("KwispelBol"));
  // The desktop entry's name: a Wayland compositor finds the program's name
  // and icon through it.
  QGuiApplication::setDesktopFileName(QStringLiteral("nl.kwispelbol.KwispelBol"));
  // The menu hides behind the exercises; only the end window ends the program.
  app.setQuitOnLastWindowClosed(false);
  // Qt converts large pictures on pool threads; let them go soon after, so the
  // idle menu does not keep them.
  QThreadPool::globalInstance()->setExpiryTimeout(2000);
  shell::Programma programma;
  programma.starten();
  // Every text a child can see is Dutch, also Qt's own (a text box's context
  // menu); the start-up window shows none of them, so they load once it stands.
  platform::afterFirstShow(programma.intro(), [] { platform::loadDutchQtTexts(); });
  return app.exec();
}
