/*
 * Builds two rows of ten letter buttons and lets the child form a word by clicking them in order.
 * The upper row holds the vowels of the current level and the lower row holds ten pieces from the
 * line. storeFields loads each line: field 0 is the question picture, fields 1 to 10 are the
 * pieces, field 11 is the word and, in 7C, field 12 is the letter count. Each click appends the
 * button's raw caption to lblString_. toonVraagBeeld shows the picture and restarts tmrSpieken,
 * and the timer then swaps in the imgAntwoord2 placeholder. judge compares the built string with
 * lblVraag_, and reveal shows the word after every check.
 */
#include "exercises/ex7/LetterKnoppen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/WordList.h"
#include "platform/ImageBox.h"
#include "platform/Picture.h"
#include "platform/Style.h"
#include "platform/Twips.h"
#include "platform/VbTimer.h"

namespace ex7 {
namespace {

const QString kArial = QStringLiteral("Arial");

// Where the frame's controls stand in these windows (the score captions are
// Label4 and Label7 here).
const std::vector<frame::Place> kPlaatsen = {
    {"imgControle", 4680, 4800, 615, 615}, {"Label4", 3720, 6360, 2295, 375},
    {"lblScore", 3720, 6720, 615, 615},    {"Label7", 4440, 6720, 855, 615},
    {"lblMaxScore", 5400, 6720, 735, 615},
};

frame::Features features(const QString& naam, int tijd, int lijst, int velden, bool laatste,
                         const QString& slot, const QString& volgende, frame::PictureSpot img1) {
  frame::Features f;
  f.windowName = naam;
  f.timeLimit = tijd;
  f.questions = 20;
  f.peek = frame::Peek::Pair;
  f.peekTime = kBeeldTijd;
  f.pauseStack = frame::PauseStack::UnderStarten;
  f.buttonSpot = {3960, 3960};
  f.last = laatste;
  f.slot = slot;
  f.nextWindow = volgende;
  f.lists = {7, lijst, true};
  f.fieldsPerLine = velden;
  f.wordFields = {11};
  f.pictures = {std::move(img1), {"imgAntwoord2", "schaapje.gif", 360, 3960, 3480, 3420}};
  f.places = kPlaatsen;
  f.soundKlik = "klik2.wav";
  return f;
}

// 7A and 7B read list 1 with 12 fields per line; 7C reads list 3 with 13, where the extra field is
// the letter count that only its labels use.
const std::vector<Variant>& varianten() {
  // 7B reads the lists of 7A.
  static const std::vector<Variant> tabel = {
      {features("frmKwispelBol7A", 10, 1, 12, false, "txt20", "frmKwispelBol7B",
                {"img1", "vakantie1.wmf", 6480, 960, 5415, 7215}),
       false, {360, 3960, 3000, 2250}},
      {features("frmKwispelBol7B", 12, 1, 12, false, "txt21", "frmKwispelBol7C",
                {"img1", "vakantie2.wmf", 6240, 840, 5655, 7335}),
       false, {360, 3960, 3000, 2250}},
      {features("frmKwispelBol7C", 15, 3, 13, true, "txt22", "frmMenu",
                {"img1", "vakantie3.wmf", 6360, 960, 5535, 7215}),
       true, {360, 3960, 2610, 3000}},
  };
  return tabel;
}

// The colour arrives in the "&H00BBGGRR&" form and is converted by tw::vb; the horizontal
// alignment is always combined with AlignTop.
QLabel* stijl(QLabel* l, const char* kleur, double punten, Qt::Alignment uitlijning = Qt::AlignLeft) {
  style::boldText(l, punten, style::colorCss(tw::vb(kleur)));
  l->setAlignment(uitlijning | Qt::AlignTop);
  return l;
}

// A button shows its caption as plain text; "&" would otherwise mark a shortcut.
const char* kCaption = "caption";
// The raw text is kept in a property because the button's own text is escaped: a piece "&" is
// shown as "&&", and caption() still returns "&".
void zetCaption(QPushButton* b, const QString& tekst) {
  b->setProperty(kCaption, tekst);
  b->setText(QString(tekst).replace(QLatin1Char('&'), QStringLiteral("&&")));
}
QString caption(const QPushButton* b) { return b->property(kCaption).toString(); }

// Twips: button k of a row starts at 360 + k × 600 and is 495 wide, leaving a 105 gap; the tenth
// button (k = 9) spans 5760 to 6255.
constexpr int kRijLinks = 360;
constexpr int kRijStap = 600;
constexpr int kKnop = 495;

}  // namespace

const Variant* variant(const QString& windowName) { return frame::findVariant(varianten(), windowName); }

QStringList windowNames() { return frame::variantNames(varianten()); }

// Level 1 gets the easy list; every other level value, including 0, gets the hard one.
const QStringList& klinkers(int niveau) {
  static const QStringList gemakkelijk = {"a", "e", "oo", "i", "uu", "o", "ee", "ie", "u", "aa"};
  static const QStringList moeilijk = {"au", "ei", "aa", "ou", "eu", "oo", "ui", "ie", "ee", "oe"};
  return niveau == 1 ? gemakkelijk : moeilijk;
}

LetterKnoppenWindow::LetterKnoppenWindow(const Variant& v, ShellServices& shell)
    : ExerciseWindow(v.features, shell), variant_(v) {
  auto instructie = [this](const char* naam, const char* tekst, int top, int breedte) {
    QLabel* l = makeLabel(naam, tekst, 360, top, breedte, 495);
    stijl(l, "&H00800000&", 15.75);
  };
  instructie("Label8", "Je zoekt achtereenvolgens 20 willekeurige woorden. Let op de afbeelding.", 120,
             11895);
  instructie("Label9", "Klik in de juiste volgorde op de knopjes om het woord te vormen.", 600, 11415);
  instructie("Label2", "Daarna klik je op de knop 'Juist ?'.", 1080, 5535);

  lbl1->setObjectName("Label4");
  lbl2->setObjectName("Label7");

  // Holds the word as built so far; adjustSize after each change lets it grow with the text.
  lblString_ = stijl(makeLabel("lblString", "", 2760, 1560, 780, 480), "&H00000080&", 20.25);

  // Both rows from one table: row, first name and top.
  const struct {
    std::array<QPushButton*, 10>* knoppen;
    int eerste;
    int top;
  } rijen[] = {{&klinkerKnoppen_, 10, 2280}, {&stukKnoppen_, 20, 2880}};
  // Names cmd10 to cmd19 go to the vowel row at top 2280, and cmd20 to cmd29 go to the piece row
  // at top 2880.
  for (const auto& rij : rijen)
    for (int k = 0; k < 10; ++k)
      (*rij.knoppen)[size_t(k)] = knop(QStringLiteral("cmd%1").arg(rij.eerste + k),
                                       kRijLinks + k * kRijStap, rij.top);

  const QRect& vb = variant_.vraagBeeld;
  imgAntwoord = makeImage("imgAntwoord", vb.x(), vb.y(), vb.width(), vb.height(), false);
  imgAntwoord->hide();

  lblVraag2_ = stijl(makeLabel("lblVraag2", "Het juiste antwoord :", 3720, 5520, 3255, 495),
                     "&H00C00000&", 15.75);
  lblVraag2_->hide();
  lblVraag_ = stijl(makeLabel("lblVraag", "mm", 3720, 5880, 2370, 360), "&H000000C0&", 15.75,
                    Qt::AlignHCenter);
  lblVraag_->adjustSize();

  lblAntwoord_ = makeLabel("lblAntwoord", "", 960, 8520, 840, 300);
  lblAntwoord_->setFont(tw::font(kArial, 9.75));
  lblAntwoord_->setStyleSheet("background: #FFFFFF; color: #000000; border: 1px solid #000000;");
  lblAntwoord_->hide();

  // Only 7C creates the three count labels; elsewhere they stay nullptr, which is why the timer,
  // toonVraagBeeld and storeFields test lblLetters_ first.
  if (variant_.letterTelling) {
    lblLetters2_ = stijl(makeLabel("lblLetters2", "woord =", 360, 7080, 1335, 375), "&H00C00000&", 15.75);
    lblLetters_ = stijl(makeLabel("lblLetters", "10", 1680, 6960, 495, 495), "&H000000FF&", 21.75,
                        Qt::AlignHCenter);
    lblLetters3_ = stijl(makeLabel("lblLetters3", "letters", 2280, 7080, 1095, 375), "&H00C00000&",
                         15.75);
    for (QLabel* l : {lblLetters2_, lblLetters_, lblLetters3_}) l->hide();
  }
}

LetterKnoppenWindow::~LetterKnoppenWindow() = default;

QPushButton* LetterKnoppenWindow::knop(const QString& naam, int left, int top) {
  auto* b = new QPushButton(this);
  b->setObjectName(naam);
  b->setFont(tw::font(kArial, 15.75, true));
  b->setStyleSheet(QStringLiteral("QPushButton { background-color:%1; color:#000000;"
                                  " border:2px outset #A0A0A0; padding:0px; }"
                                  "QPushButton:pressed { border-style:inset; }")
                       .arg(tw::vb("&H0080C0FF&").name()));
  b->setAutoDefault(false);
  b->setFocusPolicy(Qt::NoFocus);
  // Every press adds its piece: a quick second one is the same letter again.
  tw::place(b, left, top, kKnop, kKnop);
  // Each button passes itself, so VoegLetterToe reads that button's caption when it is clicked.
  connect(b, &QPushButton::clicked, this, [this, b] { VoegLetterToe(b); });
  return b;
}

void LetterKnoppenWindow::VulKlinkerknoppen() {
  const QStringList& set = klinkers(niveau());
  for (int k = 0; k < 10; ++k) zetCaption(klinkerKnoppen_[size_t(k)], set[k]);
}

// Appends the clicked piece: with "sch" built, a click on "aa" gives "schaa". lblAntwoord_ keeps
// only the last piece.
void LetterKnoppenWindow::VoegLetterToe(QPushButton* knop) {
  play(geluidKlik);
  lblAntwoord_->setText(caption(knop));
  lblString_->setText(lblString_->text() + lblAntwoord_->text());
  lblString_->adjustSize();
}

void LetterKnoppenWindow::Form_Load() {
  ExerciseWindow::Form_Load();
  lblString_->clear();
  lblString_->adjustSize();
  lblAntwoord_->clear();
  // A question picture still on screen gives way to the placeholder.
  tmrSpieken->restart();
  offerPeek();
}

// The vowels are filled for the current level before the list is chosen. If OpgaveLezen fails, the
// clock is neither shown nor restarted.
void LetterKnoppenWindow::cmdStarten_Click() {
  startStep();
  VulKlinkerknoppen();
  LijstKiezen();
  offerPeek();
  if (!OpgaveLezen()) return;
  TijdTonen();
  TijdHerstarten();
}

// Each new question starts from an empty built word.
void LetterKnoppenWindow::afterNextLine() {
  lblString_->clear();
  lblString_->adjustSize();
  lblAntwoord_->clear();
  offerPeek();
}

// The picture for its time; the word waits for the check.
void LetterKnoppenWindow::OpgaveTonen() {
  toonVraagBeeld();
  lblVraag_->hide();
  lblVraag2_->hide();
}

// Disabling the timer makes each restart fire once.
void LetterKnoppenWindow::tmrSpieken_Timer() {
  imgAntwoord->hide();
  if (imgAntwoord2) imgAntwoord2->show();
  if (lblLetters_)
    for (QLabel* l : {lblLetters2_, lblLetters_, lblLetters3_}) l->hide();
  tmrSpieken->setEnabled(false);
}

// Every question and every peek gets the full picture time, also when one
// is still running.
void LetterKnoppenWindow::toonVraagBeeld() {
  tmrSpieken->restart();
  imgAntwoord->show();
  if (imgAntwoord2) imgAntwoord2->hide();
  if (lblLetters_)
    for (QLabel* l : {lblLetters2_, lblLetters_, lblLetters3_}) l->show();
}

// velden must hold at least 12 entries, or 13 when the count labels exist, because operator[] here
// does no bounds checking.
void LetterKnoppenWindow::storeFields(const QStringList& velden) {
  // A picture that cannot be loaded leaves the spot empty, never the last one.
  imgAntwoord->setPicture(Picture::load(velden[0]));
  // Fields 1 to 10 become the captions of cmd20 to cmd29, in order.
  for (int k = 0; k < 10; ++k) zetCaption(stukKnoppen_[size_t(k)], velden[k + 1]);
  lblVraag_->setText(velden[11]);
  lblVraag_->adjustSize();
  if (lblLetters_) lblLetters_->setText(velden[12]);
}

bool LetterKnoppenWindow::judge() { return frame::sameText(lblString_->text(), lblVraag_->text()); }

// Also the time-out's reveal: the word shows after every check.
void LetterKnoppenWindow::reveal(bool) {
  lblVraag_->show();
  lblVraag2_->show();
}

// A level change refills the vowel row straight away, before the next start.
void LetterKnoppenWindow::levelChosen() { VulKlinkerknoppen(); }

void LetterKnoppenWindow::peekHelp() { toonVraagBeeld(); }

}  // namespace ex7
