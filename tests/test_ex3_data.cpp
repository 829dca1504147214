// The shipped dictation lists against the spoken-word tables: field 1 of line k
// is the word that entry k speaks, and that word's MP3 is there.
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "DataChecks.h"
#include "Fakes.h"
#include "exercises/Registry.h"
#include "exercises/ex3/GesprokenWoorden.h"
#include "platform/TextFile.h"
#include "platform/Twips.h"

// Two data checks on exercise 3: each shipped list read directly from KB_SOURCE_DATA is compared
// with the spoken-word table, and every list word is measured against the controls of window 3A.
class TestEx3Data : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void listsMatchTheSpokenTables_data();
  void listsMatchTheSpokenTables();
  void wordsFitTheAnswerBoxAndTheReveal();
};

void TestEx3Data::listsMatchTheSpokenTables_data() {
  QTest::addColumn<int>("variant");
  QTest::addColumn<int>("niveau");
  QTest::addColumn<QString>("lijst");
  // Six rows, variant 0 to 2 and level 1 to 2; for example v = 1 and n = 2 gives the row and file
  // "woorden32B.txt".
  for (int v = 0; v < 3; ++v)
    for (int n = 1; n <= 2; ++n) {
      const QString naam = QString("woorden3%1%2.txt").arg(v + 1).arg(n == 1 ? 'A' : 'B');
      QTest::newRow(qPrintable(naam)) << v << n << naam;
    }
}

void TestEx3Data::listsMatchTheSpokenTables() {
  QFETCH(int, variant);
  QFETCH(int, niveau);
  QFETCH(QString, lijst);
  platform::TextReader reader;
  QVERIFY2(reader.open(QStringLiteral(KB_SOURCE_DATA "/Data/") + lijst), qPrintable(lijst));
  const ex3::GesprokenWoorden& tabel = ex3::gesprokenWoorden(variant);
  for (int k = 1; k <= 20; ++k) {
    const std::optional<QString> regel = reader.readLine();
    // A short file reports how many lines it did have: failing at k = 5 prints "has only 4 lines".
    QVERIFY2(regel, qPrintable(QString("%1 has only %2 lines").arg(lijst).arg(k - 1)));
    const QStringList velden = regel->split('|');
    // Field 1 is the word and at least two fields are needed; any further fields are allowed and
    // ignored.
    QVERIFY2(velden.size() >= 2, qPrintable(QString("%1 line %2: %3").arg(lijst).arg(k).arg(*regel)));
    // The table of this variant gives the expected word for this level and line k.
    const QString woord = ex3::woordVoor(tabel, niveau, k);
    QCOMPARE(velden[1], woord);
    const QString mp3 = QStringLiteral(KB_SOURCE_DATA "/Geluid/") + woord + ".mp3";
    // The MP3 path is built from the word exactly as written, so a spelling difference between
    // table and file name fails here, as does an empty file.
    QVERIFY2(QFileInfo(mp3).isFile() && QFileInfo(mp3).size() > 0, qPrintable(mp3));
  }
  reader.close();
}

// The word is typed into txtAntwoord and revealed in lblAntwoord; both must
// show it whole.
void TestEx3Data::wordsFitTheAnswerBoxAndTheReveal() {
  FakeShell shell;
  // The words of all six lists are measured in the controls of window 3A only.
  std::unique_ptr<QWidget> w(exercises::create("frmKwispelBol3A", shell));
  QVERIFY(w);
  const auto* box = w->findChild<QLineEdit*>("txtAntwoord");
  const auto* shown = w->findChild<QLabel*>("lblAntwoord");
  const auto* caption = w->findChild<QLabel*>("lblAntwoord2");
  QVERIFY(box && shown && caption);
  const QFont typed = tw::font("Arial", 21.75, true);
  const QFont revealed = tw::font("Arial", 15.75, true);
  // Font sizes are compared as pixel sizes, which is how the fit checks below measure them.
  QCOMPARE(box->font().pixelSize(), typed.pixelSize());
  QCOMPARE(shown->font().pixelSize(), revealed.pixelSize());
  QCOMPARE(caption->text(), QString("Het woord was :"));
  QVERIFY(tst::fitsControl(caption->text(), revealed, caption));
  QStringList tooWide;
  for (const char* v : {"31", "32", "33"})
    for (const char* n : {"A", "B"}) {
      // For example "31" and "A" give "woorden31A.txt".
      const QString file = QString("woorden%1%2.txt").arg(v, n);
      for (const QString& line : tst::readList(file)) {
        // Field 1 of the line; a line without any '|' yields an empty word.
        const QString word = line.section('|', 1, 1);
        if (!tst::fitsControl(word, typed, box)) tooWide << file + ": " + word + " (box)";
        if (!tst::fitsControl(word, revealed, shown)) tooWide << file + ": " + word + " (reveal)";
      }
    }
  // Every word is measured first and all failures are listed together, so one run shows each word
  // that is too wide.
  QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join(", ")));
}

QTEST_MAIN(TestEx3Data)
#include "test_ex3_data.moc"
