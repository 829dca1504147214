#pragma once
// Exercise 6, the flashed word: the window shows a word, the child types it
// into the yellow box and "Juist ?" compares it exactly with field 1 of the
// line. In 6A and 6B the word shows for 600 ms only, with one second look per
// question at the easy level; in 6C and 6D it stays on screen. One class for
// the four variants; they differ only in their row of the variant table.
#include <QString>
#include <QStringList>

#include "frame/ExerciseWindow.h"

class Antwoord;
class QLabel;
class QLineEdit;
class Ogen;

namespace ex6 {

struct Variant {
  frame::Features features;
  bool flits;  // the word flashes (and the peek pair offers a second look)
};

// The variant table; nullptr for a name that is not an exercise 6 window.
const Variant* variant(const QString& windowName);
QStringList windowNames();

constexpr int kFlitsTijd = 600;  // ms the word shows

class FlitsWoordWindow : public frame::ExerciseWindow {
  Q_OBJECT
 public:
  FlitsWoordWindow(const Variant& variant, ShellServices& shell);
  ~FlitsWoordWindow() override;

 protected:
  void Form_Load() override;
  void afterNextLine() override;
  void peekHelp() override;
  void tmrSpieken_Timer() override;
  void storeFields(const QStringList& velden) override;
  void OpgaveTonen() override;
  bool judge() override;
  void reveal(bool juist) override;

 private:
  // The new question's word: flashed (and the second look offered at level 1),
  // or simply shown.
  void toonVraag();
  void woordFlitsen();

  const Variant& variant_;
  Ogen* ogen_ = nullptr;
  QLabel* lblVraag_ = nullptr;
  Antwoord* antwoord_ = nullptr;
  QLineEdit* txtWoordA1_ = nullptr;
  QLineEdit* txtWoordA2_ = nullptr;
};

}  // namespace ex6
