/*
 * Builds the letter-grid window from a variant: 49 yellow squares, seven tile arrays placed by the
 * grid table, labels for the word being built and for the answer, hidden text fields, and the
 * banknote animation. storeFields keeps the line's letters and the right word, and OpgaveTonen
 * writes those letters into one drawn element of every array. Each tile click hides the tile and
 * appends its text to the word built so far. judge compares that word with the right one, and
 * reveal shows the right word. Form_Load clears the grid and then loads the banknote, and must do
 * nothing after that load.
 */
#include "exercises/ex2/Ex2Window.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include "exercises/ex2/Banknote.h"
#include "platform/ImageBox.h"
#include "platform/Random.h"
#include "platform/Style.h"
#include "platform/Twips.h"
#include "platform/VbTimer.h"
#include "shell/ShellServices.h"

namespace ex2 {
namespace {

const QString kArial = QStringLiteral("Arial");

// Builds the frame features shared by the three windows; only the letter, time limit, pause stack,
// click sound, slot and next window differ between them.
frame::Features features(const QString& letter, int seconds, frame::PauseStack stack,
                         const QString& klik, const QString& slot, const QString& next) {
  frame::Features f;
  f.windowName = QStringLiteral("frmKwispelBol2") + letter;
  f.timeLimit = seconds;
  f.questions = 20;
  f.pauseStack = stack;
  f.buttonSpot = {8040, 4920};
  // Only the window whose next window is frmMenu (variant C) counts as the last one.
  f.last = next == QLatin1String("frmMenu");
  f.slot = slot;
  f.nextWindow = next;
  f.lists.exercise = 2;
  // List numbers follow the letter: A gives 1, B gives 2, any other letter gives 3.
  f.lists.list = letter == QLatin1String("A") ? 1 : letter == QLatin1String("B") ? 2 : 3;
  // Each line has seven fields and all are letters; storeFields reads fields 0 to 6 as letters 1
  // to 7.
  f.fieldsPerLine = 7;
  f.wordFields = {0, 1, 2, 3, 4, 5, 6};
  f.soundKlik = klik;
  // The countdown and the score stand right of the grid.
  f.places = {{QStringLiteral("lblTijd3"), 6480, 3840},  {QStringLiteral("lblTijd"), 8400, 3720},
              {QStringLiteral("lblTijd2"), 9000, 3840},  {QStringLiteral("lbl1"), 7800, 7200},
              {QStringLiteral("lblScore"), 7800, 7560},  {QStringLiteral("lbl2"), 8400, 7560},
              {QStringLiteral("lblMaxScore"), 9360, 7560}, {QStringLiteral("imgControle"), 8760, 5880}};
  return f;
}

const std::vector<Variant>& variants() {
  using frame::PauseStack;
  // The table is built once, on the first call, and lives to the end of the program, so pointers
  // returned by variant() stay valid. Each row holds the features, the level-1 banknote, the
  // banknote for other levels and the banknote rectangle in twips.
  static const std::vector<Variant> table = {
      {features("A", 7, PauseStack::Top, "klik2.wav", "txt4", "frmKwispelBol2B"), "5euro.gif",
       "50euro.gif", {7200, 1680, 3495, 2025}},
      {features("B", 12, PauseStack::UnderStarten, "klik.wav", "txt5", "frmKwispelBol2C"),
       "10euro.gif", "100euro.gif", {7080, 1680, 3735, 2025}},
      {features("C", 15, PauseStack::UnderStarten, "klik.wav", "txt6", "frmMenu"), "20euro.gif",
       "200euro.gif", {7200, 1680, 3495, 2025}},
  };
  return table;
}

// One of the 49 pale yellow squares under the tiles; decoration only.
class SquareShape : public QWidget {
 public:
  // Mouse clicks pass through the square to the widget beneath it.
  SquareShape(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(style::kLightYellow);
    // The corner radius is a sixth of the width; a 60-pixel square gets corners of radius 10.
    const qreal r = width() / 6.0;
    p.drawRoundedRect(QRectF(rect()), r, r);
  }
};

// The vertical centring is always added to the horizontal alignment the caller passes.
QLabel* styled(QLabel* l, double points, const char* rrggbb, Qt::Alignment align) {
  l->setFont(tw::font(kArial, points, true));
  l->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(QLatin1String(rrggbb)));
  l->setAlignment(align | Qt::AlignVCenter);
  return l;
}

}  // namespace

const Variant* variant(const QString& windowName) { return frame::findVariant(variants(), windowName); }

QStringList windowNames() { return frame::variantNames(variants()); }

void Tile::mousePressEvent(QMouseEvent* e) {
  pressed_ = e->button() == Qt::LeftButton;
  e->accept();
}

void Tile::mouseReleaseEvent(QMouseEvent* e) {
  // A click needs a left press on this tile and a left release inside it. Pressing, dragging out
  // and releasing gives no click, and every release clears pressed_.
  const bool click =
      pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  pressed_ = false;
  e->accept();
  if (click) Q_EMIT clicked();
}

Ex2Window::Ex2Window(const Variant& v, ShellServices& shellServices, QWidget* parent)
    : ExerciseWindow(v.features, shellServices, parent), variant_(v) {
  makeInstruction(QStringLiteral("Label2"),
                  QStringLiteral("Je zoekt achtereenvolgens 20 willekeurige woorden."), 360, 120);
  makeInstruction(QStringLiteral("Label1"),
                  QStringLiteral("Begin door op de EERSTE letter te klikken. En dan op de volgende letter."),
                  360, 600);
  makeInstruction(QStringLiteral("Label3"),
                  QStringLiteral("Als je alle letters gebruikt hebt, klik je op de knop 'Juist ?'."),
                  360, 1080);

  // The squares are created before the tiles, so the tiles, as later siblings, stack on top of
  // them.
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r <= kRows; ++r) {
      auto* s = new SquareShape(this, shapeName({c, r}));
      const QRect t = squareTwips({c, r});
      tw::place(s, t.left(), t.top(), t.width(), t.height());
    }
  for (int n = 1; n <= kLetters; ++n)
    for (int k = 0; k < kElements; ++k) {
      auto* t = new Tile(this);
      // Each of the seven tiles of an array shares the array's object name and carries its element
      // number in the "index" property.
      t->setObjectName(tileArrayName(n));
      t->setProperty("index", k);
      t->setTextFormat(Qt::PlainText);
      styled(t, 27.75, "#000080", Qt::AlignHCenter);
      const QRect g = tileTwips(tileSquare(n, k));
      tw::place(t, g.left(), g.top(), g.width(), g.height());
      connect(t, &Tile::clicked, this, [this, t] { tileClicked(t); });
      tiles_[size_t(n - 1)][size_t(k)] = t;
    }

  lblWoord = styled(makeLabel(QStringLiteral("lblWoord"), QString(), 7560, 4320, 2895, 495),
                    21.75, "#C00000", Qt::AlignHCenter);
  lblAntwoord2 = styled(makeLabel(QStringLiteral("lblAntwoord2"), QStringLiteral("Het woord is :"), 7080,
                                  6600, 2175, 495),
                        15.75, "#0000C0", Qt::AlignLeft);
  lblAntwoord = styled(makeLabel(QStringLiteral("lblAntwoord"), QString(), 9240, 6480, 2775, 495),
                       21.75, "#C00000", Qt::AlignLeft);
  lblAntwoord->hide();
  lblAntwoord2->hide();

  for (int n = 1; n <= kLetters; ++n)
    txtLetter_[size_t(n - 1)] = makeHiddenText(QStringLiteral("txtLetter%1").arg(n), QString());
  txtWoord = makeHiddenText(QStringLiteral("txtWoord"), QString());
  txtWoord2 = makeHiddenText(QStringLiteral("txtWoord2"), QString());
  txtWoord3 = makeHiddenText(QStringLiteral("txtWoord3"), QString());

  const QRect& np = variant_.notePlace;
  imgAnimGif = makeImage(QStringLiteral("imgAnimGif"), np.left(), np.top(), np.width(), np.height(), true);
  animFrames_ = std::make_unique<ImageArray>(imgAnimGif);
  tmrAnimGif = new VbTimer(this, 0, false);
  tmrAnimGif->setObjectName(QStringLiteral("tmrAnimGif"));
  txtAnimGif = makeHiddenText(QStringLiteral("txtAnimGif"), QStringLiteral("Text1"));
  tw::place(txtAnimGif, 8280, 8520, 1095, 375);
  // The banknote works on the window's frame array and timer. It is parented to the window, so the
  // window deletes it.
  banknote_ = new Banknote(shell, *animFrames_, *tmrAnimGif, this);
}

Ex2Window::~Ex2Window() = default;

Tile* Ex2Window::tile(int letter, int element) const {
  if (letter < 1 || letter > kLetters || element < 0 || element >= kElements) return nullptr;
  return tiles_[size_t(letter - 1)][size_t(element)];
}

int Ex2Window::animatieBeeld() const { return banknote_->animatieBeeld(); }

void Ex2Window::Form_Load() {
  // Tiles paint no background of their own, so the yellow square shows around the letter.
  for (auto& array : tiles_)
    for (Tile* t : array) t->setAutoFillBackground(false);
  frameLoadSteps();
  // Every load, "Sluiten" and end of a run leaves the countdown stopped.
  stopCountdown();
  geluidKlik = shell.GeluidLaden(variant_.features.soundKlik);
  // The grid is cleared before the banknote load: that load lets timers and
  // paint run, and the window must already be in its ready state by then.
  RoosterWissen();
  banknoteLaden();
  // Nothing may follow: the window may be gone once the banknote load returns.
}

void Ex2Window::banknoteLaden() {
  // Level 1 takes the easy banknote, and every other level takes the hard one. The path goes
  // through txtAnimGif, and laden reads it back from that field.
  const QString& file = niveau() == 1 ? variant_.noteEasy : variant_.noteHard;
  txtAnimGif->setText(banknotePath(file));
  banknote_->laden(txtAnimGif->text());
}

void Ex2Window::storeFields(const QStringList& velden) {
  QString woord;
  // For example, fields "k","a","t","","","","" give the right word "kat". The tiles for letters 4
  // to 7 then carry empty text, and clicking one of them hides it but adds nothing to the word.
  for (int n = 0; n < kLetters; ++n) {
    txtLetter_[size_t(n)]->setText(velden[n]);
    woord += velden[n];
  }
  txtWoord3->setText(woord);
}

void Ex2Window::OpgaveTonen() {
  RoosterWissen();
  // The drawn value is used as the element index in every array, so all seven letters land in the
  // same row of the grid table. The grid is cleared first, so letters and hidden tiles from the
  // last question are gone.
  schikking_ = rnd::draw(6, 1);
  for (int n = 0; n < kLetters; ++n) tiles_[size_t(n)][size_t(schikking_)]->setText(txtLetter_[size_t(n)]->text());
}

void Ex2Window::RoosterWissen() {
  lblWoord->clear();
  txtWoord->clear();
  txtWoord2->clear();
  // All 49 tiles, not only the lettered ones, are emptied and shown again.
  for (int k = 0; k < kElements; ++k)
    for (int n = 0; n < kLetters; ++n) {
      tiles_[size_t(n)][size_t(k)]->clear();
      tiles_[size_t(n)][size_t(k)]->show();
    }
  lblAntwoord->hide();
  lblAntwoord2->hide();
  imgControle->hide();
}

void Ex2Window::tileClicked(Tile* t) {
  if (t->isHidden()) return;  // a hidden tile is gone until the grid is cleared
  play(geluidKlik);
  // Hiding the tile keeps it from being used twice in one question.
  t->hide();
  txtWoord->setText(t->text());
  // The tile's text is appended to the word so far; clicking "k" and then "a" gives "ka" in
  // txtWoord2 and in lblWoord.
  txtWoord2->setText(txtWoord2->text() + txtWoord->text());
  lblWoord->setText(txtWoord2->text());
}

// The comparison is exact, so the same letters clicked in another order count as wrong.
bool Ex2Window::judge() { return lblWoord->text() == txtWoord3->text(); }

void Ex2Window::reveal(bool) {
  // Right or wrong, the window shows the word.
  lblAntwoord->show();
  lblAntwoord2->show();
  lblAntwoord->setText(txtWoord3->text());
}

}  // namespace ex2
