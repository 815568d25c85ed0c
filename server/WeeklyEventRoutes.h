#pragma once
// The weekly event under "/battle_w/": this week's best-score event, the ranking of this week
// (type_id "0") or last week (type_id "1"), the reward ladder and the score upload.

#include "server/RouteTable.h"
#include "server/ServerDatabase.h"

namespace server {

class WeeklyEventRoutes {
 public:
  static void Add(RouteTable& routes, ServerDatabase& db);
};

}  // namespace server
