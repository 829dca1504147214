#pragma once
// Reading a word list as the lists are written: single-byte Windows-1252 text,
// lines ending in LF or CR LF. A missing file or a read past the end is
// reported to the caller.
#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

QString decodeCp1252(const QByteArray& bytes);
QByteArray encodeCp1252(const QString& text);  // characters outside the code page become '?'

class TextReader {
 public:
  // Opens for reading only; never creates the file.
  bool open(const QString& path);
  bool isOpen() const { return open_; }
  bool atEndOfStream() const { return !open_ || pos_ >= data_.size(); }
  // False when there is no line left to skip.
  bool skipLine();
  std::optional<QString> readLine();
  void close();

 private:
  std::optional<QByteArray> nextRawLine();
  QByteArray data_;
  qsizetype pos_ = 0;
  bool open_ = false;
};

}  // namespace platform
