#pragma once
// Exercise 2, the letter grid: the letters of a word lie scattered over 7 x 7
// squares; the child clicks them in the order of the word. One class for the
// three windows frmKwispelBol2A, 2B and 2C; they differ only in their Variant.
#include <QLabel>
#include <array>
#include <memory>

#include "exercises/ex2/Grid.h"
#include "frame/ExerciseWindow.h"

class ImageArray;
class QLineEdit;

namespace ex2 {

class Banknote;

struct Variant {
  frame::Features features;
  QString noteEasy;  // banknote at level 1, in Beeld2
  QString noteHard;  // banknote at any other level
  QRect notePlace;   // imgAnimGif element 0, twips
};

// The variant of a window name, or nullptr.
const Variant* variant(const QString& windowName);
QStringList windowNames();

// A letter tile: a label that reports a left click.
class Tile : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
 Q_SIGNALS:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  bool pressed_ = false;
};

class Ex2Window : public frame::ExerciseWindow {
  Q_OBJECT
 public:
  Ex2Window(const Variant& variant, ShellServices& shell, QWidget* parent = nullptr);
  ~Ex2Window() override;

  // Element `element` (0..6) of the tile array of letter `letter` (1..7).
  Tile* tile(int letter, int element) const;
  int schikking() const { return schikking_; }
  int animatieBeeld() const;
  const ImageArray& banknoteFrames() const { return *animFrames_; }

 protected:
  void Form_Load() override;
  void storeFields(const QStringList& velden) override;
  void OpgaveTonen() override;
  bool judge() override;
  void reveal(bool juist) override;

 private:
  void RoosterWissen();
  void tileClicked(Tile* tile);
  void banknoteLaden();

  const Variant& variant_;
  std::array<std::array<Tile*, kElements>, kLetters> tiles_{};  // [letter - 1][element]
  std::array<QLineEdit*, kLetters> txtLetter_{};
  QLineEdit* txtWoord = nullptr;   // the tile clicked last
  QLineEdit* txtWoord2 = nullptr;  // the word built so far
  QLineEdit* txtWoord3 = nullptr;  // the right word
  QLabel* lblWoord = nullptr;
  QLabel* lblAntwoord = nullptr;
  QLabel* lblAntwoord2 = nullptr;
  ImageBox* imgAnimGif = nullptr;
  std::unique_ptr<ImageArray> animFrames_;
  VbTimer* tmrAnimGif = nullptr;
  QLineEdit* txtAnimGif = nullptr;
  Banknote* banknote_ = nullptr;
  int schikking_ = 1;
};

}  // namespace ex2
