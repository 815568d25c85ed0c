// The game pointed at a game server it did not start (as a hamster-server started by hand, which
// two devices share): over HTTPS it trusts that server's certificate through the CA file given
// with the server, and without it refuses the connection rather than skipping the check.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "server/GameServer.h"
#include "server/SqlStatement.h"
#include "tests/support/GameRun.h"
#include "tests/support/TempDir.h"

namespace {

int64_t outsideAccounts(server::GameServer& outside) {
  return outside.database().With([](sqlite3* db) {
    server::SqlStatement count(db, "SELECT COUNT(*) FROM user_account");
    return count.Step() ? count.Integer(0) : int64_t{0};
  });
}

class OutsideServer : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(outside.Start({.dataDir = folder.path()}), 0); }
  testsupport::TempDir folder;
  server::GameServer outside;
};

TEST_F(OutsideServer, IsTrustedThroughItsCaFile) {
  testsupport::GameRun game({.server = outside.BaseUrl(), .caFile = outside.CaFile().string()});
  ASSERT_TRUE(game.Start());
  EXPECT_TRUE(game.StepUntil([&] { return outsideAccounts(outside) == 1; }, 1200));
  EXPECT_FALSE(game.log.Contains("certificate"));
}

TEST_F(OutsideServer, IsRefusedWithoutItsCaFile) {
  testsupport::GameRun game({.server = outside.BaseUrl()});
  ASSERT_TRUE(game.Start());
  EXPECT_TRUE(game.StepUntil([&] { return game.log.Contains("certificate"); }, 600));
  EXPECT_EQ(outsideAccounts(outside), 0);
  EXPECT_TRUE(outside.journal().Paths().empty());
}

TEST(OutsideServerOption, AnUnreadableCaFileStopsTheStart) {
  app::GameSession session;
  std::string error;
  testsupport::TempDir data;
  EXPECT_FALSE(session.Start(
      {.dataDir = data.path().string(), .server = "127.0.0.1:9", .caFile = "/nonexistent/ca.pem"}, error));
  EXPECT_EQ(error, "the CA file /nonexistent/ca.pem cannot be read");
}

}  // namespace
