#include "platform/TextFile.h"

#include <algorithm>

#include "platform/Paths.h"

namespace platform {
namespace {
// 0x80..0x9F of Windows-1252; 0 where the code page leaves a byte undefined.
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr char16_t kReplacement = 0xFFFD;

// UTF-16 or UTF-32 units of `unit` bytes as text. A unit that is no character
// (a lone surrogate, a value beyond Unicode) and a cut unit at the end each
// become one replacement character.
QString decodeWide(QByteArrayView bytes, int unit, bool bigEndian) {
  const auto at = [&](qsizetype i) {
    char32_t u = 0;
    for (int k = 0; k < unit; ++k) u |= char32_t(uchar(bytes[i + k])) << 8 * (bigEndian ? unit - 1 - k : k);
    return u;
  };
  const qsizetype whole = bytes.size() - bytes.size() % unit;
  QString out;
  out.reserve(whole / unit + 1);
  for (qsizetype i = 0; i < whole; i += unit) {
    char32_t c = at(i);
    if (unit == 2 && QChar::isHighSurrogate(c) && i + 2 < whole && QChar::isLowSurrogate(at(i + 2))) {
      out.append(QChar(char16_t(c))).append(QChar(char16_t(at(i + 2))));
      i += 2;
      continue;
    }
    if (QChar::isSurrogate(c) || c > 0x10FFFF) c = kReplacement;
    if (QChar::requiresSurrogates(c))
      out.append(QChar(QChar::highSurrogate(c))).append(QChar(QChar::lowSurrogate(c)));
    else
      out.append(QChar(char16_t(c)));
  }
  if (whole != bytes.size()) out.append(QChar(kReplacement));
  return out;
}

// Without a mark UTF-16 shows itself by its NULs: the upper byte of every Latin
// letter, digit, "|" and line break is 0, and always on the same side. True
// for big endian, false for little endian, nothing for no UTF-16.
std::optional<bool> utf16Order(QByteArrayView bytes) {
  qsizetype even = 0, odd = 0;
  for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
    even += bytes[i] == 0;
    odd += bytes[i + 1] == 0;
  }
  const qsizetype units = bytes.size() / 2;
  if (odd > 0 && odd * 2 >= units && even * 8 <= odd) return false;
  if (even > 0 && even * 2 >= units && odd * 8 <= even) return true;
  return std::nullopt;
}

// The length of the well-formed UTF-8 sequence of two to four bytes at `i`
// (no overlong form, no surrogate, nothing beyond U+10FFFF), or 0.
int utf8Sequence(QByteArrayView bytes, qsizetype i) {
  const auto at = [&](qsizetype k) { return i + k < bytes.size() ? uchar(bytes[i + k]) : 0; };
  const auto tail = [](uchar b) { return b >= 0x80 && b <= 0xBF; };
  const uchar lead = at(0);
  if (lead >= 0xC2 && lead <= 0xDF) return tail(at(1)) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    const uchar lo = lead == 0xE0 ? 0xA0 : 0x80, hi = lead == 0xED ? 0x9F : 0xBF;
    return at(1) >= lo && at(1) <= hi && tail(at(2)) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    const uchar lo = lead == 0xF0 ? 0x90 : 0x80, hi = lead == 0xF4 ? 0x8F : 0xBF;
    return at(1) >= lo && at(1) <= hi && tail(at(2)) && tail(at(3)) ? 4 : 0;
  }
  return 0;
}

// UTF-8 when the file holds good multi-byte sequences and no more stretches of
// bytes that are no UTF-8 than good sequences: a few stray bytes (a damaged
// character, a surrogate pair written as CESU-8) do not make a UTF-8 file
// Windows-1252. A Windows-1252 file has its accents as lone bytes, which are
// no UTF-8, and rarely any pair that is.
bool isUtf8(QByteArrayView bytes) {
  qsizetype good = 0, bad = 0;
  bool inBad = false;
  for (qsizetype i = 0; i < bytes.size();) {
    if (uchar(bytes[i]) < 0x80) {
      inBad = false;
      ++i;
    } else if (const int n = utf8Sequence(bytes, i)) {
      inBad = false;
      ++good;
      i += n;
    } else {
      bad += !inBad;
      inBad = true;
      ++i;
    }
  }
  return bad == 0 || (good > 0 && bad <= good);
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

std::optional<QString> decodeList(QByteArrayView bytes) {
  if (bytes.startsWith(QByteArrayView("\xFF\xFE\0\0", 4))) return decodeWide(bytes.sliced(4), 4, false);
  if (bytes.startsWith(QByteArrayView("\0\0\xFE\xFF", 4))) return decodeWide(bytes.sliced(4), 4, true);
  if (bytes.startsWith("\xFF\xFE")) return decodeWide(bytes.sliced(2), 2, false);
  if (bytes.startsWith("\xFE\xFF")) return decodeWide(bytes.sliced(2), 2, true);
  // The mark says UTF-8: a bad byte after it is one bad character.
  if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.sliced(3));
  if (const std::optional<bool> bigEndian = utf16Order(bytes)) return decodeWide(bytes, 2, *bigEndian);
  // Text of one byte a character has no such share of NULs (UTF-32 without its mark).
  if (!bytes.isEmpty() && std::count(bytes.begin(), bytes.end(), '\0') * 4 >= bytes.size()) return std::nullopt;
  if (isUtf8(bytes)) return QString::fromUtf8(bytes);
  return decodeCp1252(bytes.toByteArray());
}

TextReader::TextReader() = default;
TextReader::~TextReader() = default;

bool TextReader::open(const QString& path) {
  close();
  const std::optional<QByteArray> bytes = datafile::read(paths::fromData(path), kMaxBytes, &refusal_);
  if (!bytes) return false;
  const std::optional<QString> text = decodeList(*bytes);
  if (!text) {
    refusal_ = datafile::Refusal::Unreadable;
    return false;
  }
  text_ = text->normalized(QString::NormalizationForm_C);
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
    // CR LF and LF CR are one break each; a second CR or LF of the same kind is another.
    const bool pair = pos_ + 1 < text_.size() && (text_[pos_ + 1] == u'\n' || text_[pos_ + 1] == u'\r') &&
                      text_[pos_ + 1] != text_[pos_];
    pos_ += pair ? 2 : 1;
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
