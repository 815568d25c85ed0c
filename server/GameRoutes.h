#pragma once
// Every endpoint family the server answers for the game. Each family lives in its own file with
// an Add(RouteTable&, ServerDatabase&) that creates its tables and registers its paths; Add here
// calls them all.

#include "server/RouteTable.h"
#include "server/ServerDatabase.h"

namespace server {

class GameRoutes {
 public:
  static void Add(RouteTable& routes, ServerDatabase& db);
};

}  // namespace server
