#pragma once
// A local game server for one test: started in a temporary folder with the test routes on, and
// trusted by web requests made while it lives. PollUntilDone steps the transports the way frames
// would, with short sleeps, until a request is done.

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/WebRequest.h"
#include "server/GameServer.h"
#include "tests/support/TempDir.h"

namespace testsupport {

class TestServer {
 public:
  explicit TestServer(server::GameServerOptions options = {.testRoutes = true});
  ~TestServer();
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  server::GameServer& server() { return server_; }
  const std::filesystem::path& folder() const { return folder_.path(); }
  std::string Url(std::string_view path) const { return server_.BaseUrl() + std::string(path); }

  struct Answer {
    long status = 0;  // 0: no reply in time
    std::string text;
  };
  // A form POST to `path`, waited for.
  Answer Post(std::string_view path, const std::vector<std::pair<std::string, std::string>>& fields);

 private:
  testsupport::TempDir folder_;
  server::GameServer server_;
};

// True when the request finished within the limit.
bool PollUntilDone(engine::WebRequest& request, std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace testsupport
