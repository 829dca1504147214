#pragma once
// frmGebruik: who made the program, how to reach the maker and the agreement.
#include "shell/Venster.h"

namespace shell {

class Programma;

class Gebruik : public Venster {
  Q_OBJECT
 public:
  explicit Gebruik(Programma& programma);
  // The agreement text shipped with the program.
  static QString overeenkomst();
};

}  // namespace shell
