#include "platform/TextFile.h"

#include <QFile>

#include "platform/Paths.h"

namespace platform {
namespace {
// 0x80..0x9F of Windows-1252; 0 where the code page leaves a byte undefined.
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
constexpr qint64 kMaxListBytes = 16 * 1024 * 1024;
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

bool TextReader::open(const QString& path) {
  close();
  QFile f(paths::fromData(path));
  if (!f.exists() || !f.open(QIODevice::ReadOnly)) return false;
  if (f.size() > kMaxListBytes) return false;
  data_ = f.readAll();
  pos_ = 0;
  open_ = true;
  return true;
}

std::optional<QByteArray> TextReader::nextRawLine() {
  if (atEndOfStream()) return std::nullopt;
  qsizetype end = data_.indexOf('\n', pos_);
  QByteArray line;
  if (end < 0) {
    line = data_.mid(pos_);
    pos_ = data_.size();
  } else {
    line = data_.mid(pos_, end - pos_);
    pos_ = end + 1;
  }
  if (line.endsWith('\r')) line.chop(1);
  return line;
}

bool TextReader::skipLine() { return nextRawLine().has_value(); }

std::optional<QString> TextReader::readLine() {
  auto raw = nextRawLine();
  if (!raw) return std::nullopt;
  return decodeCp1252(*raw);
}

void TextReader::close() {
  data_.clear();
  pos_ = 0;
  open_ = false;
}

}  // namespace platform
