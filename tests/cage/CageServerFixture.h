#pragma once
// The cage scene with the local game server behind its requests: for cage actions the server
// records (activity logs, currency uses) or answers (visits).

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

  // Cage frames until the condition holds, each once the server's replies are in
  // (StepUntilAnswered); false when it did not within a minute of frames.
  bool FramesUntilAnswered(const std::function<bool()>& condition) { return StepUntilAnswered(condition, 3840, kDt); }
  // The records the server holds under `path`, oldest first.
  std::vector<server::HistoryRoutes::Entry> Logs(const std::string& path);

  testsupport::TestServer server;
};

}  // namespace cagetest
