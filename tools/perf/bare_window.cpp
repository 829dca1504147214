// The smallest Qt 6 window program: one label, nothing else.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel label(QStringLiteral("KwispelBol"));
  label.resize(400, 200);
  label.show();
  return app.exec();
}
