#pragma once
// Exercise 1: build a word from three wheels of three parts each. Windows
// frmKwispelBol1A, frmKwispelBol1B and frmKwispelBol1C.
#include <array>

#include "frame/ExerciseWindow.h"

class QFrame;

namespace ex1 {

struct Variant {
  frame::Features features;
};

// The variant table; nullptr for a name that is not an exercise 1 window.
const Variant* variant(const QString& windowName);
QStringList windowNames();

// Which candidate an arrow shows next. Candidates are compared in the order
// a, b, c, so two equal texts count as the earlier one; a caption that is none
// of them stays as it is.
enum class Arrow { Up, Down };
QString turned(const QString& caption, Arrow arrow, const QString& a, const QString& b,
               const QString& c);

// The start draw of one wheel (1 to 9): 1..4 show a, 5 shows b, 6..9 show c.
int candidateForDraw(int worp);  // 0 = a, 1 = b, 2 = c

class SyllableWheelsWindow : public frame::ExerciseWindow {
  Q_OBJECT
 public:
  SyllableWheelsWindow(const Variant& variant, ShellServices& shell);

  int worp1 = 0, worp2 = 0, worp3 = 0;

 protected:
  void storeFields(const QStringList& velden) override;
  void OpgaveTonen() override;
  bool judge() override;
  void reveal(bool juist) override;

 private:
  void arrowClick(int column, Arrow arrow);
  QString rightWord() const;

  bool hasQuestionPicture_;
  QFrame* Shape2 = nullptr;
  std::array<QLabel*, 3> lblWoord{};
  // txtWoord[row][column]: rows a, b (the right parts), c.
  std::array<std::array<QLineEdit*, 3>, 3> txtWoord{};
};

}  // namespace ex1
