// The word lists of exercise 2 as they ship in data/Data.
#include <QtTest>

#include "DataChecks.h"
#include "platform/TextFile.h"

class TestEx2Data : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void lists_data();
  void lists();
  void wordsGrowLonger();
};

void TestEx2Data::lists_data() {
  QTest::addColumn<QString>("file");
  for (const char* f : {"woorden21A.txt", "woorden21B.txt", "woorden22A.txt", "woorden22B.txt",
                        "woorden23A.txt", "woorden23B.txt"})
    QTest::newRow(f) << QString(f);
}

void TestEx2Data::lists() {
  QFETCH(QString, file);
  platform::TextReader reader;
  QVERIFY2(reader.open(QString(KB_SOURCE_DATA) + "/Data/" + file), qPrintable(file));
  QStringList words;
  for (int line = 1; line <= 20; ++line) {
    const std::optional<QString> text = reader.readLine();
    QVERIFY2(text.has_value(), qPrintable(QString("line %1 missing").arg(line)));
    const QStringList fields = text->split('|');
    const QString where = QString("line %1: %2").arg(line).arg(*text);
    QVERIFY2(fields.size() >= 7, qPrintable(where));
    int letters = 0;
    while (letters < 7 && !fields[letters].isEmpty()) ++letters;
    QVERIFY2(letters >= 2, qPrintable(where));
    for (int i = 0; i < 7; ++i) {
      const QString& f = fields[i];
      if (i >= letters) {
        QVERIFY2(f.isEmpty(), qPrintable(where + " (letters must be contiguous)"));
        continue;
      }
      // One letter a tile, or the pair "ij" that a child reads as one.
      QVERIFY2((f.size() == 1 && f[0].isLower()) || f == "ij", qPrintable(where));
    }
    words << fields.mid(0, 7).join(QString());
  }
  reader.close();
  QCOMPARE(QSet<QString>(words.begin(), words.end()).size(), 20);

  QString error;
  const QSet<QString> unknown = tst::unknownDutchWords(words, &error);
  QVERIFY2(error.isEmpty(), qPrintable(error));
  const QStringList rejected(unknown.begin(), unknown.end());
  QVERIFY2(rejected.isEmpty(), qPrintable("not in the dictionary: " + rejected.join(' ')));
}

namespace {
// Mean number of lettered tiles of the 20 words of a list.
double meanTiles(const QString& file) {
  platform::TextReader reader;
  if (!reader.open(QString(KB_SOURCE_DATA) + "/Data/" + file)) return 0;
  int tiles = 0;
  for (int line = 1; line <= 20; ++line) {
    const QStringList fields = reader.readLine().value_or(QString()).split('|');
    for (int i = 0; i < 7 && i < fields.size(); ++i) tiles += !fields[i].isEmpty();
  }
  return tiles / 20.0;
}
}  // namespace

// Short words at the easy level and in 2A, longer ones at the hard level and in 2C.
void TestEx2Data::wordsGrowLonger() {
  for (const char* v : {"21", "22", "23"})
    QVERIFY2(meanTiles(QString("woorden%1A.txt").arg(v)) < meanTiles(QString("woorden%1B.txt").arg(v)), v);
  QVERIFY(meanTiles("woorden21A.txt") < meanTiles("woorden22A.txt"));
  QVERIFY(meanTiles("woorden22A.txt") < meanTiles("woorden23A.txt"));
  QVERIFY(meanTiles("woorden21B.txt") < meanTiles("woorden23B.txt"));
}

QTEST_GUILESS_MAIN(TestEx2Data)
#include "test_ex2_data.moc"
