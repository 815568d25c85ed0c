#pragma once
// The present box under "/user/": the presents waiting for a device ("requestPresentList"), those
// it took ("requestPresentHistory"), and the take of one ("requestPresentItem", present_id): a
// present is released once; a second take, or a take of another device's present, answers an
// error. Table present holds the rows; a device's first list request finds a welcome present.

#include <cstdint>
#include <string>

#include "server/RouteTable.h"
#include "server/ServerDatabase.h"

namespace server {

class PresentRoutes {
 public:
  struct Present {
    std::string deviceId;
    int64_t senderId = 0;
    int32_t presentType = 0;  // the reward category
    int32_t elementId = 0;
    int32_t elementVolume = 0;
    std::string userMessage;
  };

  static void Add(RouteTable& routes, ServerDatabase& db);
  // Puts a present in a device's box (the server's command to send one); its id, or 0 when it
  // could not be stored.
  static int64_t Send(ServerDatabase& db, const Present& present);
};

}  // namespace server
