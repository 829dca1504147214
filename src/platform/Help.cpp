#include "platform/Help.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <optional>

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

// A picture of the help needs no more pixels than a screen, and a page no more
// than a few such pictures: what a file declares beyond that is never decoded.
constexpr qint64 kMaxHelpPixels = 2048 * 2048;
constexpr qint64 kMaxPagePixels = 4 * kMaxHelpPixels;

// The bytes a page names: a file or a compiled-in resource read as every data
// file is, or the payload of a data: URL. Nothing for anything else.
std::optional<QByteArray> helpBytes(const QUrl& url) {
  if (url.isLocalFile()) return datafile::read(url.toLocalFile(), datafile::kMaxHelp);
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("qrc")) return datafile::read(QLatin1Char(':') + url.path(), datafile::kMaxHelp);
  if (scheme != QLatin1String("data")) return std::nullopt;
  // "data:" type ";base64"? "," payload
  const QByteArray content = url.toEncoded(QUrl::RemoveScheme);
  const qsizetype comma = content.indexOf(',');
  if (comma < 0) return std::nullopt;
  const QByteArray payload = QByteArray::fromPercentEncoding(content.mid(comma + 1));
  return content.left(comma).endsWith(";base64") ? QByteArray::fromBase64(payload) : payload;
}

// The size a picture will be decoded at. A GIF is decoded onto its whole
// canvas, which its header declares apart from the frames.
QSize declaredSize(QImageReader& reader, const QByteArray& bytes) {
  QSize size = reader.size();
  if (bytes.startsWith("GIF") && bytes.size() >= 10) {
    const auto le16 = [&](int at) { return int(uchar(bytes[at])) | int(uchar(bytes[at + 1])) << 8; };
    size = size.expandedTo(QSize(le16(6), le16(8)));
  }
  return size;
}

// Reads its page and everything the page loads (pictures, style sheets, linked
// pages) as every data file is read, so a pipe or a device in their place, or a
// picture of absurd size, is left out instead of hanging or filling memory.
class HelpBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;
  QVariant loadResource(int type, const QUrl& name) override {
    const QUrl url = name.isRelative() ? base().resolved(name) : name;
    if (type == QTextDocument::HtmlResource || type == QTextDocument::MarkdownResource) pixels = 0;
    if (url == pageUrl) return page;
    const std::optional<QByteArray> bytes = helpBytes(url);
    // Never a null answer: the document would then open the file itself, and
    // the text layout would for a null picture too.
    if (type == QTextDocument::ImageResource) return picture(bytes ? *bytes : QByteArray());
    if (type == QTextDocument::StyleSheetResource) return bytes ? QString::fromUtf8(*bytes) : QStringLiteral("");
    return bytes ? *bytes : QByteArray("");
  }
  QUrl pageUrl;
  QByteArray page;  // the help file as read when it was asked for

 private:
  QUrl base() const {
    const QUrl current = source();
    return current.isEmpty() ? pageUrl : current;
  }
  // The picture, or one clear pixel in its place.
  QImage picture(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = declaredSize(reader, bytes);
    const qint64 count = qint64(size.width()) * size.height();
    if (size.isValid() && count <= kMaxHelpPixels && pixels + count <= kMaxPagePixels) {
      QImage image = reader.read();
      if (!image.isNull()) {
        pixels += count;
        return image;
      }
    }
    QImage none(1, 1, QImage::Format_ARGB32_Premultiplied);
    none.fill(Qt::transparent);
    return none;
  }
  qint64 pixels = 0;  // decoded for the page shown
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
