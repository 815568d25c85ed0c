/*
 * Calls a RouteTable directly, without a server or a socket, and checks the replies and log lines
 * that come out of Dispatch. Log lines are queued, so a test has to call DeliverQueued before it
 * looks into its LogCapture.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "server/GameServer.h"
#include "server/RouteTable.h"
#include "tests/support/LogCapture.h"

using server::Reply;
using server::Request;
using server::RouteTable;

namespace {

// Fields are a list of pairs and not a map, so a test can send the same name twice in a set order.
Request post(std::string path, std::initializer_list<std::pair<const char*, const char*>> fields) {
  Request request{.method = "POST", .path = std::move(path)};
  for (auto [name, value] : fields) request.form.AddField(name, value);
  return request;
}

}  // namespace

TEST(RouteTable, DispatchesByPathAndAnswersUnknownPathsWith404) {
  RouteTable routes;
  routes.Add("/user/a", [](const Request& r) { return Reply::Json({{"got", r.FieldOr("x", "none")}}); });
  // When a name is repeated, the first value wins.
  EXPECT_EQ(routes.Dispatch(post("/user/a", {{"x", "1"}, {"x", "2"}})).body, "{\"got\":\"1\"}");
  EXPECT_EQ(routes.Dispatch(post("/user/a", {})).body, "{\"got\":\"none\"}");
  EXPECT_EQ(routes.Dispatch(post("/user/b", {})).status, 404);
  // Paths match exactly, so a slash at the end makes another path.
  EXPECT_EQ(routes.Dispatch(post("/user/a/", {})).status, 404);
}

TEST(RouteTable, AThrowingHandlerGives500AndALogLine) {
  testsupport::LogCapture log;
  RouteTable routes;
  // The return type has to be written out, because a body that only throws would be deduced as
  // void.
  routes.Add("/boom", [](const Request&) -> Reply { throw std::runtime_error("bad row"); });
  EXPECT_EQ(routes.Dispatch(post("/boom", {})).status, 500);
  engine::Log::DeliverQueued();
  EXPECT_EQ(log.Count(engine::LogType::Error, "/boom failed: bad row"), 1);
}

TEST(RouteTable, JsonRepliesSurviveInvalidUtf8) {
  Reply reply = Reply::Json({{"name", std::string("ab\xff")}});
  EXPECT_EQ(reply.status, 200);
  // The byte FF can never occur in UTF-8. It is replaced by U+FFFD, whose three bytes are EF BF
  // BD.
  EXPECT_EQ(reply.body, "{\"name\":\"ab\xEF\xBF\xBD\"}");
}

TEST(RouteTable, RequestLogMasksSecretsAndDeviceIds) {
  testsupport::LogCapture log;
  RouteTable routes;
  routes.Add("/device/executeDeviceChange", [](const Request&) { return Reply::Json({{"isComplete", true}}); });
  routes.Dispatch(
      post("/device/executeDeviceChange",
           {{"device_id", "5b1d-0001-abcd-9f3e"}, {"invitation_code", "987654321"}, {"change_code", "123456789"}}));
  engine::Log::DeliverQueued();
  std::string all = log.Joined();
  // Only the last four characters of the device id stay readable, and the codes are hidden whole.
  EXPECT_NE(all.find("POST /device/executeDeviceChange device_id=****9f3e invitation_code=*** change_code=*** -> 200"),
            std::string::npos)
      << all;
  EXPECT_EQ(all.find("987654321"), std::string::npos);
  EXPECT_EQ(all.find("123456789"), std::string::npos);
  EXPECT_EQ(all.find("5b1d"), std::string::npos);
}
