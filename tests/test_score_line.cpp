// The score line ("2 op 4") of every window that has one, measured by its
// rendered text: the number, "op" and the second number stand evenly apart.
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QTest>

#include "Fixtures.h"

class TestScoreLine : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void gapsAreEven_data();
  void gapsAreEven();
};

namespace {
// Left and right of a label's text as drawn, in its window's pixels.
std::pair<int, int> inkOf(const QLabel* l) {
  const QFontMetrics fm(l->font());
  const QRect box = l->contentsRect().translated(l->pos());
  const QRect drawn = QStyle::alignedRect(l->layoutDirection(), l->alignment() & Qt::AlignHorizontal_Mask,
                                          QSize(fm.horizontalAdvance(l->text()), box.height()), box);
  const QRect ink = fm.boundingRect(l->text());
  return {drawn.left() + ink.left(), drawn.left() + ink.left() + ink.width()};
}
}  // namespace

void TestScoreLine::gapsAreEven_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("score");
  QTest::addColumn<QString>("max");
  for (const QString& w : exercises::windowNames())
    for (const auto& [score, max] : {std::pair{"2", "4"}, std::pair{"12", "14"}, std::pair{"0", "20"}})
      QTest::addRow("%s %s op %s", qPrintable(w), score, max) << w << QString(score) << QString(max);
}

void TestScoreLine::gapsAreEven() {
  QFETCH(QString, window);
  QFETCH(QString, score);
  QFETCH(QString, max);
  tst::WindowFixture<tst::ListDir> f;
  f.open(window);
  QLabel* op = nullptr;  // lbl2, or the window's own label where it has one
  for (QLabel* l : f.w->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    if (l->text() == QLatin1String("op") && !l->isHidden()) op = l;
  QVERIFY(op);
  f.c<QLabel>("lblScore")->setText(score);
  f.c<QLabel>("lblMaxScore")->setText(max);
  const auto [scoreLeft, scoreRight] = inkOf(f.c<QLabel>("lblScore"));
  const auto [opLeft, opRight] = inkOf(op);
  const auto [maxLeft, maxRight] = inkOf(f.c<QLabel>("lblMaxScore"));
  const int before = opLeft - scoreRight, after = maxLeft - opRight;
  QVERIFY2(before > 0 && after > 0 && qAbs(before - after) <= 3,
           qPrintable(QStringLiteral("%1 px before \"op\", %2 px after").arg(before).arg(after)));
}

QTEST_MAIN(TestScoreLine)
#include "test_score_line.moc"
