// The shipped decorative pictures of every exercise window, as the window shows
// them: each window shows its own, and where a text of the window lies over (or
// under) a picture, the picture draws nothing there but one light, plain
// colour, so the text stays readable.
#include <QFontMetrics>
#include <QLabel>
#include <QMap>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <memory>

#include "Fakes.h"
#include "exercises/Registry.h"
#include "platform/ImageBox.h"
#include "platform/Paths.h"
#include "platform/Picture.h"

namespace {

// Where the label's text can appear, in the window's pixels: its text as laid
// out now, or the whole box of a label that is filled while the window runs.
QRect textArea(const QLabel* l) {
  const QRect box = l->contentsRect();
  QRect r = box;
  if (!l->text().isEmpty()) {
    const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    r = QFontMetrics(l->font()).boundingRect(box, flags, l->text());
  }
  return r.translated(l->pos());
}

bool opaque(const QLabel* l) {
  if (l->autoFillBackground()) return true;
  const QString css = l->styleSheet();
  return css.contains("background") && !css.contains("transparent");
}

// Why the pixels of `img` inside `zone` would hinder a text over them: empty
// when they are see-through (`clearOnly`: all of them) or one light colour.
QString hindrance(const QImage& img, const QRect& zone, bool clearOnly) {
  std::vector<QRgb> shown;
  int drawn = 0;
  for (int y = zone.top(); y <= zone.bottom(); ++y)
    for (int x = zone.left(); x <= zone.right(); ++x) {
      const QRgb p = img.pixel(x, y);
      if (qAlpha(p) >= 32) ++drawn;
      if (qAlpha(p) >= 128) shown.push_back(p);
    }
  const int all = zone.width() * zone.height();
  // A few edge pixels of smoothed shapes are allowed.
  const int allowed = all / 100;
  if (clearOnly)
    return drawn > allowed ? QString("%1 of %2 pixels drawn over the text").arg(drawn).arg(all)
                           : QString();
  if (shown.empty()) return {};
  auto channel = [&](int c) {
    std::vector<int> v;
    for (QRgb p : shown) v.push_back(c == 0 ? qRed(p) : c == 1 ? qGreen(p) : qBlue(p));
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
  };
  const QColor median(channel(0), channel(1), channel(2));
  if (qGray(median.rgb()) < 170)
    return QString("the picture is dark there (%1)").arg(median.name());
  int off = 0;
  for (QRgb p : shown)
    off += std::max({std::abs(qRed(p) - median.red()), std::abs(qGreen(p) - median.green()),
                     std::abs(qBlue(p) - median.blue())}) > 40;
  return off > allowed ? QString("%1 of %2 pixels differ from the plain %3")
                             .arg(off).arg(all).arg(median.name())
                       : QString();
}

}  // namespace

class TestDataDecor : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { paths::setProgramFolder(QStringLiteral(KB_SOURCE_DATA)); }
  void cleanupTestCase() { paths::setProgramFolder({}); }

  void textsStayReadable_data() {
    QTest::addColumn<QString>("window");
    for (const QString& n : exercises::windowNames()) QTest::newRow(qPrintable(n)) << n;
  }

  void textsStayReadable() {
    QFETCH(QString, window);
    FakeShell shell;
    FakeMessageBoxes boxes;
    std::unique_ptr<QWidget> w(exercises::create(window, shell));
    QVERIFY(w);
    // img1, img2: the decorative pictures (the question picture and its
    // placeholder have names of their own).
    const QRegularExpression decorative("^img\\d+$");
    const QObjectList stack = w->children();  // later children lie above earlier ones
    QStringList faults;
    for (ImageBox* box : w->findChildren<ImageBox*>(Qt::FindDirectChildrenOnly)) {
      if (!decorative.match(box->objectName()).hasMatch()) continue;
      QVERIFY2(!box->picture().isNull(), qPrintable(box->objectName()));
      const QImage img = (box->stretch() ? box->picture().toImage(box->size())
                                         : box->picture().toImage())
                             .convertToFormat(QImage::Format_ARGB32);
      const QRect shownAt(box->pos(), img.size());
      for (QLabel* l : w->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (opaque(l)) continue;
        const QRect zone = textArea(l) & shownAt;
        if (zone.isEmpty()) continue;
        const bool pictureOnTop = stack.indexOf(box) > stack.indexOf(l);
        const QString why = hindrance(img, zone.translated(-box->pos()), pictureOnTop);
        if (!why.isEmpty())
          faults << QString("%1 at %2 \"%3\": %4").arg(box->objectName(), l->objectName(), l->text(), why);
      }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
  }

  // The picture each window shows in its decorative boxes and its placeholder,
  // from the folder Beeld: "box=file". A window missing here fails.
  void decorativePictures_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("shown");
    const QMap<QString, QStringList> table = {
        {"frmKwispelBol1A", {"img1=gebouw1.gif", "img2=vrouw2.gif", "imgAntwoord2=hondje.gif"}},
        {"frmKwispelBol1B", {"img1=gebouw2.gif", "img2=heks.gif", "imgAntwoord2=hondje.gif"}},
        {"frmKwispelBol1C", {"img1=gebouw3.gif", "img2=heks.gif", "imgAntwoord2=hondje.gif"}},
        {"frmKwispelBol2A", {}},
        {"frmKwispelBol2B", {}},
        {"frmKwispelBol2C", {}},
        {"frmKwispelBol3A", {"img1=kind1.wmf"}},
        {"frmKwispelBol3B", {"img1=kind2.wmf"}},
        {"frmKwispelBol3C", {"img1=kind3.wmf"}},
        {"frmKwispelBol4A", {"img1=circus1.wmf"}},
        {"frmKwispelBol4B", {"img1=circus2.wmf"}},
        {"frmKwispelBol4C", {"img1=circus3.wmf"}},
        {"frmKwispelBol5A", {"img1=man1.gif", "imgAntwoord2=poesje.gif"}},
        {"frmKwispelBol5B", {"img1=man2.gif", "imgAntwoord2=poesje.gif"}},
        {"frmKwispelBol5C", {"img1=man3.gif", "imgAntwoord2=poesje.gif"}},
        {"frmKwispelBol6A", {"img1=eten1.wmf"}},
        {"frmKwispelBol6B", {"img1=eten2.wmf"}},
        {"frmKwispelBol6C", {"img1=eten3.wmf"}},
        {"frmKwispelBol6D", {"img1=eten4.wmf"}},
        {"frmKwispelBol7A", {"img1=vakantie1.wmf", "imgAntwoord2=schaapje.gif"}},
        {"frmKwispelBol7B", {"img1=vakantie2.wmf", "imgAntwoord2=schaapje.gif"}},
        {"frmKwispelBol7C", {"img1=vakantie3.wmf", "imgAntwoord2=schaapje.gif"}},
        {"frmKwispelBol8A", {"img1=kind4.wmf"}},
    };
    for (const QString& n : exercises::windowNames())
      QTest::newRow(qPrintable(n)) << n << table.value(n, {"?"});
  }

  void decorativePictures() {
    QFETCH(QString, window);
    QFETCH(QStringList, shown);
    QVERIFY2(shown != QStringList{"?"}, "no pictures listed for this window");
    FakeShell shell;
    FakeMessageBoxes boxes;
    std::unique_ptr<QWidget> w(exercises::create(window, shell));
    QVERIFY(w);
    const QRegularExpression decorative("^img\\d+$");
    QStringList listed, found;
    for (const QString& entry : shown) {
      const QString box = entry.section('=', 0, 0), file = entry.section('=', 1);
      const Picture expected = Picture::load(QStringLiteral(KB_SOURCE_DATA "/Beeld/") + file);
      QVERIFY2(!expected.isNull(), qPrintable(file));
      const auto* b = w->findChild<ImageBox*>(box);
      QVERIFY2(b, qPrintable(box));
      QVERIFY2(b->picture().toImage() == expected.toImage(), qPrintable(box + " does not show " + file));
      if (decorative.match(box).hasMatch()) listed << box;
    }
    for (ImageBox* box : w->findChildren<ImageBox*>(Qt::FindDirectChildrenOnly))
      if (decorative.match(box->objectName()).hasMatch()) found << box->objectName();
    found.sort();
    QCOMPARE(found, listed);
  }
};

QTEST_MAIN(TestDataDecor)
#include "test_data_decor.moc"
