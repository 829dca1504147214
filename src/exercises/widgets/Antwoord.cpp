/*
 * Holds the yellow answer box and the hidden "Het woord was :" line of the typing exercises. The
 * window gives the positions, juist checks what was typed, toonWoord reveals the word and volgende
 * resets everything for the next question.
 */
#include "exercises/widgets/Antwoord.h"

#include <QLabel>
#include <QLineEdit>

#include "frame/WordList.h"
#include "platform/Style.h"
#include "platform/Twips.h"

namespace {
// PlainText shows the word exactly as given, so markup characters are not read as rich text. Each
// label starts hidden and is 495 twips high.
QLabel* revealLabel(QWidget* window, const char* name, const QString& text, int left, int top,
                    int width, const char* kleur) {
  auto* l = new QLabel(window);
  l->setObjectName(name);
  l->setTextFormat(Qt::PlainText);
  l->setText(text);
  style::boldText(l, 15.75, kleur);
  tw::place(l, left, top, width, 495);
  l->hide();
  return l;
}
}  // namespace

Antwoord::Antwoord(QWidget* window, int boxLeft, int boxTop, int revealTop)
    : QObject(window), txtAntwoord_(new QLineEdit(window)) {
  txtAntwoord_->setObjectName("txtAntwoord");
  tw::place(txtAntwoord_, boxLeft, boxTop, 3015, 615);
  txtAntwoord_->setAlignment(Qt::AlignCenter);
  txtAntwoord_->setFont(tw::font("Arial", 21.75, true));
  txtAntwoord_->setStyleSheet("QLineEdit { background: #FFFFC0; color: #000080; }");
  lblAntwoord2_ = revealLabel(window, "lblAntwoord2", "Het woord was :", 360, revealTop, 2535, "#0000C0");
  lblAntwoord_ = revealLabel(window, "lblAntwoord", QString(), 2880, revealTop, 2175, "#C00000");
}

bool Antwoord::juist(const QString& woord) const { return frame::sameText(txtAntwoord_->text(), woord); }

void Antwoord::toonWoord(const QString& woord) {
  lblAntwoord_->setText(woord);
  lblAntwoord_->show();
  lblAntwoord2_->show();
}

void Antwoord::volgende() {
  txtAntwoord_->clear();
  txtAntwoord_->setFocus();
  lblAntwoord_->hide();
  lblAntwoord2_->hide();
}
