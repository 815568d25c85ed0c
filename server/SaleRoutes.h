#pragma once
// "/user/loadMstSale2": the sale campaigns (table sale_campaign, in id order), the date-time the
// server registered the device's account and the server's now, all "yyyy-MM-dd HH:mm:ss".

#include <nlohmann/json.hpp>

#include "server/RouteTable.h"
#include "server/ServerDatabase.h"

namespace server {

class SaleRoutes {
 public:
  static void Add(RouteTable& routes, ServerDatabase& db);
  // Replaces the campaigns with these records (the fields of "mstSaleList"); false when they
  // could not be stored (the old ones stay).
  static bool ReplaceCampaigns(ServerDatabase& db, const nlohmann::json& campaigns);
};

}  // namespace server
