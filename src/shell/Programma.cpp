#include "shell/Programma.h"

#include <QCoreApplication>
#include <QTimer>

#include "exercises/Registry.h"
#include "platform/Memory.h"
#include "platform/MessageBox.h"
#include "platform/SingleClick.h"
#include "platform/VbTimer.h"
#include "shell/AnimGif.h"
#include "shell/Einde.h"
#include "shell/Gebruik.h"
#include "shell/Geluid.h"
#include "shell/Intro.h"
#include "shell/Menu.h"
#include "shell/Score.h"
#include "shell/Venster.h"

namespace shell {
namespace {
void weg(QWidget* w) {
  if (!w) return;
  w->hide();
  w->deleteLater();
}
}  // namespace

// A child holds a key as long as it likes: it acts once.
Programma::Programma() { platform::keysActOncePerPress(); }

Programma::~Programma() {
  for (const QPointer<QWidget>& w : andere_) delete w.data();
  delete intro_.data();
  delete menu_.data();
  delete score_.data();
  delete einde_.data();
}

void Programma::starten() {
  intro_ = new Intro(*this);
  intro_->toon();
}

QWidget* Programma::intro() const { return intro_; }
QWidget* Programma::menu() const { return menu_; }
QWidget* Programma::score() const { return score_; }
QWidget* Programma::einde() const { return einde_; }

namespace {
// Index of slot "txt1" ... "txt23" in the slot texts, -1 for any other name.
int slotIndex(const QString& slot, qsizetype aantal) {
  bool ok = false;
  const int n = slot.startsWith(QLatin1String("txt")) ? slot.mid(3).toInt(&ok) : 0;
  if (!ok || n < 1 || n > aantal || slot != QStringLiteral("txt%1").arg(n)) return -1;
  return n - 1;
}
}  // namespace

QString Programma::scoreSlot(const QString& slot) const {
  const int i = slotIndex(slot, scores_.size());
  return i < 0 ? QString() : scores_.at(i);
}

void Programma::introKlaar() {
  if (!menu_) {
    menu_ = new Menu(*this);
    menu_->laden();
  }
  menu_->toon();
  weg(intro_);
  // Decoding the pictures and the first tune leaves free heap behind; give it
  // back once the menu stands, so the idle program stays small.
  QTimer::singleShot(2000, this, [] { platform::trimHeap(); });
}

void Programma::MuziekAanUit() {
  if (menu_) menu_->MuziekAanUit();
}

QByteArray Programma::GeluidLaden(const QString& naam) { return geluid::GeluidLaden(naam); }

bool Programma::AnimGifLaden(const QString& bestand, ImageArray& beelden) {
  return animgif::laden(bestand, beelden, laatsteBeeld_);
}

Score& Programma::scoreVenster() {
  if (!score_) {
    score_ = new Score(*this);
    score_->laden();
    for (int i = 0; i < scores_.size(); ++i) score_->schrijven(QStringLiteral("txt%1").arg(i + 1), scores_.at(i));
  }
  return *score_;
}

void Programma::scoreSchrijven(const QString& slot, const QString& tekst) {
  const int i = slotIndex(slot, scores_.size());
  if (i < 0) return;
  scores_[i] = tekst;
  if (score_) score_->schrijven(slot, tekst);
}

void Programma::toonVenster(const QString& naam) {
  if (naam == QLatin1String("frmMenu")) {
    if (menu_) menu_->toon();
    return;
  }
  vensterOpenen(naam);
}

QWidget* Programma::vensterOpenen(const QString& naam) {
  QWidget* w = exercises::create(naam, *this);
  if (!w) return nullptr;
  bijhouden(w);
  showMaximised(w);
  return w;
}

void Programma::bijhouden(QWidget* w) {
  andere_.removeAll(nullptr);
  andere_.append(w);
  // A closed window leaves its pictures and controls as free heap, and the
  // engines of its fonts in Qt's font cache. Give them back once it is gone and
  // the window after it stands painted (it would fault the pages in again).
  connect(w, &QObject::destroyed, this, [] { QTimer::singleShot(1000, [] { platform::giveBackMemory(); }); });
}

void Programma::gebruikOpenen() {
  auto* g = new Gebruik(*this);
  bijhouden(g);
  g->toon();
  if (menu_) menu_->hide();
}

void Programma::afsluiten(const QString& naam) {
  if (!einde_) {
    einde_ = new Einde(*this);
    einde_->laden();
  }
  einde_->setNaam(naam.isEmpty() ? QStringLiteral("vriendje") : naam);

  // The end window's countdown runs meanwhile, but never ends the program while
  // the question is open.
  vraagOpen_ = true;
  verlopenTijdensVraag_ = false;
  const platform::MsgAnswer antwoord =
      platform::msgBox(menu_, QStringLiteral("RESULTATEN"), QStringLiteral("Wil je de scores zien ?"),
                       platform::MsgIcon::None, platform::MsgButtons::YesNo);
  vraagOpen_ = false;

  if (antwoord == platform::MsgAnswer::Yes) {
    einde_->Timer1().setEnabled(false);
    verlopenTijdensVraag_ = false;
    scoreVenster().toon();
  } else {
    einde_->toon();
  }
  weg(menu_);
  if (verlopenTijdensVraag_) {
    // Its 3500 ms ran out while the child was answering: nothing of it remains.
    QTimer::singleShot(0, this, &Programma::beeindigen);
  }
}

void Programma::scoreSluiten() {
  if (!einde_) einde_ = new Einde(*this), einde_->laden();
  einde_->Timer1().setEnabled(true);
  einde_->toon();
  weg(score_);
}

void Programma::eindeVerlopen() {
  if (vraagOpen_) {
    verlopenTijdensVraag_ = true;
    return;
  }
  beeindigen();
}

void Programma::beeindigen() {
  if (beeindigd_) return;
  beeindigd_ = true;
  if (einde_) einde_->Timer1().setEnabled(false);
  for (const QPointer<QWidget>& w : andere_) weg(w);
  weg(intro_);
  weg(menu_);
  weg(score_);
  weg(einde_);
  if (afsluiter_)
    afsluiter_();
  else
    QCoreApplication::quit();
}

}  // namespace shell
