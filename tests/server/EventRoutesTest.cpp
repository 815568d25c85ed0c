// The local server's event and leaderboard endpoints over the real transport: uploads checked
// and stored per device, rankings computed from the stored scores, the weekly families' two weeks.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "server/EventCalendar.h"
#include "server/EventSettings.h"
#include "tests/support/TestServer.h"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// GoogleTest builds a new fixture object for each test, so each one starts its own TestServer. The
// constructor body runs after the server member is up and sets SeedPlayers to 0, which is why the
// exact lists below hold only uploaded values.
class EventRoutes : public ::testing::Test {
 protected:
  // Only the test's own uploads are ranked.
  EventRoutes() { server::EventSettings::Set(server.server().database(), server::EventSettings::SeedPlayers, 0); }
  // The reply of a form POST as JSON; a null value when it did not come.
  nlohmann::json Post(const std::string& path, const Fields& fields) {
    engine::WebForm form;
    for (const auto& [name, value] : fields) form.AddField(name, value);
    engine::WebRequest request(server.Url(path), form);
    // An HTTP error status also counts as an error here, so a refusal whose "error" text a test
    // wants to read has to arrive in a successful reply.
    if (!testsupport::PollUntilDone(request) || !request.error().empty()) return nullptr;
    // With exceptions off, a body that is not JSON becomes a discarded value instead of a throw
    // out of the helper.
    return nlohmann::json::parse(request.text(), nullptr, false);
  }
  // What the two values mean depends on the path. The monthly upload takes a score, or a star
  // total with its number of stages when value02 is not 0. The /battle_3 upload takes a win flag
  // and then the score of that battle.
  nlohmann::json Score(const std::string& path, const std::string& device, const std::string& value01,
                       const std::string& value02 = "0") {
    return Post(path, {{"device_id", device},
                       {"user_value01", value01},
                       {"user_value02", value02},
                       {"user_value03", "0"},
                       {"user_value04", "0"},
                       {"user_value05", "0"},
                       {"battle_user_id", "0"},
                       {"login_datetime", "2026-12-26 10:00:00"}});
  }
  // Reduces a ranking to one column, in reply order, so that one comparison checks both values and
  // order. A row without the key gives -1, which no expected list holds, and a null list gives an
  // empty vector.
  static std::vector<int64_t> Values(const nlohmann::json& rows, const char* key = "userValue") {
    std::vector<int64_t> values;
    for (const auto& row : rows) values.push_back(row.value(key, int64_t{-1}));
    return values;
  }

  testsupport::TestServer server;
};

TEST_F(EventRoutes, BestScoresAreKeptPerDeviceAndRankedBestFirst) {
  // Accepted uploads answer with an empty error text. A request that failed gives a null value,
  // which is not equal to "", so it fails here as well.
  EXPECT_EQ(Score("/battle/insertEventUserScore", "dev-a", "700")["error"], "");
  EXPECT_EQ(Score("/battle/insertEventUserScore", "dev-b", "900")["error"], "");
  EXPECT_EQ(Score("/battle/insertEventUserScore", "dev-a", "500")["error"], "") << "a lower score is kept out";
  EXPECT_EQ(Score("/battle/insertEventUserScore", "dev-c", "800")["error"], "");
  // Star uploads (a star total and the number of stages) are ranked apart from the scores.
  EXPECT_EQ(Score("/battle/insertEventUserScore", "dev-c", "41", "4")["error"], "");
  EXPECT_EQ(Score("/battle/insertEventUserScore", "dev-b", "12", "2")["error"], "");
  // The uploads name no event, and the server files them under its current month, so the ranking
  // has to be asked with that month's id.
  const std::string month = std::to_string(server::EventCalendar::Month().id);
  nlohmann::json ranking =
      Post("/battle/LoadEventUserRank", {{"device_id", "dev-a"}, {"event_id", month}, {"type_id", "1"}});
  // The 500 sent later by dev-a left its 700 in place. The 41 and 12 are missing because type 1
  // ranks the scores alone.
  EXPECT_EQ(Values(ranking["EventUserRankDtoList"]), (std::vector<int64_t>{900, 800, 700}));
  EXPECT_EQ(Values(ranking["EventUserRankDtoList"], "userRank"), (std::vector<int64_t>{1, 2, 3}));
  EXPECT_EQ(ranking["SelfUserRankDto"]["userRank"], 3);
  EXPECT_EQ(ranking["SelfUserRankDto"]["userValue"], 700);
  // Only the star rows carry a second value, the stage count that is checked below as 4 for dev-c.
  EXPECT_FALSE(ranking["EventUserRankDtoList"][0].contains("userValue2"));

  // Type 12 asks for the star totals of the same month.
  nlohmann::json stars =
      Post("/battle/LoadEventUserRank", {{"device_id", "dev-c"}, {"event_id", month}, {"type_id", "12"}});
  EXPECT_EQ(Values(stars["EventUserRankDtoList"]), (std::vector<int64_t>{41, 12}));
  EXPECT_EQ(stars["SelfUserRankDto"]["userValue"], 41);
  EXPECT_EQ(stars["SelfUserRankDto"]["userValue2"], 4);

  nlohmann::json info = Post("/battle/LoadCurrentEvent", {{"device_id", "dev-a"}});
  // The event info gives the best score, 700, and not the last one sent, 500.
  EXPECT_EQ(info["eventUserValue01"], 700);
  EXPECT_EQ(info["EventInfoBean"]["eventId"], server::EventCalendar::Month().id);
  EXPECT_TRUE(info["EventInfoBean2"].is_null());

  // A device that never uploaded still gets a reply. Its own place is 0, which cannot be mistaken
  // for a real one because places start at 1.
  nlohmann::json stranger =
      Post("/battle/LoadEventUserRank", {{"device_id", "dev-z"}, {"event_id", month}, {"type_id", "1"}});
  EXPECT_EQ(stranger["SelfUserRankDto"]["userRank"], 0) << "no score, no place";
}

TEST_F(EventRoutes, UploadsThatAreNotScoresAreRefusedAndStoreNothing) {
  // The cases are a negative number, a number with text behind it, a number above the signed
  // 32-bit limit of 2147483647, and a good value without a device.
  const std::vector<std::pair<std::string, std::string>> bad = {{"dev-a", "-5"},
                                                                {"dev-a", "12abc"},
                                                                {"dev-a", "3000000000"},
                                                                {"", "100"}};
  for (const auto& [device, value] : bad) {
    // Adds the device and value to a failure message, since all the cases share one check.
    SCOPED_TRACE(device + " " + value);
    nlohmann::json reply = Score("/battle_w/insertUserScore", device, value);
    EXPECT_NE(reply["error"], "");
  }
  // The second value, 100, is a good score, so the refusal comes from the flag alone.
  nlohmann::json flag = Score("/battle_3/insertUserScore", "dev-a", "2", "100");
  EXPECT_NE(flag["error"], "") << "a win flag is 0 or 1";
  const std::string week = std::to_string(server::EventCalendar::WeekId());
  // An error reply alone would not prove that nothing was written, so both weekly boards are read
  // back.
  EXPECT_TRUE(Post("/battle_w/loadEventUserRank",
                   {{"device_id", "dev-a"}, {"event_id", week}, {"type_id", "0"}})["eventRankList"]
                  .empty());
  EXPECT_TRUE(Post("/battle_3/loadEventUserRank",
                   {{"device_id", "dev-a"}, {"event_id", week}, {"type_id", "0"}})["eventRankList"]
                  .empty());
  // The weekly boards know type 0 for the asked week and type 1 for the week before it. Another
  // type is answered with an error.
  EXPECT_NE(
      Post("/battle_w/loadEventUserRank", {{"device_id", "dev-a"}, {"event_id", week}, {"type_id", "7"}})["error"], "");
}

// This board ranks by the number of wins, not by points. dev-a has 1 + 1 = 2 wins and dev-b has 0
// + 1 = 1, so dev-a leads although dev-b made the highest score, 5000, in a lost battle.
TEST_F(EventRoutes, BattlesCountWinsAndTheWeeklyFamiliesAskLastWeekByTypeId) {
  Score("/battle_3/insertUserScore", "dev-a", "1", "100");
  Score("/battle_3/insertUserScore", "dev-a", "1", "50");
  Score("/battle_3/insertUserScore", "dev-b", "0", "5000");
  Score("/battle_3/insertUserScore", "dev-b", "1", "10");
  const std::string week = std::to_string(server::EventCalendar::WeekId());
  nlohmann::json ranking =
      Post("/battle_3/loadEventUserRank", {{"device_id", "dev-b"}, {"event_id", week}, {"type_id", "0"}});
  EXPECT_EQ(Values(ranking["eventRankList"]), (std::vector<int64_t>{2, 1}));
  EXPECT_EQ(ranking["selfRankDto"]["userRank"], 2);
  nlohmann::json info = Post("/battle_3/loadEventInfo", {{"device_id", "dev-b"}});
  // maxScore2 is the best score of a single battle, lost ones included, while maxScore is the
  // count of wins.
  EXPECT_EQ(info["maxScore2"], 5000);
  EXPECT_EQ(info["maxScore"], 1);
  // The rival is the other player, dev-a, shown with the better of its scores 100 and 50.
  EXPECT_GE(info["rivalId"].get<int64_t>(), 1);
  EXPECT_EQ(info["rivalScore"], 100);

  // Next week's event asks this week's scores as its last week.
  const std::string next = std::to_string(server::EventCalendar::WeekId() + 1);
  // Type 1 looks one week back from the asked event, so the id of next week leads to the wins
  // uploaded just now.
  nlohmann::json last =
      Post("/battle_3/loadEventUserRank", {{"device_id", "dev-b"}, {"event_id", next}, {"type_id", "1"}});
  EXPECT_EQ(Values(last["eventRankList"]), (std::vector<int64_t>{2, 1}));
  // The same id with type 0 means next week itself, which has no battles yet.
  EXPECT_TRUE(Post("/battle_3/loadEventUserRank",
                   {{"device_id", "dev-b"}, {"event_id", next}, {"type_id", "0"}})["eventRankList"]
                  .empty());
}

TEST_F(EventRoutes, LeaderboardScoresAreReplacedPerDeviceAndRankedPerBoard) {
  auto upload = [&](const std::string& device, const std::string& category, const std::string& score,
                    const std::string& score2) {
    return Post("/battle/updateUserScore2",
                {{"device_id", device}, {"category_id", category}, {"user_score", score}, {"user_score2", score2}});
  };
  EXPECT_EQ(upload("dev-a", "2", "30", "12")["error"], "");
  EXPECT_EQ(upload("dev-b", "2", "45", "15")["error"], "");
  // The pair 50 and 18 takes the place of 30 and 12. Adding them up would give 80 on the board
  // below.
  EXPECT_EQ(upload("dev-a", "2", "50", "18")["error"], "") << "the newer total replaces the older";
  EXPECT_EQ(upload("dev-c", "3", "7", "0")["error"], "");
  // There is no board 9, and a score below zero is refused. The lists below show that neither
  // upload changed a board.
  EXPECT_NE(upload("dev-a", "9", "1", "0")["error"], "");
  EXPECT_NE(upload("dev-a", "2", "-1", "0")["error"], "");

  nlohmann::json normal = Post("/battle/loadUserRank2", {{"device_id", "dev-b"}, {"category_id", "2"}});
  EXPECT_EQ(Values(normal["rankList"], "point"), (std::vector<int64_t>{50, 45}));
  EXPECT_EQ(Values(normal["rankList"], "point2"), (std::vector<int64_t>{18, 15}));
  EXPECT_EQ(normal["selfRank"], 2);
  EXPECT_EQ(normal["selfScore"], 45);
  EXPECT_FALSE(normal["rankList"][0]["userName"].get<std::string>().empty());
  // dev-b has a score on board 2 only. Boards are separate, so it has no place on board 3 and its
  // rank there is 0.
  nlohmann::json cage = Post("/battle/loadUserRank2", {{"device_id", "dev-b"}, {"category_id", "3"}});
  EXPECT_EQ(Values(cage["rankList"], "point"), (std::vector<int64_t>{7}));
  EXPECT_EQ(cage["selfRank"], 0);
  EXPECT_TRUE(Post("/battle/loadUserRank2", {{"device_id", "dev-b"}, {"category_id", "1"}})["rankList"].empty());

  // Stroke totals come from status uploads, and this test sends none. An empty board is a normal
  // reply without an error.
  nlohmann::json strokes =
      Post("/battle/loadNadeEsaRank", {{"device_id", "dev-b"}, {"category_id", "1"}, {"date_type", "2"}});
  EXPECT_EQ(strokes["error"], "");
  EXPECT_TRUE(strokes["rankList"].empty());
  EXPECT_EQ(strokes["selfRank"], 0);
}

}  // namespace
