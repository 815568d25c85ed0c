#pragma once
// Lets handlers that wait (the slow test replies) end their wait at once when the server stops.

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace server {

class StopSignal {
 public:
  // Waits up to `duration`; false when the server was stopped before or meanwhile.
  bool Wait(std::chrono::milliseconds duration);
  void Raise();
  void Reset();

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool raised_ = false;
};

}  // namespace server
