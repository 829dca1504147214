#pragma once
// Exercise 4, sentence choice: a sentence with a gap and four coloured word
// buttons. At the easy level the child may change the choice and confirms it
// with "Juist ?"; at the hard level the first click on a word is final. One
// class for 4A, 4B and 4C, which differ only in their row of the variant table.
#include <QLabel>
#include <QString>
#include <array>

#include "frame/ExerciseWindow.h"

class ImageBox;
class QLineEdit;

namespace ex4 {

// The four places of the block of word buttons.
enum class Hoek { LinksBoven, RechtsBoven, LinksOnder, RechtsOnder };

struct Variant {
  frame::Features features;
  std::array<Hoek, 4> hoeken;  // the corner of lblKeuze1 .. lblKeuze4
  bool oplichtenBoven;         // each highlight picture lies above its normal one
  bool img1Boven;              // img1 covers the texts and button ends reaching into it
};

// The variant table; nullptr for a name that is not an exercise 4 window.
const Variant* variant(const QString& windowName);
QStringList windowNames();

// Which word (1..4, 1 the right one) label K (1..4) shows for a rotation (1..4).
int woordVoorLabel(int label, int verschuiving);

// Twips, top-left of the label and of the picture pair at a corner.
QPoint labelPlaats(Hoek hoek);
QPoint beeldPlaats(Hoek hoek);

// A word on a button: a label that takes a click. The second press of a
// double-click is no second click.
class KeuzeLabel : public QLabel {
  Q_OBJECT
 public:
  explicit KeuzeLabel(QWidget* parent);
 Q_SIGNALS:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  bool pressed_ = false;
};

class ZinKeuzeWindow : public frame::ExerciseWindow {
  Q_OBJECT
 public:
  ZinKeuzeWindow(const Variant& variant, ShellServices& shell);

  int verschuiving() const { return verschuiving_; }
  // The button under the mouse (1..4, by picture number), 0 for none, -1 while
  // the pictures are still as the window opened.
  int opgelicht() const { return opgelicht_; }

 protected:
  void Form_Load() override;
  void cmdStarten_Click() override;
  void cmdVolgende_Click() override;
  void afterNextLine() override;
  void KnoppenVerbergen() override;
  void questionReady() override;
  bool questionUnanswered() const override;
  void storeFields(const QStringList& velden) override;
  void OpgaveTonen() override;
  bool judge() override;
  void reveal(bool juist) override;
  void timeOutStep() override;
  void questionClosed() override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  void KeuzesActiveren();
  void keuzeKlik(int label);
  void KeuzesVergrendelen();
  void KnoppenHerstellen();
  void oplichten(int beeld);
  void labelsAan(bool aan);
  bool zinOpen() const;

  const Variant& variant_;
  QLabel* lblVraag_ = nullptr;
  QLabel* lblVraag2_ = nullptr;
  QLabel* lblKeuze_ = nullptr;
  QLabel* lblAntwoord_ = nullptr;
  QLabel* lblAntwoord2_ = nullptr;
  std::array<KeuzeLabel*, 4> keuzes_{};      // lblKeuze1 .. lblKeuze4
  std::array<ImageBox*, 4> normaal_{};       // imgAntwoord1a .. 4a
  std::array<ImageBox*, 4> licht_{};         // imgAntwoord1b .. 4b
  std::array<QLineEdit*, 4> txtWoord_{};     // txtWoord1 .. txtWoord4
  QLineEdit* txtActief_ = nullptr;
  int verschuiving_ = 1;
  int opgelicht_ = -1;
};

}  // namespace ex4
