#pragma once
// The install-referrer registration:
//   /InstallReferrer/Register  generate_id, referrer, click, begin -> {"eof", "error", "serverDateTime"}
// A missing device id or a click or begin that is not a whole number is refused with an error
// text; the first registration of a device is kept and a repeat is answered as a success.
// Registrations live in the table install_referrer.

#include "server/RouteTable.h"
#include "server/ServerDatabase.h"

namespace server {

class InstallReferrerRoutes {
 public:
  static void Add(RouteTable& routes, ServerDatabase& db);
};

}  // namespace server
