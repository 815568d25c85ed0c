#pragma once
// The placement table of the older ad layer:
//   /ad/loadAdTable  (field "a") {"list": [{"id", "active", "state01".."state10",
//                    "string01".."string05"}, ...], "status": true, "eof": true}
// A row's id is the placement number, + 1000 for its variant outside Japan and + 2000 for Taiwan;
// state01..state10 are the networks' weights in percent; string01 a link, string02..string04
// dialog button texts. The rows live in the table ad_table, seeded at start.
// The placement list of the newer ad layer:
//   /NewAd/GetAdList  (no fields, a GET) {"adList": [{"id", "spot", "type", "active", "percent"}]}
// spot 0 the banner, 1 the stage-end interstitial, 2 the rewarded video; type the network
// number; percent the row's weight within its spot. Kept in the table new_ad_list.

#include "server/RouteTable.h"
#include "server/ServerDatabase.h"

namespace server {

class AdRoutes {
 public:
  static void Add(RouteTable& routes, ServerDatabase& db);
};

}  // namespace server
