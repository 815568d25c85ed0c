#pragma once
// The activity log:
//   /history/insertUserAction, /history/insertUserAction2, /history/insertUserAction2_2,
//   /history/insertUserItems  any form fields -> {"eof", "error", "serverDateTime", ...}
// Every request is recorded in the table history_log with its path and its fields in the order
// they came. The acquisition log (/history/insertUserAction2) answers with the copy it recorded:
// action_state01 to action_state03 and user_state01 to user_state05 as numbers (0 for a field
// that is missing or not a whole number), so the game can mark that copy as reported.

#include <string>
#include <utility>
#include <vector>

#include "server/RouteTable.h"
#include "server/ServerDatabase.h"

namespace server {

class HistoryRoutes {
 public:
  struct Entry {
    std::string path;
    std::vector<std::pair<std::string, std::string>> fields;  // as received, in order
    // The first field of that name, or "" when there is none.
    std::string Field(const std::string& name) const;
  };

  static void Add(RouteTable& routes, ServerDatabase& db);
  // The recorded requests, oldest first.
  static std::vector<Entry> Recorded(ServerDatabase& db);
};

}  // namespace server
