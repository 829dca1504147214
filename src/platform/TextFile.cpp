#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>

#include "platform/Paths.h"

namespace platform {
namespace {
// 0x80..0x9F of Windows-1252; 0 where the code page leaves a byte undefined.
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
constexpr qint64 kChunk = 64 * 1024;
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

TextReader::TextReader() = default;
TextReader::~TextReader() = default;

bool TextReader::open(const QString& path) {
  close();
  const QString file = paths::fromData(path);
  // Only a plain file: opening a pipe would wait for a writer, a device never ends.
  if (!QFileInfo(file).isFile()) return false;
  auto f = std::make_unique<QFile>(file);
  if (!f->open(QIODevice::ReadOnly)) return false;
  file_ = std::move(f);
  open_ = true;
  return true;
}

bool TextReader::atEndOfStream() const {
  if (!open_ || tooLarge_) return true;
  // The LF of a CR LF that ended the last line is no line of its own.
  const qsizetype left = buffer_.size() - pos_ - (afterCr_ && pos_ < buffer_.size() && buffer_[pos_] == '\n');
  return left <= 0 && file_->atEnd();
}

bool TextReader::fill() {
  buffer_.clear();
  pos_ = 0;
  if (file_->atEnd()) return false;
  if (consumed_ >= kMaxBytes) {
    tooLarge_ = true;
    return false;
  }
  const bool first = consumed_ == 0;
  buffer_ = file_->read(qMin(kChunk, kMaxBytes - consumed_));
  if (buffer_.isEmpty()) return false;  // a read error ends the file here
  consumed_ += buffer_.size();
  if (first && buffer_.startsWith("\xEF\xBB\xBF")) pos_ = 3;
  const QString asUtf8 = utf8_.decode(QByteArrayView(buffer_).sliced(pos_));  // only to check it
  Q_UNUSED(asUtf8);
  return true;
}

std::optional<QByteArray> TextReader::nextRawLine() {
  if (!open_ || tooLarge_) return std::nullopt;
  if (afterCr_) {
    afterCr_ = false;
    if (pos_ >= buffer_.size() && !fill()) return std::nullopt;
    if (buffer_[pos_] == '\n') ++pos_;
  }
  if (pos_ >= buffer_.size() && !fill()) return std::nullopt;
  QByteArray line;
  for (;;) {
    qsizetype end = pos_;
    while (end < buffer_.size() && buffer_[end] != '\n' && buffer_[end] != '\r') ++end;
    line += QByteArrayView(buffer_).sliced(pos_, end - pos_);
    if (end < buffer_.size()) {
      afterCr_ = buffer_[end] == '\r';
      pos_ = end + 1;
      break;
    }
    if (!fill()) {
      if (tooLarge_) return std::nullopt;
      break;  // the last line, without a line break
    }
  }
  return line;
}

bool TextReader::skipLine() { return nextRawLine().has_value(); }

std::optional<QString> TextReader::readLine() {
  auto raw = nextRawLine();
  if (!raw) return std::nullopt;
  // Where all read so far is valid UTF-8 the list was saved as UTF-8; text
  // without letters beyond ASCII reads the same either way.
  if (!utf8_.hasError()) return QString::fromUtf8(*raw);
  return decodeCp1252(*raw);
}

void TextReader::close() {
  file_.reset();
  buffer_.clear();
  pos_ = 0;
  consumed_ = 0;
  open_ = false;
  tooLarge_ = false;
  afterCr_ = false;
  utf8_.resetState();
}

}  // namespace platform
