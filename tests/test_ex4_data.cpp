// The sentence lists of exercise 4 as they ship in data/Data: their format,
// their Dutch, and whether each sentence and word fits where it is shown.
#include <QLabel>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

#include "DataChecks.h"
#include "Fakes.h"
#include "exercises/Registry.h"
#include "platform/Twips.h"

namespace {
// Twips from a label's left to the decorative picture: where its text stays in sight.
int ruimteTotImg1(const QWidget* w, const QLabel* l) {
  // Difference of left edges in twips, ignoring the label's own width: for example img1 at 9000
  // and the label at 1000 leave 8000.
  return tw::left(w->findChild<QWidget*>("img1")) - tw::left(l);
}

// True when a word of the sentence shares its stem with the answer ("tandpasta"
// and "tanden", "vliegt" and "vliegtuig"): a child could match letters without reading.
bool verraadtAntwoord(const QString& zin, const QString& antwoord) {
  // Both strings are lowercased, so a capital does not hide a match, as in the "capital" row.
  const QString a = antwoord.toLower();
  // Splits on runs of anything that is not a letter, so "..." and punctuation never count as
  // words.
  static const QRegularExpression nietLetter("[^\\p{L}]+");
  for (const QString& w : zin.toLower().split(nietLetter, Qt::SkipEmptyParts)) {
    // Containment either way counts, but only the length of the sentence word is checked:
    // "verrekijker" contains the answer "ver".
    if (w.size() >= 3 && (w.contains(a) || a.contains(w))) return true;
    qsizetype gelijk = 0;
    while (gelijk < w.size() && gelijk < a.size() && w[gelijk] == a[gelijk]) ++gelijk;
    if (gelijk >= 4) return true;
  }
  return false;
}

// Averages the length of the four words in fields 1 to 4 over all lines; the sentence itself is
// left out, and a list with no words gives 0.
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
  void giveAwayCheck_data();
  void giveAwayCheck();
};

void TestEx4Data::lists_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("window");
  QTest::newRow("woorden41.txt") << "woorden41.txt" << "frmKwispelBol4A";
  QTest::newRow("woorden42.txt") << "woorden42.txt" << "frmKwispelBol4B";
  QTest::newRow("woorden43.txt") << "woorden43.txt" << "frmKwispelBol4C";
}

void TestEx4Data::lists() {
  QFETCH(QString, file);
  QFETCH(QString, window);
  // The list must yield exactly 20 lines.
  const QStringList lines = tst::readList(file, 21);
  QCOMPARE(lines.size(), 20);
  // Measured in the window's own controls and fonts.
  FakeShell shell;
  std::unique_ptr<QWidget> w(exercises::create(window, shell));
  QVERIFY(w);
  const QFont zinFont = tw::font("Arial", 15.75, true);
  const QFont knopFont = tw::font("Arial", 18, true);
  auto label = [&](const char* name) {
    auto* l = w->findChild<QLabel*>(name);
    // A missing label stops the whole test run instead of failing only this row.
    if (!l) qFatal("no %s", name);
    return l;
  };
  const QLabel* knop = label("lblKeuze1");
  const QLabel* vraag = label("lblVraag");
  const QLabel* gekozen = label("lblKeuze");
  const QLabel* antwoord = label("lblAntwoord");
  QCOMPARE(knop->font().pixelSize(), knopFont.pixelSize());
  for (const QLabel* l : {vraag, gekozen, antwoord}) QCOMPARE(l->font().pixelSize(), zinFont.pixelSize());
  // The window's own captions, in their words, fit their boxes.
  const QStringList cut = tst::captionFaults(
      w.get(), {{"Label7", "Je krijgt achtereenvolgens 20 zinnen."},
                {"Label6", "Klik op de gekleurde knop met het juiste antwoord."},
                {"lblVraag2", "Beantwoord deze zin :"},
                {"lblKeuze5", "Je hebt gekozen voor :"},
                {"lblAntwoord2", "Het juiste antwoord was :"}});
  QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
  QStringList dutch;
  QSet<QString> zinnen;
  for (int i = 0; i < lines.size(); ++i) {
    const QString where = QString("line %1: %2").arg(i + 1).arg(lines[i]);
    const QStringList fields = lines[i].split('|');
    // Each line has exactly five fields: the sentence and then four words, with field 1 the right
    // answer.
    QVERIFY2(fields.size() == 5, qPrintable(where));
    const QString& zin = fields[0];
    // Exactly one "..." gap, and no blanks at either end of the sentence.
    QVERIFY2(zin.count("...") == 1 && zin == zin.trimmed(), qPrintable(where));
    // The sentence must fit between the left edge of "lblVraag" and img1, taking that label's side
    // margin into account.
    QVERIFY2(tst::fitsTwips(zin, zinFont, ruimteTotImg1(w.get(), vraag), tst::sideMarginPx(vraag)),
             qPrintable(where + " (sentence reaches the picture)"));
    zinnen.insert(zin);
    QVERIFY2(!verraadtAntwoord(zin, fields[1]), qPrintable(where + " (the sentence holds the answer)"));
    const QStringList woorden = fields.mid(1);
    // The four words must all differ.
    QVERIFY2(QSet<QString>(woorden.begin(), woorden.end()).size() == 4, qPrintable(where));
    // Only the right word is shown in "lblAntwoord", so only that word is measured there.
    QVERIFY2(tst::fitsTwips(woorden[0], zinFont, ruimteTotImg1(w.get(), antwoord)),
             qPrintable(where + " (right word shown)"));
    for (const QString& woord : woorden) {
      // Each word must be a single word: not empty, not padded and with no inner blank.
      QVERIFY2(!woord.isEmpty() && woord == woord.trimmed() && !woord.contains(' '), qPrintable(where));
      QVERIFY2(tst::fitsControl(woord, knopFont, knop), qPrintable(where + " (" + woord + " on its button)"));
      QVERIFY2(tst::fitsTwips(woord, zinFont, ruimteTotImg1(w.get(), gekozen)),
               qPrintable(where + " (" + woord + " chosen)"));
    }
    dutch += woorden;
    // The split keeps apostrophes inside words, and Unicode properties make accented letters count
    // as word characters.
    dutch += zin.split(QRegularExpression("[^\\w']+", QRegularExpression::UseUnicodePropertiesOption), Qt::SkipEmptyParts);
  }
  // All 20 sentences must differ.
  QCOMPARE(zinnen.size(), 20);

  const QString notDutch = tst::notDutch(dutch);
  // A non-empty result fails the test and is printed.
  QVERIFY2(notDutch.isEmpty(), qPrintable(notDutch));
}

// Longer, less everyday words from 4A to 4C.
void TestEx4Data::laterListsAreHarder() {
  const double a = gemiddeldeWoordlengte("woorden41.txt");
  const double b = gemiddeldeWoordlengte("woorden42.txt");
  const double c = gemiddeldeWoordlengte("woorden43.txt");
  // The averages must rise strictly, so two equal averages fail.
  QVERIFY2(a < b && b < c, qPrintable(QString("%1 %2 %3").arg(a).arg(b).arg(c)));
}

// The check above on sentences that do and do not hold their answer.
void TestEx4Data::giveAwayCheck_data() {
  QTest::addColumn<QString>("zin");
  QTest::addColumn<QString>("antwoord");
  QTest::addColumn<bool>("verraden");
  // Each row exercises one branch of the check: containment either way, a capital, a shared
  // four-letter start, and two rows that must not match.
  QTest::newRow("same stem") << "Ik poets mijn ... met tandpasta." << "tanden" << true;
  QTest::newRow("answer holds a word") << "De piloot vliegt met het ..." << "vliegtuig" << true;
  QTest::newRow("word holds the answer") << "Met een verrekijker zie je ..." << "ver" << true;
  QTest::newRow("capital") << "Tanden poets ik met ..." << "tandpasta" << true;
  QTest::newRow("four letters alike") << "De tandarts kijkt naar mijn ..." << "tanden" << true;
  QTest::newRow("three letters alike") << "De schilder verft de ..." << "schaal" << false;
  QTest::newRow("nothing alike") << "De kat drinkt ..." << "melk" << false;
}

void TestEx4Data::giveAwayCheck() {
  QFETCH(QString, zin);
  QFETCH(QString, antwoord);
  QFETCH(bool, verraden);
  QCOMPARE(verraadtAntwoord(zin, antwoord), verraden);
}

QTEST_MAIN(TestEx4Data)
#include "test_ex4_data.moc"
