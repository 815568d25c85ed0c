#pragma once
// The normal event under "/battle/": the month's best-score event, its ranking by the best
// stored score (type_id "1") or by the map event's stars (type_id "12", with userValue2), its reward
// ladder by place, and the score upload into the month's event.

#include "server/RouteTable.h"
#include "server/ServerDatabase.h"

namespace server {

class EventRoutes {
 public:
  static void Add(RouteTable& routes, ServerDatabase& db);
};

}  // namespace server
