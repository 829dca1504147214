#include "shell/Venster.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "platform/Memory.h"
#include "platform/Picture.h"
#include "platform/Screen.h"
#include "platform/Style.h"
#include "platform/Verloop.h"
#include "platform/Twips.h"

namespace shell {

Venster::Venster(const QString& naam, const QString& titel, bool verloop) {
  setObjectName(naam);
  setWindowTitle(titel);
  setWindowFlags(platform::kMaximisedWindowFlags);
  setAutoFillBackground(true);
  style::setColour(this, QPalette::Window, style::kGrey);
  if (verloop) verloop_ = platform::verloopBeeld();
  resize(tw::px(12420), tw::px(8295));
}

void Venster::toon() { showMaximised(this); }

namespace {
// Asks for the maximised state, also of a window that was minimised.
void maximaal(QWidget* w) {
  const Qt::WindowStates groot =
      (w->windowState() & ~(Qt::WindowMinimized | Qt::WindowFullScreen | Qt::WindowActive)) |
      Qt::WindowMaximized;
  w->setWindowState(groot);
  // A native window made anew for a widget that was maximised before (the menu
  // gives its own back while hidden) does not take over that state: without
  // this it would map as a plain window.
  w->winId();
  if (QWindow* h = w->windowHandle(); h && h->windowStates() != groot) h->setWindowStates(groot);
}

// Some window systems draw minimise and maximise buttons on the title bar
// whatever a window asks, and some drop the maximised state of a window shown
// again. A shown window of ours that stops being maximised is maximised again.
void blijftGroot(QWidget* w) {
  QWindow* h = w->windowHandle();
  if (!h || h->property("kbBlijftGroot").toBool()) return;
  h->setProperty("kbBlijftGroot", true);
  QObject::connect(h, &QWindow::windowStateChanged, w, [w](Qt::WindowState) {
    const Qt::WindowStates s = w->windowHandle() ? w->windowHandle()->windowStates() : w->windowState();
    if (w->isVisible() && (s & Qt::WindowMinimized || !(s & Qt::WindowMaximized)))
      QTimer::singleShot(0, w, [w, weg = bool(s & Qt::WindowMinimized)] {
        if (!w->isVisible()) return;
        // A Wayland compositor gives a minimised window back only through its
        // own means (weston has none): the window is put on the screen anew.
        if (weg && QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) w->hide();
        showMaximised(w);
      });
  });
}
}  // namespace

void showMaximised(QWidget* w) {
  // A window manager maximises the window with its frame on the screen. Without
  // one (a kiosk, a bare X server) maximising alone would leave the design
  // size: the window takes the whole screen itself.
  if (!platform::windowsAreManaged())
    if (QScreen* s = w->screen()) w->setGeometry(s->geometry());
  maximaal(w);
  w->show();
  blijftGroot(w);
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

QLabel* label(QWidget* parent, const QString& name, const QString& text, int left, int top,
              int width, int height, const QColor& c, const QFont& font, Qt::Alignment align) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setTextFormat(Qt::PlainText);
  l->setFont(font);
  l->setAlignment(align);
  style::setColour(l, QPalette::WindowText, c);
  l->setText(text);
  if (width > 0) {
    l->setWordWrap(true);
    tw::place(l, left, top, width, height);
  } else {
    tw::move(l, left, top);
    l->adjustSize();
  }
  return l;
}

QLineEdit* textBox(QWidget* parent, const QString& name, const QString& text, int left, int top,
                   int width, int height, const QColor& ground, const QColor& textColour,
                   const QFont& font) {
  auto* t = new QLineEdit(parent);
  t->setObjectName(name);
  t->setFont(font);
  style::setColour(t, QPalette::Base, ground);
  style::setColour(t, QPalette::Text, textColour);
  t->setText(text);
  tw::place(t, left, top, width, height);
  return t;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, int left, int top,
                    int width, int height, const QFont& font) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setFont(font);
  tw::place(b, left, top, width, height);
  return b;
}

}  // namespace shell
