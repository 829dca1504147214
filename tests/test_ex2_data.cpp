// The word lists of exercise 2 as they ship in data/Data.
#include <QLabel>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "DataChecks.h"
#include "Fakes.h"
#include "exercises/Registry.h"
#include "platform/TextFile.h"
#include "platform/Twips.h"

class TestEx2Data : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void lists_data();
  void lists();
  void wordsGrowLonger();
  void noOtherOrderIsAWord();
  void textsFitTheirControls();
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

  const QString notDutch = tst::notDutch(words);
  QVERIFY2(notDutch.isEmpty(), qPrintable(notDutch));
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

// The child sees only the scattered tiles, so another Dutch word built from the
// same tiles would be judged wrong: no other order of a line's tiles may be a
// word the dictionary knows. All orders of all lines go through one hunspell.
void TestEx2Data::noOtherOrderIsAWord() {
  QHash<QString, QString> wordOf;  // each other order, and the list word it rearranges
  for (const char* f : {"woorden21A.txt", "woorden21B.txt", "woorden22A.txt", "woorden22B.txt",
                        "woorden23A.txt", "woorden23B.txt"}) {
    const QStringList lines = tst::readList(f);
    QCOMPARE(lines.size(), 20);
    for (const QString& line : lines) {
      QStringList tiles = line.split('|').mid(0, 7);
      tiles.removeAll(QString());
      const QString word = tiles.join(QString());
      std::sort(tiles.begin(), tiles.end());
      do {
        const QString other = tiles.join(QString());
        if (other != word) wordOf.insert(other, QString(f) + " " + word);
      } while (std::next_permutation(tiles.begin(), tiles.end()));
    }
  }
  const QStringList others = wordOf.keys();
  QString error;
  const QSet<QString> unknown = tst::unknownDutchWords(others, &error);
  QVERIFY2(error.isEmpty(), qPrintable(error));
  QStringList found;
  for (const QString& w : others)
    if (!unknown.contains(w)) found << wordOf[w] + " (" + w + ")";
  found.sort();
  QVERIFY2(found.isEmpty(), qPrintable("the tiles also spell: " + found.join(", ")));
}

// Each tile's text, the built word and the revealed word fit the controls they
// are shown in (the built word holds the same letters as the word).
void TestEx2Data::textsFitTheirControls() {
  FakeShell shell;
  FakeMessageBoxes boxes;
  std::unique_ptr<QWidget> w(exercises::create("frmKwispelBol2A", shell));
  QVERIFY(w);
  const QFont tileFont = tw::font("Arial", 27.75, true);
  const QFont wordFont = tw::font("Arial", 21.75, true);
  const QLabel* tile = w->findChild<QLabel*>("lblLetter");
  const QLabel* built = w->findChild<QLabel*>("lblWoord");
  const QLabel* shown = w->findChild<QLabel*>("lblAntwoord");
  const QLabel* caption = w->findChild<QLabel*>("lblAntwoord2");
  QVERIFY(tile && built && shown && caption);
  QCOMPARE(tile->font().pixelSize(), tileFont.pixelSize());
  QCOMPARE(shown->font().pixelSize(), wordFont.pixelSize());
  QCOMPARE(caption->text(), QString("Het woord is :"));
  QVERIFY(tst::fitsControl(caption->text(), tw::font("Arial", 15.75, true), caption));
  QStringList tooWide;
  for (const char* f : {"woorden21A.txt", "woorden21B.txt", "woorden22A.txt", "woorden22B.txt",
                        "woorden23A.txt", "woorden23B.txt"}) {
    for (const QString& line : tst::readList(f)) {
      const QStringList fields = line.split('|').mid(0, 7);
      for (const QString& letter : fields)
        if (!tst::fitsControl(letter, tileFont, tile)) tooWide << QString(f) + ": tile " + letter;
      const QString word = fields.join(QString());
      if (!tst::fitsControl(word, wordFont, built) || !tst::fitsControl(word, wordFont, shown))
        tooWide << QString(f) + ": " + word;
    }
  }
  QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join(", ")));
}

QTEST_MAIN(TestEx2Data)
#include "test_ex2_data.moc"
