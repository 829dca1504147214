// Lists a teacher edits, in every exercise window: a line without its right
// word is bad data, and "Juist ?" with nothing given counts as asked and wrong.
#include <QLabel>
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
};

// One row per window; exercise 1's wheels always show syllables, so there is
// no "nothing" to judge there.
void windowRows(bool metWielen) {
  QTest::addColumn<QString>("name");
  for (const QString& n : exercises::windowNames())
    if (metWielen || !n.startsWith("frmKwispelBol1")) QTest::newRow(qPrintable(n)) << n;
}

}  // namespace

class TestWordLists : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void lineOfSeparatorsIsBadData_data() { windowRows(true); }
  void lineOfSeparatorsIsBadData();
  void nothingGivenIsWrong_data() { windowRows(false); }
  void nothingGivenIsWrong();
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

QTEST_MAIN(TestWordLists)
#include "test_word_lists.moc"
