#pragma once
// What the server was asked, newest last: the path and the form fields of the latest requests, so
// a test or a run's summary can read the sequence the game sent. Bounded: older entries drop out.
// Written from the server's worker threads, read from the owner's.

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace server {

class RequestJournal {
 public:
  struct Entry {
    std::string path;
    std::vector<std::pair<std::string, std::string>> fields;  // in the order they were sent
    // The first field of that name, or "".
    std::string Field(const std::string& name) const;
  };

  static constexpr std::size_t kCapacity = 1024;

  void Record(Entry entry);
  std::vector<Entry> Entries() const;
  std::vector<std::string> Paths() const;
  std::size_t total() const;  // every request recorded since the start, also those dropped
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::deque<Entry> entries_;
  std::size_t total_ = 0;
};

}  // namespace server
