#include "exercises/ex8/Omschrijving.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "exercises/widgets/Antwoord.h"
#include "exercises/widgets/Ogen.h"
#include "platform/ImageBox.h"
#include "platform/Style.h"
#include "platform/Twips.h"
#include "platform/VbTimer.h"

namespace ex8 {
namespace {

// Seconds left, just after a tick, at which hints 1, 2 and 3 appear.
constexpr std::array<int, 3> kHintsGemakkelijk = {8, 6, 4};
constexpr std::array<int, 3> kHintsMoeilijk = {13, 10, 7};

// Where the frame's controls stand in this window.
const std::vector<frame::Place> kPlaatsen = {
    {"lblTijd3", 360, 3840},     {"lblTijd", 2280, 3720},     {"lblTijd2", 2880, 3840},
    {"imgControle", 2160, 5160}, {"fraInstellen", 360, 5160}, {"fraInstellen3", 360, 6120},
    {"lbl1", 1320, 6360, 2415, 375}, {"lblScore", 1440, 6720, 615, 615},
    {"lbl2", 2040, 6720, 975, 615},  {"lblMaxScore", 3000, 6720, 735, 615},
};

frame::Features features() {
  frame::Features f;
  f.windowName = "frmKwispelBol8A";
  f.caption = "  KWISPEL-BOL   8";
  f.timeLimit = 10;
  f.questions = 10;
  f.pauseStack = frame::PauseStack::UnderStarten;
  f.buttonSpot = {1560, 4320};
  f.last = true;
  f.slot = "txt23";
  f.nextWindow = "frmMenu";
  f.lists = {8, 1, true};
  f.fieldsPerLine = 5;
  f.wordFields = {0};
  f.listLines = 10;
  f.startScale = 7;
  f.pictures = {{"img1", "kind4.wmf", 4920, 1080, 6975, 7095}};
  f.places = kPlaatsen;
  f.soundGoed = "goed2.wav";
  f.soundFout = "fout2.wav";
  return f;
}

const std::vector<Variant>& varianten() {
  static const std::vector<Variant> tabel = {{features(), 10, 15}};
  return tabel;
}

}  // namespace

const Variant* variant(const QString& windowName) { return frame::findVariant(varianten(), windowName); }

QStringList windowNames() { return frame::variantNames(varianten()); }

OmschrijvingWindow::OmschrijvingWindow(const Variant& v, ShellServices& shell)
    : ExerciseWindow(v.features, shell), variant_(v) {
  makeInstruction("Label2", "We zoeken achtereenvolgens 10 willekeurige woorden.", 360, 120, 11895, 495);
  makeInstruction("Label1", "Lees de omschrijving. Tik het woord (met kleine letters) in het GELE vakje.",
                  360, 600, 11895, 495);
  makeInstruction("Label3", "Klik daarna op de knop 'Juist ?'.", 360, 1080, 5055, 495);

  lblVraag_ = style::boldText(makeLabel("lblVraag", "", 360, 1560, 6735, 855), 15.75, "#C00000");
  lblVraag_->setWordWrap(true);
  lblVraag_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblVraag2_ = style::boldText(makeLabel("lblVraag2", "", 1080, 2400, 3015, 495), 21.75, "#004000");
  lblVraag2_->setAlignment(Qt::AlignCenter);

  antwoord_ = new Antwoord(this, 1080, 3000, 5880);

  // The pupils stay in front, visible on the closed lids.
  ogen_ = new Ogen(this, Ogen::Stapeling::PupillenVoor);
  tw::place(ogen_, 4440, 2880, 1455, 735);


  txtWoordA1_ = makeHiddenText("txtWoordA1", "a1");
  txtWoordA2_ = makeHiddenText("txtWoordA2", "a2");
  txtWoordB1_ = makeHiddenText("txtWoordB1", "b1");
  txtWoordB2_ = makeHiddenText("txtWoordB2", "b2");
  txtWoordB3_ = makeHiddenText("txtWoordB3", "b3");

  // The picture lies in front of the right ends of Label3 and "seconden over"
  // (its card keeps clear of them), behind the description, the eyes and the
  // reveal.
  picture("img1")->stackUnder(lblVraag_);
}

void OmschrijvingWindow::TijdPerNiveau() {
  setTimeLimit(opt2->isChecked() ? variant_.limitHard : variant_.limitEasy);
  showFullLimit();
}

void OmschrijvingWindow::Form_Load() {
  ogen_->initialiseer();
  ExerciseWindow::Form_Load();
  TijdPerNiveau();
  antwoord_->txtAntwoord()->clear();
  lblVraag_->clear();
  lblVraag2_->clear();
}

// The frame's run with the limit of the level.
void OmschrijvingWindow::cmdStarten_Click() {
  TijdPerNiveau();
  ExerciseWindow::cmdStarten_Click();
}

void OmschrijvingWindow::OpgaveTonen() {
  // The child can type at once: "Starten" took the pointer, not the keys.
  antwoord_->txtAntwoord()->setFocus();
}

void OmschrijvingWindow::afterNextLine() {
  antwoord_->volgende();
  lblVraag_->clear();
  lblVraag2_->clear();
}

// The countdown restarts with the limit of the level.
void OmschrijvingWindow::beforeCountdown() { TijdPerNiveau(); }

void OmschrijvingWindow::tmrTijd_Timer() {
  // The hint goes with the value the frame's tick is about to count down to.
  hintStap(secondenOver() - 1);
  ExerciseWindow::tmrTijd_Timer();
}

void OmschrijvingWindow::hintStap(int seconden) {
  const QLineEdit* hints[3] = {txtWoordB1_, txtWoordB2_, txtWoordB3_};
  for (int i = 0; i < 3; ++i)
    if (seconden == kHintsGemakkelijk[size_t(i)] && opt1->isChecked())
      lblVraag2_->setText(hints[i]->text());
  for (int i = 0; i < 3; ++i)
    if (seconden == kHintsMoeilijk[size_t(i)] && opt2->isChecked())
      lblVraag2_->setText(hints[i]->text());
}

void OmschrijvingWindow::storeFields(const QStringList& velden) {
  txtWoordA1_->setText(velden.value(0));
  txtWoordA2_->setText(velden.value(1));
  txtWoordB1_->setText(velden.value(2));
  txtWoordB2_->setText(velden.value(3));
  txtWoordB3_->setText(velden.value(4));
  lblVraag_->setText(txtWoordA2_->text());
}

bool OmschrijvingWindow::judge() { return antwoord_->juist(txtWoordA1_->text()); }

// Also the time-out's reveal.
void OmschrijvingWindow::reveal(bool juist) {
  if (!juist) antwoord_->toonWoord(txtWoordA1_->text());
}

void OmschrijvingWindow::timeOutStep() {
  TijdPerNiveau();
  ExerciseWindow::timeOutStep();
}

void OmschrijvingWindow::levelChosen() { TijdPerNiveau(); }

}  // namespace ex8
