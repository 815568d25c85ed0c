#include "server/EventRoutes.h"

#include "server/EventCalendar.h"
#include "server/EventStore.h"

namespace server {
namespace {

constexpr const char* kFamily = "battle";
// A map event's star upload (the star total, and in user_value02 the number of its stages with a
// result; a score upload sends 0 there) is kept in rows of its own, so star totals are ranked
// only among star totals and never stand in the best-score rows.
constexpr const char* kStarFamily = "battle_stars";
constexpr const char* kMarketUrl = "market://details?id=com.quillmarsh.hamster";

const EventStore::EventText kText{"月間スコアアタック", "Monthly Score Attack",
                                  "1回のプレイで出したベストスコアで競います。", "Your best score of one play counts."};

const std::vector<EventStore::Rung> kLadder{
    {1, 1, 21, 1, 50, "ダイヤ50個", "50 diamonds"},
    {2, 10, 21, 1, 30, "ダイヤ30個", "30 diamonds"},
    {11, 100, 21, 1, 10, "ダイヤ10個", "10 diamonds"},
    {101, 1000, 1, 1, 3000, "コイン3000枚", "3000 coins"},
    {1001, 999999, 1, 1, 1000, "コイン1000枚", "1000 coins"},
};

Reply LoadCurrentEvent(ServerDatabase& db, const Request& request) {
  const EventCalendar::Period period = EventCalendar::Month();
  const std::string device = request.FieldOr("device_id", "");
  const int64_t score = device.empty() ? 0 : db.With([&](sqlite3* handle) {
    // The player's event value: the best score, or for a map event played for stars only, its
    // star total.
    auto row = EventStore::Find(handle, kFamily, period.id, device);
    if (!row) row = EventStore::Find(handle, kStarFamily, period.id, device);
    return row ? row->value01 : 0;
  });
  nlohmann::json reply = EventStore::Envelope();
  reply["EventInfoBean"] = EventStore::EventRecord(period, kText, 0, 0, false);
  reply["EventInfoBean2"] = nullptr;
  reply["eventUserValue01"] = score;
  reply["isTtlStart"] = 1;
  reply["marketURL"] = kMarketUrl;
  reply["marketURLiOS"] = nullptr;
  return Reply::Json(reply);
}

Reply LoadEventUserRank(ServerDatabase& db, const Request& request) {
  const std::optional<int64_t> eventId = EventStore::Number(request, "event_id");
  const std::string type = request.FieldOr("type_id", "");
  nlohmann::json reply = EventStore::Envelope();
  if (!eventId || *eventId < 0 || *eventId > INT32_MAX || (type != "1" && type != "12")) {
    reply = EventStore::Envelope(!eventId || *eventId < 0 || *eventId > INT32_MAX ? "event_id is not an event"
                                                                                  : "type_id is not a ranking");
    reply["SelfUserRankDto"] = nullptr;
    reply["EventUserRankDtoList"] = nlohmann::json::array();
    return Reply::Json(reply);
  }
  const std::string device = request.FieldOr("device_id", "");
  const bool stars = type == "12";
  const auto ranking =
      db.With([&](sqlite3* handle) {
        return EventStore::Ranking(handle, stars ? kStarFamily : kFamily, static_cast<int32_t>(*eventId));
      });
  reply["SelfUserRankDto"] = EventStore::SelfRow(ranking, device, stars);
  reply["EventUserRankDtoList"] = EventStore::RankRows(ranking, device, stars);
  return Reply::Json(reply);
}

Reply LoadEventRewards(const Request& request) {
  const std::optional<int64_t> eventId = EventStore::Number(request, "event_id");
  nlohmann::json reply = EventStore::Envelope(eventId ? "" : "event_id is not an event");
  reply["EventRewardBeanList"] =
      eventId ? EventStore::RewardRows(kLadder, static_cast<int32_t>(*eventId)) : nlohmann::json::array();
  return Reply::Json(reply);
}

Reply InsertEventUserScore(ServerDatabase& db, const Request& request) {
  EventStore::Upload upload;
  const std::string error = EventStore::ReadUpload(request, upload);
  if (!error.empty()) return Reply::Json(EventStore::Envelope(error));
  const bool stored = db.With([&](sqlite3* handle) {
    return EventStore::Store(handle, upload.value[1] > 0 ? kStarFamily : kFamily, EventCalendar::Month().id,
                             request.FieldOr("device_id", ""),
                             upload.value[0], upload.value[1], EventStore::Merge::Best, upload.loginDatetime);
  });
  return Reply::Json(EventStore::Envelope(stored ? "" : "the score could not be stored"));
}

}  // namespace

void EventRoutes::Add(RouteTable& routes, ServerDatabase& db) {
  EventStore::CreateSchema(db);
  routes.Add("/battle/LoadCurrentEvent", [&db](const Request& request) { return LoadCurrentEvent(db, request); });
  routes.Add("/battle/LoadEventUserRank", [&db](const Request& request) { return LoadEventUserRank(db, request); });
  routes.Add("/battle/LoadEventRewards", [](const Request& request) { return LoadEventRewards(request); });
  routes.Add("/battle/insertEventUserScore",
             [&db](const Request& request) { return InsertEventUserScore(db, request); });
}

}  // namespace server
