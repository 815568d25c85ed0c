#include "server/WeeklyEventRoutes.h"

#include "server/EventCalendar.h"
#include "server/EventStore.h"

namespace server {
namespace {

constexpr const char* kFamily = "battle_w";

const EventStore::EventText kText{"週間スコアアタック", "Weekly Score Attack",
                                  "1週間のベストスコアで競います。毎週月曜日にリセットされます。",
                                  "Your best score of the week counts. The week starts on Monday."};

const std::vector<EventStore::Rung> kLadder{
    {1, 1, 21, 1, 30, "ダイヤ30個", "30 diamonds"},
    {2, 10, 21, 1, 15, "ダイヤ15個", "15 diamonds"},
    {11, 100, 21, 1, 5, "ダイヤ5個", "5 diamonds"},
    {101, 999999, 1, 1, 500, "コイン500枚", "500 coins"},
};

Reply LoadEventInfo(ServerDatabase& db, const Request& request) {
  const EventCalendar::Period week = EventCalendar::Week();
  const std::string device = request.FieldOr("device_id", "");
  const int64_t score = device.empty() ? 0 : db.With([&](sqlite3* handle) {
    const auto row = EventStore::Find(handle, kFamily, week.id, device);
    return row ? row->value01 : 0;
  });
  nlohmann::json reply = EventStore::Envelope();
  reply["eventInfoBean"] = EventStore::EventRecord(week, kText, 0, 0, true);
  reply["eventInfoBean2"] = nullptr;
  reply["maxScore"] = score;
  reply["isTtlStart"] = 1;
  reply["isSunday"] = week.sunday ? 1 : 0;
  return Reply::Json(reply);
}

Reply InsertUserScore(ServerDatabase& db, const Request& request) {
  EventStore::Upload upload;
  const std::string error = EventStore::ReadUpload(request, upload);
  if (!error.empty()) return Reply::Json(EventStore::Envelope(error));
  const bool stored = db.With([&](sqlite3* handle) {
    return EventStore::Store(handle, kFamily, EventCalendar::WeekId(), request.FieldOr("device_id", ""),
                             upload.value[0], upload.value[1], EventStore::Merge::Best, upload.loginDatetime);
  });
  return Reply::Json(EventStore::Envelope(stored ? "" : "the score could not be stored"));
}

}  // namespace

void WeeklyEventRoutes::Add(RouteTable& routes, ServerDatabase& db) {
  EventStore::CreateSchema(db);
  routes.Add("/battle_w/loadEventInfo", [&db](const Request& request) { return LoadEventInfo(db, request); });
  routes.Add("/battle_w/loadEventUserRank",
             [&db](const Request& request) { return EventStore::WeekRanking(db, kFamily, request); });
  routes.Add("/battle_w/loadEventRewards", [](const Request& request) { return EventStore::WeekRewards(kLadder, request); });
  routes.Add("/battle_w/insertUserScore", [&db](const Request& request) { return InsertUserScore(db, request); });
}

}  // namespace server
