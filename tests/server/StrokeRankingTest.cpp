// The stroke boards of the local server: what each player's lifetime totals of strokes and meals
// grew by today, yesterday and over the week, from the status uploads, best first.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "server/EventSettings.h"
#include "tests/support/TestServer.h"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

class StrokeRanking : public ::testing::Test {
 protected:
  // Without seeded players the boards hold only the accounts a test makes.
  StrokeRanking() { server::EventSettings::Set(server.server().database(), server::EventSettings::SeedPlayers, 0); }
  nlohmann::json Post(const std::string& path, const Fields& fields) {
    engine::WebForm form;
    for (const auto& [name, value] : fields) form.AddField(name, value);
    engine::WebRequest request(server.Url(path), form);
    if (!testsupport::PollUntilDone(request)) return nullptr;
    return nlohmann::json::parse(request.text(), nullptr, false);
  }
  // A status upload with the totals; the account's device id.
  std::string Upload(const std::string& device, const std::string& name, int strokes, int eats) {
    nlohmann::json reply = Post("/user/updateUserStatus", {{"device_id", device},
                                                           {"user_name", name},
                                                           {"country_code", "jp"},
                                                           {"user_state13", std::to_string(strokes)},
                                                           {"user_state14", std::to_string(eats)}});
    return reply.value("deviceId", "");
  }
  // A day before today as the server would have stored it.
  void Earlier(const std::string& device, int daysAgo, int strokesFirst, int strokesLast) {
    // The row is written straight into the table because an upload can only count for today. The
    // two stroke totals are the day's first and last, and the zeros after them are the meal
    // totals. The date is local, counted back from today.
    const std::string sql = "INSERT INTO stroke_day VALUES ('" + device + "', date('now', 'localtime', '-" +
                            std::to_string(daysAgo) + " days'), " + std::to_string(strokesFirst) + ", " +
                            std::to_string(strokesLast) + ", 0, 0, 'Kaito', 'jp', '2026-01-01 00:00:00')";
    ASSERT_TRUE(server.server().database().Exec(sql));
  }
  std::vector<std::pair<std::string, int64_t>> Board(const std::string& device, int category, int date) {
    nlohmann::json reply =
        Post("/battle/loadNadeEsaRank",
             {{"device_id", device}, {"category_id", std::to_string(category)}, {"date_type", std::to_string(date)}});
    std::vector<std::pair<std::string, int64_t>> rows;
    for (const auto& row : reply["rankList"]) rows.emplace_back(row["userName"], row["point"]);
    // Each call overwrites self, so a check of it belongs right after the Board call it is about.
    // It is -1 when the reply has no rank.
    self = reply.value("selfRank", -1);
    return rows;
  }

  testsupport::TestServer server;
  int64_t self = -1;
};

TEST_F(StrokeRanking, BoardsCountWhatTheTotalsGrewByInTheirPeriod) {
  // An empty device id makes a new account and the reply gives its id. The next upload has to send
  // that id to raise the totals of the same player.
  const std::string mochi = Upload("", "Mochi", 100, 10);
  ASSERT_FALSE(mochi.empty());
  // Mochi has no earlier day, so today's first upload is the base: 130 - 100 = 30 strokes and 25 -
  // 10 = 15 meals.
  Upload(mochi, "Mochi", 130, 25);
  const std::string kaito = Upload("", "Kaito", 560, 40);
  Earlier(kaito, 1, 480, 500);
  Earlier(kaito, 9, 100, 200);  // outside the week

  using Rows = std::vector<std::pair<std::string, int64_t>>;
  // Kaito's only upload today is 560, and yesterday ended at 500, which gives 60.
  EXPECT_EQ(Board(mochi, 1, 0), (Rows{{"Kaito", 60}, {"Mochi", 30}})) << "today: from yesterday's last total";
  EXPECT_EQ(self, 2);
  // Yesterday's last total 500 less the 200 from nine days ago gives 300, not the 20 between
  // yesterday's own totals. Mochi has no row for that day and is left out.
  EXPECT_EQ(Board(mochi, 1, 1), (Rows{{"Kaito", 300}})) << "yesterday: from the total of nine days ago";
  // The week counts 560 - 200 = 360 for Kaito. The day nine days ago adds no strokes of its own
  // but supplies the base.
  EXPECT_EQ(Board(kaito, 1, 2), (Rows{{"Kaito", 360}, {"Mochi", 30}})) << "the week: from the last total before it";
  EXPECT_EQ(self, 1);
  // Kaito's earlier days hold 0 meals, so all 40 count today.
  EXPECT_EQ(Board(mochi, 2, 0), (Rows{{"Kaito", 40}, {"Mochi", 15}})) << "meals";
  EXPECT_NE(Post("/battle/loadNadeEsaRank", {{"device_id", mochi}, {"category_id", "3"}, {"date_type", "0"}})["error"],
            "");
}

TEST_F(StrokeRanking, SeededPlayersAreRankedBesideTheRealOnes) {
  // Replaces the 0 set by the fixture, so this test alone has seeded players.
  server::EventSettings::Set(server.server().database(), server::EventSettings::SeedPlayers, 1);
  const std::string mochi = Upload("", "Mochi", 10, 0);
  // Growth of 10000 - 10 = 9990 is enough to put Mochi above the seeded players.
  Upload(mochi, "Mochi", 10000, 0);
  const auto rows = Board(mochi, 1, 0);
  // Mochi is the only real account, so the other 24 rows are seeded.
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[0], (std::pair<std::string, int64_t>{"Mochi", 9990}));
  EXPECT_EQ(self, 1);
  // Seeded points must not be drawn anew for each request, or the board would change between two
  // looks.
  EXPECT_EQ(Board(mochi, 1, 0), rows) << "the same on every request";
}

}  // namespace
