#pragma once
// Reading a word list as the lists are written: single-byte Windows-1252 text,
// or UTF-8 as an editor may save it (a byte-order mark, which is skipped, or
// multi-byte letters in text that is valid UTF-8). A line ends at CR, LF or
// CR LF. A missing file or a read past the end is reported to the caller. Lines are read from the file as they are asked for,
// so a large file costs only the lines that are used; a read that would go
// past the first 16 MiB stops there and is reported as tooLarge().
#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <memory>
#include <optional>

class QFile;

namespace platform {

QString decodeCp1252(const QByteArray& bytes);
QByteArray encodeCp1252(const QString& text);  // characters outside the code page become '?'

class TextReader {
 public:
  // How much of a file is read at most.
  static constexpr qint64 kMaxBytes = 16 * 1024 * 1024;

  TextReader();
  ~TextReader();
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  // Opens for reading only; never creates the file.
  bool open(const QString& path);
  bool isOpen() const { return open_; }
  bool atEndOfStream() const;
  // False when there is no line left to skip.
  bool skipLine();
  std::optional<QString> readLine();
  void close();
  // True after a skip or read stopped at kMaxBytes: the file goes on, but the
  // line is not read.
  bool tooLarge() const { return tooLarge_; }

 private:
  std::optional<QByteArray> nextRawLine();
  bool fill();  // reads the next part of the file into buffer_; false at its end
  std::unique_ptr<QFile> file_;
  QByteArray buffer_;  // read ahead, from pos_ on
  qsizetype pos_ = 0;
  qint64 consumed_ = 0;
  bool open_ = false;
  bool tooLarge_ = false;
  bool afterCr_ = false;  // the last line ended at a CR: an LF right after it belongs to it
  // Everything read so far checked as UTF-8: while it is valid, lines are UTF-8.
  QStringDecoder utf8_{QStringDecoder::Utf8};
};

}  // namespace platform
