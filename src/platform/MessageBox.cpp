#include "platform/MessageBox.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QWindow>

#include "platform/Screen.h"

namespace platform {
namespace {
MessageBoxHandler& handler() {
  static MessageBoxHandler h;
  return h;
}

// A title bar cuts its title off where its buttons begin. Qt's own on Wayland
// centres the title on the whole bar with its three buttons in the last 80 or
// so pixels; a window manager's leaves no more room. Every box is made wide
// enough for its whole title between that much room on either side.
constexpr int kTitleButtonRoom = 80;

int titleWidth(const QString& title) {
  QFont bar = QApplication::font();
  bar.setPixelSize(14);
  return std::max(QFontMetrics(bar).horizontalAdvance(title),
                  QFontMetrics(QApplication::font()).horizontalAdvance(title));
}

void makeRoomForTitle(QMessageBox& box) {
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(titleWidth(box.windowTitle()) + 2 * kTitleButtonRoom, 0,
                                  QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
}

// Shows the box until it is answered. A minimised box is shown again at once:
// the windows it blocks could not be used otherwise (QDialog::exec would end at
// the hide that puts it on the screen anew).
void run(QMessageBox& box, QWidget* parent) {
  box.setWindowModality(Qt::ApplicationModal);
  box.winId();
  // A dialog over its parent's window: the compositor keeps it above that
  // window and, where it places dialogs, over it.
  if (parent && parent->window()->windowHandle())
    box.windowHandle()->setTransientParent(parent->window()->windowHandle());
  QEventLoop loop;
  QObject::connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
  whenMinimised(&box, [&box] {
    box.setWindowState(box.windowState() & ~Qt::WindowMinimized);
    box.show();
    box.raise();
    box.activateWindow();
  });
  box.show();
  loop.exec(QEventLoop::DialogExec);
}

MsgAnswer realBox(QWidget* parent, const QString& title, const QString& text, MsgIcon icon,
                  MsgButtons buttons) {
  // Its parent makes it a transient of that window: opened over it (where the
  // window system lets the program say so) and kept above it.
  QMessageBox box(parent);
  box.setWindowTitle(title);
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
  }
  // Without a window manager nothing gives a new window the keyboard: the box
  // takes it once it shows, so Enter and Esc answer it at once.
  QTimer::singleShot(0, &box, [&box] {
    box.raise();
    box.activateWindow();
  });
  // A Wayland compositor gives the keyboard to the window clicked behind the
  // box: the box, while it is the one that blocks the others, takes it back.
  // Asking for it is not enough (mutter turns down a request that names the
  // click's release), a box shown anew is given it.
  QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &box, [&box](QWindow* to) {
    if (!to || !box.isVisible() || to == box.windowHandle() || QGuiApplication::modalWindow() != box.windowHandle())
      return;
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
      box.hide();
      box.show();
    }
    box.activateWindow();
  });
  if (buttons == MsgButtons::YesNo) {
    QPushButton* yes = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Nee"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    makeRoomForTitle(box);
    run(box, parent);
    return box.clickedButton() == yes ? MsgAnswer::Yes : MsgAnswer::No;
  }
  QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  makeRoomForTitle(box);
  run(box, parent);
  return MsgAnswer::Ok;
}
}  // namespace

MsgAnswer msgBox(QWidget* parent, const QString& title, const QString& text, MsgIcon icon,
                 MsgButtons buttons) {
  if (handler()) return handler()(parent, title, text, icon, buttons);
  return realBox(parent, title, text, icon, buttons);
}

void setMessageBoxHandler(MessageBoxHandler h) { handler() = std::move(h); }

}  // namespace platform
