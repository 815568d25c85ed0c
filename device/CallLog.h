#pragma once
// What a stand-in was asked, in order: each call by name with its arguments as text. Stand-ins
// may be called from an SDK's own thread, so the log is guarded.

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace device {

struct Call {
  std::string name;
  std::vector<std::string> args;
};

class CallLog {
 public:
  void Add(std::string name, std::vector<std::string> args = {});
  std::vector<Call> calls() const;
  int Count(std::string_view name) const;
  // The arguments of the latest call of that name; empty when there was none.
  std::vector<std::string> Last(std::string_view name) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Call> calls_;
};

}  // namespace device
