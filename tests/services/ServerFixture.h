#pragma once
// The engine fixture with the local game server on loopback (HTTPS, its CA trusted) named as the
// server host, and stepping that gives the server real time between frames.

#include <chrono>
#include <functional>

#include "tests/support/EngineTest.h"
#include "tests/support/TestServer.h"

namespace servicestest {

class ServerFixture : public testsupport::EngineTest {
 protected:
  ServerFixture();

  // Steps frames, with short real pauses, until the condition holds; false when it did not
  // within the limit.
  bool StepUntilReal(const std::function<bool()>& condition,
                     std::chrono::milliseconds limit = std::chrono::seconds(10));
  // Steps frames with short real pauses for the span (for showing that nothing more happens).
  void StepFor(std::chrono::milliseconds span);

  testsupport::TestServer server;
};

}  // namespace servicestest
