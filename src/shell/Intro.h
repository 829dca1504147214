#pragma once
// frmIntro: title, version and a few lines for 3000 ms, then the menu.
#include <QWidget>

class VbTimer;

namespace shell {

class Programma;

class Intro : public QWidget {
  Q_OBJECT
 public:
  explicit Intro(Programma& programma);
  void toon();

 protected:
  void closeEvent(QCloseEvent* e) override;
};

}  // namespace shell
