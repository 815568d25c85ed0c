#pragma once
// A local game server for the request-client tests: the game's routes and the test routes, plus
//   /test/reply   answers the text of field "body" as JSON (status 200)
//   /test/fields  {"eof": true, "error": "", "method", "fields": [{"name", "value"}, ...]}
// trusted by web requests while it lives, and named as the server host of the endpoint catalogue.

#include <string>

#include "server/GameServer.h"
#include "tests/support/TempDir.h"

namespace testsupport {

class ReplyServer {
 public:
  ReplyServer();
  ~ReplyServer();
  ReplyServer(const ReplyServer&) = delete;
  ReplyServer& operator=(const ReplyServer&) = delete;

  server::GameServer& server() { return server_; }
  // The catalogue's base URL followed by the path.
  static std::string Url(const std::string& path);

 private:
  TempDir folder_;
  server::GameServer server_;
};

}  // namespace testsupport
