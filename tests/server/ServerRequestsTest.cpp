// What the local server does with outside text and with a request that fails halfway: texts
// become valid UTF-8 before anything stores them, a request keeps all of its rows or none, only a
// first start makes an account, and a transfer code is dated by the server's clock.

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "server/DeviceChangeRoutes.h"
#include "server/ServerTime.h"
#include "server/SqlStatement.h"
#include "server/UserAccounts.h"
#include "tests/support/TestServer.h"

namespace {

using testsupport::TestServer;

int64_t accountRows(TestServer& server) {
  return server.server().database().With([](sqlite3* db) {
    server::SqlStatement count(db, "SELECT COUNT(*) FROM user_account");
    return count.Step() ? count.Integer(0) : int64_t{-1};
  });
}

nlohmann::json json(const TestServer::Answer& answer) { return nlohmann::json::parse(answer.text, nullptr, false); }

}  // namespace

TEST(ServerRequests, InvalidUtf8InAStatusUploadIsStoredAndAnsweredAsReplacementCharacters) {
  TestServer server;
  const auto first = server.Post("/user/updateUserStatus", {{"device_id", ""},
                                                            {"user_name",
                                                             "Mo\xE3\x83"
                                                             "chi\xFF"}});
  ASSERT_EQ(first.status, 200) << first.text;
  const nlohmann::json reply = json(first);
  EXPECT_EQ(reply["user_name"],
            "Mo\xEF\xBF\xBD"
            "chi\xEF\xBF\xBD");
  const std::string device = reply["deviceId"];

  // An upload of the known account with a bad name changes the name the same way.
  const auto again = server.Post("/user/updateUserStatus", {{"device_id", device}, {"user_name", "\xC0\xAF"}});
  ASSERT_EQ(again.status, 200) << again.text;
  EXPECT_EQ(json(again)["user_name"], "\xEF\xBF\xBD\xEF\xBF\xBD");
  const auto stored =
      server.server().database().With([&](sqlite3* db) { return server::UserAccounts::ByDevice(db, device); });
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->userName, "\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(stored->status["user_name"], "\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(accountRows(server), 1);
}

TEST(ServerRequests, OnlyAFirstStartMakesAnAccount) {
  TestServer server;
  for (const char* device : {"0f8fad5b-d9cb-469f-a165-70867728950e", "x", "\xFF"}) {
    const auto answer = server.Post("/user/updateUserStatus", {{"device_id", device}, {"user_name", "Kaito"}});
    EXPECT_EQ(answer.status, 400) << device;
    EXPECT_EQ(json(answer)["error"], "unknown device");
  }
  EXPECT_EQ(accountRows(server), 0);
  const auto first = server.Post("/user/updateUserStatus", {{"device_id", ""}, {"user_name", "Kaito"}});
  EXPECT_EQ(json(first)["isFirst"], 1);
  EXPECT_EQ(accountRows(server), 1);
}

TEST(ServerRequests, ARequestThatFailsKeepsNoneOfItsRows) {
  TestServer server;
  server::ServerDatabase& db = server.server().database();
  auto makeAccount = [](sqlite3* handle) { return server::UserAccounts::Create(handle, "Half", "jp").has_value(); };
  // A reply that cannot be made after the row was written, and a handler that says it failed.
  EXPECT_THROW(db.With([&](sqlite3* handle) {
    makeAccount(handle);
    throw std::runtime_error("the reply could not be made");
  }),
               std::runtime_error);
  const server::Reply failed = db.With([&](sqlite3* handle) {
    makeAccount(handle);
    return server::Reply::Text("not stored", "text/plain", 500);
  });
  EXPECT_EQ(failed.status, 500);
  EXPECT_EQ(accountRows(server), 0);

  // Savepoints inside the request undo only their own part.
  const bool kept = db.With([&](sqlite3* handle) {
    makeAccount(handle);
    {
      server::SqlSavepoint part(handle);
      makeAccount(handle);
    }  // left without Release: undone
    server::SqlSavepoint part(handle);
    makeAccount(handle);
    return part.Release();
  });
  EXPECT_TRUE(kept);
  EXPECT_EQ(accountRows(server), 2);
}

TEST(ServerRequests, ATransferCodeExpiresByTheServersClock) {
  TestServer server;
  const std::string device = json(server.Post("/user/updateUserStatus", {{"device_id", ""}}))["deviceId"];
  const std::time_t issued = *server::ServerTime::Parse("2026-03-02 09:15:00");
  server::ServerTime::Set(issued);
  const nlohmann::json code = json(server.Post("/device/loadChangeCode", {{"device_id", device}}));
  server::ServerTime::Set(std::nullopt);
  ASSERT_TRUE(code.contains("expirationDatetime")) << code.dump();
  const auto expiry = server::ServerTime::Parse(code["expirationDatetime"]);
  ASSERT_TRUE(expiry);
  EXPECT_EQ(*expiry, issued + server::DeviceChangeRoutes::ValidSeconds);
}
