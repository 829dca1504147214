#include "exercises/ex6/FlitsWoord.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "exercises/widgets/Antwoord.h"
#include "exercises/widgets/Ogen.h"
#include "platform/ImageBox.h"
#include "platform/Style.h"
#include "platform/Twips.h"
#include "platform/VbTimer.h"

namespace ex6 {
namespace {

// Where the frame's controls stand in the flash-word windows.
const std::vector<frame::Place> kPlaatsen = {
    {"lblTijd3", 360, 3600},     {"lblTijd", 2280, 3480},      {"lblTijd2", 2880, 3600},
    {"imgControle", 2160, 4920}, {"fraInstellen", 360, 5160},  {"fraInstellen3", 360, 6120},
    {"lbl1", 1320, 6240, 2415},  {"lbl2", 2040, 6600, 975},    {"lblMaxScore", 3000, 6600, 735},
    // Right-aligned to the edge of its place, with room for "20".
    {"lblScore", 1320, 6600, 735},
};

frame::Features features(int nummer, int tijd, bool laatste, const QString& goed,
                         const QString& fout, frame::PictureSpot img1) {
  const QChar letter = QChar('A' + nummer - 1);
  frame::Features f;
  f.windowName = QStringLiteral("frmKwispelBol6") + letter;
  f.timeLimit = tijd;
  f.questions = 20;
  f.peek = nummer <= 2 ? frame::Peek::Pair : frame::Peek::None;
  f.peekTime = kFlitsTijd;  // the second look is another flash
  // "Verder" lies under the other three run buttons.
  f.pauseStack = frame::PauseStack::Bottom;
  f.buttonSpot = {1440, 4080};
  f.last = laatste;
  f.slot = QStringLiteral("txt%1").arg(15 + nummer);
  f.nextWindow = laatste ? QStringLiteral("frmMenu")
                         : QStringLiteral("frmKwispelBol6") + QChar(letter.unicode() + 1);
  f.lists = {6, nummer, true};
  f.fieldsPerLine = 2;
  f.wordFields = {1};
  f.pictures = {std::move(img1)};
  f.places = kPlaatsen;
  f.soundGoed = goed;
  f.soundFout = fout;
  return f;
}

const std::vector<Variant>& varianten() {
  static const std::vector<Variant> tabel = {
      {features(1, 7, false, "toon.wav", "uhoh.wav", {"img1", "eten1.wmf", 5280, 840, 6735, 7455}),
       true},
      {features(2, 8, false, "toon.wav", "uhoh.wav", {"img1", "eten2.wmf", 5160, 960, 6735, 7215}),
       true},
      {features(3, 10, false, "toon.wav", "uhoh.wav", {"img1", "eten3.wmf", 5160, 960, 6735, 7215}),
       false},
      {features(4, 12, true, "goed.wav", "fout.wav", {"img1", "eten4.wmf", 5160, 960, 6735, 7215}),
       false},
  };
  return tabel;
}

}  // namespace

const Variant* variant(const QString& windowName) { return frame::findVariant(varianten(), windowName); }

QStringList windowNames() { return frame::variantNames(varianten()); }

FlitsWoordWindow::FlitsWoordWindow(const Variant& v, ShellServices& shell)
    : ExerciseWindow(v.features, shell), variant_(v) {
  makeInstruction("Label2", "We zoeken achtereenvolgens 20 willekeurige woorden.", 360, 120, 11895, 495);
  makeInstruction("Label1", "Je ziet EVEN een woord . Tik dit woord (met kleine letters) in het GELE vakje.",
                  360, 600, 11655, 495);
  makeInstruction("Label3", "Klik daarna op de knop 'Juist ?'.", 360, 1080, 5055, 495);

  // The lids close over the pupils.
  ogen_ = new Ogen(this, Ogen::Stapeling::OogledenVoor);
  tw::place(ogen_, 360, 1680, 1455, 735);

  // The word; it sizes itself to its text.
  lblVraag_ = style::boldText(makeLabel("lblVraag", "", 2040, 1920, 2700, 480), 20.25, "#C00000");
  lblVraag_->hide();

  antwoord_ = new Antwoord(this, 1080, 2640, 5640);
  txtWoordA1_ = makeHiddenText("txtWoordA1", "a1");
  txtWoordA2_ = makeHiddenText("txtWoordA2", "a2");
}

FlitsWoordWindow::~FlitsWoordWindow() = default;

void FlitsWoordWindow::Form_Load() {
  ogen_->initialiseer();
  ExerciseWindow::Form_Load();
  antwoord_->txtAntwoord()->clear();
}

void FlitsWoordWindow::afterNextLine() { antwoord_->volgende(); }

void FlitsWoordWindow::OpgaveTonen() {
  toonVraag();
  // The child can type at once: "Starten" took the pointer, not the keys.
  antwoord_->txtAntwoord()->setFocus();
}

void FlitsWoordWindow::toonVraag() {
  if (!variant_.flits) {
    lblVraag_->show();
    return;
  }
  woordFlitsen();
  offerPeek();
}

void FlitsWoordWindow::woordFlitsen() {
  lblVraag_->show();
  // A second look within a flash starts the 600 ms afresh, so the word always
  // shows for the full time.
  tmrSpieken->restart();
}

void FlitsWoordWindow::peekHelp() { woordFlitsen(); }

void FlitsWoordWindow::tmrSpieken_Timer() {
  lblVraag_->hide();
  tmrSpieken->setEnabled(false);
}

void FlitsWoordWindow::storeFields(const QStringList& velden) {
  txtWoordA1_->setText(velden.value(0));
  txtWoordA2_->setText(velden.value(1));
  lblVraag_->setText(txtWoordA2_->text());
  lblVraag_->adjustSize();
}

bool FlitsWoordWindow::judge() { return antwoord_->juist(txtWoordA2_->text()); }

// Also the time-out's reveal.
void FlitsWoordWindow::reveal(bool juist) {
  if (!juist) antwoord_->toonWoord(txtWoordA2_->text());
}

}  // namespace ex6
