#pragma once
// Invitations: a player's invitation code is the registered id of the account. A device enters
// one code once; its own code or a code no account holds is refused, and each accepted code
// raises the inviting account's count of invited players, which its ladder shows.

#include "server/RouteTable.h"
#include "server/ServerDatabase.h"

namespace server {

class InviteRoutes {
 public:
  // error_code of "/user/submitInviteCode".
  enum Code { Accepted = 0, Unknown = 1, AlreadyUsed = 2, Own = 3, Closed = 4 };
  static void Add(RouteTable& routes, ServerDatabase& db);
};

}  // namespace server
