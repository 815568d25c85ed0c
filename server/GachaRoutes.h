#pragma once
// The prize table of the capsule gacha, the collection roulette and the wheel game:
//   /user/loadGaccaList  (device_id) {"gacca_list": [{"id", "gacca_id", "piece_id", "piece_weight",
//                        "name", "weight", "e_cat", "e_id", "e_vol", "rare"}, ...]}
// The rows live in the table gacca_row, seeded at start with the running campaign: the collection
// gacha (1) for 300 coins, the one-part dress groups and the dress-up price (2, 12 diamonds), the
// dress-up gacha (3) over every part of the three dress types, and the wheel game's three modes
// (101 to 103). A price row with a negative price is never sent.

#include "server/RouteTable.h"
#include "server/ServerDatabase.h"

namespace server {

class GachaRoutes {
 public:
  static void Add(RouteTable& routes, ServerDatabase& db);
};

}  // namespace server
