#pragma once
// Account deletion:
//   /user/ApplyDeleteAccount      device_id -> {eof, error}: marks the account as applied for deletion
//                                 (state 1); an unknown device is answered with status 400.
//   /user/GetDeleteAccountStatus  device_id -> {delete_account}: 0 none (also for an unknown device),
//                                 1 applied, 2 deleted.

#include "server/RouteTable.h"
#include "server/ServerDatabase.h"

namespace server {

class DeleteAccountRoutes {
 public:
  static void Add(RouteTable& routes, ServerDatabase& db);
};

}  // namespace server
