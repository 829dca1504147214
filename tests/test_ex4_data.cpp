// The sentence lists of exercise 4 as they ship in data/Data: their format,
// their Dutch, and whether each sentence and word fits where it is shown.
#include <QRegularExpression>
#include <QtTest>

#include "DataChecks.h"
#include "platform/Twips.h"

namespace {
// Room for the sentence: from lblVraag's left to the decorative picture.
constexpr int kZinBreedte = 6960 - 360;
constexpr int kKnopBreedte = 3135;  // a word label

double gemiddeldeWoordlengte(const QString& file) {
  int letters = 0, woorden = 0;
  for (const QString& line : tst::readList(file))
    for (const QString& w : line.split('|').mid(1, 4)) {
      letters += int(w.size());
      ++woorden;
    }
  return woorden ? double(letters) / woorden : 0;
}
}  // namespace

class TestEx4Data : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void lists_data();
  void lists();
  void laterListsAreHarder();
};

void TestEx4Data::lists_data() {
  QTest::addColumn<QString>("file");
  for (const char* f : {"woorden41.txt", "woorden42.txt", "woorden43.txt"}) QTest::newRow(f) << QString(f);
}

void TestEx4Data::lists() {
  QFETCH(QString, file);
  const QStringList lines = tst::readList(file, 21);
  QCOMPARE(lines.size(), 20);
  const QFont zinFont = tw::font("Arial", 15.75, true);
  const QFont knopFont = tw::font("Arial", 18, true);
  QStringList dutch;
  QSet<QString> zinnen;
  for (int i = 0; i < lines.size(); ++i) {
    const QString where = QString("line %1: %2").arg(i + 1).arg(lines[i]);
    const QStringList fields = lines[i].split('|');
    QVERIFY2(fields.size() == 5, qPrintable(where));
    const QString& zin = fields[0];
    QVERIFY2(zin.count("...") == 1 && zin == zin.trimmed(), qPrintable(where));
    QVERIFY2(tst::fitsTwips(zin, zinFont, kZinBreedte), qPrintable(where + " (sentence too wide)"));
    zinnen.insert(zin);
    const QStringList woorden = fields.mid(1);
    QVERIFY2(QSet<QString>(woorden.begin(), woorden.end()).size() == 4, qPrintable(where));
    for (const QString& w : woorden) {
      QVERIFY2(!w.isEmpty() && w == w.trimmed() && !w.contains(' '), qPrintable(where));
      QVERIFY2(tst::fitsTwips(w, knopFont, kKnopBreedte, 4), qPrintable(where + " (" + w + " too wide)"));
    }
    dutch += woorden;
    dutch += zin.split(QRegularExpression("[^\\w']+", QRegularExpression::UseUnicodePropertiesOption), Qt::SkipEmptyParts);
  }
  QCOMPARE(zinnen.size(), 20);

  QString error;
  const QSet<QString> unknown = tst::unknownDutchWords(dutch, &error);
  QVERIFY2(error.isEmpty(), qPrintable(error));
  const QStringList rejected(unknown.begin(), unknown.end());
  QVERIFY2(rejected.isEmpty(), qPrintable("not in the dictionary: " + rejected.join(' ')));
}

// Longer, less everyday words from 4A to 4C.
void TestEx4Data::laterListsAreHarder() {
  const double a = gemiddeldeWoordlengte("woorden41.txt");
  const double b = gemiddeldeWoordlengte("woorden42.txt");
  const double c = gemiddeldeWoordlengte("woorden43.txt");
  QVERIFY2(a < b && b < c, qPrintable(QString("%1 %2 %3").arg(a).arg(b).arg(c)));
}

QTEST_MAIN(TestEx4Data)
#include "test_ex4_data.moc"
