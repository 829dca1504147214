#include "platform/Help.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/DataFile.h"
#include "platform/Paths.h"
#include "platform/Twips.h"

namespace platform {
namespace {

constexpr int kMargin = 8;

std::function<void(const QString&)>& handler() {
  static std::function<void(const QString&)> h;
  return h;
}

// Reads its page and the page's local files as every data file is read, so a
// pipe or a device in their place shows nothing instead of hanging.
class HelpBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;
  QVariant loadResource(int type, const QUrl& name) override {
    if (name == pageUrl) return page;
    if (name.isLocalFile()) {
      const auto bytes = datafile::read(name.toLocalFile(), datafile::kMaxHelp);
      return bytes ? QVariant(*bytes) : QVariant();
    }
    return QTextBrowser::loadResource(type, name);
  }
  QUrl pageUrl;
  QByteArray page;  // the help file as read when it was asked for
};

class HelpWindow : public QWidget {
 public:
  explicit HelpWindow(QWidget* owner)
      : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("KwispelBol - Help"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    browser = new HelpBrowser(this);
    browser->setObjectName(QStringLiteral("txtHelp"));
    browser->setOpenExternalLinks(false);
    layout->addWidget(browser, 1);
    auto* sluiten = new QPushButton(QStringLiteral("Sluiten"), this);
    sluiten->setObjectName(QStringLiteral("cmdSluiten"));
    sluiten->setFont(tw::font(QStringLiteral("Arial"), 14.25, true));
    sluiten->setStyleSheet(QStringLiteral(
        "QPushButton { background-color:#00FF00; border:2px outset #A0A0A0; padding:4px 24px; }"
        "QPushButton:pressed { border-style:inset; }"));
    sluiten->setAutoDefault(false);
    sluiten->setCursor(Qt::PointingHandCursor);
    layout->addWidget(sluiten, 0, Qt::AlignHCenter);
    connect(sluiten, &QPushButton::clicked, this, &QWidget::close);
  }
  HelpBrowser* browser = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    // Keys the browser and the button leave alone arrive here.
    if (e->key() == Qt::Key_Escape) {
      close();
      e->accept();
      return;
    }
    QWidget::keyPressEvent(e);
  }
  void closeEvent(QCloseEvent* e) override {
    if (QWidget* owner = parentWidget(); owner && owner->isVisible()) owner->activateWindow();
    QWidget::closeEvent(e);
  }
};

QPointer<HelpWindow> g_viewer;

}  // namespace

QRect helpPlace(const QRect& screen, const QList<QRect>& keepClear, QSize preferred) {
  const QRect inner = screen.adjusted(kMargin, kMargin, -kMargin, -kMargin);
  QRect taken;
  for (const QRect& r : keepClear) taken |= r;
  taken &= screen;
  QList<QRect> bands;
  if (taken.isEmpty()) {
    bands << inner;
  } else {
    bands << QRect(QPoint(taken.right() + 1 + kMargin, inner.top()), inner.bottomRight())
          << QRect(inner.topLeft(), QPoint(taken.left() - 1 - kMargin, inner.bottom()))
          << QRect(QPoint(inner.left(), taken.bottom() + 1 + kMargin), inner.bottomRight())
          << QRect(inner.topLeft(), QPoint(inner.right(), taken.top() - 1 - kMargin));
  }
  QRect best;
  qint64 bestArea = -1;
  for (const QRect& band : bands) {
    if (band.width() <= 0 || band.height() <= 0) continue;
    const QSize fit = preferred.boundedTo(band.size());
    const qint64 area = qint64(fit.width()) * fit.height();
    if (area > bestArea) {
      bestArea = area;
      best = QRect(QPoint(0, 0), fit);
      best.moveCenter(band.center());
    }
  }
  // No free band at all: the help still opens, in the middle of the screen.
  if (best.isNull()) {
    best = QRect(QPoint(0, 0), preferred.boundedTo(inner.size()));
    best.moveCenter(inner.center());
  }
  return best;
}

void showHelp(const QString& hlpPath) { showHelp(hlpPath, nullptr, {}); }

void showHelp(const QString& hlpPath, QWidget* owner, const QList<QRect>& keepClear) {
  if (handler()) {
    handler()(hlpPath);
    return;
  }
  QFileInfo hlp(paths::fromData(hlpPath));
  const QString html = hlp.path() + QLatin1Char('/') + hlp.completeBaseName() + QStringLiteral(".html");
  const auto page = datafile::read(html, datafile::kMaxHelp);
  if (!page) return;
  const QUrl url = QUrl::fromLocalFile(html);
  // One help window at a time, owned by the window it helps (and gone with it).
  if (g_viewer && g_viewer->parentWidget() != owner) delete g_viewer.data();
  if (!g_viewer) g_viewer = new HelpWindow(owner);
  if (g_viewer->browser->source() != url) {
    g_viewer->browser->pageUrl = url;
    g_viewer->browser->page = *page;
    g_viewer->browser->setSource(url);
  }
  QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  // Without a window manager there is no frame, so the window's own rectangle is what shows.
  g_viewer->setGeometry(helpPlace(area, keepClear, QSize(600, 700)));
  g_viewer->show();
  g_viewer->raise();
  g_viewer->activateWindow();
  g_viewer->browser->setFocus();
}

void setHelpHandler(std::function<void(const QString&)> h) { handler() = std::move(h); }

}  // namespace platform
