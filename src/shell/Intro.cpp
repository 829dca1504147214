#include "shell/Intro.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QScreen>

#include "platform/ImageBox.h"
#include "platform/Screen.h"
#include "platform/Style.h"
#include "platform/Twips.h"
#include "platform/VbTimer.h"
#include "shell/Programma.h"
#include "shell/Venster.h"

namespace shell {
namespace {

// Qt holds on to a window's icon for the program's life; the file's 256-pixel
// size is for file browsers, while a window's icon is drawn at 48 pixels at most.
QIcon vensterIcoon() {
  QIcon icoon;
  QImageReader lezer(QStringLiteral(":/kwispelbol.ico"));
  for (int i = 0; i < lezer.imageCount(); ++i) {
    if (!lezer.jumpToImage(i)) break;
    if (lezer.size().width() > 48) continue;  // not decoded at all
    const QImage beeld = lezer.read();
    if (!beeld.isNull() && beeld.width() <= 48) icoon.addPixmap(QPixmap::fromImage(beeld));
  }
  return icoon;
}

}  // namespace

Intro::Intro(Programma& programma) {
  setObjectName(QStringLiteral("frmIntro"));
  // A small fixed dialog without caption that stays out of the taskbar.
  setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
  setAutoFillBackground(true);
  style::setColour(this, QPalette::Window, style::kGrey);
  setFixedSize(tw::px(7935), tw::px(5385));

  auto* frame = new QFrame(this);
  frame->setObjectName(QStringLiteral("FrameIntro"));
  tw::place(frame, 240, 120, 7440, 5010);

  auto* logo = new ImageBox(frame, QStringLiteral("imgLmuavo"));
  logo->setStretch(true);
  tw::place(logo, 120, 240, 3255, 2175);
  logo->setPicture(Picture::load(QStringLiteral(":/logo.gif")));

  const QColor rood(0xFF, 0, 0), blauw(0, 0, 0xFF);
  const QFont titel = style::arial(32.25, true);
  // These take their text's size, and measuring a text loads the fonts: that
  // waits until the window is on the screen, just before its first paint.
  const auto naarTekst = [this, frame](const char* naam, const char* tekst, int left, int top,
                                       const QColor& c, const QFont& font) {
    maatNaarTekst_.push_back(label(frame, QString::fromLatin1(naam), QString::fromLatin1(tekst),
                                   left, top, 1, 1, c, font, Qt::AlignCenter));
  };
  naarTekst("Label1", "Kwispel", 4080, 240, rood, titel);
  naarTekst("Label3", "Bol", 4560, 960, rood, titel);
  naarTekst("lblVersion", "Versie 1.0", 4800, 2160, blauw, style::arial(12, true));
  label(frame, QStringLiteral("lblIntro3"),
        QStringLiteral("KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO LUMAVO\" VOOR MEER "
                       "UITLEG."),
        600, 3480, 5055, 615, blauw, style::arial(9.75, true),
        Qt::AlignHCenter | Qt::AlignTop);
  label(frame, QStringLiteral("lblWimpel"),
        QStringLiteral("Met dank aan : alle kinderen, ouders en leerkrachten die KwispelBol "
                       "uitprobeerden en ons met hun tips hielpen."),
        480, 4200, 6495, 615, rood, style::arial(9.75, true));

  auto* timer = new VbTimer(this, 3000, true);
  timer->setObjectName(QStringLiteral("Timer1"));
  connect(timer, &VbTimer::Timer, this, [&programma, timer] {
    timer->setEnabled(false);
    programma.introKlaar();
  });
}

void Intro::toon() {
  if (QScreen* s = QGuiApplication::primaryScreen())
    move(s->availableGeometry().center() - rect().center());
  platform::beforeFirstPaint(this, [this] {
    for (QLabel* l : maatNaarTekst_) {
      l->setWordWrap(false);
      l->adjustSize();
    }
  });
  show();
  raise();
  activateWindow();
  // Nothing on the screen shows the icon at first: read it once the window stands.
  platform::afterFirstShow(this, [this] { setWindowIcon(vensterIcoon()); });
}

void Intro::closeEvent(QCloseEvent* e) { e->ignore(); }

}  // namespace shell
