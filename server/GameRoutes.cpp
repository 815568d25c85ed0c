/*
 * Builds the game's part of the route table by running the Add of each endpoint family in turn.
 * GameServer::Start calls it on a fresh table once the database is open, which the families need
 * because an Add may create and seed tables right away, as GachaRoutes does. Test routes and extra
 * routes are added after it.
 */
#include "server/GameRoutes.h"

#include "server/AdRoutes.h"
#include "server/AnalyticsRoutes.h"
#include "server/HistoryRoutes.h"
#include "server/BattleEventRoutes.h"
#include "server/DeleteAccountRoutes.h"
#include "server/DeviceChangeRoutes.h"
#include "server/EventRoutes.h"
#include "server/GachaRoutes.h"
#include "server/InstallReferrerRoutes.h"
#include "server/LoginBonusRoutes.h"
#include "server/PresentRoutes.h"
#include "server/ProductInfoRoutes.h"
#include "server/PromotionRoutes.h"
#include "server/PurchaseRoutes.h"
#include "server/InviteRoutes.h"
#include "server/RankingRoutes.h"
#include "server/SaleRoutes.h"
#include "server/UserStatusRoutes.h"
#include "server/VisitRoutes.h"
#include "server/StartUpRoutes.h"
#include "server/WeeklyEventRoutes.h"

namespace server {

void GameRoutes::Add(RouteTable& routes, ServerDatabase& db) {
  // Answers as soon as the server is up, for a client or a script that waits for it.
  routes.Add("/health", [](const Request&) { return Reply::Json({{"status", "ok"}}); });
  // Handlers may keep the db reference beyond this call, so both arguments have to stay alive
  // while requests are served.
  PurchaseRoutes::Add(routes, db);
  InstallReferrerRoutes::Add(routes, db);
  AdRoutes::Add(routes, db);
  AnalyticsRoutes::Add(routes, db);
  HistoryRoutes::Add(routes, db);
  ProductInfoRoutes::Add(routes, db);
  EventRoutes::Add(routes, db);
  WeeklyEventRoutes::Add(routes, db);
  BattleEventRoutes::Add(routes, db);
  RankingRoutes::Add(routes, db);
  InviteRoutes::Add(routes, db);
  UserStatusRoutes::Add(routes, db);
  VisitRoutes::Add(routes, db);
  DeviceChangeRoutes::Add(routes, db);
  DeleteAccountRoutes::Add(routes, db);
  StartUpRoutes::Add(routes, db);
  GachaRoutes::Add(routes, db);
  // This family gets no database from here, only the table to register in.
  PromotionRoutes::Add(routes);
  LoginBonusRoutes::Add(routes, db);
  PresentRoutes::Add(routes, db);
  SaleRoutes::Add(routes, db);
}

}  // namespace server
