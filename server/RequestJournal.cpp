/*
 * Keeps the latest requests in a bounded queue behind one mutex. Record appends and trims, while
 * the readers return copies made under the lock, so a caller can walk its result while new
 * requests arrive.
 */
#include "server/RequestJournal.h"

namespace server {

std::string RequestJournal::Entry::Field(const std::string& name) const {
  for (const auto& [key, value] : fields) {
    if (key == name) return value;
  }
  return "";
}

void RequestJournal::Record(Entry entry) {
  std::lock_guard lock(mutex_);
  entries_.push_back(std::move(entry));
  // Request 1025 pushes out the first: 1024 entries stay, yet total_ says 1025.
  if (entries_.size() > kCapacity) entries_.pop_front();
  ++total_;
}

std::vector<RequestJournal::Entry> RequestJournal::Entries() const {
  std::lock_guard lock(mutex_);
  return {entries_.begin(), entries_.end()};
}

std::vector<std::string> RequestJournal::Paths() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> paths;
  paths.reserve(entries_.size());
  for (const auto& entry : entries_) paths.push_back(entry.path);
  return paths;
}

std::size_t RequestJournal::total() const {
  std::lock_guard lock(mutex_);
  return total_;
}

void RequestJournal::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
  total_ = 0;
}

}  // namespace server
