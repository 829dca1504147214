/*
 * Builds the menu window and drives it. Eight large "?" labels launch the exercises. The event
 * filter turns their moves into hints in lblInfo_ and their press-release pairs into clicks. Two
 * 500 ms timers flip the info balloon's picture and slide the title. The music panel writes the
 * chosen tune number into the hidden txtMuziek_, which MuziekKiezen reads when O.K. is pressed.
 * laden must follow construction to load the picture and start the music. hideEvent gives the
 * native window back whenever code hides the menu.
 */
#include "shell/Menu.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "platform/ImageBox.h"
#include "platform/MediaPlayer.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/SingleClick.h"
#include "platform/Style.h"
#include "platform/Twips.h"
#include "platform/VbTimer.h"
#include "shell/Muziek.h"
#include "shell/Programma.h"

namespace shell {
namespace {

// titelStap shifts this text right by prepending spaces and then strips them again, so the leading
// spaces are part of the marquee's resting position.
const QString kTitel = QStringLiteral("  KWISPEL-BOL - HET MENU");
const QColor kNavy(0, 0, 0x80);
const QColor kRood(0xFF, 0, 0);

// One exercise launcher: where its "?" stands, its colour and the hint shown while the mouse is
// over it.
struct Lanceerder {
  int left, top;
  QColor kleur;
  const char* hint;
};

// Entry i belongs to exercise i + 1: hint(n) reads entry n - 1, and the constructor names label i
// "lblOefening" followed by i + 1.
const Lanceerder kLanceerders[8] = {
    {720, 1800, QColor(0x00, 0x00, 0x80), "Gebruik de pijltjes en vorm een juist woord."},
    {3960, 3120, QColor(0x00, 0x00, 0xFF), "Gebruik de losse letters om een juist woord te vormen."},
    {3840, 1320, QColor(0x00, 0x80, 0x00),
     "Luister even aandachtig en tik dan het woord in het gele vakje."},
    {1800, 3240, QColor(0xC0, 0x00, 0xC0), "Klik op de knop met het juiste antwoord."},
    {1680, 1440, QColor(0x80, 0x00, 0x00), "Sleep de letters met de muis en vorm een juist woord."},
    {480, 3360, QColor(0x00, 0x80, 0x80),
     "Kijk even aandachtig en tik dan het woord in het gele vakje."},
    {2760, 2280, QColor(0x80, 0x80, 0x00), "Kijk even aandachtig en klik dan het juiste woord."},
    {2880, 3840, QColor(0xFF, 0x00, 0x00), "Lees de omschrijving en tik dan het juiste woord in."},
};

// Every bottom-row icon stands at top 7560 as a 630 by 630 square; only its left position differs.
ImageBox* icoon(QWidget* parent, const QString& naam, const QString& beeld, int left,
                const QString& tip) {
  auto* img = new ImageBox(parent, naam);
  img->setStretch(true);
  tw::place(img, left, 7560, 630, 630);
  img->setPicture(Picture::load(beeld));
  img->setToolTip(tip);
  return img;
}

}  // namespace

QString Menu::standaardHint() {
  return QStringLiteral("Beweeg met de muis over de vraagtekens voor uitleg.");
}

// Numbers outside 1 to 8 give an empty text. For example, hint(4) reads entry 3, the purple
// launcher's hint.
QString Menu::hint(int oefening) {
  if (oefening < 1 || oefening > 8) return {};
  return QString::fromUtf8(kLanceerders[oefening - 1].hint);
}

Menu::Menu(Programma& programma)
    : Venster(QStringLiteral("frmMenu"), kTitel, true), programma_(programma) {
  setFont(style::arial(12));
  // Moves arrive without a button held, so mouseMoveEvent can bring back the default hint over the
  // bare window.
  setMouseTracking(true);
  const QFont groot = style::arial(18, true);

  // The menu picture lies beneath everything else.
  imgMenu_ = new ImageBox(this, QStringLiteral("imgMenu"));
  imgMenu_->setStretch(true);
  tw::place(imgMenu_, 0, 0, 12420, 8295);
  connect(imgMenu_, &ImageBox::mouseMoved, this, [this] { toonHint(0); });

  lblInfo_ = label(this, QStringLiteral("lblInfo"), standaardHint(), 240, 120, 11655, 495, kNavy,
                   groot);
  label(this, QStringLiteral("Label1"),
        QStringLiteral("Klik op een vraagteken om met een oefening te beginnen"), 240, 600, 5175,
        975, QColor(0, 0, 0xFF), groot);

  const QFont vraagteken = style::arial(72, true);
  for (int i = 0; i < 8; ++i) {
    const Lanceerder& l = kLanceerders[i];
    QLabel* lbl = label(this, QStringLiteral("lblOefening%1").arg(i + 1), QStringLiteral("?"),
                        l.left, l.top, 855, 1455, l.kleur, vraagteken);
    lbl->setWordWrap(false);
    // Tracking plus the filter route every move, press and release on this label through
    // eventFilter.
    lbl->setMouseTracking(true);
    lbl->installEventFilter(this);
    // It opens an exercise window over the menu.
    platform::guardSpotAfterClick(lbl);
    // Kept for the identity checks in eventFilter, which tell the eight labels apart by pointer.
    oefeningen_[i] = lbl;
  }

  auto* shape = new QFrame(this);
  shape->setObjectName(QStringLiteral("Shape1"));
  shape->setAutoFillBackground(true);
  style::setColour(shape, QPalette::Window, style::kLightYellow);
  tw::place(shape, 360, 7440, 3015, 855);

  ImageBox* imgInfo = icoon(this, QStringLiteral("imgInfo"), QStringLiteral(":/sleutel.gif"), 480,
                            QStringLiteral("Over LUMAVO"));
  connect(imgInfo, &ImageBox::clicked, this, [this] { programma_.gebruikOpenen(); });
  platform::guardSpotAfterClick(imgInfo);
  imgMuziek2_ = icoon(this, QStringLiteral("imgMuziek2"), QStringLiteral(":/muzieknoten.gif"),
                      1200, QStringLiteral("ACHTERGRONDMUZIEK : maak je keuze"));
  connect(imgMuziek2_, &ImageBox::clicked, this, &Menu::muziekPaneelOpenen);
  ImageBox* imgMuziek = icoon(this, QStringLiteral("imgMuziek"), QStringLiteral(":/luidspreker.gif"),
                              1920, QStringLiteral("GELUID : aan / uit"));
  connect(imgMuziek, &ImageBox::clicked, this, &Menu::MuziekAanUit);
  ImageBox* imgSluiten = icoon(this, QStringLiteral("imgSluiten"), QStringLiteral(":/deur.gif"),
                               2640, QStringLiteral("AFSLUITEN TELMOLEN"));
  // Passes the typed name along; Programma puts in a default when it is empty.
  connect(imgSluiten, &ImageBox::clicked, this, [this] { programma_.afsluiten(naam()); });
  // imgInfo1 and imgInfo2 share the same spot at left 3840.
  imgInfo1_ = icoon(this, QStringLiteral("imgInfo1"), QStringLiteral(":/ballon_geel.gif"), 3840,
                    QStringLiteral("BELANGRIJKE INFORMATIE"));
  imgInfo2_ = icoon(this, QStringLiteral("imgInfo2"), QStringLiteral(":/ballon_rood.gif"), 3840,
                    QStringLiteral("BELANGRIJKE INFORMATIE"));
  // imgInfo2 only holds the red picture; imgInfo1 shows both in turn.
  geel_ = imgInfo1_->picture();
  rood_ = imgInfo2_->picture();
  imgInfo2_->hide();
  connect(imgInfo1_, &ImageBox::clicked, this, &Menu::InfoTonen);
  connect(imgInfo2_, &ImageBox::clicked, this, &Menu::InfoTonen);

  label(this, QStringLiteral("Label4"), QStringLiteral("Vul hier even je naam in :"), 8400, 6840,
        2775, 855, QColor(0xFF, 0xFF, 0), groot);
  txtNaam_ = textBox(this, QStringLiteral("txtNaam"), QString(), 7920, 7680, 2655, 495, style::kLightYellow,
                     QColor(0, 0, 0xC0), groot);
  txtNaam_->setAlignment(Qt::AlignCenter);
  // The field accepts up to 1048576 characters (1 << 20).
  txtNaam_->setMaxLength(1 << 20);

  // The music panel.
  fraMuziek_ = new QGroupBox(QStringLiteral(" Kies de muziek :"), this);
  fraMuziek_->setObjectName(QStringLiteral("fraMuziek"));
  fraMuziek_->setFont(style::arial(12, true));
  fraMuziek_->setAutoFillBackground(true);
  style::setColour(fraMuziek_, QPalette::Window, style::kLightYellow);
  style::setColour(fraMuziek_, QPalette::WindowText, kNavy);
  tw::place(fraMuziek_, 360, 3960, 2295, 3375);
  struct Optie {
    int nummer;
    const char* tekst;
    int top;
  };
  // Listed by number, but top sets the order on screen. From the top down they run 5, 1, 2, 7, 4,
  // 3, 6, and top 2880 holds the O.K. button.
  static const Optie kOpties[] = {
      {1, "Iers deuntje 1", 720},  {2, "kleine symfonie", 1080}, {3, "Iers deuntje 3", 2160},
      {4, "piano-muziek", 1800},   {5, "even dansen ?", 360},    {6, "regendansje", 2520},
      {7, "Iers deuntje 2", 1440},
  };
  for (const Optie& o : kOpties) {
    auto* opt = new QRadioButton(QString::fromUtf8(o.tekst), fraMuziek_);
    opt->setObjectName(QStringLiteral("Option%1").arg(o.nummer));
    opt->setFont(style::arial(12));
    // A button fills with its Button colour; the options stand on the panel's yellow.
    opt->setBackgroundRole(QPalette::Window);
    opt->setAutoFillBackground(true);
    style::setColour(opt, QPalette::Window, style::kLightYellow);
    tw::place(opt, 120, o.top, 2115, 270);
    // The handler reads txtMuziek_ only when clicked. The field is created a few lines below,
    // before any click can happen.
    connect(opt, &QRadioButton::clicked, this,
            [this, n = o.nummer] { txtMuziek_->setText(QString::number(n)); });
  }
  QPushButton* ok = button(fraMuziek_, QStringLiteral("cmdMuziekKeuze"), QStringLiteral("O.K."), 720,
                           2880, 855, 375, style::arial(12, true));
  connect(ok, &QPushButton::clicked, this, &Menu::muziekKeuzeOk);
  fraMuziek_->hide();

  // Holds the chosen tune number as text, starting at "1". It stays hidden, and MuziekKiezen
  // parses it when O.K. is pressed.
  txtMuziek_ = new QLineEdit(QStringLiteral("1"), this);
  txtMuziek_->setObjectName(QStringLiteral("txtMuziek"));
  txtMuziek_->hide();

  speler_ = platform::createMediaPlayer(platform::MediaPlayer::Kind::Music);
  speler_->setObjectName(QStringLiteral("MediaPlayer1"));
  // The chosen tune loops until it is stopped or switched.
  speler_->setRepeat(true);

  tmrInfo_ = new VbTimer(this, 500, true);
  tmrInfo_->setObjectName(QStringLiteral("tmrInfo"));
  connect(tmrInfo_, &VbTimer::Timer, this, &Menu::ballonStap);
  tmrTitel_ = new VbTimer(this, 500, true);
  tmrTitel_->setObjectName(QStringLiteral("tmrTitel"));
  connect(tmrTitel_, &VbTimer::Timer, this, &Menu::titelStap);
}

// Defined here, where MediaPlayer is a complete type, so the unique_ptr in speler_ can destroy it.
Menu::~Menu() = default;

void Menu::laden() {
  imgMenu_->setPicture(Picture::load(paths::underProgram(QStringLiteral("Beeld/denken.gif"))));
  titelStap_ = 0;
  titelVooruit_ = true;
  // MuziekStarten plays the start tune. The two toggles then go playing to stopped to playing,
  // ending where they began; in any state other than playing or stopped, neither call acts.
  muziek::MuziekStarten(*speler_);
  MuziekAanUit();
  MuziekAanUit();
  // The first step sets ballonRood_ to true, so the red balloon shows at once instead of after the
  // first 500 ms tick.
  ballonStap();
}

QString Menu::naam() const { return txtNaam_->text(); }

void Menu::MuziekAanUit() { muziek::MuziekAanUit(*speler_); }

void Menu::MuziekKiezen() { muziek::MuziekKiezen(*speler_, txtMuziek_->text()); }

// 0 restores the navy default text; 1 to 8 show that exercise's hint in red.
void Menu::toonHint(int oefening) {
  if (oefening == 0) {
    lblInfo_->setText(standaardHint());
    style::setColour(lblInfo_, QPalette::WindowText, kNavy);
  } else {
    lblInfo_->setText(hint(oefening));
    style::setColour(lblInfo_, QPalette::WindowText, kRood);
  }
}

bool Menu::eventFilter(QObject* o, QEvent* e) {
  for (int i = 0; i < 8; ++i) {
    if (o != oefeningen_[i]) continue;
    switch (e->type()) {
      case QEvent::MouseMove:
        toonHint(i + 1);
        return true;
      case QEvent::MouseButtonPress:
        // Only a left press is remembered; any other button leaves ingedrukt_ as it was.
        if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) ingedrukt_ = oefeningen_[i];
        return true;
      case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(e);
        // A click needs the left button pressed and released on the same label, with the release
        // still inside it. Pressing on "?" 2 and releasing after dragging off it opens nothing.
        const bool klik = ingedrukt_ == oefeningen_[i] && me->button() == Qt::LeftButton &&
                          oefeningen_[i]->rect().contains(me->position().toPoint());
        // Cleared on every release, so a later release without a fresh press never counts.
        ingedrukt_ = nullptr;
        if (klik) oefeningOpenen(i + 1);
        return true;
      }
      default:
        // Any other event, painting included, reaches the label as usual.
        return false;
    }
  }
  // Events for objects other than the eight labels go to the base filter.
  return Venster::eventFilter(o, e);
}

void Menu::mouseMoveEvent(QMouseEvent* e) {
  // Moves over controls that ignore the mouse arrive here too: only the bare
  // window brings back the default hint.
  QWidget* onder = childAt(e->position().toPoint());
  if (!onder || onder == imgMenu_) toonHint(0);
}

void Menu::ballonStap() {
  // One control shows the balloon and takes its other picture: hiding one and
  // showing the other would end the tool tip each time (and ask X for the pointer).
  ballonRood_ = !ballonRood_;
  imgInfo1_->setPicture(ballonRood_ ? rood_ : geel_);
}

void Menu::hideEvent(QHideEvent* e) {
  // The title and the balloon go on behind an exercise, so the menu comes
  // back where they are; while hidden their ticks change state, draw nothing.
  Venster::hideEvent(e);
  // Nobody sees the menu itself: its screen-sized buffer goes back, so an
  // exercise holds only its own. Showing it again builds a new one and paints anew.
  if (!e->spontaneous())
    QTimer::singleShot(0, this, [this] {
      // Runs only if the menu is still hidden and has a native window. A show in between cancels
      // it, and spontaneous hides from the window system keep the window.
      if (isHidden() && testAttribute(Qt::WA_WState_Created)) destroy();
    });
}

// Sixteen ticks each add one space, then sixteen each remove one. titelStap_ reaches 16 on the
// sixteenth tick, resets to 0 and flips direction, so a full swing takes 8 s each way at 500 ms.
void Menu::titelStap() {
  QString titel = windowTitle();
  if (titelVooruit_)
    titel.prepend(QLatin1Char(' '));
  else
    titel.remove(0, 1);
  setWindowTitle(titel);
  ++titelStap_;
  if (titelStap_ > 15) {
    titelStap_ = 0;
    titelVooruit_ = !titelVooruit_;
  }
}

void Menu::InfoTonen() {
  const QStringList regels = {
      QStringLiteral("In elke oefening vind je een 'HELP'-knop (beeldje met een boek)"),
      QStringLiteral("en een 'INSTELLINGEN'-knop (beeldje met gereedschap)."),
      QString(),
      QStringLiteral("Gebruik ze om te weten wat je moet doen in de oefening (HELP)"),
      QStringLiteral("of om de oefening op jouw maat aan te passen (INSTELLINGEN)."),
      QString(),
      QStringLiteral("Veel succes !"),
  };
  // The lines are joined with CRLF to form the message box text.
  platform::msgBox(this, QStringLiteral("BELANGRIJKE INFORMATIE"), regels.join(QStringLiteral("\r\n")),
                   platform::MsgIcon::Information, platform::MsgButtons::Ok);
}

void Menu::oefeningOpenen(int oefening) {
  // The menu hides only when a window was built. For example, exercise 3 asks for
  // "frmKwispelBol3A".
  if (programma_.vensterOpenen(QStringLiteral("frmKwispelBol%1A").arg(oefening))) hide();
}

void Menu::muziekPaneelOpenen() {
  // The icon stays disabled while the panel is open, so the panel cannot be opened again on top of
  // itself.
  imgMuziek2_->setEnabled(false);
  fraMuziek_->show();
}

void Menu::muziekKeuzeOk() {
  fraMuziek_->hide();
  imgMuziek2_->setEnabled(true);
  // Closes the panel, re-enables the icon, then applies the tune held in txtMuziek_.
  MuziekKiezen();
}

}  // namespace shell
