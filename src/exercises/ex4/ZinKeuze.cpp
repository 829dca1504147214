/*
 * Builds and runs the sentence windows 4A to 4C. The variant table gives each window its list, the
 * corners of its word buttons and their stacking, and ZinKeuzeWindow fills in the frame's hooks.
 * storeFields keeps the sentence and four words in hidden fields, with word 1 the right one.
 * OpgaveTonen draws a rotation that spreads the words over the four KeuzeLabels. A click copies
 * the clicked word into lblKeuze_, which judge compares with word 1. txtActief_ holds "1" while a
 * sentence is open, so the hard level's first click is judged once. Hovering over a normal picture
 * swaps in its highlight, and a move over the bare window or shp1 puts the normal pictures back.
 */
#include "exercises/ex4/ZinKeuze.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "platform/ImageBox.h"
#include "platform/Picture.h"
#include "platform/Random.h"
#include "platform/Style.h"
#include "platform/Twips.h"
#include "platform/VbTimer.h"

namespace ex4 {
namespace {

using frame::PauseStack;

// Where the frame's controls stand in the sentence windows.
const std::vector<frame::Place> kPlaatsen = {
    {"lblTijd3", 360, 2160},       {"lblTijd", 2280, 2040},        {"lblTijd2", 2880, 2160},
    {"lbl1", 2040, 4560, 2295, 375}, {"lblScore", 2040, 4920, 615, 615},
    {"lbl2", 2640, 4920, 975, 615},  {"lblMaxScore", 3600, 4920, 735, 615},
    {"imgControle", 4560, 4680, 615, 615},
};

// Every window gets 20 questions of 7 seconds and five fields per line (the sentence and four
// words, as storeFields reads them). Its picture follows the list number, so list 1 shows
// circus1.wmf.
frame::Features features(const QString& naam, int lijst, bool laatste, PauseStack verder,
                         const QString& slot, const QString& volgende) {
  frame::Features f;
  f.windowName = naam;
  f.timeLimit = 7;
  f.questions = 20;
  f.pauseStack = verder;
  f.buttonSpot = {1680, 2640};
  f.last = laatste;
  f.slot = slot;
  f.nextWindow = volgende;
  f.lists = {4, lijst, false};
  f.fieldsPerLine = 5;
  f.wordFields = {1};
  f.levelChoosesList = false;
  f.pictures = {{"img1", QStringLiteral("circus%1.wmf").arg(lijst), 6960, 120, 4935, 8055}};
  f.places = kPlaatsen;
  f.soundKlik = "blip.wav";
  return f;
}

using H = Hoek;

// Only 4A lays each highlight over its normal picture and raises img1. Only 4C is marked last, and
// it leads to frmMenu.
const std::vector<Variant>& varianten() {
  static const std::vector<Variant> tabel = {
      {features("frmKwispelBol4A", 1, false, PauseStack::UnderStarten, "txt10", "frmKwispelBol4B"),
       {H::LinksBoven, H::LinksOnder, H::RechtsBoven, H::RechtsOnder}, true, true},
      {features("frmKwispelBol4B", 2, false, PauseStack::Bottom, "txt11", "frmKwispelBol4C"),
       {H::RechtsOnder, H::LinksBoven, H::LinksOnder, H::RechtsBoven}, false, false},
      {features("frmKwispelBol4C", 3, true, PauseStack::Bottom, "txt12", "frmMenu"),
       {H::LinksOnder, H::RechtsBoven, H::RechtsOnder, H::LinksBoven}, false, false},
  };
  return tabel;
}

// Each label lies on the same pair of pictures in every window.
struct Knop {
  int beeld;           // number of its pictures imgAntwoordNa / imgAntwoordNb
  const char* tekst;   // word colour
};
// Indexed by label: label k+1 lies on picture pair kKnoppen[k].beeld, so lblKeuze1 lies on
// imgAntwoord3a/3b and gets cyan text.
constexpr Knop kKnoppen[4] = {{3, "#00FFFF"}, {4, "#FFFFC0"}, {2, "#C0FFC0"}, {1, "#FFE0C0"}};

QLabel* tekstLabel(QLabel* l, const char* kleur, bool onderstreept = false) {
  return style::boldText(l, 15.75, kleur, onderstreept);
}

// A label that sizes itself to its text on one line.
void zetTekst(QLabel* l, const QString& tekst) {
  l->setText(tekst);
  l->adjustSize();
}

}  // namespace

const Variant* variant(const QString& windowName) { return frame::findVariant(varianten(), windowName); }

QStringList windowNames() { return frame::variantNames(varianten()); }

// A cyclic shift, so each rotation from 1 to 4 puts every word on exactly one label. Rotation 1
// puts word k on label k. Label 3 with rotation 4 gives (2+3)%4+1 = 2.
int woordVoorLabel(int label, int verschuiving) { return (label - 1 + verschuiving - 1) % 4 + 1; }

QPoint labelPlaats(Hoek hoek) {
  const bool rechts = hoek == Hoek::RechtsBoven || hoek == Hoek::RechtsOnder;
  const bool onder = hoek == Hoek::LinksOnder || hoek == Hoek::RechtsOnder;
  // In twips. RechtsOnder gives (3960, 6600) and LinksBoven gives (480, 5760).
  return {rechts ? 3960 : 480, onder ? 6600 : 5760};
}

// The pair starts 120 twips up and to the left, so the 3135x495 label sits inside its 3360x780
// picture.
QPoint beeldPlaats(Hoek hoek) { return labelPlaats(hoek) - QPoint(120, 120); }

// ---- KeuzeLabel ---------------------------------------------------------------

KeuzeLabel::KeuzeLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignCenter);
  setCursor(Qt::PointingHandCursor);
}

void KeuzeLabel::mousePressEvent(QMouseEvent* e) {
  // Only a left press arms the click; a press of any other button disarms it.
  pressed_ = e->button() == Qt::LeftButton;
  e->accept();
}

void KeuzeLabel::mouseReleaseEvent(QMouseEvent* e) {
  // A click needs an armed press and a left release inside the label, so releasing after dragging
  // off the label emits nothing.
  const bool klik = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  pressed_ = false;
  e->accept();
  if (klik) Q_EMIT clicked();
}

void KeuzeLabel::mouseDoubleClickEvent(QMouseEvent* e) {
  pressed_ = false;
  e->accept();
}

void KeuzeLabel::changeEvent(QEvent* e) {
  // A press under way while the label is disabled or enabled can no longer end as a click.
  if (e->type() == QEvent::EnabledChange) pressed_ = false;
  QLabel::changeEvent(e);
}

// ---- Window -------------------------------------------------------------------

ZinKeuzeWindow::ZinKeuzeWindow(const Variant& v, ShellServices& shell)
    : ExerciseWindow(v.features, shell), variant_(v) {
  // Tracking delivers moves with no button held, which mouseMoveEvent needs to undo a highlight.
  setMouseTracking(true);

  // Fixed boxes show their text at the top, as the layout expects.
  auto plaats = [](QLabel* l, int left, int top, int width, int height) {
    tw::place(l, left, top, width, height);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
  };
  plaats(makeInstruction("Label7", "Je krijgt achtereenvolgens 20 zinnen.", 360, 120),
                          360, 120, 11895, 495);
  plaats(
      makeInstruction("Label6", "Klik op de gekleurde knop met het juiste antwoord.", 360, 600),
      360, 600, 11415, 495);
  // makeLabel gets an empty rectangle and plaats sets the real one. The question labels stay
  // hidden until cmdStarten_Click reads a question.
  lblVraag2_ = tekstLabel(plaats(makeLabel("lblVraag2", "Beantwoord deze zin :", 0, 0, 0, 0), 360,
                                 1200, 3615, 495),
                          "#000080", true);
  lblVraag2_->hide();
  lblVraag_ = tekstLabel(makeLabel("lblVraag", "Hij veegde de stoep ... je er goed kon lopen.", 360,
                                   1560, 0, 0),
                         "#C00000");
  lblVraag_->adjustSize();
  lblVraag_->hide();
  tekstLabel(plaats(makeLabel("lblKeuze5", "Je hebt gekozen voor :", 0, 0, 0, 0), 360, 3600, 3615, 495),
             "#0000C0");
  lblKeuze_ = tekstLabel(makeLabel("lblKeuze", "", 3960, 3600, 0, 0), "#C00000");
  lblAntwoord2_ = tekstLabel(
      plaats(makeLabel("lblAntwoord2", "Het juiste antwoord was :", 0, 0, 0, 0), 360, 4080, 3855, 495),
      "#0000C0");
  lblAntwoord2_->hide();
  lblAntwoord_ = tekstLabel(makeLabel("lblAntwoord", "", 4200, 4080, 0, 0), "#C00000");
  lblAntwoord_->hide();

  // The pictures of each pair on one spot; the later one lies above.
  for (int k = 0; k < 4; ++k) {
    const int n = kKnoppen[k].beeld;
    const QPoint p = beeldPlaats(variant_.hoeken[size_t(k)]);
    // Only pair 3's normal picture is 3375x735; every other picture, and each highlight, is
    // 3360x780.
    const int breed = n == 3 ? 3375 : 3360;
    const int hoog = n == 3 ? 735 : 780;
    auto maak = [&](char letter) {
      const QString naam = QStringLiteral("imgAntwoord%1%2").arg(n).arg(letter);
      ImageBox* img = makeImage(naam, p.x(), p.y(), letter == 'a' ? breed : 3360,
                                letter == 'a' ? hoog : 780, true);
      img->setPicture(Picture::load(QStringLiteral(":/keuze%1%2.gif").arg(n).arg(letter)));
      return img;
    };
    // The later-made picture of a pair lies above the other, which decides what shows wherever
    // both pictures are visible.
    if (variant_.oplichtenBoven) {
      normaal_[size_t(n - 1)] = maak('a');
      licht_[size_t(n - 1)] = maak('b');
    } else {
      licht_[size_t(n - 1)] = maak('b');
      normaal_[size_t(n - 1)] = maak('a');
    }
    // Only moves over the normal picture highlight its pair. Once it is hidden, moves over its
    // highlight change nothing until the mouse reaches the background.
    connect(normaal_[size_t(n - 1)], &ImageBox::mouseMoved, this, [this, n] { oplichten(n); });
  }
  for (int k = 0; k < 4; ++k) {
    auto* l = new KeuzeLabel(this);
    l->setObjectName(QStringLiteral("lblKeuze%1").arg(k + 1));
    l->setFont(tw::font("Arial", 18, true));
    l->setStyleSheet(QStringLiteral("QLabel { background: transparent; color: %1; }"
                                    "QLabel:disabled { color: #9A9A9A; }")
                         .arg(kKnoppen[k].tekst));
    const QPoint p = labelPlaats(variant_.hoeken[size_t(k)]);
    tw::place(l, p.x(), p.y(), 3135, 495);
    // The label number passed on is 1-based, so keuzes_[0] reports label 1.
    connect(l, &KeuzeLabel::clicked, this, [this, k] { keuzeKlik(k + 1); });
    keuzes_[size_t(k)] = l;
  }

  // Where the texts and the right-hand buttons reach into the decorative picture.
  if (ImageBox* img1 = picture("img1")) {
    // img1 is raised first and lblKeuze_ after it, so the chosen word stays above img1 while the
    // button ends lie under it.
    if (variant_.img1Boven) {
      img1->raise();
      lblKeuze_->raise();
    } else {
      lblKeuze_->stackUnder(img1);
    }
  }

  // "0" means no sentence is open: clicks are not judged until KeuzesActiveren or afterNextLine
  // sets "1".
  txtActief_ = makeHiddenText("txtActief", "0");
  for (int i = 0; i < 4; ++i) txtWoord_[size_t(i)] = makeHiddenText(QStringLiteral("txtWoord%1").arg(i + 1), "");
}

void ZinKeuzeWindow::Form_Load() {
  ExerciseWindow::Form_Load();
  // Setting empty text through zetTekst also shrinks the label, so no old size or text remains.
  zetTekst(lblKeuze_, QString());
  for (KeuzeLabel* l : keuzes_) l->clear();
  zetTekst(lblAntwoord_, QString());
}

// Only a value of exactly 1 counts as open.
bool ZinKeuzeWindow::zinOpen() const { return frame::val(txtActief_->text()) == 1; }

void ZinKeuzeWindow::labelsAan(bool aan) {
  for (KeuzeLabel* l : keuzes_) l->setEnabled(aan);
}

// ---- Run flow -------------------------------------------------------------------

void ZinKeuzeWindow::cmdStarten_Click() {
  startStep();
  if (niveau() == 2) showEnabled(cmdControle, false);  // the first click on a word judges
  LijstKiezen();
  TijdTonen();
  TijdHerstarten();
  // If no question can be read, the labels stay disabled and the sentence stays hidden.
  if (!OpgaveLezen()) return;
  KeuzesActiveren();
  lblVraag_->show();
  lblVraag2_->show();
}

void ZinKeuzeWindow::cmdVolgende_Click() {
  // The labels are enabled only when the frame's step brought a new question.
  if (nextQuestionStep()) KeuzesActiveren();
}

void ZinKeuzeWindow::afterNextLine() {
  lblAntwoord_->hide();
  lblAntwoord2_->hide();
  txtActief_->setText("1");
  zetTekst(lblKeuze_, QString());
}

void ZinKeuzeWindow::questionReady() {
  // Only the easy level shows "Juist ?"; both levels hide "Volgende" until the judgement.
  if (niveau() == 1) showEnabled(cmdControle, true);
  showEnabled(cmdVolgende, false);
}

void ZinKeuzeWindow::storeFields(const QStringList& velden) {
  zetTekst(lblVraag_, velden.value(0));
  for (int i = 0; i < 4; ++i) txtWoord_[size_t(i)]->setText(velden.value(i + 1));
}

void ZinKeuzeWindow::OpgaveTonen() {
  // For example, rotation 2 puts word 2 on label 1 and the right word on label 4.
  verschuiving_ = rnd::draw(4, 1);
  for (int k = 1; k <= 4; ++k)
    keuzes_[size_t(k - 1)]->setText(txtWoord_[size_t(woordVoorLabel(k, verschuiving_) - 1)]->text());
}

void ZinKeuzeWindow::KeuzesActiveren() {
  txtActief_->setText("1");
  labelsAan(true);
}

// An exact text match: a line whose other words equal word 1 counts any of them right.
bool ZinKeuzeWindow::judge() { return lblKeuze_->text() == txtWoord_[0]->text(); }

// After every judgement and time-out.
void ZinKeuzeWindow::reveal(bool) {
  lblAntwoord_->show();
  lblAntwoord2_->show();
  zetTekst(lblAntwoord_, txtWoord_[0]->text());
}

// Judged, timed out or left for the settings: no later click counts it.
void ZinKeuzeWindow::questionClosed() { txtActief_->setText("0"); }

void ZinKeuzeWindow::timeOutStep() {
  // At the easy level the labels stay enabled after a time-out. Clicks then only change lblKeuze_,
  // because nothing is left to judge them.
  reveal(false);
  if (niveau() == 1)
    showEnabled(cmdControle, false);
  else
    labelsAan(false);
}

void ZinKeuzeWindow::keuzeKlik(int label) {
  // At the easy level a click only replaces the choice, as often as the child wants, until "Juist
  // ?".
  play(geluidKlik);
  zetTekst(lblKeuze_, keuzes_[size_t(label - 1)]->text());
  if (niveau() == 2) KeuzesVergrendelen();
}

// The hard level judges the first click as "Juist ?" would, which stays hidden.
void ZinKeuzeWindow::KeuzesVergrendelen() {
  // The labels are disabled first so that no second click arrives. Only an open sentence is
  // judged, so a click after a time-out or a settings visit is never scored.
  labelsAan(false);
  if (zinOpen()) judgementStep();
  txtActief_->setText("0");
}

// ---- Settings and help --------------------------------------------------------------

void ZinKeuzeWindow::KnoppenVerbergen() {
  showEnabled(cmdPauze, false);
  showEnabled(cmdStarten, false);
  showEnabled(cmdVolgende, false);
  // At the hard level cmdControle is already hidden by cmdStarten_Click.
  if (niveau() == 1) showEnabled(cmdControle, false);
}

// At the hard level no "Juist ?" shows: the sentence is open until its first click.
bool ZinKeuzeWindow::questionUnanswered() const {
  return niveau() == 2 ? zinOpen() : ExerciseWindow::questionUnanswered();
}

// ---- Highlight ----------------------------------------------------------------------

void ZinKeuzeWindow::KnoppenHerstellen() {
  // 0 means every pair is already normal. The starting -1 passes, so the first call puts all four
  // pairs in their normal state.
  if (opgelicht_ == 0) return;
  for (int i = 0; i < 4; ++i) {
    normaal_[size_t(i)]->show();
    licht_[size_t(i)]->hide();
  }
  opgelicht_ = 0;
}

void ZinKeuzeWindow::oplichten(int beeld) {
  // Repeated moves over the same picture leave the highlight as it is.
  if (opgelicht_ == beeld) return;
  KnoppenHerstellen();
  // The highlight shows before the normal picture hides, so the spot never stands empty.
  licht_[size_t(beeld - 1)]->show();
  normaal_[size_t(beeld - 1)]->hide();
  opgelicht_ = beeld;
}

void ZinKeuzeWindow::mouseMoveEvent(QMouseEvent* e) {
  // Only the window's own background puts the buttons back: a move that a
  // label or a highlight picture passed on leaves the highlight standing.
  QWidget* onder = childAt(e->position().toPoint());
  if (!onder || onder == shp1) KnoppenHerstellen();
  e->accept();
}

}  // namespace ex4
