#pragma once
// frmIntro: title, version and a few lines for 3000 ms, then the menu.
#include <QWidget>
#include <vector>

class QLabel;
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

 private:
  std::vector<QLabel*> maatNaarTekst_;  // sized to their text before the first paint
};

}  // namespace shell
