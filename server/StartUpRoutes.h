#pragma once
// What the game's start-up asks of the server beside the status and the remote settings: the
// login record, the ad status, the information dialogs and the promotion report (the deletion
// status is answered with the account routes).
//
// Tables: login_log (the login records received), ad_status (the ad settings served to every
// player), incentive (the information dialogs, with their texts per language), bramblesnug_log
// (promotion taps).

#include "server/RouteTable.h"
#include "server/ServerDatabase.h"

namespace server {

class StartUpRoutes {
 public:
  static void Add(RouteTable& routes, ServerDatabase& db);
};

}  // namespace server
