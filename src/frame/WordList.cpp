#include "frame/WordList.h"

#include <QFileInfo>

#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace frame {

QString listFileName(const ListNaming& naming, int niveau) {
  QString name = QStringLiteral("woorden%1%2").arg(naming.exercise).arg(naming.list);
  if (naming.levelLetter) name += niveau == 1 ? QLatin1Char('A') : QLatin1Char('B');
  return name + QStringLiteral(".txt");
}

QString listPath(const ListNaming& naming, int niveau) {
  return paths::underCurrent(QStringLiteral("Data/") + listFileName(naming, niveau));
}

int nextLine(int lijn, int lines) { return lijn + 1 > lines ? 1 : lijn + 1; }

ListLine readListLine(const QString& path, int lijn, int minFields) {
  ListLine out;
  platform::TextReader reader;
  if (!reader.open(path)) {
    // A folder, a device or a file without read rights is there, but no list.
    out.fault = QFileInfo::exists(paths::fromData(path)) ? ListLine::Fault::Unreadable
                                                          : ListLine::Fault::Missing;
    return out;
  }
  for (int skip = lijn; skip > 1; --skip) {
    if (!reader.skipLine()) {
      out.fault = reader.tooLarge() ? ListLine::Fault::TooLarge : ListLine::Fault::TooShort;
      return out;
    }
  }
  const std::optional<QString> line = reader.readLine();
  const bool tooLarge = reader.tooLarge();
  reader.close();
  if (!line) {
    out.fault = tooLarge ? ListLine::Fault::TooLarge : ListLine::Fault::TooShort;
    return out;
  }
  if (line->isEmpty()) {
    out.fault = ListLine::Fault::Empty;
    return out;
  }
  out.velden = line->split(QLatin1Char('|'));
  if (out.velden.size() < minFields) out.fault = ListLine::Fault::TooFewFields;
  return out;
}

void checkWords(ListLine& line, const std::vector<int>& wordFields) {
  if (!line.ok() || wordFields.empty()) return;
  QString word;
  for (int i : wordFields) word += line.velden.value(i);
  if (word.trimmed().isEmpty()) line.fault = ListLine::Fault::NoWord;
}

QString faultText(const QString& path, int lijn, const ListLine& line, int minFields) {
  const QString file = QStringLiteral("\"%1\"").arg(path);
  switch (line.fault) {
    case ListLine::Fault::Missing:
      return QStringLiteral("De woordenlijst %1 is niet gevonden.\r\n"
                            "Deze oefening kan nu niet verder.")
          .arg(file);
    case ListLine::Fault::Unreadable:
      return QStringLiteral("De woordenlijst %1 kan niet gelezen worden.\r\n"
                            "Deze oefening kan nu niet verder.")
          .arg(file);
    case ListLine::Fault::TooShort:
      return QStringLiteral("De woordenlijst %1 is te kort: regel %2 ontbreekt.\r\n"
                            "Deze oefening kan nu niet verder.")
          .arg(file)
          .arg(lijn);
    case ListLine::Fault::Empty:
      return QStringLiteral("Regel %2 van de woordenlijst %1 is leeg.\r\n"
                            "Deze oefening kan nu niet verder.")
          .arg(file)
          .arg(lijn);
    case ListLine::Fault::TooFewFields:
      return QStringLiteral("Regel %2 van de woordenlijst %1 heeft %3 %4 in plaats van %5.\r\n"
                            "Deze oefening kan nu niet verder.")
          .arg(file)
          .arg(lijn)
          .arg(line.velden.size())
          .arg(line.velden.size() == 1 ? QStringLiteral("deel") : QStringLiteral("delen"))
          .arg(minFields);
    case ListLine::Fault::NoWord:
      return QStringLiteral("In regel %2 van de woordenlijst %1 staat geen woord.\r\n"
                            "Deze oefening kan nu niet verder.")
          .arg(file)
          .arg(lijn);
    case ListLine::Fault::TooLarge:
      return QStringLiteral("De woordenlijst %1 is te groot: regel %2 staat niet in de eerste "
                            "16 MB van het bestand.\r\n"
                            "Deze oefening kan nu niet verder.")
          .arg(file)
          .arg(lijn);
    case ListLine::Fault::None:
      break;
  }
  return {};
}

}  // namespace frame
