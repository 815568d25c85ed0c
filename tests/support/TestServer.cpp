/*
 * Runs a game server inside a temporary folder, makes web requests trust its CA file, and posts
 * forms to it by polling the transports on the calling thread.
 */
#include "tests/support/TestServer.h"

#include <thread>

namespace testsupport {

TestServer::TestServer(server::GameServerOptions options) {
  // A folder the caller chose is kept. The default lies in folder_, which is declared before
  // server_ and so is deleted only after the server is gone.
  if (options.dataDir.empty()) options.dataDir = folder_.path() / "server";
  server_.Start(options);
  engine::WebRequest::SetCaFile(server_.CaFile().string());
}

TestServer::~TestServer() {
  // A fresh transport closes the idle connections, so the server need not wait for them to time out.
  engine::WebRequest::ResetSettings();
  server_.Stop();
}

TestServer::Answer TestServer::Post(std::string_view path,
                                    const std::vector<std::pair<std::string, std::string>>& fields) {
  engine::WebForm form;
  for (const auto& [name, value] : fields) form.AddField(name, value);
  engine::WebRequest request(Url(path), form);
  if (!PollUntilDone(request)) return {};
  return {request.responseCode(), request.text()};
}

bool PollUntilDone(engine::WebRequest& request, std::chrono::milliseconds limit) {
  auto until = std::chrono::steady_clock::now() + limit;
  while (!request.isDone() && std::chrono::steady_clock::now() < until) {
    engine::WebRequest::PollAll();
    // Asking again skips the sleep when the poll just made completed the request.
    if (!request.isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return request.isDone();
}

}  // namespace testsupport
