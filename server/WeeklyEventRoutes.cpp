/*
 * Serves the weekly score event by joining the calendar, the settings and the shared event store.
 * Scores are filed under one family name and the id of the week, so a new week looks up a new row
 * and starts at 0 without a reset step here. Info and upload are put together in this code, while
 * ranking and rewards are passed on to the store. Add creates the store's schema before it
 * registers the routes.
 */
#include "server/WeeklyEventRoutes.h"

#include "server/EventCalendar.h"
#include "server/EventSettings.h"
#include "server/EventStore.h"

namespace server {
namespace {

// Upload, own-score lookup and ranking must use this same name, or stored scores would not be
// found again.
constexpr const char* kWeeklyEventFamily = "battle_w";

// The title in Japanese and English, then the description in the same order.
const EventStore::EventText kWeeklyEventText{"週間スコアアタック", "Weekly Score Attack",
                                             "1週間のベストスコアで競います。毎週月曜日にリセットされます。",
                                             "Your best score of the week counts. The week starts on Monday."};

// The rank ranges include both ends and follow on without gaps: 1, 2 to 10, 11 to 100, 101 to
// 999999. The amount is repeated in both captions, so a changed prize needs all three edited.
const std::vector<EventStore::Rung> kWeeklyEventLadder{
    {1, 1, 21, 1, 30, "ダイヤ30個", "30 diamonds"},
    {2, 10, 21, 1, 15, "ダイヤ15個", "15 diamonds"},
    {11, 100, 21, 1, 5, "ダイヤ5個", "5 diamonds"},
    {101, 999999, 1, 1, 500, "コイン500枚", "500 coins"},
};

Reply LoadWeeklyEventInfo(ServerDatabase& db, const Request& request) {
  // Taken once, so the event record, the player's row and the Sunday flag describe the same week
  // even if it turns during the request.
  const EventCalendar::Period week = EventCalendar::Week();
  const std::string device = request.FieldOr("device_id", "");
  nlohmann::json reply = EventStore::Envelope();
  reply["eventInfoBean"] = EventStore::EventRecord(week, kWeeklyEventText, 0, 0, true);
  reply["eventInfoBean2"] = nullptr;
  db.With([&](sqlite3* handle) {
    // Without a device id there is no row to look for, and the best score is reported as 0.
    const auto row = device.empty() ? std::nullopt : EventStore::Find(handle, kWeeklyEventFamily, week.id, device);
    reply["maxScore"] = row ? row->value01 : 0;
    reply["isTtlStart"] = EventSettings::Get(handle, EventSettings::TtlStart);
    reply["isSunday"] = EventSettings::SundayFlag(handle, week.sunday);
  });
  return Reply::Json(reply);
}

Reply InsertWeeklyScore(ServerDatabase& db, const Request& request) {
  EventStore::Upload upload;
  const std::string error = EventStore::ReadUpload(request, upload);
  // A refused upload is answered with the reason in the envelope before the database is touched.
  if (!error.empty()) return Reply::Json(EventStore::Envelope(error));
  const bool stored = db.With([&](sqlite3* handle) {
    // The score counts for the server's current week, whatever week it was played in.
    return EventStore::Store(handle, kWeeklyEventFamily, EventCalendar::WeekId(), request.FieldOr("device_id", ""),
                             upload.value[0], upload.value[1], EventStore::Merge::Best, upload.loginDatetime);
  });
  return Reply::Json(EventStore::Envelope(stored ? "" : "the score could not be stored"));
}

}  // namespace

void WeeklyEventRoutes::Add(RouteTable& routes, ServerDatabase& db) {
  EventStore::CreateSchema(db);
  routes.Add("/battle_w/loadEventInfo", [&db](const Request& request) { return LoadWeeklyEventInfo(db, request); });
  routes.Add("/battle_w/loadEventUserRank",
             [&db](const Request& request) { return EventStore::WeekRanking(db, kWeeklyEventFamily, request); });
  // Needs no database, as the ladder is a constant.
  routes.Add("/battle_w/loadEventRewards",
             [](const Request& request) { return EventStore::WeekRewards(kWeeklyEventLadder, request); });
  routes.Add("/battle_w/insertUserScore", [&db](const Request& request) { return InsertWeeklyScore(db, request); });
}

}  // namespace server
