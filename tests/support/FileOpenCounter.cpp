/*
 * Counts opens through a non-blocking inotify descriptor: the constructor sets the watch, and
 * Opens drains the queued events into a running total.
 */
#include "tests/support/FileOpenCounter.h"

#include <sys/inotify.h>
#include <unistd.h>

namespace testsupport {

FileOpenCounter::FileOpenCounter(const std::filesystem::path& file) {
  watch_ = inotify_init1(IN_NONBLOCK);
  if (watch_ >= 0 && inotify_add_watch(watch_, file.c_str(), IN_OPEN | IN_CLOSE_NOWRITE) < 0) {
    ::close(watch_);
    watch_ = -1;
  }
}

FileOpenCounter::~FileOpenCounter() {
  if (watch_ >= 0) ::close(watch_);
}

int FileOpenCounter::Opens() {
  if (watch_ < 0) return -1;
  alignas(inotify_event) char buffer[4096];
  for (ssize_t got; (got = ::read(watch_, buffer, sizeof buffer)) > 0;) {
    for (char* at = buffer; at < buffer + got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(at);
      if (event->mask & IN_OPEN) ++opens_;
      // A record is the fixed header plus `len` bytes of name, so the step must add both to reach
      // the next header.
      at += sizeof(inotify_event) + event->len;
    }
  }
  return opens_;
}

}  // namespace testsupport
