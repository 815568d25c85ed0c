/*
 * Keeps one flag under a mutex: waiters sleep on the condition variable until Raise sets it, and
 * it stays set until Reset.
 */
#include "server/StopSignal.h"

namespace server {

bool StopSignal::Wait(std::chrono::milliseconds duration) {
  std::unique_lock lock(mutex_);
  return !changed_.wait_for(lock, duration, [this] { return raised_; });
}

void StopSignal::Raise() {
  {
    std::lock_guard lock(mutex_);
    raised_ = true;
  }
  changed_.notify_all();
}

void StopSignal::Reset() {
  std::lock_guard lock(mutex_);
  raised_ = false;
}

}  // namespace server
