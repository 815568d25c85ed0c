#include "server/GameRoutes.h"

namespace server {

void GameRoutes::Add(RouteTable& routes, ServerDatabase& /*db*/) {
  // Answers as soon as the server is up, for a client or a script that waits for it.
  routes.Add("/health", [](const Request&) { return Reply::Json({{"status", "ok"}}); });
}

}  // namespace server
