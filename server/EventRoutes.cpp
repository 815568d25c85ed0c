/*
 * Serves the monthly event: what is on, the ranking, the rewards and the score upload. The month's
 * calendar id is the event id for uploads and for the player's own value, while ranking and
 * rewards use the id in the request. Ordinary scores and map-event stars go to two separate
 * families of the event store, and each handler picks the family by its own test. The event's kind
 * comes from EventSettings and changes the description sent, not where an upload is stored. Add
 * creates the store's tables before any route can be called, and the routes hold the database by
 * reference.
 */
#include "server/EventRoutes.h"

#include "server/EventCalendar.h"
#include "server/EventSettings.h"
#include "server/EventStore.h"

namespace server {
namespace {

// EventSeed gives any family it does not name, this one included, plain scores without a second
// value.
constexpr const char* kEventFamily = "battle";
// A map event's star upload (the star total, and in user_value02 the number of its stages with a
// result; a score upload sends 0 there) is kept in rows of its own, so star totals are ranked
// only among star totals and never stand in the best-score rows.
constexpr const char* kStarFamily = "battle_stars";
constexpr const char* kMarketUrl = "market://details?id=com.quillmarsh.hamster";

const EventStore::EventText kEventText{"月間スコアアタック", "Monthly Score Attack",
                                       "1回のプレイで出したベストスコアで競います。",
                                       "Your best score of one play counts."};
const EventStore::EventText kMapText{"ひまわり畑のイベントマップ", "Sunflower Field Event Map",
                                     "イベントマップのステージで集めた星の数で競います。",
                                     "The stars you collect on the event map's stages count."};
const EventStore::EventText kTotalText{"月間トータルスコア", "Monthly Total Score",
                                       "期間中にプレイしたスコアの合計で競います。",
                                       "The sum of every score you play during the event counts."};
// These two match the values of the setting NormalKind; 0 and any other value get the best-score
// text.
constexpr int64_t kMapEvent = 1;
constexpr int64_t kAccumulation = 2;
// The event map's stage table of a map event.
constexpr int32_t kMapTable = 1;

// The places join without a gap, from 1 up to 999999. The fifth number is the amount, repeated in
// both texts, so the three must stay in step.
const std::vector<EventStore::Rung> kEventLadder{
    {1, 1, 21, 1, 50, "ダイヤ50個", "50 diamonds"},           {2, 10, 21, 1, 30, "ダイヤ30個", "30 diamonds"},
    {11, 100, 21, 1, 10, "ダイヤ10個", "10 diamonds"},        {101, 1000, 1, 1, 3000, "コイン3000枚", "3000 coins"},
    {1001, 999999, 1, 1, 1000, "コイン1000枚", "1000 coins"},
};

Reply LoadCurrentEvent(ServerDatabase& db, const Request& request) {
  const EventCalendar::Period period = EventCalendar::Month();
  const std::string device = request.FieldOr("device_id", "");
  int64_t kind = 0;
  int64_t stages = 0;
  int64_t ttlStart = 1;
  const int64_t score = db.With([&](sqlite3* handle) {
    // The settings are read before the device test, so a request without a device id still gets
    // the event's true kind, stages and start flag, with a score of 0.
    kind = EventSettings::Get(handle, EventSettings::NormalKind);
    stages = EventSettings::Get(handle, EventSettings::MapStages);
    ttlStart = EventSettings::Get(handle, EventSettings::TtlStart);
    if (device.empty()) return int64_t{0};
    // The player's event value: the best score or total, or for a map event played for stars
    // only, its star total.
    auto row = EventStore::Find(handle, kEventFamily, period.id, device);
    // Star totals are consulted only when there is no score row. A player with a best score of
    // 30000 and 12 stars is shown 30000; one with only the stars is shown 12.
    if (!row) row = EventStore::Find(handle, kStarFamily, period.id, device);
    return row ? row->value01 : int64_t{0};
  });
  const EventStore::EventText& text = kind == kMapEvent ? kMapText : kind == kAccumulation ? kTotalText : kEventText;
  // The stage count is sent for a map event only, for instance 5 with the default setting; the
  // other kinds send 0.
  nlohmann::json record = EventStore::EventRecord(period, text, static_cast<int32_t>(kind),
                                                  kind == kMapEvent ? static_cast<int32_t>(stages) : 0, false);
  // Set after EventRecord has built the record, so this value is the one the game receives.
  if (kind == kMapEvent) record["eventState01"] = kMapTable;
  nlohmann::json reply = EventStore::Envelope();
  reply["EventInfoBean"] = record;
  reply["EventInfoBean2"] = nullptr;
  reply["eventUserValue01"] = score;
  reply["isTtlStart"] = ttlStart;
  reply["marketURL"] = kMarketUrl;
  reply["marketURLiOS"] = nullptr;
  return Reply::Json(reply);
}

Reply LoadEventUserRank(ServerDatabase& db, const Request& request) {
  const std::optional<int64_t> eventId = EventStore::Number(request, "event_id");
  const std::string type = request.FieldOr("type_id", "");
  nlohmann::json reply = EventStore::Envelope();
  // The upper bound matters because the id is cast to 32 bits below: 4294967297 would become 1 and
  // show another event's ranking.
  if (!eventId || *eventId < 0 || *eventId > INT32_MAX || (type != "1" && type != "12")) {
    // If both fields are wrong, the event id is the one reported. The two ranking keys are still
    // sent, as null and an empty list, so the reply keeps its shape.
    reply = EventStore::Envelope(!eventId || *eventId < 0 || *eventId > INT32_MAX ? "event_id is not an event"
                                                                                  : "type_id is not a ranking");
    reply["SelfUserRankDto"] = nullptr;
    reply["EventUserRankDtoList"] = nlohmann::json::array();
    return Reply::Json(reply);
  }
  const std::string device = request.FieldOr("device_id", "");
  // This one flag picks the family to read and also tells SelfRow and RankRows that the rows are
  // star totals, so the two cannot disagree.
  const bool stars = type == "12";
  const auto ranking = db.With([&](sqlite3* handle) {
    return EventStore::Ranking(handle, stars ? kStarFamily : kEventFamily, static_cast<int32_t>(*eventId));
  });
  // The player's own row and the list come from the same ranking, read once, so they agree even if
  // a score arrives meanwhile.
  reply["SelfUserRankDto"] = EventStore::SelfRow(ranking, device, stars);
  reply["EventUserRankDtoList"] = EventStore::RankRows(ranking, device, stars);
  return Reply::Json(reply);
}

// The ladder is fixed in the code, so no database is needed and any id that parses gets the same
// rungs. A missing id gives an error and an empty list.
Reply LoadEventRewards(const Request& request) {
  const std::optional<int64_t> eventId = EventStore::Number(request, "event_id");
  nlohmann::json reply = EventStore::Envelope(eventId ? "" : "event_id is not an event");
  reply["EventRewardBeanList"] = eventId ? EventStore::RewardRows(kEventLadder, static_cast<int32_t>(*eventId))
                                         : nlohmann::json::array();
  return Reply::Json(reply);
}

Reply InsertEventUserScore(ServerDatabase& db, const Request& request) {
  EventStore::Upload upload;
  const std::string error = EventStore::ReadUpload(request, upload);
  if (!error.empty()) return Reply::Json(EventStore::Envelope(error));
  const bool stored = db.With([&](sqlite3* handle) {
    // The second value decides the family: an upload of 13 with 5 stages goes to the star rows,
    // one of 42000 with 0 to the score rows. The month is the server's at the time of upload, so a
    // play that ends after midnight on the last day counts for the next month.
    return EventStore::Store(handle, upload.value[1] > 0 ? kStarFamily : kEventFamily, EventCalendar::Month().id,
                             request.FieldOr("device_id", ""), upload.value[0], upload.value[1],
                             EventStore::Merge::Best, upload.loginDatetime);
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
