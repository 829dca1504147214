#pragma once
// Exercise 5, letter drag: the three letter groups of a word stand scrambled in
// three yellow squares; the child drags each into one of the three boxes on the
// green squares below, so that the boxes read the word, and clicks "Juist ?".
// One class for the windows 5A, 5B and 5C; they differ only in their row of the
// variant table.
//
// The drag is our own, inside the window: a press of any button on a group
// label starts it, an outline of the label follows the pointer, and the release
// over a box drops the group there. A system drag would run its own event loop,
// which neither the tests nor a kiosk without window manager can drive.
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>

#include "frame/ExerciseWindow.h"

class QFrame;
class QLabel;
class QLineEdit;

namespace ex5 {

struct Variant {
  frame::Features features;
  bool vraagBeeld;             // field 0 of a line is the question picture
  std::array<int, 3> links;    // twips: lefts of the groups, squares and boxes
  int breedte;                 // twips: width of a group label and a box
};

// The variant table; nullptr for a name that is not an exercise 5 window.
const Variant* variant(const QString& windowName);
QStringList windowNames();

// Which group (0, 1, 2 in the order of the word) each of the three group
// labels shows for a drawn order 1, 2 or 3; group 1 is never on the left.
std::array<int, 3> groepVolgorde(int volgorde);

class SlepenWindow : public frame::ExerciseWindow {
  Q_OBJECT
 public:
  SlepenWindow(const Variant& variant, ShellServices& shell);
  ~SlepenWindow() override;

  bool sleeptNu() const { return knop_ != Qt::NoButton; }  // a drag is under way
  int volgorde() const { return volgorde_; }

 protected:
  void Form_Load() override;
  void cmdStarten_Click() override;
  void cmdVolgende_Click() override;
  void afterNextLine() override;
  void storeFields(const QStringList& velden) override;
  void OpgaveTonen() override;
  bool judge() override;
  void reveal(bool juist) override;
  void timeOutStep() override;
  void beforeMessageBox() override;

  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void KeuzesTerugzetten();
  void vakjesLeegmaken();
  void startSlepen(QLabel* bron, Qt::MouseButton knop, QPoint globaal);
  void volgSlepen(QPoint globaal);
  void eindeSlepen(QPoint globaal);
  void stopSlepen();
  void DragDrop(int vak, QLabel* bron);

  const Variant& variant_;
  std::array<QFrame*, 3> geel_{};       // Shape1, Shape2, Shape3
  std::array<QLabel*, 3> lblKeuze_{};
  std::array<QFrame*, 3> groen_{};      // Shape7, Shape5, Shape6
  std::array<QLabel*, 3> lblAntwoord_{};  // the boxes
  std::array<QLineEdit*, 3> txtWoord_{};
  QLabel* lblAntwoord = nullptr;  // the carrier of the dragged group
  QLabel* lblString = nullptr;    // the built answer
  QLabel* lblVraag = nullptr;
  QLabel* lblVraag2 = nullptr;
  QFrame* kader_ = nullptr;       // the outline that follows the pointer

  int volgorde_ = 0;
  float doelLinks = 0, doelBoven = 0;
  QPointer<QLabel> bron_;          // the dragged group label
  Qt::MouseButton knop_ = Qt::NoButton;  // the button that carries; none: no drag
  QPoint grijp_;                   // the press point inside the group label
};

}  // namespace ex5
