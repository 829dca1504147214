#include "exercises/ex5/Slepen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "frame/WordList.h"
#include "platform/ImageBox.h"
#include "platform/Picture.h"
#include "platform/Random.h"
#include "platform/Style.h"
#include "platform/Twips.h"

namespace ex5 {
namespace {

constexpr int kKeuzeBoven = 1800;   // top of a group label in its yellow square
constexpr int kVakBoven = 2640;     // top of a box
constexpr int kGeelBoven = 1680;
constexpr int kGroenBoven = 2520;
constexpr int kHoogte = 615;        // height of a group label and a box
constexpr int kVierkant = 735;      // height of a square

// Where the frame's controls stand in these windows. lblScore reaches further
// left than its design place so that "20" fits; its right edge is unchanged.
const std::vector<frame::Place> kPlaatsen = {
    {"imgControle", 4680, 4800, 615, 615}, {"Label4", 3720, 6360, 2295, 375},
    {"lblScore", 3600, 6720, 735, 615},    {"Label7", 4440, 6720, 855, 615},
    {"lblMaxScore", 5400, 6720, 735, 615},
};

frame::Features features(const QString& naam, int lijst, bool beeld, const QString& slot,
                         const QString& volgende, frame::PictureSpot img1) {
  frame::Features f;
  f.windowName = naam;
  f.timeLimit = 8;
  f.questions = 20;
  f.pictureOption = beeld;
  f.peek = beeld ? frame::Peek::Picture : frame::Peek::None;
  f.pauseStack = frame::PauseStack::Bottom;
  f.buttonSpot = {3960, 3960};
  f.last = volgende == QLatin1String("frmMenu");
  f.slot = slot;
  f.nextWindow = volgende;
  f.lists = {5, lijst, true};
  f.fieldsPerLine = beeld ? 5 : 4;
  f.wordFields = {beeld ? 4 : 3};
  f.levelChoosesList = false;  // the level takes effect at the next "Starten"
  f.keepQuestionPicture = true;  // the last question's picture stays until the next "Starten"
  f.questionPicture = {360, 3960};
  f.pictures = {std::move(img1), {"imgAntwoord2", "poesje.gif", 360, 3960, 3240, 3420, true}};
  f.places = kPlaatsen;
  f.soundGoed = "goed.wav";
  f.soundFout = "fout.wav";
  return f;
}

const std::vector<Variant>& varianten() {
  static const std::vector<Variant> tabel = {
      {features("frmKwispelBol5A", 1, true, "txt13", "frmKwispelBol5B",
                {"img1", "man1.gif", 6720, 480, 4455, 7695}),
       true, {1200, 2160, 3120}, 735},
      {features("frmKwispelBol5B", 2, true, "txt14", "frmKwispelBol5C",
                {"img1", "man2.gif", 5760, 360, 6015, 7815}),
       true, {1200, 2160, 3120}, 735},
      {features("frmKwispelBol5C", 3, false, "txt15", "frmMenu",
                {"img1", "man3.gif", 6360, 600, 4935, 7575}),
       false, {1080, 2160, 3240}, 855},
  };
  return tabel;
}

QFrame* vierkant(QWidget* ouder, const QString& naam, const char* kleur) {
  auto* s = new QFrame(ouder);
  s->setObjectName(naam);
  s->setStyleSheet(QStringLiteral("QFrame#%1 { background-color:%2; border:1px solid #000000;"
                                  " border-radius:9px; }")
                       .arg(naam, QLatin1String(kleur)));
  return s;
}

}  // namespace

const Variant* variant(const QString& windowName) { return frame::findVariant(varianten(), windowName); }

QStringList windowNames() { return frame::variantNames(varianten()); }

std::array<int, 3> groepVolgorde(int volgorde) {
  switch (volgorde) {
    case 2:
      return {1, 2, 0};
    case 3:
      return {2, 0, 1};
    default:
      return {1, 0, 2};
  }
}

SlepenWindow::SlepenWindow(const Variant& v, ShellServices& shell)
    : ExerciseWindow(v.features, shell), variant_(v) {
  lbl1->setObjectName("Label4");
  lbl2->setObjectName("Label7");

  makeInstruction("Label8", "Je zoekt achtereenvolgens 20 willekeurige woorden.", 360, 120);
  makeInstruction("Label9", "Sleep de letters uit het GELE vakje tot in het GROENE vakje.", 360, 600);
  makeInstruction("Label2", "Klik daarna op de knop 'Juist ?'.", 360, 1080);

  // Creation order is the stacking, back to front: yellow squares, group
  // labels, green squares, boxes. A dropped group thus hides behind its green
  // square, and a press on its place reaches the box, which starts nothing.
  const char* geel[3] = {"Shape1", "Shape2", "Shape3"};
  const char* groen[3] = {"Shape7", "Shape5", "Shape6"};
  auto groepLabel = [this](const QString& naam, int links, int boven) {
    QLabel* l = makeLabel(naam, QString(), links, boven, variant_.breedte, kHoogte);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return style::boldText(l, 18, "#0000C0");
  };
  for (int k = 0; k < 3; ++k) {
    geel_[k] = vierkant(this, geel[k], "#FFFFC0");
    tw::place(geel_[k], variant_.links[k], kGeelBoven, variant_.breedte, kVierkant);
  }
  for (int k = 0; k < 3; ++k) {
    lblKeuze_[k] = groepLabel(QString("lblKeuze%1").arg(k + 1), variant_.links[k], kKeuzeBoven);
    lblKeuze_[k]->installEventFilter(this);
  }
  for (int k = 0; k < 3; ++k) {
    groen_[k] = vierkant(this, groen[k], "#C0FFC0");
    tw::place(groen_[k], variant_.links[k], kGroenBoven, variant_.breedte, kVierkant);
  }
  for (int k = 0; k < 3; ++k)
    lblAntwoord_[k] = groepLabel(QString("lblAntwoord%1").arg(k + 1), variant_.links[k], kVakBoven);

  lblVraag2 = makeLabel("lblVraag2", "Het juiste antwoord :", 3720, 5520, 3255, 495);
  style::boldText(lblVraag2, 15.75, "#0000C0");
  lblVraag2->hide();
  lblVraag = makeLabel("lblVraag", "mm", 3720, 5880, 2370, 360);
  style::boldText(lblVraag, 15.75, "#C00000");
  lblVraag->setAlignment(Qt::AlignCenter);
  lblVraag->adjustSize();

  auto verborgen = [this](const QString& naam, int boven) {
    QLabel* l = makeLabel(naam, QString(), 2880, boven, 840, 300);
    l->setFont(tw::font("Arial", 9.75));
    l->setStyleSheet("background: #FFFFFF; color: #000000; border: 1px solid #000000;");
    l->hide();
    return l;
  };
  lblAntwoord = verborgen("lblAntwoord", 8520);
  lblString = verborgen("lblString", 8880);
  txtWoord_[0] = makeHiddenText("txtWoord1", "a1");
  txtWoord_[1] = makeHiddenText("txtWoord2", "a2");
  txtWoord_[2] = makeHiddenText("txtWoord3", "a3");

  kader_ = new QFrame(this);
  kader_->setObjectName("sleepKader");
  kader_->setAttribute(Qt::WA_TransparentForMouseEvents);
  kader_->setStyleSheet("QFrame#sleepKader { background: transparent; border: 2px dotted #303030; }");
  kader_->hide();
}

SlepenWindow::~SlepenWindow() { stopSlepen(); }

// ---- Run --------------------------------------------------------------------

void SlepenWindow::Form_Load() {
  ExerciseWindow::Form_Load();
  for (int k = 0; k < 3; ++k) lblKeuze_[k]->clear();
  vakjesLeegmaken();
  lblAntwoord->clear();
}

void SlepenWindow::cmdStarten_Click() {
  // The right or wrong picture of the last run goes with its word.
  imgControle->hide();
  // Groups dropped since the last "Volgende" would stay hidden behind the
  // green squares, and the first question could not be answered.
  KeuzesTerugzetten();
  ExerciseWindow::cmdStarten_Click();
  lblVraag->hide();
  lblVraag2->hide();
}

// The groups go back also after a bad line.
void SlepenWindow::cmdVolgende_Click() {
  nextQuestionStep();
  KeuzesTerugzetten();
}

// Not the frame's: the toolbar keeps what "Starten" or the peek option gave it.
void SlepenWindow::afterNextLine() {
  vakjesLeegmaken();
  lblVraag->hide();
  lblVraag2->hide();
}

void SlepenWindow::storeFields(const QStringList& velden) {
  int veld = 0;
  if (variant_.vraagBeeld) {
    // A picture that cannot be loaded leaves the spot empty, never the last one.
    imgAntwoord->setPicture(Picture::load(velden[0]));
    veld = 1;
  }
  for (int k = 0; k < 3; ++k) txtWoord_[k]->setText(velden[veld + k]);
  lblVraag->setText(velden[veld + 3]);
  lblVraag->adjustSize();
}

void SlepenWindow::OpgaveTonen() {
  volgorde_ = rnd::draw(3, 1);
  const std::array<int, 3> groep = groepVolgorde(volgorde_);
  for (int k = 0; k < 3; ++k) lblKeuze_[k]->setText(txtWoord_[groep[k]]->text());
}

bool SlepenWindow::judge() { return frame::sameText(lblString->text(), lblVraag->text()); }

// The right word shows whatever the answer, also at a time-out.
void SlepenWindow::reveal(bool) {
  lblVraag->show();
  lblVraag2->show();
}

void SlepenWindow::timeOutStep() {
  judgementSound(false);
  ExerciseWindow::timeOutStep();
}

void SlepenWindow::KeuzesTerugzetten() {
  for (int k = 0; k < 3; ++k) tw::move(lblKeuze_[k], variant_.links[k], kKeuzeBoven);
}

// The built answer goes with the boxes, so that a check before any drop does
// not judge the answer of an earlier question.
void SlepenWindow::vakjesLeegmaken() {
  for (QLabel* vak : lblAntwoord_) vak->clear();
  lblString->clear();
}

// ---- Drag and drop ----------------------------------------------------------

void SlepenWindow::startSlepen(QLabel* bron, Qt::MouseButton knop, QPoint globaal) {
  lblAntwoord->setText(bron->text());
  bron_ = bron;
  knop_ = knop;
  grijp_ = bron->mapFromGlobal(globaal);
  kader_->setGeometry(bron->geometry());
  kader_->raise();
  kader_->show();
  // The release may reach any control under the pointer (the press's implicit
  // grab, or a test), so the drag listens to the whole application meanwhile.
  qApp->installEventFilter(this);
}

void SlepenWindow::volgSlepen(QPoint globaal) { kader_->move(mapFromGlobal(globaal) - grijp_); }

void SlepenWindow::eindeSlepen(QPoint globaal) {
  const QPoint punt = mapFromGlobal(globaal);
  QLabel* bron = bron_;
  stopSlepen();
  for (int k = 0; k < 3; ++k)
    if (bron && lblAntwoord_[k]->geometry().contains(punt)) {
      DragDrop(k, bron);
      return;
    }
}

void SlepenWindow::stopSlepen() {
  if (knop_ == Qt::NoButton) return;
  qApp->removeEventFilter(this);
  kader_->hide();
  knop_ = Qt::NoButton;
  bron_ = nullptr;
}

void SlepenWindow::DragDrop(int vak, QLabel* bron) {
  QLabel* doel = lblAntwoord_[vak];
  doelLinks = float(tw::left(doel));
  doelBoven = float(tw::top(doel));
  tw::move(bron, int(doelLinks), int(doelBoven));
  doel->setText(lblAntwoord->text());
  lblString->setText(lblAntwoord_[0]->text() + lblAntwoord_[1]->text() + lblAntwoord_[2]->text());
}

bool SlepenWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool druk = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
  if (!druk && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
    return ExerciseWindow::eventFilter(watched, event);
  // The window system's window sees each mouse event before the controls do.
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget) return false;
  auto* muis = static_cast<QMouseEvent*>(event);
  const QPoint globaal = muis->globalPosition().toPoint();
  if (knop_ != Qt::NoButton) {
    if (widget->window() != this) return false;
    if (type == QEvent::MouseMove)
      volgSlepen(globaal);
    else if (type == QEvent::MouseButtonRelease && muis->button() == knop_)
      eindeSlepen(globaal);
    return true;  // no other control acts while a group is carried
  }
  if (druk)
    for (QLabel* l : lblKeuze_)
      if (watched == l) {
        startSlepen(l, muis->button(), globaal);
        return true;
      }
  return false;
}

// A carried group is let go before a box opens: the release would come
// inside the box's own loop.
void SlepenWindow::beforeMessageBox() { stopSlepen(); }

void SlepenWindow::closeEvent(QCloseEvent* e) {
  stopSlepen();
  ExerciseWindow::closeEvent(e);
}

void SlepenWindow::hideEvent(QHideEvent* e) {
  stopSlepen();
  ExerciseWindow::hideEvent(e);
}

}  // namespace ex5
