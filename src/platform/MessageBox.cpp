#include "platform/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace platform {
namespace {
MessageBoxHandler& handler() {
  static MessageBoxHandler h;
  return h;
}

MsgAnswer realBox(QWidget* parent, const QString& title, const QString& text, MsgIcon icon,
                  MsgButtons buttons) {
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
  if (buttons == MsgButtons::YesNo) {
    QPushButton* yes = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Nee"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes ? MsgAnswer::Yes : MsgAnswer::No;
  }
  QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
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
