/*
 * Starts a watcher thread that waits up to `ms` for done(); on timeout it sets hung_, then every
 * 200 ms for 100 ticks (20 s) opens each pipe's write end, and if done() still has not come it
 * ends the whole process. done() wakes and joins that thread and reports hung_; the destructor
 * calls it too.
 */
#include "HangGuard.h"

#include <QFile>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace tst {

HangGuard::HangGuard(QStringList pipes, int ms) {
  thread_ = std::thread([this, pipes = std::move(pipes), ms] {
    std::unique_lock lock(mutex_);
    if (cv_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return done_; })) return;
    hung_ = true;
    for (int tick = 0; tick < 100; ++tick) {
      // A reader may open the pipe again: keep letting it through.
      for (const QString& pipe : pipes) {
        // O_NONBLOCK makes open fail at once while no reader waits, so the guard itself never
        // blocks.
        const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) ::close(fd);
      }
      if (cv_.wait_for(lock, std::chrono::milliseconds(200), [this] { return done_; })) return;
    }
    std::fprintf(stderr, "FAIL! a step still hangs after %d ms\n", ms + 20000);
    std::fflush(stderr);
    ::_exit(1);
  });
}

bool HangGuard::done() {
  {
    std::lock_guard lock(mutex_);
    done_ = true;
  }
  cv_.notify_all();
  // The join check lets done() run twice, by hand and again from the destructor.
  if (thread_.joinable()) thread_.join();
  return hung_;
}

HangGuard::~HangGuard() { done(); }

}  // namespace tst
