// One exercise window on its own, full screen, as the menu opens it; with
// "zonder-ogen" its eyes are hidden and their timers stopped, so the idle cost
// of the eyes can be read as the difference of two runs.
//   exercise_window program-folder window-name [zonder-ogen]
#include <QApplication>
#include <QThreadPool>
#include <cstdio>

#include "exercises/widgets/Ogen.h"
#include "platform/Paths.h"
#include "platform/VbTimer.h"
#include "shell/Programma.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: exercise_window program-folder window-name [zonder-ogen]\n");
    return 2;
  }
  paths::setProgramFolder(QString::fromLocal8Bit(argv[1]));
  app.setQuitOnLastWindowClosed(false);
  QThreadPool::globalInstance()->setExpiryTimeout(2000);
  shell::Programma programma;
  QWidget* w = programma.vensterOpenen(QString::fromLocal8Bit(argv[2]));
  if (!w) {
    std::fprintf(stderr, "exercise_window: no window %s\n", argv[2]);
    return 2;
  }
  if (argc > 3 && QByteArray(argv[3]) == "zonder-ogen") {
    for (Ogen* ogen : w->findChildren<Ogen*>()) {
      ogen->tmrOgen1()->setEnabled(false);
      ogen->tmrOgen2()->setEnabled(false);
      ogen->hide();
    }
  }
  return app.exec();
}
