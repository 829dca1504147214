// Lists a teacher edits, in every exercise window: a line without its right
// word is bad data, and "Juist ?" with nothing given counts as asked and wrong.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "Fixtures.h"
#include "exercises/Registry.h"
#include "frame/ExerciseWindow.h"
#include "frame/WordList.h"

namespace {

struct Fixture : tst::WindowFixture<tst::ListDir> {
  explicit Fixture(const QString& name) { open(name); }
  const frame::Features& features() const {
    return static_cast<frame::ExerciseWindow*>(w.get())->features();
  }
  QString lijst() const { return frame::listFileName(features().lists, 1); }
  // The list of the easy level, every line `field` in each of its fields.
  void schrijfLijst(const QString& field) const {
    const QStringList fields(features().fieldsPerLine, field);
    lists.writeLines("Data/" + lijst(), QStringList(features().listLines, fields.join('|')));
  }
  // The same in UTF-8, with `woord` in the field that holds the right word.
  void schrijfWoord(const QString& woord) const {
    QStringList fields(features().fieldsPerLine, QStringLiteral("x"));
    fields[features().wordFields.front()] = woord;
    lists.writeFile("Data/" + lijst(), (fields.join('|') + "\r\n").repeated(features().listLines).toUtf8());
  }
};

// One row per window; exercise 1's wheels always show syllables, so there is
// no "nothing" to judge there.
void windowRows(bool metWielen) {
  QTest::addColumn<QString>("name");
  for (const QString& n : exercises::windowNames())
    if (metWielen || !n.startsWith("frmKwispelBol1")) QTest::newRow(qPrintable(n)) << n;
}

// The windows where the child types the answer, each with every case.
void typedRows() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("woord");
  QTest::addColumn<QString>("getypt");
  const std::pair<const char*, QString> gevallen[] = {
      {"byte-order mark inside", QString::fromUtf8("ka\uFEFFt")},
      {"zero-width joiner after", QString::fromUtf8("kat\u200D")},
      {"soft hyphen inside", QString::fromUtf8("ka\u00ADt")},
  };
  for (const QString& n : exercises::windowNames()) {
    Fixture f(n);
    if (!f.w->findChild<QLineEdit*>("txtAntwoord")) continue;
    for (const auto& [geval, woord] : gevallen)
      QTest::addRow("%s, %s", qPrintable(n), geval) << n << woord << QStringLiteral("kat");
    QTest::addRow("%s, ij for the ligature", qPrintable(n)) << n << QString::fromUtf8("\u0133s") << "ijs";
    QTest::addRow("%s, IJ for the capital ligature", qPrintable(n))
        << n << QString::fromUtf8("\u0132sland") << "IJsland";
  }
}

}  // namespace

class TestWordLists : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void lineOfSeparatorsIsBadData_data() { windowRows(true); }
  void lineOfSeparatorsIsBadData();
  void nothingGivenIsWrong_data() { windowRows(false); }
  void nothingGivenIsWrong();
  void controlCharacterIsBadData_data() { windowRows(true); }
  void controlCharacterIsBadData();
  void typedAsShownIsRight_data() { typedRows(); }
  void typedAsShownIsRight();
};

void TestWordLists::lineOfSeparatorsIsBadData() {
  QFETCH(QString, name);
  Fixture f(name);
  f.schrijfLijst("");
  f.button("cmdStarten");
  QCOMPARE(f.boxes.count(), 1);
  QCOMPARE(f.boxes.last().title, QString("Oeps ! Een foutje !"));
  const QString tekst = f.boxes.last().text;
  QVERIFY2(tekst.contains(f.lijst()) && tekst.contains("regel 2"), qPrintable(tekst));
  QCOMPARE(f.text("lblMaxScore"), QString("0"));
  QVERIFY(f.shows("cmdStarten") && !f.shows("cmdControle"));
}

void TestWordLists::nothingGivenIsWrong() {
  QFETCH(QString, name);
  Fixture f(name);
  f.schrijfLijst("x");
  f.button("cmdStarten");
  QVERIFY(f.boxes.shown.empty());
  f.button("cmdControle");
  QCOMPARE(f.text("lblMaxScore"), QString("1"));
  QCOMPARE(f.text("lblScore"), QString("0"));
}

// A NUL in a word shows as a box the child can never type: the line is bad data.
void TestWordLists::controlCharacterIsBadData() {
  QFETCH(QString, name);
  Fixture f(name);
  f.schrijfWoord(QString::fromUtf8("k\0at", 4));
  f.button("cmdStarten");
  QCOMPARE(f.boxes.count(), 1);
  QCOMPARE(f.boxes.last().title, QString("Oeps ! Een foutje !"));
  const QString tekst = f.boxes.last().text;
  QVERIFY2(tekst.startsWith("In regel 2 van de woordenlijst ") && tekst.contains(f.lijst()) &&
               tekst.contains("staat een onleesbaar teken."),
           qPrintable(tekst));
  QCOMPARE(f.text("lblMaxScore"), QString("0"));
  QVERIFY(f.shows("cmdStarten") && !f.shows("cmdControle"));
}

// A word with an invisible character inside, or with the ligature "ĳ", is
// right when the child types the letters the screen shows.
void TestWordLists::typedAsShownIsRight() {
  QFETCH(QString, name);
  QFETCH(QString, woord);
  QFETCH(QString, getypt);
  Fixture f(name);
  f.schrijfWoord(woord);
  f.button("cmdStarten");
  if (!f.boxes.shown.empty()) QFAIL(qPrintable(f.boxes.last().text));
  QTest::keyClicks(f.antwoord(), getypt);
  QCOMPARE(f.antwoord()->text(), getypt);
  f.button("cmdControle");
  QCOMPARE(f.text("lblMaxScore"), QString("1"));
  QCOMPARE(f.text("lblScore"), QString("1"));
}

QTEST_MAIN(TestWordLists)
#include "test_word_lists.moc"
