#pragma once
// Exercise 7, the letter buttons: the picture of a word shows for three
// seconds and the child builds the word by clicking, in order, buttons of a
// vowel row (one set per level) and a row of ten pieces from the line.
// One class for the three windows 7A, 7B and 7C; they differ only in their row
// of the variant table.
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>

#include "frame/ExerciseWindow.h"

class QLabel;
class QPushButton;

namespace ex7 {

struct Variant {
  frame::Features features;
  bool letterTelling;  // 7C: field 12, the letter count, under the question picture
  QRect vraagBeeld;    // imgAntwoord at design (twips); it takes its picture's size
};

// The variant table; nullptr for a name that is not an exercise 7 window.
const Variant* variant(const QString& windowName);
QStringList windowNames();

// The ten vowel captions of a level: level 1, and any other level.
const QStringList& klinkers(int niveau);

// The picture time of every question and every peek.
constexpr int kBeeldTijd = 3000;

class LetterKnoppenWindow : public frame::ExerciseWindow {
  Q_OBJECT
 public:
  LetterKnoppenWindow(const Variant& variant, ShellServices& shell);
  ~LetterKnoppenWindow() override;

  void VulKlinkerknoppen();
  void VoegLetterToe(QPushButton* knop);

 protected:
  void Form_Load() override;
  void cmdStarten_Click() override;
  void afterNextLine() override;
  void peekHelp() override;
  void tmrSpieken_Timer() override;
  void storeFields(const QStringList& velden) override;
  void OpgaveTonen() override;
  bool judge() override;
  void reveal(bool juist) override;
  void levelChosen() override;

 private:
  QPushButton* knop(const QString& naam, int left, int top);
  void toonVraagBeeld();  // the question picture (and 7C's count) for the picture time

  const Variant& variant_;
  std::array<QPushButton*, 10> klinkerKnoppen_{};
  std::array<QPushButton*, 10> stukKnoppen_{};
  QLabel* lblString_ = nullptr;
  QLabel* lblAntwoord_ = nullptr;
  QLabel* lblVraag_ = nullptr;
  QLabel* lblVraag2_ = nullptr;
  QLabel* lblLetters_ = nullptr;   // 7C only
  QLabel* lblLetters2_ = nullptr;
  QLabel* lblLetters3_ = nullptr;
};

}  // namespace ex7
