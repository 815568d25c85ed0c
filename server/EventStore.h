#pragma once
// The event scores the server keeps: one row per family, event and device, with the device's
// event player (a user id, a name and a country) made on first sight. Rankings are computed from
// the stored rows: value01 first, value02 second, the earlier update first on a tie. Use inside
// ServerDatabase::With.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/EventCalendar.h"
#include "server/RouteTable.h"
#include "server/ServerDatabase.h"

struct sqlite3;

namespace server {

class EventStore {
 public:
  struct Row {
    std::string deviceId;
    int64_t userId = 0;
    std::string userName;
    std::string countryCode;
    int64_t value01 = 0;
    int64_t value02 = 0;
    std::string updateDatetime;
  };
  // How an upload meets the stored row.
  enum class Merge {
    Best,    // value01 and value02 keep the larger of stored and sent
    Battle,  // value01 adds the sent win flag (0 or 1), value02 keeps the larger score
  };

  static void CreateSchema(ServerDatabase& db);

  // The device's player id, made on first sight; 0 when it could not be stored.
  static int64_t UserId(sqlite3* db, const std::string& deviceId);
  static bool Store(sqlite3* db, const std::string& family, int32_t eventId, const std::string& deviceId,
                    int64_t value01, int64_t value02, Merge merge, const std::string& loginDatetime);
  // Every row of the event, best first.
  static std::vector<Row> Ranking(sqlite3* db, const std::string& family, int32_t eventId);
  static std::optional<Row> Find(sqlite3* db, const std::string& family, int32_t eventId, const std::string& deviceId);

  // A ranking row: the device id is sent whole only in the player's own row, else by its last
  // four characters.
  static nlohmann::json RankRow(const Row& row, int32_t rank, const std::string& selfDeviceId, bool withValue2);
  // The player's own row: rank 0 and value 0 while the player has no score.
  static nlohmann::json SelfRow(const std::vector<Row>& ranking, const std::string& deviceId, bool withValue2);
  // The best rows, at most `limit`.
  static nlohmann::json RankRows(const std::vector<Row>& ranking, const std::string& selfDeviceId, bool withValue2,
                                 std::size_t limit = 100);

  // A reward ladder by place: rows of {from, to, category, item, amount, name, nameEn}.
  struct Rung {
    int32_t from, to, category, item, amount;
    const char* name;
    const char* nameEn;
  };
  static nlohmann::json RewardRows(const std::vector<Rung>& ladder, int32_t eventId);

  // The event record of a period: an active endless event of 9 x 9 cells, 60 seconds and 5
  // colours; `englishPeriod` adds the English period texts (weekly and rival-battle families).
  struct EventText {
    const char* name;
    const char* nameEn;
    const char* rule;
    const char* ruleEn;
  };
  static nlohmann::json EventRecord(const EventCalendar::Period& period, const EventText& text, int32_t rankingType02,
                                    int32_t rankingType03, bool englishPeriod);
  // The five score fields and login_datetime of an upload, checked: every user_value a whole
  // number from 0 to 2^31 - 1 (missing ones count as 0). An error text, or empty when sound.
  struct Upload {
    int64_t value[5] = {0, 0, 0, 0, 0};
    std::string loginDatetime;
  };
  static std::string ReadUpload(const Request& request, Upload& upload);

  // The weekly families' ranking reply {selfRankDto, eventRankList} for event_id, or for the week
  // before it with type_id "1" ("0": the week itself).
  static Reply WeekRanking(ServerDatabase& db, const char* family, const Request& request);
  // The weekly families' reward reply {eventRewardList}.
  static Reply WeekRewards(const std::vector<Rung>& ladder, const Request& request);

  // A whole number in decimal, or none.
  static std::optional<int64_t> Number(const Request& request, const char* field);
  static nlohmann::json Envelope(const std::string& error = "");
};

}  // namespace server
