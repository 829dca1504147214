#include "shell/Venster.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "platform/Memory.h"
#include "platform/Picture.h"
#include "platform/Verloop.h"
#include "platform/Twips.h"

namespace shell {

Venster::Venster(const QString& naam, const QString& titel, bool verloop) {
  setObjectName(naam);
  setWindowTitle(titel);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setAutoFillBackground(true);
  kleur(this, QPalette::Window, kGrijs);
  if (verloop) verloop_ = platform::verloopBeeld();
  resize(tw::px(12420), tw::px(8295));
}

void Venster::toon() { toonGroot(this); }

void toonGroot(QWidget* w) {
  // Without a window manager (a kiosk, Xvfb) maximising alone would leave the
  // design size, and nothing would give the window the keyboard.
  if (QScreen* s = w->screen()) w->setGeometry(s->availableGeometry());
  w->showMaximized();
  // A window's buffer is new each time it is shown (a hidden menu gives its
  // own back), and making it in one go is much faster than page by page.
  platform::prepareWindowBuffer(w);
  w->raise();
  w->activateWindow();
}

void Venster::paintEvent(QPaintEvent* e) {
  const QRect deel = e->rect() & verloop_.rect();
  if (deel.isEmpty()) return;
  QPainter p(this);
  // Only the exposed part is converted for drawing, a band at a time.
  drawInBands(p, deel.topLeft(), verloop_, deel);
}

void Venster::closeEvent(QCloseEvent* e) { e->ignore(); }

void kleur(QWidget* w, int role, const QColor& c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::ColorRole(role), c);
  w->setPalette(pal);
}

QLabel* label(QWidget* parent, const QString& naam, const QString& tekst, int left, int top,
              int width, int height, const QColor& c, const QFont& font, Qt::Alignment align) {
  auto* l = new QLabel(parent);
  l->setObjectName(naam);
  l->setTextFormat(Qt::PlainText);
  l->setFont(font);
  l->setAlignment(align);
  kleur(l, QPalette::WindowText, c);
  l->setText(tekst);
  if (width > 0) {
    l->setWordWrap(true);
    tw::place(l, left, top, width, height);
  } else {
    tw::move(l, left, top);
    l->adjustSize();
  }
  return l;
}

QLineEdit* tekstvak(QWidget* parent, const QString& naam, const QString& tekst, int left, int top,
                    int width, int height, const QColor& grond, const QColor& letter,
                    const QFont& font) {
  auto* t = new QLineEdit(parent);
  t->setObjectName(naam);
  t->setFont(font);
  kleur(t, QPalette::Base, grond);
  kleur(t, QPalette::Text, letter);
  t->setText(tekst);
  tw::place(t, left, top, width, height);
  return t;
}

QPushButton* knop(QWidget* parent, const QString& naam, const QString& tekst, int left, int top,
                  int width, int height, const QFont& font) {
  auto* b = new QPushButton(tekst, parent);
  b->setObjectName(naam);
  b->setFont(font);
  tw::place(b, left, top, width, height);
  return b;
}

}  // namespace shell
