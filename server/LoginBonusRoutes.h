#pragma once
// "/user/checkUtil": whether this is the player's first start of the server's day. The first
// request of a day per device answers bonus_flg 1 (every later one 0) with is_renzoku 1 when the
// device's previous bonus day was yesterday, the days left of a monthly login pass, and the day's
// bonus-roulette board. Table login_bonus keeps each device's last bonus day and pass end.

#include <string>

#include "server/RouteTable.h"
#include "server/ServerDatabase.h"

namespace server {

class LoginBonusRoutes {
 public:
  static void Add(RouteTable& routes, ServerDatabase& db);
  // A monthly login pass for the device, running `days` server days from today (a server command;
  // the store stand-in does not tell the server of purchases).
  static bool StartMonthlyPass(ServerDatabase& db, const std::string& deviceId, int days);
};

}  // namespace server
