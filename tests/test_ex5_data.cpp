// The letter-drag lists of exercise 5 as they ship in data/Data, and the
// question pictures they name.
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include "DataChecks.h"
#include "platform/Picture.h"
#include "platform/Twips.h"

class TestEx5Data : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void lists_data();
  void lists();
  void easyListsHaveShorterWords();
};

void TestEx5Data::lists_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<bool>("picture");
  QTest::addColumn<int>("letters");  // at most, in one group
  QTest::addColumn<int>("box");      // twips, width of a group label and a box
  for (const char* f : {"woorden51A.txt", "woorden51B.txt", "woorden52A.txt", "woorden52B.txt"})
    QTest::newRow(f) << QString(f) << true << 3 << 735;
  for (const char* f : {"woorden53A.txt", "woorden53B.txt"})
    QTest::newRow(f) << QString(f) << false << 4 << 855;
}

void TestEx5Data::lists() {
  QFETCH(QString, file);
  QFETCH(bool, picture);
  QFETCH(int, letters);
  QFETCH(int, box);

  QFile raw(QString(KB_SOURCE_DATA) + "/Data/" + file);
  QVERIFY2(raw.open(QIODevice::ReadOnly), qPrintable(file));
  const QByteArray bytes = raw.readAll();
  QCOMPARE(bytes.count("\r\n"), 20);
  QCOMPARE(bytes.count('\n'), 20);
  QVERIFY(bytes.endsWith("\r\n"));

  const QFont groupFont = tw::font("Arial", 18, true);
  const QStringList lines = tst::readList(file);
  QCOMPARE(lines.size(), 20);
  QStringList words;
  for (const QString& line : lines) {
    const QStringList fields = line.split('|');
    QVERIFY2(fields.size() == (picture ? 5 : 4), qPrintable(line));
    const QStringList groups = fields.mid(picture ? 1 : 0, 3);
    const QString word = fields.last();
    QCOMPARE(groups.join(QString()), word);
    QVERIFY2(groups[0] != groups[1] && groups[1] != groups[2] && groups[0] != groups[2],
             qPrintable(line));
    for (const QString& g : groups) {
      QVERIFY2(!g.isEmpty() && g.size() <= letters, qPrintable(line));
      QVERIFY2(tst::fitsTwips(g, groupFont, box), qPrintable(g + " does not fit its box"));
    }
    // A group is a sound the child hears: no long vowel is cut in two ("vi|o|ol").
    for (int k = 0; k < 2; ++k) {
      const QChar end = groups[k].back();
      QVERIFY2(!(QString("aeiou").contains(end) && end == groups[k + 1].front()), qPrintable(line));
    }
    if (picture) {
      QCOMPARE(fields[0], "Plaatjes\\" + word + ".gif");
      const QString path = QString(KB_SOURCE_DATA) + "/Plaatjes/" + word + ".gif";
      QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
      const Picture p = Picture::load(path);
      QVERIFY2(!p.isNull(), qPrintable(path));
      // Shown at its own size beside the run buttons.
      QVERIFY(p.size().width() <= tw::px(3600) && p.size().height() <= tw::px(3420));
    }
    words << word;
  }
  QCOMPARE(QSet<QString>(words.begin(), words.end()).size(), 20);

  const QString notDutch = tst::notDutch(words);
  QVERIFY2(notDutch.isEmpty(), qPrintable(notDutch));
}

void TestEx5Data::easyListsHaveShorterWords() {
  auto mean = [](const QString& file) {
    double letters = 0;
    for (const QString& line : tst::readList(file)) letters += line.split('|').last().size();
    return letters / 20;
  };
  for (const char* v : {"51", "52", "53"})
    QVERIFY2(mean(QString("woorden%1A.txt").arg(v)) < mean(QString("woorden%1B.txt").arg(v)), v);
}

QTEST_MAIN(TestEx5Data)
#include "test_ex5_data.moc"
