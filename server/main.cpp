// hamster-server: the local game server on its own, until interrupted.
//   hamster-server [--data DIR] [--host HOST] [--port N] [--http] [--test-routes]
// It prints the base URL and the CA file a client must trust (hamster --server URL --ca-file FILE).

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <string_view>
#include <thread>

#include "engine/Log.h"
#include "server/GameServer.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void onSignal(int) { stopRequested = 1; }

int usage() {
  std::fprintf(stderr, "usage: hamster-server [--data DIR] [--host HOST] [--port N] [--http] [--test-routes]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  server::GameServerOptions options;
  options.dataDir = "hamster-server-data";
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    bool hasValue = i + 1 < argc;
    if (arg == "--data" && hasValue) {
      options.dataDir = argv[++i];
    } else if (arg == "--host" && hasValue) {
      options.host = argv[++i];
    } else if (arg == "--port" && hasValue) {
      char* end = nullptr;
      long port = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || port < 0 || port > 65535) return usage();
      options.port = static_cast<int>(port);
    } else if (arg == "--http") {
      options.tls = false;
    } else if (arg == "--test-routes") {
      options.testRoutes = true;
    } else {
      return usage();
    }
  }

  // Printed paths hold from any folder: a client started elsewhere takes the CA file as printed.
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(options.dataDir, ec);
  if (!ec) options.dataDir = absolute;
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  server::GameServer gameServer;
  if (gameServer.Start(options) == 0) return 1;
  std::printf("%s\n", gameServer.BaseUrl().c_str());
  if (!gameServer.CaFile().empty()) std::printf("CA file: %s\n", gameServer.CaFile().c_str());
  std::fflush(stdout);
  while (stopRequested == 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    engine::Log::DeliverQueued();
  }
  gameServer.Stop();
  return 0;
}
