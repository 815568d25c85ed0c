#pragma once
// The player's status kept by the server:
//   /user/updateUserStatus      the status fields -> {user_id, deviceId, user_name, user_state09,
//                               resistered_id, delete_flg, isFirst, isSpAd, eof, error}; an empty or
//                               unknown device id gets a new account with a fresh device id. With
//                               "delete_flg" = "0" only the request to replace the local state is
//                               cleared.
//   /user/updateJoinStatus      hamster, furniture, sale, decoration, collection and dress texts
//   /friend/updateUserOuchiInfo the cage layout that visits show
//   /user/loadUserStatusJoin    the stored copy: {status, eof, userAchieve, userItems, userEvent,
//                               userDifficult, userCats, userDecos, dress, collection, house ... sale}
// Texts are checked as the game reads them (stars 0 to 3, whole numbers, hamster kinds 1 to 52,
// bounded lists); a post with a text that does not pass is answered with an error and not stored,
// so one player's upload cannot break another's download or visit.

#include "server/RouteTable.h"
#include "server/ServerDatabase.h"

namespace server {

class UserStatusRoutes {
 public:
  static void Add(RouteTable& routes, ServerDatabase& db);
};

}  // namespace server
