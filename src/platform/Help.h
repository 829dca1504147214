#pragma once
// The help icon's viewer. The old help format has no viewer here, so the help
// shows the HTML file beside it ("KwispelBol.hlp" -> "KwispelBol.html") in a
// window of our own that does not block. Every failure stays silent.
#include <QString>
#include <functional>

namespace platform {

void showHelp(const QString& hlpPath);
void setHelpHandler(std::function<void(const QString& hlpPath)> handler);  // tests

}  // namespace platform
