#pragma once
// frmEinde: thanks the child by name and ends the program after 3500 ms.
#include "shell/Venster.h"

class ImageBox;
class QLabel;
class VbTimer;

namespace shell {

class Programma;

class Einde : public Venster {
  Q_OBJECT
 public:
  explicit Einde(Programma& programma);
  // Form.Load: the barbecue picture.
  void laden();
  void setNaam(const QString& naam);
  VbTimer& Timer1() { return *timer_; }

 private:
  ImageBox* imgEinde_ = nullptr;
  QLabel* lblNaam_ = nullptr;
  VbTimer* timer_ = nullptr;
};

}  // namespace shell
