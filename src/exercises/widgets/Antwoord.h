#pragma once
// The typed answer of the exercises where the child types a word: the yellow
// box `txtAntwoord` and, after a wrong answer or a time-out, the line
// "Het woord was :" (`lblAntwoord2`) with the word (`lblAntwoord`).
#include <QObject>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

class Antwoord : public QObject {
  Q_OBJECT
 public:
  // The box's top-left and the reveal line's top, in twips; the box is
  // 3015 x 615, the reveal line starts at left 360. The reveal is hidden.
  Antwoord(QWidget* window, int boxLeft, int boxTop, int revealTop);

  // Exactly what was typed against the word: case-sensitive, no trimming.
  bool juist(const QString& woord) const;
  void toonWoord(const QString& woord);
  // The next question: the box emptied and ready for the keys, the reveal hidden.
  void volgende();

  QLineEdit* txtAntwoord() const { return txtAntwoord_; }
  QLabel* lblAntwoord() const { return lblAntwoord_; }
  QLabel* lblAntwoord2() const { return lblAntwoord2_; }

 private:
  QLineEdit* txtAntwoord_;
  QLabel* lblAntwoord_;
  QLabel* lblAntwoord2_;
};
