// A run's counters, its completed record and the weighted score, without a
// window (the weights alone: test_frame's weights).
#include <QTest>

#include "frame/RunScore.h"

class TestRunScore : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void leavingScore_data();
  void leavingScore();
};

// A run as the window drives it, one letter a step: r a question answered
// right, w one answered wrong or timed out, E the end of the run (recorded at
// `endLevel`/`endTijd`), L the load routine (after the end, after "Sluiten").
// Then the child leaves at `level` with the countdown `tijd`.
void TestRunScore::leavingScore_data() {
  QTest::addColumn<QString>("steps");
  QTest::addColumn<int>("endLevel");
  QTest::addColumn<bool>("endTijd");
  QTest::addColumn<int>("level");
  QTest::addColumn<bool>("tijd");
  QTest::addColumn<int>("juist");
  QTest::addColumn<int>("gevraagd");
  QTest::addColumn<QString>("expected");
  QTest::newRow("nothing asked") << "" << 1 << true << 2 << true << 0 << 0 << "-";
  QTest::newRow("run so far, settings as they stand") << "rrw" << 1 << true << 2 << true << 2 << 3 << "6";
  QTest::newRow("completed, easy with countdown") << "rrwEL" << 1 << true << 2 << false << 0 << 0 << "4";
  QTest::newRow("completed, hard without countdown") << "rrwEL" << 2 << false << 1 << true << 0 << 0 << "4";
  QTest::newRow("completed, easy without countdown") << "rrwEL" << 1 << false << 2 << true << 0 << 0 << "2";
  QTest::newRow("completed, kept through Sluiten") << "rrwELLL" << 2 << true << 1 << false << 0 << 0 << "6";
  QTest::newRow("next run's first question") << "rrwELw" << 2 << true << 1 << false << 0 << 1 << "0";
  QTest::newRow("next run left for the settings") << "rrwELwL" << 2 << true << 1 << false << 0 << 0 << "-";
  QTest::newRow("next run completed") << "rrwELrEL" << 2 << true << 1 << false << 0 << 0 << "3";
}

void TestRunScore::leavingScore() {
  QFETCH(QString, steps);
  QFETCH(int, endLevel);
  QFETCH(bool, endTijd);
  QFETCH(int, level);
  QFETCH(bool, tijd);
  QFETCH(int, juist);
  QFETCH(int, gevraagd);
  QFETCH(QString, expected);
  frame::RunScore s;
  for (QChar step : steps) {
    if (step == QLatin1Char('r') || step == QLatin1Char('w')) {
      s.countAsked();
      s.countRight(step == QLatin1Char('r'));
    } else if (step == QLatin1Char('E')) {
      s.complete(endLevel, endTijd);
    } else {
      s.reset();
    }
  }
  QCOMPARE(s.aantalJuist(), juist);
  QCOMPARE(s.aantalGevraagd(), gevraagd);
  QCOMPARE(s.leavingScore(level, tijd), expected);
}

QTEST_MAIN(TestRunScore)
#include "test_run_score.moc"
