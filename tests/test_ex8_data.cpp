// The word lists of exercise 8 as they ship in data/Data: answer, description
// and three letter hints, each fitting the control it is shown in.
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

#include "DataChecks.h"
#include "Fakes.h"
#include "exercises/Registry.h"
#include "platform/Twips.h"

namespace {

const QStringList kLists = {"woorden81A.txt", "woorden81B.txt"};

// The letters a hint shows; -1 when it does not match the answer letter for letter.
int shownLetters(const QString& hint, const QString& answer) {
  const QStringList tokens = hint.split(' ');
  if (tokens.size() != answer.size()) return -1;
  int shown = 0;
  for (int i = 0; i < tokens.size(); ++i) {
    if (tokens[i] == ".") continue;
    if (tokens[i] != QString(answer[i])) return -1;
    ++shown;
  }
  return shown;
}

// Words of the description that give the answer away: three letters or more that
// stand in the answer ("dag", "jaar" for verjaardag), or five or more that start as
// it starts ("vliegt" for vliegtuig).
QStringList giveaways(const QString& answer, const QString& description) {
  QStringList out;
  for (const QString& w :
       description.toLower().split(QRegularExpression("[^a-z]+"), Qt::SkipEmptyParts))
    if ((w.size() >= 3 && answer.contains(w)) || (w.size() >= 5 && w.left(5) == answer.left(5)))
      out << w;
  return out;
}

double meanLength(const QString& file) {
  const QStringList lines = tst::readList(file, 10);
  double sum = 0;
  for (const QString& l : lines) sum += l.section('|', 0, 0).size();
  return lines.isEmpty() ? 0 : sum / lines.size();
}

// Words in the descriptions of a list, on average.
double meanDescriptionWords(const QString& file) {
  const QStringList lines = tst::readList(file, 10);
  double sum = 0;
  for (const QString& l : lines) sum += l.section('|', 1, 1).split(' ', Qt::SkipEmptyParts).size();
  return lines.isEmpty() ? 0 : sum / lines.size();
}

}  // namespace

class TestEx8Data : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase();
  void windowTextsFit();
  void lists_data();
  void lists();
  void hardAnswersAreLonger();
  void descriptionsAreShort();

 private:
  FakeShell shell_;
  std::unique_ptr<QWidget> window_;  // the controls the texts are measured in
  template <typename T>
  T* control(const char* name) const {
    return window_->findChild<T*>(name);
  }
};

void TestEx8Data::initTestCase() {
  window_.reset(exercises::create("frmKwispelBol8A", shell_));
  QVERIFY(window_);
}

void TestEx8Data::windowTextsFit() {
  const QFont vraag = tw::font("Arial", 15.75, true);
  const QStringList cut = tst::captionFaults(
      window_.get(),
      {{"Label2", "We zoeken achtereenvolgens 10 willekeurige woorden."},
       {"Label1", "Lees de omschrijving. Tik het woord (met kleine letters) in het GELE vakje."},
       {"Label3", "Klik daarna op de knop 'Juist ?'."},
       {"lblAntwoord2", "Het woord was :"}},
      &vraag);
  QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
  // The hard level's limit, in the countdown and in the check box's caption.
  control<QRadioButton>("opt2")->click();
  const auto* tijd = control<QLabel>("lblTijd");
  QCOMPARE(tijd->text(), QString("15"));
  QVERIFY(tst::fitsControl(tijd->text(), tw::font("Arial", 21.75, true), tijd));
  const auto* chk = control<QCheckBox>("chkTijd");
  QCOMPARE(chk->text(), QString("15 seconden"));
  QVERIFY2(chk->sizeHint().width() <= chk->width(),
           qPrintable(QString("%1 px in %2").arg(chk->sizeHint().width()).arg(chk->width())));
  control<QRadioButton>("opt1")->click();
}

void TestEx8Data::lists_data() {
  QTest::addColumn<QString>("file");
  for (const QString& f : kLists) QTest::newRow(qPrintable(f)) << f;
}

void TestEx8Data::lists() {
  QFETCH(QString, file);
  const QStringList lines = tst::readList(file, 10);
  QCOMPARE(lines.size(), 10);

  const QFont vraag = tw::font("Arial", 15.75, true);
  const QFont groot = tw::font("Arial", 21.75, true);
  auto* lblVraag = control<QLabel>("lblVraag");
  const auto* lblVraag2 = control<QLabel>("lblVraag2");
  const auto* txtAntwoord = control<QLineEdit>("txtAntwoord");
  const auto* lblAntwoord = control<QLabel>("lblAntwoord");
  QVERIFY(lblVraag && lblVraag2 && txtAntwoord && lblAntwoord);
  QCOMPARE(lblVraag->font().pixelSize(), vraag.pixelSize());
  QCOMPARE(lblVraag2->font().pixelSize(), groot.pixelSize());

  QStringList answers, words;
  for (int n = 0; n < lines.size(); ++n) {
    const QStringList f = lines[n].split('|');
    const QString where = QString("%1 line %2: %3").arg(file).arg(n + 1).arg(lines[n]);
    QVERIFY2(f.size() == 5, qPrintable(where));
    const QString& answer = f[0];
    const QString& description = f[1];
    QVERIFY2(QRegularExpression("^[a-z]{4,10}$").match(answer).hasMatch(), qPrintable(where));
    answers << answer;
    // Typed into the yellow box and shown by the reveal.
    QVERIFY2(tst::fitsControl(answer, groot, txtAntwoord), qPrintable(where + " (box)"));
    QVERIFY2(tst::fitsControl(answer, vraag, lblAntwoord), qPrintable(where + " (reveal)"));

    QVERIFY2(!description.toLower().contains(answer), qPrintable(where + " (gives the answer away)"));
    const QStringList given = giveaways(answer, description);
    QVERIFY2(given.isEmpty(), qPrintable(where + " (gives the answer away: " + given.join(' ') + ")"));
    // Wrapped as the window wraps it; the label's height holds two lines, not three.
    lblVraag->setText(description);
    const int height = lblVraag->heightForWidth(lblVraag->width());
    QVERIFY2(height <= lblVraag->height(), qPrintable(where + QString(" (%1 px high)").arg(height)));
    words += description.split(QRegularExpression("[^a-zA-Z]+"), Qt::SkipEmptyParts);

    int before = 0;
    for (int h = 2; h <= 4; ++h) {
      const int shown = shownLetters(f[h], answer);
      QVERIFY2(shown > before, qPrintable(where + QString(" (hint %1)").arg(h - 1)));
      QVERIFY2(shown < answer.size(), qPrintable(where + " (a hint shows the whole word)"));
      QVERIFY2(tst::fitsControl(f[h], groot, lblVraag2),
               qPrintable(where + QString(" (hint %1 too wide)").arg(h - 1)));
      before = shown;
    }
  }
  QCOMPARE(QSet<QString>(answers.begin(), answers.end()).size(), 10);

  const QString notDutch = tst::notDutch(answers + words);
  QVERIFY2(notDutch.isEmpty(), qPrintable(notDutch));
}

void TestEx8Data::hardAnswersAreLonger() {
  QVERIFY(meanLength("woorden81A.txt") + 2 < meanLength("woorden81B.txt"));
}

// A young child reads no more than ten words before the first hint; the easy
// level leaves ten seconds to read and type, so about seven words there.
void TestEx8Data::descriptionsAreShort() {
  QStringList tooLong;
  for (const QString& f : kLists)
    for (const QString& line : tst::readList(f, 10))
      if (line.section('|', 1, 1).split(' ', Qt::SkipEmptyParts).size() > 10)
        tooLong << line.section('|', 1, 1);
  QVERIFY2(tooLong.isEmpty(), qPrintable("more than ten words: " + tooLong.join(" / ")));
  const double a = meanDescriptionWords("woorden81A.txt"), b = meanDescriptionWords("woorden81B.txt");
  QVERIFY2(a <= 8 && a < b, qPrintable(QString("%1 and %2 words").arg(a).arg(b)));
}

QTEST_MAIN(TestEx8Data)
#include "test_ex8_data.moc"
