#pragma once
// The cage scene with the local game server behind its requests: for cage actions the server
// records (activity logs, currency uses) or answers (visits).

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "server/HistoryRoutes.h"
#include "tests/cage/CageSceneFixture.h"
#include "tests/support/TestServer.h"

namespace cagetest {

class CageServerTest : public CageSceneTest {
 protected:
  CageServerTest();

  // Steps frames with short real pauses until the condition holds; false when it did not in time.
  // The limit only ends a test that would wait for ever: a sanitizer build on a loaded machine
  // can take over ten seconds of real time for a few hundred frames of the cage.
  bool StepUntilReal(const std::function<bool()>& condition,
                     std::chrono::milliseconds limit = std::chrono::seconds(60));
  // The records the server holds under `path`, oldest first.
  std::vector<server::HistoryRoutes::Entry> Logs(const std::string& path);

  testsupport::TestServer server;
};

}  // namespace cagetest
