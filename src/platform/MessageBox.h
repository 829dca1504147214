#pragma once
// Modal message boxes with the old title/text/icon/buttons call. Tests install
// a handler that answers without a window.
#include <QString>
#include <functional>

class QWidget;

namespace platform {

enum class MsgIcon { None, Information, Exclamation, Critical, Question };
enum class MsgButtons { Ok, YesNo };
enum class MsgAnswer { Ok, Yes, No };

using MessageBoxHandler =
    std::function<MsgAnswer(QWidget* parent, const QString& title, const QString& text,
                            MsgIcon icon, MsgButtons buttons)>;

MsgAnswer msgBox(QWidget* parent, const QString& title, const QString& text,
                 MsgIcon icon = MsgIcon::None, MsgButtons buttons = MsgButtons::Ok);

// An empty handler restores the real boxes.
void setMessageBoxHandler(MessageBoxHandler handler);

}  // namespace platform
