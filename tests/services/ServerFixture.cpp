#include "tests/services/ServerFixture.h"

#include <thread>

#include "toolkit/json/URL.h"

namespace servicestest {

ServerFixture::ServerFixture() { Quillmarsh::Json::URL::SetServerHost(server.server().BaseHost()); }

bool ServerFixture::StepUntilReal(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= until) return false;
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

void ServerFixture::StepFor(std::chrono::milliseconds span) {
  const auto until = std::chrono::steady_clock::now() + span;
  while (std::chrono::steady_clock::now() < until) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

}  // namespace servicestest
