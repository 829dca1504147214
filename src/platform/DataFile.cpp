/*
 * Opens data files read-only: resources through Qt, anything else through a non-blocking
 * descriptor that fstat must show to be a regular file within the limit before a QFile takes it
 * over. read then fills a buffer that grows but never past limit+1 bytes, so a file grown since
 * the check is still refused. Each refusal reason goes to the optional `why`.
 */
#include "platform/DataFile.h"

#include <QFile>

#include "platform/Paths.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::datafile {
namespace {
void say(Refusal* why, Refusal r) {
  if (why) *why = r;
}
}  // namespace

std::unique_ptr<QFile> open(const QString& path, qint64 maxBytes, Refusal* why) {
  // Preset so that any early return without a reason of its own reports Missing.
  say(why, Refusal::Missing);
  if (path.isEmpty()) return nullptr;
  if (path.startsWith(QLatin1String(":/"))) {
    auto f = std::make_unique<QFile>(path);
    if (!f->open(QIODevice::ReadOnly)) return nullptr;
    if (f->size() > maxBytes) return say(why, Refusal::TooLarge), nullptr;
    say(why, Refusal::None);
    return f;
  }
  int fd;
  do {
    fd = ::open(paths::toSystem(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    say(why, errno == ENOENT || errno == ENOTDIR ? Refusal::Missing : Refusal::Unreadable);
    return nullptr;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    say(why, Refusal::NotPlain);
    return nullptr;
  }
  if (st.st_size > maxBytes) {
    ::close(fd);
    say(why, Refusal::TooLarge);
    return nullptr;
  }
  // A plain file never blocks, but reads should not see EAGAIN either.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  auto f = std::make_unique<QFile>();
  // With AutoCloseHandle the QFile owns fd from here and closes it itself.
  if (!f->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    say(why, Refusal::Unreadable);
    return nullptr;
  }
  say(why, Refusal::None);
  return f;
}

std::optional<QByteArray> read(const QString& path, qint64 maxBytes, Refusal* why) {
  const std::unique_ptr<QFile> f = open(path, maxBytes, why);
  if (!f) return std::nullopt;
  // The file may have grown since it was measured: read one byte past the limit to see.
  QByteArray bytes;
  // For example, a 10-byte file under a 1 MiB limit gets 11 bytes: a read of 10, then a read of 0
  // ends the loop.
  bytes.resize(qsizetype(qMin(maxBytes + 1, qMax<qint64>(f->size(), 0) + 1)));
  qint64 got = 0;
  for (;;) {
    if (got == bytes.size()) {
      if (got > maxBytes) break;
      bytes.resize(qsizetype(qMin(maxBytes + 1, got * 2 + 4096)));
    }
    const qint64 n = f->read(bytes.data() + got, bytes.size() - got);
    if (n < 0) {
      say(why, Refusal::Unreadable);
      return std::nullopt;
    }
    if (n == 0) break;
    got += n;
  }
  if (got > maxBytes) {
    say(why, Refusal::TooLarge);
    return std::nullopt;
  }
  bytes.truncate(qsizetype(got));
  return bytes;
}

}  // namespace platform::datafile
