#pragma once
// How the toolkit's quit confirmations reach the app-wide manager's quit: the manager registers
// its quit here when it wakes, and a confirmed quit runs it. With nothing registered a confirmed
// quit does nothing. The world's reset forgets the registration.

#include <functional>

namespace toolkit {

class ApplicationQuit {
 public:
  static void SetHandler(std::function<void()> handler);
  // Runs the registered quit; false when there is none.
  static bool Request();
};

}  // namespace toolkit
