// The letter-drag lists of exercise 5 as they ship in data/Data, and the
// question pictures they name.
#include <QFile>
#include <QFileInfo>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "DataChecks.h"
#include "platform/Picture.h"
#include "platform/Twips.h"

#ifdef KB_HAVE_HYPHEN
#include <hyphen.h>
#endif

namespace {

const QStringList kLists = {"woorden51A.txt", "woorden51B.txt", "woorden52A.txt",
                            "woorden52B.txt", "woorden53A.txt", "woorden53B.txt"};

#ifdef KB_HAVE_HYPHEN
// Debian's Dutch hyphenation patterns (hyphen-nl).
const char* const kPatterns = "/usr/share/hyphen/hyph_nl_NL.dic";

using Patterns = std::unique_ptr<HyphenDict, decltype(&hnj_hyphen_free)>;

Patterns loadPatterns() { return Patterns(hnj_hyphen_load(kPatterns), &hnj_hyphen_free); }

// The positions (letters from the start) where the patterns break the word.
QSet<int> hyphenPoints(HyphenDict* dict, const QString& word) {
  const QByteArray latin1 = word.toLatin1();  // the patterns' own encoding
  QByteArray hyphens(latin1.size() + 5, '\0');
  char** rep = nullptr;
  int* pos = nullptr;
  int* cut = nullptr;
  hnj_hyphen_hyphenate3(dict, latin1.constData(), int(latin1.size()), hyphens.data(), nullptr,
                        &rep, &pos, &cut, 1, 1, 1, 1);
  if (rep) {
    for (int i = 0; i < latin1.size(); ++i) free(rep[i]);
    free(rep);
  }
  free(pos);
  free(cut);
  QSet<int> points;
  for (int i = 0; i + 1 < latin1.size(); ++i)
    if (hyphens[i] & 1) points << i + 1;
  return points;
}
#endif

bool isVowel(const QString& w, qsizetype i) {
  return QString("aeiouy").contains(w[i]) || (w[i] == 'j' && i > 0 && w[i - 1] == 'i');
}

// Why three groups are not the parts a child hears, or an empty string. A word
// of one syllable (no hyphenation point) is cut into first consonants, vowel
// sound and last consonants; a longer word at its hyphenation points, and
// besides only after a lone first vowel ("a|na|nas") or between two vowels
// that make no single sound ("ra|di|o"). No cut splits a two-letter sound.
QString syllableFault(const QStringList& groups, const QSet<int>& points) {
  static const QStringList sounds = {"aa", "ee", "oo", "uu", "ie", "oe", "eu",
                                     "ei", "ij", "ui", "ou", "au", "ey"};
  const QString w = groups.join(QString());
  const int a = int(groups[0].size()), b = a + int(groups[1].size());
  for (int c : {a, b})
    if (sounds.contains(w.mid(c - 1, 2))) return "the sound " + w.mid(c - 1, 2) + " is cut in two";
  if (points.isEmpty()) {
    for (int i = 0; i < w.size(); ++i)
      if (isVowel(w, i) != (i >= a && i < b)) return "one syllable not cut at its vowel sound";
    return {};
  }
  for (int p : points)
    if (p != a && p != b) return QString("no cut after letter %1, a syllable ends there").arg(p);
  for (int c : {a, b}) {
    if (points.contains(c)) continue;
    const bool loneFirstVowel = c == 1 && isVowel(w, 0);
    if (!loneFirstVowel && !(isVowel(w, c - 1) && isVowel(w, c)))
      return QString("a cut after letter %1, where no syllable ends").arg(c);
  }
  return {};
}

}  // namespace

class TestEx5Data : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void lists_data();
  void lists();
  void easyListsHaveShorterWords();
  void syllableRule_data();
  void syllableRule();
  void groupsAreWhatAChildHears_data();
  void groupsAreWhatAChildHears();
  void noOrderOfTheGroupsShowsAnAvoidedWord();
};

void TestEx5Data::lists_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<bool>("picture");
  QTest::addColumn<int>("letters");  // at most, in one group
  QTest::addColumn<int>("box");      // twips, width of a group label and a box
  for (const QString& f : kLists) {
    const bool fiveC = f.startsWith("woorden53");
    QTest::newRow(qPrintable(f)) << f << !fiveC << (fiveC ? 4 : 3) << (fiveC ? 855 : 735);
  }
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

// The rule itself, on the Dutch patterns: each case names why it passes or fails.
void TestEx5Data::syllableRule_data() {
  QTest::addColumn<QString>("groups");
  QTest::addColumn<bool>("heard");
  QTest::newRow("one syllable, long vowel") << "b|oo|m" << true;
  QTest::newRow("one syllable, ui") << "h|ui|s" << true;
  QTest::newRow("one syllable, clusters") << "sch|aa|p" << true;
  QTest::newRow("three syllables") << "do|mi|no" << true;
  QTest::newRow("lone first vowel") << "a|na|nas" << true;
  QTest::newRow("i and o apart") << "ra|di|o" << true;
  QTest::newRow("compound") << "vlin|der|tje" << true;
  QTest::newRow("two syllables, last consonant alone") << "ko|nij|n" << false;
  QTest::newRow("two syllables, open vowel") << "bal|lo|n" << false;
  QTest::newRow("ui split") << "a|ju|in" << false;
  QTest::newRow("ei split") << "tr|e|in" << false;
  QTest::newRow("long vowel split") << "b|o|om" << false;
  QTest::newRow("two syllables, aa split") << "ba|na|an" << false;
  QTest::newRow("one syllable, consonant with the vowel") << "sc|haa|p" << false;
  QTest::newRow("beside the syllables") << "vli|nder|tje" << false;
  QTest::newRow("four syllables") << "ba|na|nentaart" << false;
}

void TestEx5Data::syllableRule() {
#ifdef KB_HAVE_HYPHEN
  QFETCH(QString, groups);
  QFETCH(bool, heard);
  const Patterns dict = loadPatterns();
  QVERIFY2(dict, kPatterns);
  const QStringList g = groups.split('|');
  const QString fault = syllableFault(g, hyphenPoints(dict.get(), g.join(QString())));
  QVERIFY2(fault.isEmpty() == heard, qPrintable(groups + ": " + (fault.isEmpty() ? "heard" : fault)));
#else
  QFAIL("built without libhyphen (libhyphen-dev)");
#endif
}

// Every shipped group is a syllable or, in a one-syllable word, one of its three sounds.
void TestEx5Data::groupsAreWhatAChildHears_data() {
  QTest::addColumn<QString>("file");
  for (const QString& f : kLists) QTest::newRow(qPrintable(f)) << f;
}

void TestEx5Data::groupsAreWhatAChildHears() {
#ifdef KB_HAVE_HYPHEN
  QFETCH(QString, file);
  const Patterns dict = loadPatterns();
  QVERIFY2(dict, kPatterns);
  const QStringList lines = tst::readList(file);
  QCOMPARE(lines.size(), 20);
  QStringList faults;
  for (const QString& line : lines) {
    const QStringList f = line.split('|');
    const QStringList groups = f.mid(f.size() == 5 ? 1 : 0, 3);
    const QString fault = syllableFault(groups, hyphenPoints(dict.get(), f.last()));
    if (!fault.isEmpty()) faults << groups.join('|') + ": " + fault;
  }
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
#else
  QFAIL("built without libhyphen (libhyphen-dev)");
#endif
}

// The child drags the three groups into the boxes in any order, so none of the
// six orders may show a word of the avoid list, whole or inside the word.
void TestEx5Data::noOrderOfTheGroupsShowsAnAvoidedWord() {
  const QStringList avoid = tst::avoidWords();
  QVERIFY2(avoid.size() > 100, "tools/vermijden.txt is missing or short");
  QStringList shown;
  for (const QString& file : kLists) {
    const QStringList lines = tst::readList(file);
    QCOMPARE(lines.size(), 20);
    for (int n = 0; n < lines.size(); ++n) {
      const QStringList f = lines[n].split('|');
      QVERIFY2(f.size() >= 4, qPrintable(QString("%1 line %2").arg(file).arg(n + 1)));
      QStringList groups = f.mid(f.size() == 5 ? 1 : 0, 3);
      std::sort(groups.begin(), groups.end());
      do {
        const QString w = groups.join(QString());
        for (const QString& bad : tst::avoidedIn(w, avoid))
          shown << QString("%1 line %2: %3 (%4)").arg(file).arg(n + 1).arg(groups.join('|'), bad);
      } while (std::next_permutation(groups.begin(), groups.end()));
    }
  }
  QVERIFY2(shown.isEmpty(), qPrintable("the groups can show:\n" + shown.join('\n')));
}

QTEST_MAIN(TestEx5Data)
#include "test_ex5_data.moc"
