// The local server under hostile load on loopback: connections that never send a byte, a TLS
// hello cut short, plain-text garbage on the TLS port, and 200 clients at once with invalid UTF-8,
// bad lists, malformed queries and unknown ids. It stays up, answers in time, makes an account only
// for each first start and keeps its database whole. Bounded: a fixed number of connections and
// requests, and a time limit on each wait. (The real figures are the load benchmark's.)

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>

#include "server/SqlStatement.h"
#include "tests/support/ServerLoad.h"
#include "tests/support/TestServer.h"

namespace {

using testsupport::RawConnections;
using testsupport::SecondsToAnswer;
using testsupport::TestServer;

// Generous bounds: the sanitizer build on a loaded, shared machine is many times slower than the
// optimised one the benchmark measures.
constexpr double kHealthBoundSeconds = 3.0;
constexpr double kP99BoundSeconds = 10.0;

std::string scalarOf(TestServer& server, const char* sql) {
  return server.server().database().With([sql](sqlite3* db) {
    server::SqlStatement query(db, sql);
    return query.Step() ? query.Text(0) : std::string("(no row)");
  });
}

}  // namespace

TEST(ServerAbuse, StaysUpAnswersInTimeAndKeepsItsDatabaseWhole) {
  TestServer server;
  const int port = server.server().port();
  RawConnections idle;
  RawConnections cutHellos;
  RawConnections garbage;
  ASSERT_EQ(idle.Open(port, 200), 200u);
  cutHellos.Open(port, 8, std::string("\x16\x03\x01\x02\x00\x01", 6));
  garbage.Open(port, 20, "GET /health HTTP/1.1\r\nHost: x\r\n\r\n\x01\x02\x03");
  EXPECT_LT(SecondsToAnswer(server, "/health", std::chrono::seconds(20)), kHealthBoundSeconds);

  const testsupport::LoadFigures load = testsupport::RunHostileClients(server, 200, std::chrono::seconds(60));
  EXPECT_EQ(load.requests, 1000u);
  EXPECT_EQ(load.unanswered, 0u);
  EXPECT_EQ(load.serverErrors, 0u);
  EXPECT_LT(load.p99Seconds, kP99BoundSeconds)
      << "p50 " << load.p50Seconds << " s, worst " << load.worstSeconds << " s";
  EXPECT_EQ(load.firstStarts, 200u);

  // Still up with the idle connections open; one account per first start and none for the rest.
  EXPECT_LT(SecondsToAnswer(server, "/health", std::chrono::seconds(20)), kHealthBoundSeconds);
  EXPECT_EQ(scalarOf(server, "SELECT COUNT(*) FROM user_account"), "200");
  EXPECT_EQ(scalarOf(server, "SELECT COUNT(*) FROM user_account WHERE user_name NOT LIKE 'Guest%'"), "0");
  EXPECT_EQ(scalarOf(server, "PRAGMA integrity_check"), "ok");
}
