// No text a child reads in exercises 2, 3, 4, 6, 7 and 8 shows a word of the avoid list
// (tools/vermijden.txt): the words, sentences, answer buttons, descriptions and hints of
// the shipped lists, and every caption of the windows. Exercises 1 and 5, where the child
// combines parts, are checked over every combination by their own data tests.
#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "DataChecks.h"
#include "Fakes.h"
#include "exercises/Registry.h"

namespace {

const QStringList kExercises = {"2", "3", "4", "6", "7", "8"};

// The texts one line of a list puts before the child.
QStringList shownTexts(const QString& exercise, const QString& line) {
  const QStringList fields = line.split('|');
  QStringList texts = fields;
  if (exercise == "2") texts << fields.join(QString());  // the word the letters spell
  if (exercise == "4")                                  // the sentence with each choice in it
    for (const QString& choice : fields.mid(1))
      texts << QString(fields[0]).replace(QLatin1String("..."), choice);
  return texts;
}

}  // namespace

class TestDataAvoid : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void listsShowNoAvoidedWord_data();
  void listsShowNoAvoidedWord();
  void windowsShowNoAvoidedWord();
  void wholeWordEntries();
};

void TestDataAvoid::listsShowNoAvoidedWord_data() {
  QTest::addColumn<QString>("exercise");
  for (const QString& e : kExercises) QTest::newRow(qPrintable("exercise " + e)) << e;
}

void TestDataAvoid::listsShowNoAvoidedWord() {
  QFETCH(QString, exercise);
  const QStringList avoid = tst::avoidWords();
  QVERIFY2(avoid.size() > 100, "tools/vermijden.txt is missing or short");
  const QStringList files = QDir(QStringLiteral(KB_SOURCE_DATA "/Data"))
                                .entryList({"woorden" + exercise + "*.txt"}, QDir::Files);
  QVERIFY2(files.size() >= 2, "no lists");
  QStringList shown;
  for (const QString& file : files) {
    const QStringList lines = tst::readList(file, 1000);
    QVERIFY2(!lines.isEmpty(), qPrintable(file + " is empty"));
    for (int n = 0; n < lines.size(); ++n)
      for (const QString& text : shownTexts(exercise, lines[n]))
        for (const QString& bad : tst::avoidedIn(text, avoid))
          shown << QString("%1 line %2: %3 (%4)").arg(file).arg(n + 1).arg(text, bad);
  }
  shown.removeDuplicates();
  QVERIFY2(shown.isEmpty(), qPrintable("the lists show:\n" + shown.join('\n')));
}

void TestDataAvoid::windowsShowNoAvoidedWord() {
  const QStringList avoid = tst::avoidWords();
  QVERIFY2(avoid.size() > 100, "tools/vermijden.txt is missing or short");
  FakeShell shell;
  QStringList shown;
  int windows = 0;
  for (const QString& name : exercises::windowNames()) {
    if (!kExercises.contains(name.mid(13, 1))) continue;  // "frmKwispelBol" + exercise
    std::unique_ptr<QWidget> w(exercises::create(name, shell));
    QVERIFY2(w, qPrintable(name));
    ++windows;
    QStringList texts = {w->windowTitle()};
    for (const auto* l : w->findChildren<QLabel*>()) texts << l->text();
    for (const auto* b : w->findChildren<QAbstractButton*>()) texts << b->text();
    for (const auto* e : w->findChildren<QLineEdit*>()) texts << e->text() << e->placeholderText();
    for (const QString& text : texts)
      for (const QString& bad : tst::avoidedIn(text, avoid))
        shown << QString("%1: %2 (%3)").arg(name, text, bad);
  }
  QVERIFY2(windows >= 12, qPrintable(QString("%1 windows").arg(windows)));
  QVERIFY2(shown.isEmpty(), qPrintable("the windows show:\n" + shown.join('\n')));
}

// A word struck as a whole word is struck between blanks and punctuation, in any case,
// but not inside a good word; any other entry is struck wherever it stands.
void TestDataAvoid::wholeWordEntries() {
  const QStringList avoid = {"=kogel", "pipi"};
  QCOMPARE(tst::avoidedIn("Een kogel.", avoid), QStringList{"=kogel"});
  QCOMPARE(tst::avoidedIn("KOGEL", avoid), QStringList{"=kogel"});
  QCOMPARE(tst::avoidedIn("kogelrond", avoid), QStringList());
  QCOMPARE(tst::avoidedIn("pipitein", avoid), QStringList{"pipi"});
}

QTEST_MAIN(TestDataAvoid)
#include "test_data_avoid.moc"
