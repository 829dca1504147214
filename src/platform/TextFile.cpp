#include "platform/TextFile.h"

#include <QStringDecoder>

#include "platform/Paths.h"

namespace platform {
namespace {
// 0x80..0x9F of Windows-1252; 0 where the code page leaves a byte undefined.
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

bool isUtf8(QByteArrayView bytes) {
  // Stateless: a sequence left unfinished at the end is an error too.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString checked = utf8.decode(bytes);
  Q_UNUSED(checked);
  return !utf8.hasError();
}
}  // namespace

QString decodeCp1252(const QByteArray& bytes) {
  QString out;
  out.reserve(bytes.size());
  for (char c : bytes) {
    const uchar b = uchar(c);
    if (b >= 0x80 && b <= 0x9F && kHigh[b - 0x80] != 0)
      out.append(QChar(kHigh[b - 0x80]));
    else
      out.append(QChar(b));
  }
  return out;
}

QByteArray encodeCp1252(const QString& text) {
  QByteArray out;
  out.reserve(text.size());
  for (QChar ch : text) {
    const char16_t u = ch.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
      out.append(char(u));
      continue;
    }
    char mapped = '?';
    for (int i = 0; i < 32; ++i)
      if (kHigh[i] == u && u != 0) mapped = char(0x80 + i);
    out.append(mapped);
  }
  return out;
}

QString decodeList(QByteArrayView bytes) {
  if (bytes.startsWith("\xFF\xFE"))
    return QStringDecoder(QStringDecoder::Utf16LE).decode(bytes.sliced(2));
  if (bytes.startsWith("\xFE\xFF"))
    return QStringDecoder(QStringDecoder::Utf16BE).decode(bytes.sliced(2));
  // The mark must go before deciding: after it, the rest may still be Windows-1252.
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
  if (isUtf8(bytes)) return QString::fromUtf8(bytes);
  return decodeCp1252(bytes.toByteArray());
}

TextReader::TextReader() = default;
TextReader::~TextReader() = default;

bool TextReader::open(const QString& path) {
  close();
  const std::optional<QByteArray> bytes = datafile::read(paths::fromData(path), kMaxBytes, &refusal_);
  if (!bytes) return false;
  text_ = decodeList(*bytes).normalized(QString::NormalizationForm_C);
  open_ = true;
  return true;
}

bool TextReader::atEndOfStream() const { return !open_ || pos_ >= text_.size(); }

std::optional<QStringView> TextReader::nextLine() {
  if (atEndOfStream()) return std::nullopt;
  qsizetype end = pos_;
  while (end < text_.size() && text_[end] != u'\n' && text_[end] != u'\r') ++end;
  const QStringView line = QStringView(text_).sliced(pos_, end - pos_);
  pos_ = end;
  if (pos_ < text_.size()) {
    const bool crLf = text_[pos_] == u'\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == u'\n';
    pos_ += crLf ? 2 : 1;
  }
  return line;
}

bool TextReader::skipLine() { return nextLine().has_value(); }

std::optional<QString> TextReader::readLine() {
  const auto line = nextLine();
  if (!line) return std::nullopt;
  return line->toString();
}

void TextReader::close() {
  text_.clear();
  pos_ = 0;
  open_ = false;
  refusal_ = datafile::Refusal::None;
}

}  // namespace platform
