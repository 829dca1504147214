#pragma once
// Exercise 3, the dictation: the window speaks a word, the child types it into
// the yellow box and "Juist ?" compares it exactly with field 1 of the line.
// One class for the three variants 3A, 3B and 3C; they differ only in their row
// of the variant table.
#include <QString>
#include <memory>

#include "exercises/ex3/GesprokenWoorden.h"
#include "frame/ExerciseWindow.h"

class Antwoord;
class QLineEdit;
class Ogen;

namespace platform {
class MediaPlayer;
}

namespace ex3 {

struct Variant {
  frame::Features features;
  int woorden;  // which spoken tables (0 = 3A)
};

// The variant table; nullptr for a name that is not an exercise 3 window.
const Variant* variant(const QString& windowName);
QStringList windowNames();

class DicteeWindow : public frame::ExerciseWindow {
  Q_OBJECT
 public:
  DicteeWindow(const Variant& variant, ShellServices& shell);
  ~DicteeWindow() override;

  // The word of the current line and level goes to the window's own word player.
  void SpeelWoord();

 protected:
  void Form_Load() override;
  void cmdStarten_Click() override;
  void afterNextLine() override;
  void beforeReading() override;
  void OpgaveTonen() override;
  void peekHelp() override;
  void storeFields(const QStringList& velden) override;
  bool judge() override;
  void reveal(bool juist) override;

 private:
  const Variant& variant_;
  Ogen* ogen_ = nullptr;
  Antwoord* antwoord_ = nullptr;
  QLineEdit* txtWoordA2_ = nullptr;
  std::unique_ptr<platform::MediaPlayer> mediaPlayer2_;
};

}  // namespace ex3
