// The word lists of exercise 6 as they ship in data/Data: the word a child
// sees and types is a real Dutch word in lower case, fits the yellow answer box
// and the reveal label, and suits its variant and level.
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <memory>

#include "DataChecks.h"
#include "Fakes.h"
#include "exercises/Registry.h"
#include "platform/Twips.h"

namespace {

QStringList wordsOf(const QString& file) {
  QStringList words;
  for (const QString& line : tst::readList(file)) words << line.section('|', 1, 1);
  return words;
}

double meanLength(const QStringList& words) {
  double sum = 0;
  for (const QString& w : words) sum += w.size();
  return words.isEmpty() ? 0 : sum / words.size();
}
}  // namespace

class TestEx6Data : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase();
  void windowTextsFit();
  void lists_data();
  void lists();
  void hardLevelIsHarder();

 private:
  FakeShell shell_;
  std::unique_ptr<QWidget> window_;  // the controls the words are measured in
  template <typename T>
  T* control(const char* name) const {
    return window_->findChild<T*>(name);
  }
};

void TestEx6Data::initTestCase() {
  window_.reset(exercises::create("frmKwispelBol6A", shell_));
  QVERIFY(window_);
}

// The same instructions in every window of the exercise.
void TestEx6Data::windowTextsFit() {
  const QFont tekst = tw::font("Arial", 15.75, true);
  for (const char* naam : {"frmKwispelBol6A", "frmKwispelBol6B", "frmKwispelBol6C", "frmKwispelBol6D"}) {
    std::unique_ptr<QWidget> w(exercises::create(naam, shell_));
    QVERIFY(w);
    const QStringList cut = tst::captionFaults(
        w.get(),
        {{"Label2", "We zoeken achtereenvolgens 20 willekeurige woorden."},
         {"Label1", "Je ziet EVEN een woord . Tik dit woord (met kleine letters) in het GELE vakje."},
         {"Label3", "Klik daarna op de knop 'Juist ?'."},
         {"lblAntwoord2", "Het woord was :"}},
        &tekst);
    QVERIFY2(cut.isEmpty(), qPrintable(naam + (": " + cut.join('\n'))));
  }
}

void TestEx6Data::lists_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<int>("shortest");
  QTest::addColumn<int>("longest");
  // 6A and 6B flash the word: short words; 6C and 6D keep it on screen.
  for (const char* level : {"A", "B"}) {
    QTest::newRow(qPrintable(QString("61") + level)) << QString("woorden61%1.txt").arg(level) << 3 << 5;
    QTest::newRow(qPrintable(QString("62") + level)) << QString("woorden62%1.txt").arg(level) << 3 << 7;
    QTest::newRow(qPrintable(QString("63") + level)) << QString("woorden63%1.txt").arg(level) << 6 << 10;
    QTest::newRow(qPrintable(QString("64") + level)) << QString("woorden64%1.txt").arg(level) << 6 << 10;
  }
}

void TestEx6Data::lists() {
  QFETCH(QString, file);
  QFETCH(int, shortest);
  QFETCH(int, longest);
  const QStringList lines = tst::readList(file);
  QCOMPARE(lines.size(), 20);
  const QFont box = tw::font("Arial", 21.75, true);
  const QFont reveal = tw::font("Arial", 15.75, true);
  static const QRegularExpression lowerCase("^[a-z]+$");
  QStringList words;
  for (int i = 0; i < lines.size(); ++i) {
    const QString where = QString("%1 line %2: %3").arg(file).arg(i + 1).arg(lines[i]);
    const QStringList fields = lines[i].split('|');
    QVERIFY2(fields.size() == 2 && !fields[0].isEmpty(), qPrintable(where));
    const QString& w = fields[1];
    QVERIFY2(lowerCase.match(w).hasMatch(), qPrintable(where));
    QVERIFY2(w.size() >= shortest && w.size() <= longest, qPrintable(where));
    QVERIFY2(tst::fitsControl(w, box, control<QLineEdit>("txtAntwoord")),
             qPrintable(where + " (answer box)"));
    QVERIFY2(tst::fitsControl(w, reveal, control<QLabel>("lblAntwoord")),
             qPrintable(where + " (lblAntwoord)"));
    words << w;
  }
  QCOMPARE(QSet<QString>(words.begin(), words.end()).size(), 20);

  const QString notDutch = tst::notDutch(words);
  QVERIFY2(notDutch.isEmpty(), qPrintable(notDutch));
}

// Longer words at the hard level, and longer in each window of the chain.
void TestEx6Data::hardLevelIsHarder() {
  double previousA = 0, previousB = 0;
  for (const char* v : {"61", "62", "63", "64"}) {
    const double a = meanLength(wordsOf(QString("woorden%1A.txt").arg(v)));
    const double b = meanLength(wordsOf(QString("woorden%1B.txt").arg(v)));
    QVERIFY2(a < b, v);
    QVERIFY2(a > previousA && b > previousB, v);
    previousA = a;
    previousB = b;
  }
}

QTEST_MAIN(TestEx6Data)
#include "test_ex6_data.moc"
