/*
 * Builds the three syllable-wheel windows. In each, the pupil turns three wheels with up and down
 * arrows until the middle row of syllables shows. A fixed table of three variants differs only in
 * window, time limit, word list, pictures and next window. `storeFields` loads one line of the
 * list into a 3×3 grid of hidden texts, with the middle row as the answer. `OpgaveTonen` then sets
 * each wheel to a drawn row. `arrowClick` cycles a wheel through its three rows, and `judge`,
 * `rightWord` and `reveal` compare against and show the middle row.
 */
#include "exercises/ex1/SyllableWheels.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "platform/ImageBox.h"
#include "platform/MessageBox.h"
#include "platform/Picture.h"
#include "platform/Random.h"
#include "platform/Style.h"
#include "platform/Twips.h"

namespace ex1 {
namespace {

// Fills the settings that all three variants share. Only the arguments and the question-picture
// flag vary between them.
frame::Features features(const char* window, int timeLimit, int list, bool questionPicture,
                         frame::PictureSpot img1, frame::PictureSpot img2, const char* slot,
                         const char* next) {
  frame::Features f;
  f.windowName = QString::fromLatin1(window);
  f.timeLimit = timeLimit;
  f.questions = 20;
  f.pictureOption = questionPicture;
  f.peek = questionPicture ? frame::Peek::Picture : frame::Peek::None;
  f.pauseStack = frame::PauseStack::Top;
  f.buttonSpot = {3720, 4560};
  // Only the variant whose next window is "frmMenu" is marked as the last one; in the table that
  // is frmKwispelBol1C.
  f.last = QLatin1String(next) == QLatin1String("frmMenu");
  f.slot = QString::fromLatin1(slot);
  f.nextWindow = QString::fromLatin1(next);
  f.lists = {1, list, true};  // woorden1<list>A.txt / B.txt
  // With a question picture, each line has one extra leading field (the picture) before the nine
  // syllables, so it has 10 fields instead of 9.
  f.fieldsPerLine = questionPicture ? 10 : 9;
  // Fields 0–2 or 1–3 are row A, so the middle row B starts at index 3 without a picture or 4 with
  // one. For example, with a picture the word fields are {4, 5, 6}.
  const int middenRij = questionPicture ? 4 : 3;  // the right syllables
  f.wordFields = {middenRij, middenRij + 1, middenRij + 2};
  f.nextAfterTimeOut = true;
  f.questionPicture = {360, 3960};
  f.pictures = {
      std::move(img1),
      std::move(img2),
      {QStringLiteral("imgAntwoord2"), QStringLiteral("hondje.gif"), 360, 3960, 3240, 3420, true},
  };
  f.soundKlik = QStringLiteral("klik.wav");
  return f;
}

// The three windows differ only in this table.
const std::vector<Variant>& varianten() {
  static const std::vector<Variant> tabel = {
      {features("frmKwispelBol1A", 8, 1, true, {"img1", "gebouw1.gif", 5880, 1080, 6135, 7215},
                {"img2", "vrouw2.gif", 8160, 5400, 1575, 2895}, "txt1", "frmKwispelBol1B")},
      {features("frmKwispelBol1B", 10, 2, true, {"img1", "gebouw2.gif", 5640, 960, 6375, 7455},
                {"img2", "heks.gif", 9960, 720, 1935, 1695}, "txt2", "frmKwispelBol1C")},
      {features("frmKwispelBol1C", 20, 3, false, {"img1", "gebouw3.gif", 5880, 960, 6015, 7335},
                {"img2", "heks.gif", 10200, 600, 1695, 1575}, "txt3", "frmMenu")},
  };
  return tabel;
}

}  // namespace

const Variant* variant(const QString& windowName) { return frame::findVariant(varianten(), windowName); }

QStringList windowNames() { return frame::variantNames(varianten()); }

// Cycles the caption through the three texts. Down goes a→b→c→a and Up goes a→c→b→a. A caption
// that matches none is returned unchanged. If two texts are equal, the earlier test wins, so for a
// == b a caption equal to both is treated as a.
QString turned(const QString& caption, Arrow arrow, const QString& a, const QString& b,
               const QString& c) {
  const bool up = arrow == Arrow::Up;
  if (caption == a) return up ? c : b;
  if (caption == b) return up ? a : c;
  if (caption == c) return up ? b : a;
  return caption;
}

// Picks the row a draw shows. Values up to 4 give row 0, exactly 5 gives row 1 (the right
// syllables), and anything else gives row 2. For example, 3 → 0, 5 → 1, 7 → 2.
int candidateForDraw(int worp) { return worp <= 4 ? 0 : worp == 5 ? 1 : 2; }

SyllableWheelsWindow::SyllableWheelsWindow(const Variant& variant, ShellServices& shell)
    : ExerciseWindow(variant.features, shell), hasQuestionPicture_(variant.features.pictureOption) {
  makeInstruction(QStringLiteral("Label2"),
                  QStringLiteral("Je zoekt achtereenvolgens 20 willekeurige woorden."), 360, 120);
  makeInstruction(QStringLiteral("Label1"),
                  QStringLiteral("Klik op de pijltjes (omhoog of omlaag) tot je het woord hebt."),
                  360, 600);
  makeInstruction(QStringLiteral("Label3"),
                  QStringLiteral("Daarna klik je op de knop 'Juist ?'."), 360, 1080);

  Shape2 = new QFrame(this);
  Shape2->setObjectName(QStringLiteral("Shape2"));
  Shape2->setStyleSheet(
      QStringLiteral("QFrame#Shape2 { background-color:#E0E0E0; border:5px solid #C00000; }"));
  tw::place(Shape2, 360, 1680, 4095, 1695);

  const int labelLeft[3] = {480, 1920, 3000};
  const int labelWidth[3] = {1335, 975, 1335};
  const Qt::Alignment align[3] = {Qt::AlignRight, Qt::AlignHCenter, Qt::AlignLeft};
  const int arrowLeft[3] = {1080, 2280, 3480};
  const Picture up = Picture::load(QStringLiteral(":/pijl_op.gif"));
  const Picture down = Picture::load(QStringLiteral(":/pijl_neer.gif"));
  for (int k = 0; k < 3; ++k) {
    QLabel* l = makeLabel(QStringLiteral("lblWoord%1").arg(k + 1), QString(), labelLeft[k], 1800,
                          labelWidth[k], 615);
    l->setFont(style::arial(24, true));
    l->setAlignment(align[k] | Qt::AlignVCenter);
    l->setStyleSheet(QStringLiteral(
        "QLabel { background-color:#FFFFC0; color:#000080; border:1px solid #000000; padding:0 2px; }"));
    lblWoord[k] = l;

    ImageBox* b = makeImage(QStringLiteral("imgB%1").arg(k + 1), arrowLeft[k], 2520, 345, 345, true);
    b->setPicture(up);
    connect(b, &ImageBox::clicked, this, [this, k] { arrowClick(k, Arrow::Up); });
    ImageBox* o = makeImage(QStringLiteral("imgO%1").arg(k + 1), arrowLeft[k], 2880, 345, 345, true);
    o->setPicture(down);
    connect(o, &ImageBox::clicked, this, [this, k] { arrowClick(k, Arrow::Down); });
  }

  const char rows[3] = {'A', 'B', 'C'};
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 3; ++k)
      txtWoord[r][k] = makeHiddenText(QStringLiteral("txtWoord%1%2").arg(QLatin1Char(rows[r])).arg(k + 1),
                                      QStringLiteral("%1%2").arg(QChar::fromLatin1(rows[r]).toLower()).arg(k + 1));
}

// Expects at least 9 fields, or 10 with a question picture. Rows are filled in order A, B, C,
// three syllables each, so row index 1 ends up holding the right answer.
void SyllableWheelsWindow::storeFields(const QStringList& velden) {
  int field = 0;
  if (hasQuestionPicture_) {
    // A picture that cannot be loaded leaves the spot empty, never the last one.
    imgAntwoord->setPicture(Picture::load(velden[0]));
    field = 1;
  }
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 3; ++k) txtWoord[r][k]->setText(velden[field++]);
}

// Each wheel draws on its own, so the start can already be the right word when every draw gives 5.
void SyllableWheelsWindow::OpgaveTonen() {
  int* worp[3] = {&worp1, &worp2, &worp3};
  for (int k = 0; k < 3; ++k) {
    *worp[k] = rnd::draw(9, 1);
    lblWoord[k]->setText(txtWoord[candidateForDraw(*worp[k])][k]->text());
  }
}

void SyllableWheelsWindow::arrowClick(int k, Arrow arrow) {
  play(geluidKlik);
  lblWoord[k]->setText(turned(lblWoord[k]->text(), arrow, txtWoord[0][k]->text(),
                              txtWoord[1][k]->text(), txtWoord[2][k]->text()));
}

// Correct only when all three wheels show row B exactly, compared as text.
bool SyllableWheelsWindow::judge() {
  for (int k = 0; k < 3; ++k)
    if (lblWoord[k]->text() != txtWoord[1][k]->text()) return false;
  return true;
}

QString SyllableWheelsWindow::rightWord() const {
  return txtWoord[1][0]->text() + txtWoord[1][1]->text() + txtWoord[1][2]->text();
}

// A right answer shows nothing here; a wrong one names the middle row joined without spaces.
void SyllableWheelsWindow::reveal(bool juist) {
  if (juist) return;
  platform::msgBox(this, QStringLiteral("Oeps ! Een foutje !"),
                   QStringLiteral("Sorry ! Het juiste antwoord was : ") + rightWord(),
                   platform::MsgIcon::Exclamation);
}

}  // namespace ex1
