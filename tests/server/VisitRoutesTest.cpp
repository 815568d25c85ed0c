// The local server's visit endpoints: the list offers other players who uploaded a cage (and the
// neighbours' cages while seeded players are on), a layout is answered from the stored upload
// within what a cage can show, and an unknown player has no cage.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "server/EventSettings.h"
#include "server/UserAccounts.h"
#include "server/VisitRoutes.h"
#include "tests/support/TestServer.h"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Every test builds its own server through the member below, so accounts and uploads made in one
// test are not there to be counted in another.
class VisitRoutes : public ::testing::Test {
 protected:
  // Sends the form and waits for the reply. A request that does not finish gives JSON null, whose
  // "error" entry is null and so never equals an empty string. The parser is told not to throw, so
  // a malformed reply comes back as a discarded value.
  nlohmann::json Post(const std::string& path, const Fields& fields) {
    engine::WebForm form;
    for (const auto& [name, value] : fields) form.AddField(name, value);
    engine::WebRequest request(server.Url(path), form);
    if (!testsupport::PollUntilDone(request)) return nullptr;
    return nlohmann::json::parse(request.text(), nullptr, false);
  }
  // Writes the account straight into the server's database. The tables are asked for on each call,
  // because this may run before anything else has created them. value() throws when the account
  // could not be created, which fails the test at once.
  server::UserAccounts::Account Account(const std::string& name) {
    return server.server().database().With([&](sqlite3* db) {
      server::UserAccounts::CreateTables(db);
      return server::UserAccounts::Create(db, name, "jp").value();
    });
  }
  void Seeding(bool on) {
    server::EventSettings::Set(server.server().database(), server::EventSettings::SeedPlayers, on ? 1 : 0);
  }

  testsupport::TestServer server;
};

TEST_F(VisitRoutes, TheListOffersOtherPlayersWithACageAndTheNeighboursWhileSeeded) {
  Seeding(false);
  const auto self = Account("Sora");
  const auto friendA = Account("Mochi");
  Account("Nobody");  // never uploaded a cage
  // The asking player uploads too, so the absence of Sora from the list below comes from being the
  // asker, while Nobody is absent for want of a cage.
  for (const auto& account : {self, friendA}) {
    ASSERT_EQ(Post("/friend/updateUserOuchiInfo",
                   {{"device_id", account.deviceId}, {"cats", "9_100_-1_-1"}, {"house", "6_10_20"}})["error"],
              "");
  }
  nlohmann::json list = Post("/friend/loadOuchiUserList", {{"device_id", self.deviceId}});
  ASSERT_EQ(list["userList"].size(), 1u);
  EXPECT_EQ(list["userList"][0]["userId"], friendA.userId);
  EXPECT_EQ(list["userList"][0]["userName"], "Mochi");
  // The first number of "cats" (9 of "9_100") is listed as the cat, and the first of "house" (6 of
  // "6_10_20") as the bed.
  EXPECT_EQ(list["userList"][0]["catId"], 9);
  EXPECT_EQ(list["userList"][0]["bedId"], 6);

  Seeding(true);
  list = Post("/friend/loadOuchiUserList", {{"device_id", self.deviceId}});
  ASSERT_EQ(list["userList"].size(), 1u + server::VisitRoutes::kNeighbours);
  // Entry 1 is taken as a neighbour because the single real player is expected to stay at the
  // front, with the neighbours after it.
  const int64_t neighbour = list["userList"][1]["userId"];
  nlohmann::json layout =
      Post("/friend/loadUserOuchiInfo", {{"device_id", self.deviceId}, {"ouchi_user_id", std::to_string(neighbour)}});
  EXPECT_FALSE(layout["cats"].empty());
  EXPECT_TRUE(layout.contains("house"));
}

TEST_F(VisitRoutes, AStoredLayoutIsAnsweredWithinTheCage) {
  const auto player = Account("Kaito");
  std::string decorations;
  // Builds 40 triples joined by "_", with the fourth naming kind 99. Dropping that one leaves 39,
  // more than the 32 that may be answered.
  for (int i = 0; i < 40; ++i) decorations += (i > 0 ? "_" : "") + std::string(i == 3 ? "99_0_0" : "2_10_-20");
  ASSERT_EQ(Post("/friend/updateUserOuchiInfo", {{"device_id", player.deviceId},
                                                 {"cats", "3_100_5_80"},
                                                 {"bowl", "2_1000000000_5"},
                                                 {"house", "30_0_0"},
                                                 {"floor", "4"},
                                                 {"decoration", decorations}})["error"],
            "");
  nlohmann::json layout =
      Post("/friend/loadUserOuchiInfo", {{"device_id", "someone"}, {"ouchi_user_id", std::to_string(player.userId)}});
  ASSERT_EQ(layout["cats"].size(), 2u);
  // "cats" is read in pairs, so "3_100_5_80" gives two cats and the second is id 5 with s 80.
  EXPECT_EQ(layout["cats"][1], (nlohmann::json{{"id", 5}, {"s", 80}}));
  // One coordinate out of range replaces both: y was a usable 5 and still comes back as -9999.
  EXPECT_EQ(layout["bowl"], (nlohmann::json{{"id", 2}, {"x", -9999}, {"y", -9999}})) << "outside the walls";
  EXPECT_FALSE(layout.contains("house")) << "there is no bed 30";
  EXPECT_EQ(layout["floor"]["id"], 4);
  // A full 32 shows that the dropped entry takes up no place. Cutting to 32 first and dropping
  // afterwards would leave 31.
  EXPECT_EQ(layout["decoration"].size(), 32u);
  EXPECT_EQ(layout["decoration"][3]["id"], 2) << "decoration 99 is dropped";

  // A kind outside 1 to 52 does not even store.
  EXPECT_NE(Post("/friend/updateUserOuchiInfo", {{"device_id", player.deviceId}, {"cats", "99_100"}})["error"], "");
  // "someone" is no account made here, yet it got a layout above, so this error is about the
  // visited id and not about the asker.
  EXPECT_EQ(Post("/friend/loadUserOuchiInfo", {{"device_id", "someone"}, {"ouchi_user_id", "424242"}})["error"],
            "no cage to visit");
  // An id that is not a number has to give an error as well.
  EXPECT_NE(Post("/friend/loadUserOuchiInfo", {{"device_id", "someone"}, {"ouchi_user_id", "x"}})["error"], "");
}

}  // namespace
