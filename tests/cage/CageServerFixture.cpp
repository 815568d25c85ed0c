/*
 * Points the game's request URLs at the test's own server and picks that server's recorded history
 * entries by exact path, keeping their recorded order.
 */
#include "tests/cage/CageServerFixture.h"

#include "toolkit/json/URL.h"

namespace cagetest {

CageServerTest::CageServerTest() { Quillmarsh::Json::URL::SetServerHost(server.server().BaseHost()); }

std::vector<server::HistoryRoutes::Entry> CageServerTest::Logs(const std::string& path) {
  std::vector<server::HistoryRoutes::Entry> logs;
  for (auto& entry : server::HistoryRoutes::Recorded(server.server().database())) {
    if (entry.path == path) logs.push_back(std::move(entry));
  }
  return logs;
}

}  // namespace cagetest
