#include "frame/WordList.h"

#include <algorithm>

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

namespace {
// Characters that show nothing inside a word and that no child types: every
// format character (zero-width space and joiners, direction marks, embeddings
// and isolates, byte-order mark, soft hyphen, tags), the grapheme joiner and
// the variation selectors.
bool isHidden(char32_t c) {
  return QChar::category(c) == QChar::Other_Format || c == 0x034F || (c >= 0xFE00 && c <= 0xFE0F) ||
         (c >= 0xE0100 && c <= 0xE01EF);
}

QString withoutHidden(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
    const char32_t c = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
    if (!isHidden(c)) out.append(QStringView(text).sliced(i, pair ? 2 : 1));
    i += pair;
  }
  // What stood apart may now compose ("e", grapheme joiner, accent).
  return out.normalized(QString::NormalizationForm_C);
}

// A control character (NUL, tab, escape and the like) or what the reader put
// in place of a byte it could not read.
bool isBad(QChar c) { return c.category() == QChar::Other_Control || c.unicode() == 0xFFFD; }

qsizetype characters(const QString& text) {
  qsizetype n = 0;
  for (QChar c : text) n += !c.isLowSurrogate();
  return n;
}
}  // namespace

ListLine readListLine(const QString& path, int lijn, int minFields) {
  ListLine out;
  platform::TextReader reader;
  if (!reader.open(path)) {
    // A folder, a device, a pipe or a file without read rights is there, but no list.
    switch (reader.refusal()) {
      case platform::datafile::Refusal::Missing: out.fault = ListLine::Fault::Missing; break;
      case platform::datafile::Refusal::TooLarge: out.fault = ListLine::Fault::TooLarge; break;
      default: out.fault = ListLine::Fault::Unreadable; break;
    }
    return out;
  }
  for (int skip = lijn; skip > 1; --skip) {
    if (!reader.skipLine()) {
      out.fault = ListLine::Fault::TooShort;
      return out;
    }
  }
  std::optional<QString> line = reader.readLine();
  reader.close();
  if (!line) {
    out.fault = ListLine::Fault::TooShort;
    return out;
  }
  *line = withoutHidden(*line);
  if (line->isEmpty()) {
    out.fault = ListLine::Fault::Empty;
    return out;
  }
  if (characters(*line) > kMaxLineChars) {
    out.fault = ListLine::Fault::TooLong;
    return out;
  }
  out.velden = line->split(QLatin1Char('|'));
  if (out.velden.size() < minFields) {
    out.fault = ListLine::Fault::TooFewFields;
    return out;
  }
  for (int i = 0; i < minFields; ++i)
    if (std::any_of(out.velden[i].cbegin(), out.velden[i].cend(), isBad)) out.fault = ListLine::Fault::BadCharacter;
  // A used field that holds something but shows nothing would be a blank button or tile.
  for (int i = 0; i < minFields && out.ok(); ++i)
    if (!out.velden[i].isEmpty() && !hasVisibleCharacter(out.velden[i])) out.fault = ListLine::Fault::NoWord;
  return out;
}

bool hasVisibleCharacter(const QString& text) {
  for (const char32_t c : text.toUcs4()) {
    // Fillers that are letters or symbols by category but show nothing, and the
    // object replacement character, which stands for something that is not there.
    if (c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0 || c == 0x2800 || c == 0xFFFC) continue;
    switch (QChar::category(c)) {
      case QChar::Letter_Uppercase: case QChar::Letter_Lowercase: case QChar::Letter_Titlecase:
      case QChar::Letter_Modifier: case QChar::Letter_Other:
      case QChar::Number_DecimalDigit: case QChar::Number_Letter: case QChar::Number_Other:
      case QChar::Punctuation_Connector: case QChar::Punctuation_Dash: case QChar::Punctuation_Open:
      case QChar::Punctuation_Close: case QChar::Punctuation_InitialQuote:
      case QChar::Punctuation_FinalQuote: case QChar::Punctuation_Other:
      case QChar::Symbol_Math: case QChar::Symbol_Currency: case QChar::Symbol_Modifier:
      case QChar::Symbol_Other:
        return true;
      default:  // spaces, controls, format characters (U+200B, soft hyphen), lone accents
        break;
    }
  }
  return false;
}

void checkWords(ListLine& line, const std::vector<int>& wordFields) {
  if (!line.ok() || wordFields.empty()) return;
  QString word;
  for (int i : wordFields) word += line.velden.value(i);
  if (!hasVisibleCharacter(word)) line.fault = ListLine::Fault::NoWord;
}

namespace {
QString asTyped(const QString& text) {
  return text.normalized(QString::NormalizationForm_C)
      .replace(QChar(0x0133), QLatin1String("ij"))
      .replace(QChar(0x0132), QLatin1String("IJ"));
}
}  // namespace

bool sameText(const QString& a, const QString& b) { return asTyped(a) == asTyped(b); }

QString faultText(const QString& path, int lijn, const ListLine& line, int minFields) {
  // Each text is built in one step: a path may itself hold "%1".
  const QString file = QLatin1Char('"') + path + QLatin1Char('"');
  const QString regel = QString::number(lijn);
  const QString verder = QStringLiteral("\r\nDeze oefening kan nu niet verder.");
  switch (line.fault) {
    case ListLine::Fault::Missing:
      return QStringLiteral("De woordenlijst ") + file + QStringLiteral(" is niet gevonden.") + verder;
    case ListLine::Fault::Unreadable:
      return QStringLiteral("De woordenlijst ") + file + QStringLiteral(" kan niet gelezen worden.") + verder;
    case ListLine::Fault::TooLarge:
      return QStringLiteral("De woordenlijst ") + file + QStringLiteral(" is te groot.") + verder;
    case ListLine::Fault::TooShort:
      return QStringLiteral("De woordenlijst ") + file + QStringLiteral(" is te kort: regel ") + regel +
             QStringLiteral(" ontbreekt.") + verder;
    case ListLine::Fault::Empty:
      return QStringLiteral("Regel ") + regel + QStringLiteral(" van de woordenlijst ") + file +
             QStringLiteral(" is leeg.") + verder;
    case ListLine::Fault::TooLong:
      return QStringLiteral("Regel ") + regel + QStringLiteral(" van de woordenlijst ") + file +
             QStringLiteral(" is te lang.") + verder;
    case ListLine::Fault::TooFewFields: {
      const qsizetype delen = line.velden.size();
      return QStringLiteral("Regel ") + regel + QStringLiteral(" van de woordenlijst ") + file +
             QStringLiteral(" heeft ") + QString::number(delen) +
             (delen == 1 ? QStringLiteral(" deel") : QStringLiteral(" delen")) +
             QStringLiteral(" in plaats van ") + QString::number(minFields) + QLatin1Char('.') + verder;
    }
    case ListLine::Fault::NoWord:
      return QStringLiteral("In regel ") + regel + QStringLiteral(" van de woordenlijst ") + file +
             QStringLiteral(" staat geen woord.") + verder;
    case ListLine::Fault::BadCharacter:
      return QStringLiteral("In regel ") + regel + QStringLiteral(" van de woordenlijst ") + file +
             QStringLiteral(" staat een onleesbaar teken.") + verder;
    case ListLine::Fault::None:
      break;
  }
  return {};
}

}  // namespace frame
