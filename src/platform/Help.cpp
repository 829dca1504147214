#include "platform/Help.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

#include "platform/Paths.h"

namespace platform {
namespace {
std::function<void(const QString&)>& handler() {
  static std::function<void(const QString&)> h;
  return h;
}
QPointer<QTextBrowser> g_viewer;
}  // namespace

void showHelp(const QString& hlpPath) {
  if (handler()) {
    handler()(hlpPath);
    return;
  }
  QFileInfo hlp(paths::fromData(hlpPath));
  const QString html = hlp.path() + QLatin1Char('/') + hlp.completeBaseName() + QStringLiteral(".html");
  if (!QFile::exists(html)) return;
  if (!g_viewer) {
    g_viewer = new QTextBrowser();
    g_viewer->setAttribute(Qt::WA_DeleteOnClose);
    g_viewer->setObjectName(QStringLiteral("frmHelp"));
    g_viewer->setWindowTitle(QStringLiteral("KwispelBol - Help"));
    g_viewer->setOpenExternalLinks(false);
    g_viewer->resize(720, 560);
  }
  g_viewer->setSource(QUrl::fromLocalFile(html));
  g_viewer->show();
  g_viewer->raise();
  g_viewer->activateWindow();
}

void setHelpHandler(std::function<void(const QString&)> h) { handler() = std::move(h); }

}  // namespace platform
