#pragma once
// frmScore: 23 slots, one per exercise variant, and "Sluiten" to the end window.
#include "shell/Venster.h"

class ImageBox;
class QPushButton;

namespace shell {

class Programma;

class Score : public Venster {
  Q_OBJECT
 public:
  explicit Score(Programma& programma);
  // Form.Load: the farmer picture.
  void laden();
  // Writes slot "txt1" ... "txt23"; false for another name.
  bool schrijven(const QString& slot, const QString& tekst);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  ImageBox* imgMenu2_ = nullptr;
  QPushButton* cmdSluiten_ = nullptr;
};

}  // namespace shell
