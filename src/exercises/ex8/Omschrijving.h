#pragma once
// Exercise 8, the described word: the window shows a description, the child
// types the word into the yellow box and "Juist ?" compares it exactly with
// field 0 of the line. While the countdown runs, three letter hints (fields 2
// to 4) replace one another under the description at fixed seconds left.
#include <QString>
#include <QStringList>

#include "frame/ExerciseWindow.h"

class QLabel;
class QLineEdit;
class Antwoord;
class Ogen;

namespace ex8 {

struct Variant {
  frame::Features features;
  int limitEasy;  // seconds per question at level 1
  int limitHard;  // at level 2
};

// The variant table; nullptr for a name that is not an exercise 8 window.
const Variant* variant(const QString& windowName);
QStringList windowNames();

class OmschrijvingWindow : public frame::ExerciseWindow {
  Q_OBJECT
 public:
  OmschrijvingWindow(const Variant& variant, ShellServices& shell);

 protected:
  void Form_Load() override;
  void cmdStarten_Click() override;
  // Replaces the frame's step: no picture option, and TijdHerstarten shows the full limit next.
  void afterNextLine() override;
  void beforeCountdown() override;
  void tmrTijd_Timer() override;
  void storeFields(const QStringList& velden) override;
  void OpgaveTonen() override;
  bool judge() override;
  void reveal(bool juist) override;
  void timeOutStep() override;
  void levelChosen() override;

 private:
  // The limit of the chosen level, at once in lblTijd and chkTijd's caption.
  void TijdPerNiveau();
  // The letter hint for the seconds left just after a tick.
  void hintStap(int seconden);

  const Variant& variant_;
  Ogen* ogen_ = nullptr;
  QLabel* lblVraag_ = nullptr;
  QLabel* lblVraag2_ = nullptr;
  Antwoord* antwoord_ = nullptr;
  QLineEdit* txtWoordA1_ = nullptr;
  QLineEdit* txtWoordA2_ = nullptr;
  QLineEdit* txtWoordB1_ = nullptr;
  QLineEdit* txtWoordB2_ = nullptr;
  QLineEdit* txtWoordB3_ = nullptr;
};

}  // namespace ex8
