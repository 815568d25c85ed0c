#pragma once
// The rival-battle event under "/battle_3/": this week's duels. An upload counts a win (its first
// value) and keeps the best score (its second); the ranking is by wins, then best score. The event
// check names as rival the player of this or last week whose best score is nearest the player's.

#include "server/RouteTable.h"
#include "server/ServerDatabase.h"

namespace server {

class BattleEventRoutes {
 public:
  static void Add(RouteTable& routes, ServerDatabase& db);
};

}  // namespace server
