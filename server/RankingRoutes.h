#pragma once
// The leaderboards: star totals (category_id "2" normal world, "1" difficult world) and the cage
// level ("3") kept per device, ranked on request; the stroke and feeding boards ("/battle/loadNadeEsaRank")
// are answered empty, as the server counts no strokes.

#include "server/RouteTable.h"
#include "server/ServerDatabase.h"

namespace server {

class RankingRoutes {
 public:
  static void Add(RouteTable& routes, ServerDatabase& db);
};

}  // namespace server
