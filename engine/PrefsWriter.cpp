/*
 * Replaces a whole file through a temporary neighbour, either on the caller's thread or on one
 * background thread that both share the same write routine. Queued writes sit in a list guarded by
 * a mutex, and the thread starts with the first of them. A queued failure surfaces only as a
 * stored path, so a caller who needs the outcome must first wait for the queue to drain and then
 * ask.
 */
#include "engine/PrefsWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

class WriterThread {
 public:
  // Run returns only once the queue is empty, so the join waits for the remaining writes instead
  // of dropping them.
  ~WriterThread() {
    {
      std::lock_guard guard(lock_);
      stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  void Queue(fs::path path, std::string contents) {
    {
      std::lock_guard guard(lock_);
      queue_.emplace_back(std::move(path), std::move(contents));
      if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_all();
  }

  void Finish() {
    std::unique_lock guard(lock_);
    done_.wait(guard, [this] { return queue_.empty() && !writing_; });
  }

  fs::path TakeFailure() {
    std::lock_guard guard(lock_);
    return std::exchange(failed_, {});
  }

 private:
  void Run() {
    std::unique_lock guard(lock_);
    while (true) {
      wake_.wait(guard, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;  // stopping, with everything written
      auto [path, contents] = std::move(queue_.front());
      queue_.pop_front();
      // The entry has already left the queue, so this flag is what keeps Finish waiting while the
      // last file is written with the lock released.
      writing_ = true;
      guard.unlock();
      const bool written = PrefsWriter::WriteNow(path, contents);
      guard.lock();
      writing_ = false;
      // Holds one path: a second failure replaces the first, and a later success does not clear
      // it.
      if (!written) failed_ = path;
      done_.notify_all();
    }
  }

  std::mutex lock_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::deque<std::pair<fs::path, std::string>> queue_;
  bool writing_ = false;
  bool stopping_ = false;
  fs::path failed_;
  std::thread thread_;
};

WriterThread& writerThread() {
  static WriterThread writer;
  return writer;
}

}  // namespace

bool PrefsWriter::WriteNow(const fs::path& path, const std::string& contents) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  // Kept in the target's folder, because a rename replaces a file atomically only within one file
  // system.
  const fs::path temp = path.string() + ".new";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  size_t written = 0;
  while (written < contents.size()) {
    // A write may accept only part of the bytes, so the loop continues from what was taken.
    const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
    if (n <= 0) {
      ::close(fd);
      return false;
    }
    written += static_cast<size_t>(n);
  }
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  if (!synced || std::rename(temp.c_str(), path.c_str()) != 0) return false;
  // The new name is an entry in the folder, which needs its own sync to survive a power loss.
  const int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

void PrefsWriter::WriteLater(fs::path path, std::string contents) {
  writerThread().Queue(std::move(path), std::move(contents));
}

void PrefsWriter::Finish() { writerThread().Finish(); }

fs::path PrefsWriter::TakeFailure() { return writerThread().TakeFailure(); }

}  // namespace engine
