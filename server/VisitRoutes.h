#pragma once
// Visits to other players' cages: "/friend/loadOuchiUserList" offers the players whose cage can
// be visited (the accounts that uploaded a layout, newest first, and, while seeded players are
// on, the neighbours' cages of an offline game), "/friend/loadUserOuchiInfo" answers one
// player's layout as the objects the game reads, made from the texts "/friend/updateUserOuchiInfo"
// stored. A layout is answered within what a cage can show: kinds 1 to 52, item numbers of their
// category, positions inside the walls or -9999, at most 12 hamsters and 32 decorations.

#include <cstdint>

#include "server/RouteTable.h"
#include "server/ServerDatabase.h"

namespace server {

class VisitRoutes {
 public:
  static constexpr int32_t kListed = 10;
  // The user ids of the neighbours' cages (never an account's id in practice: accounts count up
  // from 1).
  static constexpr int32_t kNeighbourId = 900001;
  static constexpr int32_t kNeighbours = 4;
  static void Add(RouteTable& routes, ServerDatabase& db);
};

}  // namespace server
