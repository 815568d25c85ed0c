/*
 * Keeps event scores in SQLite and turns them into the JSON rows of ranking and reward replies. An
 * upload is checked by ReadUpload and merged into a single row by Store, which first makes sure
 * the device has a player. Ranking reads an event back in order, and Find, SelfRow and RankRows
 * all work from that order, so a rank is simply a place in the vector plus one. The class holds no
 * state of its own: everything lasting is in the two tables, so CreateSchema has to run before the
 * other database calls.
 */
#include "server/EventStore.h"

#include <charconv>
#include <cstdint>

#include "server/EventSeed.h"
#include "server/EventSettings.h"
#include "server/ServerTime.h"
#include "server/SqlStatement.h"

namespace server {
namespace {

// The unique device_id gives a device one player at most. The three-column primary key of
// event_score is the conflict target that the upsert in Store names, so the two must change
// together.
constexpr const char* kEventStoreSchema = R"sql(
CREATE TABLE IF NOT EXISTS event_player (
  user_id INTEGER PRIMARY KEY AUTOINCREMENT,
  device_id TEXT NOT NULL UNIQUE,
  user_name TEXT NOT NULL,
  country_code TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS event_score (
  family TEXT NOT NULL,
  event_id INTEGER NOT NULL,
  device_id TEXT NOT NULL,
  value01 INTEGER NOT NULL,
  value02 INTEGER NOT NULL,
  uploads INTEGER NOT NULL,
  login_datetime TEXT NOT NULL,
  update_datetime TEXT NOT NULL,
  PRIMARY KEY (family, event_id, device_id)
);
)sql";

// Ids of four characters or fewer come back whole; "abcdef12" becomes "****ef12".
std::string LastFour(const std::string& id) { return id.size() <= 4 ? id : "****" + id.substr(id.size() - 4); }

}  // namespace

void EventStore::CreateSchema(ServerDatabase& db) {
  db.Exec(kEventStoreSchema);
  EventSettings::CreateSchema(db);
}

// The default name contains the id, and the id exists only after the insert. So the row goes in
// with an empty name, is read back, and is then named, for example "Hamster7" for id 7.
// AUTOINCREMENT ids start at 1, which leaves 0 free to mean failure.
int64_t EventStore::UserId(sqlite3* db, const std::string& deviceId) {
  SqlStatement find(db, "SELECT user_id FROM event_player WHERE device_id = ?");
  if (find && find.Bind(1, deviceId).Step()) return find.Integer(0);
  SqlStatement insert(db, "INSERT INTO event_player (device_id, user_name, country_code) VALUES (?, '', 'jp')");
  if (!insert || !insert.Bind(1, deviceId).Run()) return 0;
  SqlStatement again(db, "SELECT user_id FROM event_player WHERE device_id = ?");
  if (!again || !again.Bind(1, deviceId).Step()) return 0;
  const int64_t id = again.Integer(0);
  SqlStatement name(db, "UPDATE event_player SET user_name = ? WHERE user_id = ?");
  name.Bind(1, "Hamster" + std::to_string(id)).Bind(2, id).Run();
  return id;
}

bool EventStore::Store(sqlite3* db, const std::string& family, int32_t eventId, const std::string& deviceId,
                       int64_t value01, int64_t value02, Merge merge, const std::string& loginDatetime) {
  // The player must exist before the score: Ranking joins the two tables, and a score without a
  // player would not appear in it.
  if (UserId(db, deviceId) == 0) return false;
  // With 500 stored and 300 sent, Best keeps 500. The other mode adds, so 3 stored wins and a sent
  // 1 make 4. Only this fixed text varies in the statement; the values themselves are bound.
  const char* update = merge == Merge::Best ? "value01 = max(value01, excluded.value01), "
                                            : "value01 = value01 + excluded.value01, ";
  // The first upload inserts the row with uploads at 1, and later ones take the update branch,
  // where "excluded" is the row just sent. Both date columns are replaced on every upload, even
  // one that raises neither value, so the tie order in Ranking follows the latest upload.
  const std::string sql =
      std::string(
          "INSERT INTO event_score (family, event_id, device_id, value01, value02, uploads, login_datetime, "
          "update_datetime) VALUES (?, ?, ?, ?, ?, 1, ?, ?) ON CONFLICT (family, event_id, device_id) DO "
          "UPDATE SET ") +
      update +
      "value02 = max(value02, excluded.value02), uploads = uploads + 1, login_datetime = excluded.login_datetime, "
      "update_datetime = excluded.update_datetime";
  SqlStatement insert(db, sql);
  return insert && insert.Bind(1, family)
                       .Bind(2, eventId)
                       .Bind(3, deviceId)
                       .Bind(4, value01)
                       .Bind(5, value02)
                       .Bind(6, loginDatetime)
                       .Bind(7, ServerTime::NowText())
                       .Run();
}

std::vector<EventStore::Row> EventStore::Ranking(sqlite3* db, const std::string& family, int32_t eventId) {
  // Comes before the select, so that any rows it stores for this event are part of the ranking.
  EventSeed::FillEvent(db, family, eventId);
  std::vector<Row> rows;
  // The final user_id makes the order complete: two rows equal in both values and in time still
  // get the same places on every call. The column order is the one the reads below use by index,
  // and it matches the fields of Row.
  SqlStatement select(db,
                      "SELECT s.device_id, p.user_id, p.user_name, p.country_code, s.value01, s.value02, "
                      "s.update_datetime FROM event_score s JOIN event_player p ON p.device_id = s.device_id "
                      "WHERE s.family = ? AND s.event_id = ? "
                      "ORDER BY s.value01 DESC, s.value02 DESC, s.update_datetime ASC, p.user_id ASC");
  if (!select) return rows;
  select.Bind(1, family).Bind(2, eventId);
  while (select.Step()) {
    rows.push_back({select.Text(0), select.Integer(1), select.Text(2), select.Text(3), select.Integer(4),
                    select.Integer(5), select.Text(6)});
  }
  return rows;
}

std::optional<EventStore::Row> EventStore::Find(sqlite3* db, const std::string& family, int32_t eventId,
                                                const std::string& deviceId) {
  // Builds the full ranking, including the FillEvent step, to pick out one row. The temporary
  // vector lives until the loop ends, so a row can be moved out of it.
  for (Row& row : Ranking(db, family, eventId)) {
    if (row.deviceId == deviceId) return std::move(row);
  }
  return std::nullopt;
}

nlohmann::json EventStore::RankRow(const Row& row, int32_t rank, const std::string& selfDeviceId, bool withValue2) {
  nlohmann::json json{{"deviceId", row.deviceId == selfDeviceId ? row.deviceId : LastFour(row.deviceId)},
                      {"userRank", rank},
                      {"userName", row.userName},
                      {"countryCode", row.countryCode},
                      {"updateDatetime", row.updateDatetime},
                      {"userValue", row.value01}};
  // Without the flag the key is absent, not null or 0.
  if (withValue2) json["userValue2"] = row.value02;
  return json;
}

nlohmann::json EventStore::SelfRow(const std::vector<Row>& ranking, const std::string& deviceId, bool withValue2) {
  for (std::size_t i = 0; i < ranking.size(); ++i) {
    if (ranking[i].deviceId == deviceId) return RankRow(ranking[i], static_cast<int32_t>(i + 1), deviceId, withValue2);
  }
  // Name, country and date stay empty here. The id is set so that RankRow sees the player's own
  // row and sends it whole.
  Row none;
  none.deviceId = deviceId;
  return RankRow(none, 0, deviceId, withValue2);
}

nlohmann::json EventStore::RankRows(const std::vector<Row>& ranking, const std::string& selfDeviceId, bool withValue2,
                                    std::size_t limit) {
  nlohmann::json rows = nlohmann::json::array();
  // The limit cuts only this list. SelfRow searches the whole ranking, so a player in place 250
  // still gets rank 250 while the list ends at 100.
  for (std::size_t i = 0; i < ranking.size() && i < limit; ++i) {
    rows.push_back(RankRow(ranking[i], static_cast<int32_t>(i + 1), selfDeviceId, withValue2));
  }
  return rows;
}

nlohmann::json EventStore::RewardRows(const std::vector<Rung>& ladder, int32_t eventId) {
  nlohmann::json rows = nlohmann::json::array();
  // Ids count from 1 in ladder order within each reply. The eventId goes out as text, unlike the
  // other numbers of the row.
  int32_t id = 1;
  for (const Rung& rung : ladder) {
    rows.push_back({{"id", id++},
                    {"eventId", std::to_string(eventId)},
                    {"rankingCatId", 0},
                    {"rankingStatus01", 0},
                    {"ptNeededStart", rung.from},
                    {"ptNeededEnd", rung.to},
                    {"presentCatId", rung.category},
                    {"presentId", rung.item},
                    {"presentVolume", rung.amount},
                    {"description", rung.name},
                    {"descriptionEn", rung.nameEn}});
  }
  return rows;
}

nlohmann::json EventStore::EventRecord(const EventCalendar::Period& period, const EventText& text,
                                       int32_t rankingType02, int32_t rankingType03, bool englishPeriod) {
  nlohmann::json dto{{"eventId", period.id},
                     {"eventName", text.name},
                     {"rankingType01", 0},
                     {"rankingType02", rankingType02},
                     {"rankingType03", rankingType03},
                     {"eventState01", 9},
                     {"eventState02", 9},
                     {"eventState03", 60},
                     {"eventState04", 5},
                     {"eventStartDatetime", period.start},
                     {"eventEndDatetime", period.end},
                     {"ttlStartDatetime", period.start},
                     {"ttlEndDatetime", period.end},
                     {"description01", "期間中のスコアでランキングを競います。"},
                     {"description02", text.rule},
                     {"description03", "ランキングは集計のため遅れて反映されることがあります。"},
                     {"rewardFlag", 1},
                     {"activeFlag", 1},
                     {"eventNameEn", text.nameEn},
                     {"description01En", "Compete in the ranking with your score during the event."},
                     {"description02En", text.ruleEn},
                     {"description03En", "The ranking may take a moment to show new scores."}};
  // The two English period keys exist only for callers that ask for them; the English names and
  // rules are sent either way.
  if (englishPeriod) {
    dto["ttlStartDatetimeEn"] = period.startEn;
    dto["ttlEndDatetimeEn"] = period.endEn;
  }
  return dto;
}

// Values are written while they are checked, so after an error some entries of upload may already
// be filled. Use it only when the returned text is empty.
std::string EventStore::ReadUpload(const Request& request, Upload& upload) {
  static constexpr const char* kFields[] = {"user_value01", "user_value02", "user_value03", "user_value04",
                                            "user_value05"};
  if (request.FieldOr("device_id", "").empty()) return "device_id is missing";
  for (int i = 0; i < 5; ++i) {
    // An absent field keeps its 0, but a field that is present and empty is an error, because
    // Number gives none for it.
    if (request.Field(kFields[i]) == nullptr) continue;
    const std::optional<int64_t> value = Number(request, kFields[i]);
    if (!value || *value < 0 || *value > INT32_MAX) return std::string(kFields[i]) + " is not a score";
    upload.value[i] = *value;
  }
  upload.loginDatetime = request.FieldOr("login_datetime", "");
  return "";
}

Reply EventStore::WeekRanking(ServerDatabase& db, const char* family, const Request& request) {
  const std::optional<int64_t> eventId = Number(request, "event_id");
  const std::string type = request.FieldOr("type_id", "");
  // The upper bound keeps the cast below lossless, and the lower one means the week before event 1
  // is 0, not negative.
  const bool sound = eventId && *eventId > 0 && *eventId <= INT32_MAX && (type == "0" || type == "1");
  nlohmann::json reply = Envelope(sound ? "" : "event_id or type_id is not a ranking");
  // The error reply still carries both keys, with null and an empty list.
  if (!sound) {
    reply["selfRankDto"] = nullptr;
    reply["eventRankList"] = nlohmann::json::array();
    return Reply::Json(reply);
  }
  // For event_id 12, type "1" reads event 11 and type "0" reads event 12.
  const auto week = static_cast<int32_t>(*eventId - (type == "1" ? 1 : 0));
  const std::string device = request.FieldOr("device_id", "");
  // The ranking is read once, so the player's own row and the list agree even if another upload
  // arrives meanwhile.
  const auto ranking = db.With([&](sqlite3* handle) { return Ranking(handle, family, week); });
  reply["selfRankDto"] = SelfRow(ranking, device, false);
  reply["eventRankList"] = RankRows(ranking, device, false);
  return Reply::Json(reply);
}

Reply EventStore::WeekRewards(const std::vector<Rung>& ladder, const Request& request) {
  const std::optional<int64_t> eventId = Number(request, "event_id");
  // Unlike WeekRanking, this takes 0 as well. The id is only copied into the rows and does not
  // choose the ladder.
  const bool sound = eventId && *eventId >= 0 && *eventId <= INT32_MAX;
  nlohmann::json reply = Envelope(sound ? "" : "event_id is not an event");
  reply["eventRewardList"] = sound ? RewardRows(ladder, static_cast<int32_t>(*eventId)) : nlohmann::json::array();
  return Reply::Json(reply);
}

std::optional<int64_t> EventStore::Number(const Request& request, const char* field) {
  const std::string* text = request.Field(field);
  if (text == nullptr || text->empty()) return std::nullopt;
  int64_t value = 0;
  // The parse must use up the whole text: "12a" stops at the "a" and gives none, as do a leading
  // space, a plus sign and a number too big for 64 bits. "-5" does parse, so callers check the
  // range themselves.
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  if (error != std::errc{} || end != text->data() + text->size()) return std::nullopt;
  return value;
}

nlohmann::json EventStore::Envelope(const std::string& error) {
  // An empty error text means success. Each inner pair starts with a string, which is why the
  // braces build an object and not an array.
  return {{"eof", true}, {"error", error}, {"serverDateTime", ServerTime::NowText()}};
}

}  // namespace server
