// The smallest Qt 6 window program: one label, nothing else. With the argument
// "ticks" it also does what the idle menu must do twice a second (a new window
// title, one picture hidden and another shown), as a floor for the idle CPU;
// with "full" it fills the screen as every window of the program does, as a
// floor for the memory (a full-screen window holds a screen-sized buffer).
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel label(QStringLiteral("KwispelBol"));
  label.resize(400, 200);
  QLabel a(QStringLiteral("A"), &label), b(QStringLiteral("B"), &label);
  a.setVisible(false);
  b.setVisible(false);
  QTimer timer;
  timer.setTimerType(Qt::CoarseTimer);
  if (argc > 1 && QByteArray(argv[1]) == "ticks") {
    a.setVisible(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      label.setWindowTitle(label.windowTitle() + QLatin1Char(' '));
      const bool eerste = a.isHidden();
      a.setVisible(eerste);
      b.setVisible(!eerste);
    });
    timer.start(500);
  }
  if (argc > 1 && QByteArray(argv[1]) == "full") {
    label.setGeometry(label.screen()->availableGeometry());
    label.showMaximized();
  } else {
    label.show();
  }
  return app.exec();
}
