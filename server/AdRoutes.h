#pragma once
// The placement table of the older ad layer:
//   /ad/loadAdTable  (field "a") {"list": [{"id", "active", "state01".."state10",
//                    "string01".."string05"}, ...], "status": true, "eof": true}
// A row's id is the placement number, + 1000 for its variant outside Japan and + 2000 for Taiwan;
// state01..state10 are the networks' weights in percent; string01 a link, string02..string04
// dialog button texts. The rows live in the table ad_table, seeded at start.

#include "server/RouteTable.h"
#include "server/ServerDatabase.h"

namespace server {

class AdRoutes {
 public:
  static void Add(RouteTable& routes, ServerDatabase& db);
};

}  // namespace server
