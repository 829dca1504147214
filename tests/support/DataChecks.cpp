#include "DataChecks.h"

#include <QFontMetrics>
#include <QProcess>
#include <QStandardPaths>

#include "platform/TextFile.h"
#include "platform/Twips.h"

namespace tst {

QStringList readList(const QString& file, int lines) {
  QStringList out;
  platform::TextReader reader;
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
  p.start(hunspell, {"-d", "nl", "-i", "UTF-8", "-l"});
  if (!p.waitForStarted()) {
    *error = "hunspell does not start";
    return {};
  }
  p.write(words.join('\n').toUtf8() + '\n');
  p.closeWriteChannel();
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    *error = "hunspell failed: " + QString::fromUtf8(p.readAllStandardError());
    return {};
  }
  const QStringList out =
      QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  return QSet<QString>(out.begin(), out.end());
}

int textWidth(const QString& text, const QFont& font) {
  return QFontMetrics(font).horizontalAdvance(text);
}

bool fitsTwips(const QString& text, const QFont& font, int widthTwips, int marginPx) {
  return textWidth(text, font) + 2 * marginPx <= tw::px(widthTwips);
}

}  // namespace tst
