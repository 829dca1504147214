#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  QLabel intro(QStringLiteral("KwispelBol"));
  intro.setObjectName(QStringLiteral("frmIntro"));
  intro.resize(400, 200);
  intro.show();
  QObject::connect(&intro, &QObject::destroyed, &app, &QApplication::quit);
  return app.exec();
}
