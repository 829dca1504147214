#pragma once
// Guards a step that must not block. When the step takes longer than its time
// (by default far above what any step takes on a busy machine), the guard marks
// it hung and opens the writing end of each named pipe, so a reader waiting in
// open() goes on (and finds the pipe empty) and the test can fail instead of
// holding ctest; a step still hanging 20 s later (a device read for ever) ends
// the test program with a failure.
#include <QString>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace tst {

class HangGuard {
 public:
  explicit HangGuard(QStringList pipes, int ms = 30000);
  ~HangGuard();
  HangGuard(const HangGuard&) = delete;
  HangGuard& operator=(const HangGuard&) = delete;
  // Ends the guard; true when the step ran over its time.
  bool done();

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  bool done_ = false;
  std::atomic<bool> hung_{false};
  std::thread thread_;
};

}  // namespace tst
