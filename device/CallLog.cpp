/*
 * Keeps calls in arrival order behind one mutex, which every method holds for its whole body.
 */
#include "device/CallLog.h"

namespace device {

void CallLog::Add(std::string name, std::vector<std::string> args) {
  std::lock_guard lock(mutex_);
  calls_.push_back({std::move(name), std::move(args)});
}

// Returns a copy made under the lock, so the caller can walk it while other threads keep adding.
std::vector<Call> CallLog::calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

int CallLog::Count(std::string_view name) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (const Call& c : calls_) n += c.name == name ? 1 : 0;
  return n;
}

std::vector<std::string> CallLog::Last(std::string_view name) const {
  std::lock_guard lock(mutex_);
  // Searching from the back finds the latest match first.
  for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) {
    if (it->name == name) return it->args;
  }
  return {};
}

void CallLog::Clear() {
  std::lock_guard lock(mutex_);
  calls_.clear();
}

}  // namespace device
