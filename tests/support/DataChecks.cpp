/*
 * Helpers for the data tests. They read a shipped list, spell-check words by running hunspell as a
 * separate process, find words to avoid in a text, and measure whether a text fits a control.
 * Fitting compares a pixel width from QFontMetrics with a twips width turned into pixels by
 * tw::px, less a side margin on each side. captionFaults ties these together: it finds each label
 * and checks its text and its fit.
 */
#include "DataChecks.h"

#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "platform/TextFile.h"
#include "platform/Twips.h"

namespace tst {

QStringList readList(const QString& file, int lines) {
  QStringList out;
  platform::TextReader reader;
  // KB_SOURCE_DATA is the data folder at build time. A missing file returns the empty list, and a
  // short file stops at its last line.
  if (!reader.open(QString(KB_SOURCE_DATA) + "/Data/" + file)) return out;
  for (int i = 0; i < lines; ++i) {
    const std::optional<QString> line = reader.readLine();
    if (!line) break;
    out << *line;
  }
  reader.close();
  return out;
}

QSet<QString> unknownDutchWords(const QStringList& words, QString* error) {
  const QString hunspell = QStandardPaths::findExecutable("hunspell");
  if (hunspell.isEmpty()) {
    *error = "hunspell is needed (see ./test's deps line)";
    return {};
  }
  QProcess p;
  // "-l" makes hunspell print only the words it does not know, one per line, and "-i UTF-8"
  // matches the bytes written below.
  p.start(hunspell, {"-d", "nl", "-i", "UTF-8", "-l"});
  if (!p.waitForStarted()) {
    *error = "hunspell does not start";
    return {};
  }
  // The closing newline ends the last word, and closing the write channel gives hunspell the end
  // of its input, so it can finish.
  p.write(words.join('\n').toUtf8() + '\n');
  p.closeWriteChannel();
  // A timeout after 60 s, a crash or a non-zero exit code each count as a failure of hunspell,
  // reported with its standard error.
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    *error = "hunspell failed: " + QString::fromUtf8(p.readAllStandardError());
    return {};
  }
  const QStringList out =
      QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  // A word listed twice by hunspell appears only once in the set.
  return QSet<QString>(out.begin(), out.end());
}

QString notDutch(const QStringList& words) {
  QString error;
  const QSet<QString> unknown = unknownDutchWords(words, &error);
  if (!error.isEmpty()) return error;
  // An empty string means every word passed.
  if (unknown.isEmpty()) return {};
  QStringList rejected(unknown.begin(), unknown.end());
  // Sorted so the message is the same whatever the set's order.
  rejected.sort();
  return "not in the dictionary: " + rejected.join(' ');
}

QStringList avoidWords() {
  QFile f(QStringLiteral(KB_SOURCE_DATA "/../tools/vermijden.txt"));
  QStringList words;
  // With no file, the list is empty and avoidedIn then finds nothing.
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return words;
  for (const QString& line : QString::fromUtf8(f.readAll()).split('\n')) {
    const QString w = line.trimmed();
    // Blank lines and lines starting with '#' are skipped.
    if (!w.isEmpty() && !w.startsWith('#')) words << w;
  }
  return words;
}

QStringList avoidedIn(const QString& text, const QStringList& avoid) {
  const QString lower = text.toLower();
  static const QRegularExpression notLetters(QStringLiteral("[^\\p{L}]+"));
  // Runs of non-letters split the text, so "de-kat zit" gives "de", "kat" and "zit". The entry
  // "=kat" then matches, but not in "katten", while a plain "kat" matches both.
  const QStringList words = lower.split(notLetters, Qt::SkipEmptyParts);
  QStringList shown;
  for (const QString& bad : avoid) {
    const bool whole = bad.startsWith(QLatin1Char('='));
    if (whole ? words.contains(bad.mid(1)) : lower.contains(bad)) shown << bad;
  }
  return shown;
}

int textWidth(const QString& text, const QFont& font) {
  return QFontMetrics(font).horizontalAdvance(text);
}

bool fitsTwips(const QString& text, const QFont& font, int widthTwips, int marginPx) {
  // For example, text 60 px wide with a 4 px margin needs a control at least 68 px wide.
  return textWidth(text, font) + 2 * marginPx <= tw::px(widthTwips);
}

int sideMarginPx(const QWidget* control) {
  if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    opt.rect = edit->rect();
    opt.lineWidth = edit->hasFrame()
                        ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit)
                        : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    QRect r = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
    r = r.marginsRemoved(edit->textMargins());
    const int kCursorMargin = 2;  // QLineEdit keeps this much beside the text
    // Half the difference between the widget and its content rectangle, rounded up, plus the
    // cursor margin: width 41 and content 30 give (41 - 30 + 1) / 2 = 6, then 8.
    return (edit->width() - r.width() + 1) / 2 + kCursorMargin;
  }
  if (const auto* label = qobject_cast<const QLabel*>(control))
    return (label->width() - label->contentsRect().width() + 1) / 2;
  return 0;
}

bool fitsControl(const QString& text, const QFont& font, const QWidget* control) {
  // The width goes from pixels to twips here and back to pixels in fitsTwips.
  return fitsTwips(text, font, tw::twips(control->width()), sideMarginPx(control));
}

QStringList captionFaults(const QWidget* window, const QList<Caption>& captions,
                          const QFont* font) {
  QStringList bad;
  for (const Caption& c : captions) {
    // findChild searches the whole tree under the window. Each caption reports at most one fault:
    // missing first, then wrong text, then no fit.
    const auto* l = window->findChild<const QLabel*>(c.label);
    if (!l)
      bad << c.label + ": missing";
    else if (l->text() != c.text)
      bad << QString("%1: \"%2\", not \"%3\"").arg(c.label, l->text(), c.text);
    else if (!fitsControl(l->text(), font ? *font : l->font(), l))
      bad << c.label + ": does not fit";
  }
  return bad;
}

}  // namespace tst
