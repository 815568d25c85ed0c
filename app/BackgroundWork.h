#pragma once
// The work a frame starts off the main thread — replies to web requests, callbacks on the SDK
// stand-ins' own thread, parses of large replies — takes real time, so which frame first sees it
// would follow the machine's speed. A deterministic run waits between frames until all of it has
// finished: the next frame then sees every reply and callback asked for before it, however busy
// the machine is. Work that takes longer than kPatience of real time (a stalled server) is left to
// run, and the waiting resumes once nothing is under way.

#include <chrono>

namespace app {

class BackgroundWork {
 public:
  static constexpr std::chrono::seconds kPatience{5};

  // Whether anything started off the main thread is still running.
  static bool Busy();
  // Waits until nothing is running (or the patience ran out for what is); call before a frame.
  void AwaitBeforeFrame();

 private:
  bool overran_ = false;  // work under way has outlasted the patience
};

}  // namespace app
