#pragma once
// The analytics collector, for a local run and for tests:
//   /collect  measurement-protocol (version 1) hits as GET query fields -> a 1x1 GIF
// Like the real collector it answers every request the same way; a hit with "v" = 1, a tracking
// id "tid", a client id "cid" and a known hit type "t" is recorded in the table analytics_hit
// with all its fields in the order they came, anything else is dropped.

#include <string>
#include <utility>
#include <vector>

#include "server/RouteTable.h"
#include "server/ServerDatabase.h"

namespace server {

class AnalyticsRoutes {
 public:
  struct Hit {
    std::string hitType, trackingId, clientId;
    std::vector<std::pair<std::string, std::string>> fields;  // as received, in order
    // The first field of that name, or "" when there is none.
    std::string Field(const std::string& name) const;
  };

  static void Add(RouteTable& routes, ServerDatabase& db);
  // The recorded hits, oldest first.
  static std::vector<Hit> RecordedHits(ServerDatabase& db);
};

}  // namespace server
