#pragma once
// Reading a word list as the lists are written: single-byte Windows-1252 text,
// UTF-8 as an editor may save it (with or without a byte-order mark), UTF-16
// (with its mark, or without where its NULs show it) or UTF-32 with its mark.
// Without a mark the encoding is decided from the whole file: it is UTF-8 when
// its multi-byte sequences are, but for no more stretches of stray bytes than
// good sequences; else Windows-1252. Where the encoding is known, what is no
// character in it (a stray byte in UTF-8, a lone surrogate, a cut last unit)
// becomes U+FFFD, never dropped. Text is brought to one Unicode form (NFC), so
// "e" + accent and "é" are the same word. A line ends at CR, LF, CR LF or
// LF CR (so LF CR LF is two breaks). A missing file, one that is no plain file, one
// larger than kMaxBytes or one that is text in none of these is not opened,
// and the reason is kept.
#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/DataFile.h"

namespace platform {

QString decodeCp1252(const QByteArray& bytes);

class TextReader {
 public:
  // How much of a file is read at most.
  static constexpr qint64 kMaxBytes = datafile::kMaxList;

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
  // Why the last open failed.
  datafile::Refusal refusal() const { return refusal_; }

 private:
  std::optional<QStringView> nextLine();
  QString text_;  // the whole file, decoded
  qsizetype pos_ = 0;
  bool open_ = false;
  datafile::Refusal refusal_ = datafile::Refusal::None;
};

// The text of a list file's bytes (see above); nothing when they are no text.
std::optional<QString> decodeList(QByteArrayView bytes);

}  // namespace platform
