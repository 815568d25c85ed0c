#include "tests/cage/CageServerFixture.h"

#include <thread>

#include "toolkit/json/URL.h"

namespace cagetest {

CageServerTest::CageServerTest() { Quillmarsh::Json::URL::SetServerHost(server.server().BaseHost()); }

bool CageServerTest::StepUntilReal(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= until) return false;
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

std::vector<server::HistoryRoutes::Entry> CageServerTest::Logs(const std::string& path) {
  std::vector<server::HistoryRoutes::Entry> logs;
  for (auto& entry : server::HistoryRoutes::Recorded(server.server().database())) {
    if (entry.path == path) logs.push_back(std::move(entry));
  }
  return logs;
}

}  // namespace cagetest
