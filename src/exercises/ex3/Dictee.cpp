/*
 * Defines the three dictation variants and the window that runs them. The window holds
 * instructions, the eyes, an answer box, a hidden field with the right word and its own word
 * player. A run starts in cmdStarten_Click, which speaks the first word. The beforeReading hook
 * speaks the word again for later questions, and peekHelp speaks it on request. storeFields keeps
 * field 1 of the line, judge leaves the comparison to the answer box, and reveal shows the word
 * only after a wrong answer.
 */
#include "exercises/ex3/Dictee.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "exercises/widgets/Antwoord.h"
#include "exercises/widgets/Ogen.h"
#include "platform/ImageBox.h"
#include "platform/MediaPlayer.h"
#include "platform/Twips.h"

namespace ex3 {
namespace {

// Where the frame's controls stand in the dictation windows.
const std::vector<frame::Place> kPlaatsen = {
    {"lblTijd3", 360, 3600},   {"lblTijd", 2280, 3480},  {"lblTijd2", 2880, 3600},
    {"imgControle", 2160, 4920}, {"fraInstellen", 360, 5160}, {"fraInstellen3", 360, 6120},
    {"lbl1", 1320, 6240},      {"lblScore", 1440, 6600}, {"lbl2", 2040, 6600},
    {"lblMaxScore", 3000, 6600},
};

// Each line holds two fields, and only field 1 is the word; storeFields reads that field.
frame::Features features(const QString& naam, int lijst, int tijd, frame::Peek peek,
                         frame::PauseStack verder, bool laatste, const QString& slot,
                         const QString& volgende, frame::PictureSpot img1) {
  frame::Features f;
  f.windowName = naam;
  f.timeLimit = tijd;
  f.questions = 20;
  f.peek = peek;
  f.pauseStack = verder;
  f.buttonSpot = {1560, 4080};
  f.last = laatste;
  f.slot = slot;
  f.nextWindow = volgende;
  f.lists = {3, lijst, true};
  f.fieldsPerLine = 2;
  f.wordFields = {1};
  f.pictures = {std::move(img1)};
  f.places = kPlaatsen;
  f.soundGoed = "goed.wav";
  f.soundFout = "fout.wav";
  return f;
}

using frame::PauseStack;
using frame::Peek;

const std::vector<Variant>& varianten() {
  // The last member of each row picks the spoken tables: 0, 1 and 2 for 3A, 3B and 3C. Only 3C
  // offers no peek.
  static const std::vector<Variant> tabel = {
      {features("frmKwispelBol3A", 1, 7, Peek::Pair, PauseStack::UnderStarten, false, "txt7",
                "frmKwispelBol3B", {"img1", "kind1.wmf", 4200, 960, 7815, 7215}),
       0},
      {features("frmKwispelBol3B", 2, 8, Peek::Pair, PauseStack::Bottom, false, "txt8",
                "frmKwispelBol3C", {"img1", "kind2.wmf", 5040, 840, 7095, 7335}),
       1},
      {features("frmKwispelBol3C", 3, 10, Peek::None, PauseStack::Bottom, true, "txt9",
                "frmMenu", {"img1", "kind3.wmf", 4560, 720, 7575, 7455}),
       2},
  };
  return tabel;
}

}  // namespace

const Variant* variant(const QString& windowName) { return frame::findVariant(varianten(), windowName); }

QStringList windowNames() { return frame::variantNames(varianten()); }

DicteeWindow::DicteeWindow(const Variant& v, ShellServices& shell)
    : ExerciseWindow(v.features, shell), variant_(v) {
  makeInstruction("Label2", "We zoeken achtereenvolgens 20 willekeurige woorden.", 360, 120, 11895, 495);
  makeInstruction("Label1", "Je hoort een woord . Tik dit woord (met kleine letters) in het GELE vakje.",
                  360, 600, 11415, 495);
  makeInstruction("Label3", "Klik daarna op de knop 'Juist ?'.", 360, 1080, 5055, 495);

  // The lids close over the pupils.
  ogen_ = new Ogen(this, Ogen::Stapeling::OogledenVoor);
  tw::place(ogen_, 1800, 1680, 1455, 735);

  antwoord_ = new Antwoord(this, 1080, 2640, 5640);
  txtWoordA2_ = makeHiddenText("txtWoordA2", "");

  // The player may be absent; SpeelWoord then does nothing, and the rest of the window still
  // works.
  mediaPlayer2_ = platform::createMediaPlayer(platform::MediaPlayer::Kind::Words);
  if (mediaPlayer2_) mediaPlayer2_->setObjectName("MediaPlayer2");
}

DicteeWindow::~DicteeWindow() = default;

void DicteeWindow::SpeelWoord() {
  // Without a player nothing is spoken.
  if (!mediaPlayer2_) return;
  ex3::SpeelWoord(*mediaPlayer2_, gesprokenWoorden(variant_.woorden), niveau(), lijnNummer());
}

void DicteeWindow::Form_Load() {
  // The eyes are set up before the frame's own load, and the answer box is cleared after it.
  ogen_->initialiseer();
  ExerciseWindow::Form_Load();
  antwoord_->txtAntwoord()->clear();
}

void DicteeWindow::cmdStarten_Click() {
  startStep();
  LijstKiezen();
  TijdTonen();
  TijdHerstarten();
  // The first word is spoken here before OpgaveLezen; for later questions the beforeReading hook
  // calls SpeelWoord.
  SpeelWoord();
  OpgaveLezen();
}

void DicteeWindow::afterNextLine() { antwoord_->volgende(); }

void DicteeWindow::beforeReading() { SpeelWoord(); }

// Each question read offers the peek pair again at the easy level.
void DicteeWindow::OpgaveTonen() { offerPeek(); }

void DicteeWindow::peekHelp() { SpeelWoord(); }

// value(1) gives an empty string when the line has fewer than two fields.
void DicteeWindow::storeFields(const QStringList& velden) { txtWoordA2_->setText(velden.value(1)); }

bool DicteeWindow::judge() { return antwoord_->juist(txtWoordA2_->text()); }

// Also the time-out's reveal.
void DicteeWindow::reveal(bool juist) {
  // When juist is true, the box keeps what the child typed and nothing more is shown.
  if (!juist) antwoord_->toonWoord(txtWoordA2_->text());
}

}  // namespace ex3
