// The shipped lists of exercise 7: every word can be built by clicking its
// level's vowel row and its own pieces, needs
// the vowel row, is Dutch, has its picture, and every piece and word fits the
// control it is shown in.
#include <QFile>
#include <QSet>
#include <QTest>

#include "DataChecks.h"
#include "exercises/ex7/LetterKnoppen.h"
#include "platform/Picture.h"
#include "platform/Twips.h"

namespace {

// True when `woord` is a sequence of the captions (each usable again).
bool bouwbaar(const QString& woord, const QStringList& captions) {
  // kan[i]: the first i characters can be built
  QList<bool> kan(woord.size() + 1, false);
  kan[0] = true;
  for (qsizetype i = 0; i < woord.size(); ++i)
    if (kan[i])
      for (const QString& c : captions)
        if (!c.isEmpty() && woord.mid(i).startsWith(c)) kan[i + c.size()] = true;
  return kan[woord.size()];
}

const QFont knopFont() { return tw::font("Arial", 15.75, true); }

}  // namespace

class TestEx7Data : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void lists_data();
  void lists();
  void vowelsFitTheButtons();
  void wordsAreDutch();
  void hardListHasLongerWords();
};

void TestEx7Data::lists_data() {
  QTest::addColumn<QString>("lijst");
  QTest::addColumn<int>("niveau");
  QTest::addColumn<int>("velden");
  QTest::newRow("71A") << "woorden71A.txt" << 1 << 12;
  QTest::newRow("71B") << "woorden71B.txt" << 2 << 12;
  QTest::newRow("73A") << "woorden73A.txt" << 1 << 13;
  QTest::newRow("73B") << "woorden73B.txt" << 2 << 13;
}

void TestEx7Data::lists() {
  QFETCH(QString, lijst);
  QFETCH(int, niveau);
  QFETCH(int, velden);
  QFile raw(KB_SOURCE_DATA "/Data/" + lijst);
  QVERIFY2(raw.open(QIODevice::ReadOnly), qPrintable(lijst));
  const QByteArray bytes = raw.readAll();
  QCOMPARE(bytes.count("\r\n"), 20);
  QCOMPARE(bytes.count('\n'), 20);

  const QStringList lines = tst::readList(lijst);
  QCOMPARE(lines.size(), 20);
  QSet<QString> woorden;
  for (int k = 0; k < 20; ++k) {
    const QString waar = QString("%1 line %2: %3").arg(lijst).arg(k + 1).arg(lines[k]);
    const QStringList f = lines[k].split('|');
    QVERIFY2(f.size() == velden, qPrintable(waar));
    const QString woord = f[11];
    woorden << woord;
    const QStringList stukken = f.mid(1, 10);

    // The picture shows the word, at a size that leaves the line under it free.
    QCOMPARE(f[0], QString("Plaatjes\\%1.gif").arg(woord));
    const Picture beeld = Picture::load(KB_SOURCE_DATA "/Plaatjes/" + woord + ".gif");
    QVERIFY2(!beeld.isNull(), qPrintable(waar));
    QVERIFY2(beeld.size().width() * 15 <= 3480 && 3960 + beeld.size().height() * 15 <= 6960,
             qPrintable(waar));

    // Built from the level's vowels and the pieces, never from the pieces alone.
    QVERIFY2(bouwbaar(woord, ex7::klinkers(niveau) + stukken), qPrintable(waar));
    QVERIFY2(!bouwbaar(woord, stukken), qPrintable(waar));
    bool vreemd = false;
    for (const QString& s : stukken) {
      QVERIFY2(s.size() >= 1 && s.size() <= 2, qPrintable(waar));
      QVERIFY2(tst::fitsTwips(s, knopFont(), 495, 2), qPrintable(waar + " piece " + s));
      vreemd = vreemd || !woord.contains(s);
    }
    QVERIFY2(vreemd, qPrintable(waar + ": every piece is in the word"));

    // The revealed word fits before the decorative picture of every variant
    // (7B's lies furthest left), the built word too.
    QVERIFY2(tst::fitsTwips(woord, tw::font("Arial", 15.75, true), 6240 - 3720), qPrintable(waar));
    QVERIFY2(tst::fitsTwips(woord, tw::font("Arial", 20.25, true), 6240 - 2760), qPrintable(waar));
    if (velden == 13) {
      QCOMPARE(f[12], QString::number(woord.size()));
      QVERIFY(tst::fitsTwips(f[12], tw::font("Arial", 21.75, true), 495));
    }
  }
  QCOMPARE(woorden.size(), 20);
}

void TestEx7Data::vowelsFitTheButtons() {
  for (int niveau : {1, 2})
    for (const QString& k : ex7::klinkers(niveau)) QVERIFY2(tst::fitsTwips(k, knopFont(), 495, 2), qPrintable(k));
}

void TestEx7Data::wordsAreDutch() {
  QStringList woorden;
  for (const char* l : {"woorden71A.txt", "woorden71B.txt", "woorden73A.txt", "woorden73B.txt"})
    for (const QString& line : tst::readList(l)) woorden << line.section('|', 11, 11);
  QCOMPARE(woorden.size(), 80);
  QCOMPARE(QSet<QString>(woorden.begin(), woorden.end()).size(), 80);
  const QString notDutch = tst::notDutch(woorden);
  QVERIFY2(notDutch.isEmpty(), qPrintable(notDutch));
}

// 7C shows the letter count at both levels; the hard list asks the longer
// words: each longer than every word of the easy list.
void TestEx7Data::hardListHasLongerWords() {
  qsizetype longestEasy = 0;
  for (const QString& line : tst::readList("woorden73A.txt"))
    longestEasy = qMax(longestEasy, line.section('|', 11, 11).size());
  QVERIFY(longestEasy > 0);
  QStringList shortHard;
  const QStringList hard = tst::readList("woorden73B.txt");
  QCOMPARE(hard.size(), 20);
  for (const QString& line : hard)
    if (line.section('|', 11, 11).size() <= longestEasy) shortHard << line.section('|', 11, 11);
  QVERIFY2(shortHard.isEmpty(), qPrintable(QString("not longer than %1 letters: %2")
                                               .arg(longestEasy).arg(shortHard.join(' '))));
}

QTEST_MAIN(TestEx7Data)
#include "test_ex7_data.moc"
