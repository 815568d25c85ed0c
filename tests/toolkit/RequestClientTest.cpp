// The request client where no server is needed: refusals, the missing manager, the exchange log,
// and (with a scripted transport) a reply that is already there when the request starts.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/json/Record.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/net/WebRequest.h"
#include "tests/support/EngineTest.h"
#include "toolkit/Debug.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/ReplyLogMask.h"
#include "toolkit/json/URL.h"

namespace {

using engine::net::ScriptedTransport;
using Quillmarsh::Json::JsonManager;
using Quillmarsh::Json::JsonOperation;
using Quillmarsh::Json::URL;

struct Eof {
  bool eof = false;
};
HAMSTER_RECORD(Eof, eof)

class RequestClient : public testsupport::EngineTest {
 protected:
  RequestClient() {
    URL::SetServerHost("game.example");
    engine::WebRequest::SetTransport(transport);
  }
  ~RequestClient() override { engine::WebRequest::ResetSettings(); }

  void PlaceManager() { engine::GameObject::Create("JsonManager")->AddComponent<JsonManager>(); }
  void Script(const std::string& url, std::string body, int afterPolls) {
    auto reply = ScriptedTransport::Reply::Text(std::move(body));
    reply.afterPolls = afterPolls;
    transport->Script(url, reply);
  }

  std::shared_ptr<ScriptedTransport> transport = std::make_shared<ScriptedTransport>();
  std::vector<std::string> calls;
};

TEST_F(RequestClient, WithoutAManagerEveryCreateGivesAnOperationThatSendsNothing) {
  int ran = 0;
  auto count = [&ran](JsonOperation&) { ++ran; };
  const std::vector<std::shared_ptr<JsonOperation>> ops = {
      JsonManager::Create(URL::InsertUserAction(), {"device_id", "1234"}),
      JsonManager::Create(URL::InsertUserAction(), count, {"device_id", "1234"}),
      JsonManager::Create(URL::InsertUserAction(), count, count, count, {"device_id", "1234"}),
  };
  EXPECT_EQ(log.Count(engine::LogType::Log, "JsonManagerは存在しません。"), 3);
  EXPECT_EQ(log.Count(engine::LogType::Log, "JsonManagerが見つかりませんでした。"), 3);
  EXPECT_EQ(log.Count(engine::LogType::Log, "JsonManagerの参照がありません。"), 3);
  for (const auto& op : ops) {
    ASSERT_TRUE(op);
    EXPECT_EQ(op->url(), "");
    op->Start();
    EXPECT_EQ(op->www(), nullptr);
  }
  EXPECT_EQ(log.Count(engine::LogType::Log, "JsonManagerの参照がありません。"), 6);
  Step(3);
  EXPECT_EQ(ran, 0);
  EXPECT_TRUE(transport->requests().empty());
}

TEST_F(RequestClient, AnEmptyUrlOrABadKeyIsRefusedAtCreate) {
  PlaceManager();
  EXPECT_EQ(JsonManager::Create("", {"a", "1"}), nullptr);
  EXPECT_TRUE(log.Contains("urlが設定されていません。"));

  EXPECT_EQ(JsonManager::Create(URL::InsertUserAction(), {"a", "1", "a", "2"}), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Error, "\"a\" is given twice"), 1);
  EXPECT_EQ(JsonManager::Create(URL::InsertUserAction(), {"a", "1", std::nullopt, "2"}), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Error, "element 2 is missing"), 1);
  Step();
  EXPECT_TRUE(transport->requests().empty());
}

TEST_F(RequestClient, AReplyAlreadyThereCompletesInsideStart) {
  PlaceManager();
  Script(URL::LoadAdStatus(), "{\"eof\":true}", 0);
  auto op = JsonManager::Create(URL::LoadAdStatus(), [&](JsonOperation& o) { calls.push_back(o.GetJson<Eof>()->eof ? "eof" : "?"); },
                                nullptr, [&](JsonOperation&) { calls.push_back("finally"); }, {"device_id", "1234"});
  op->Start();
  EXPECT_EQ(calls, (std::vector<std::string>{"eof", "finally"}));
  EXPECT_TRUE(op->isComplete());
  ASSERT_EQ(transport->requests().size(), 1u);
  EXPECT_EQ(transport->requests()[0].url, "https://game.example/user/loadAdStatus");
  EXPECT_EQ(transport->requests()[0].body, "device_id=1234");

  op->Start();  // once only
  EXPECT_EQ(transport->requests().size(), 1u);
}

TEST_F(RequestClient, ACallbackThatThrowsIsLoggedAndFinallyStillRunsOnce) {
  PlaceManager();
  Script(URL::LoadAdStatus(), "{}", 1);
  Script(URL::LoadProductInfo(), "not json", 1);
  auto thrower = [](JsonOperation&) { throw std::runtime_error("bad record"); };
  auto later = [&](JsonOperation&) { calls.push_back("later"); };
  auto finally = [&](JsonOperation& op) { calls.push_back("finally " + op.url()); };
  auto good = JsonManager::Create(URL::LoadAdStatus(), thrower, nullptr, finally);
  good->AddSuccess(later);
  // The failure callback may read the reply; a failed request has none.
  auto bad = JsonManager::Create(URL::LoadProductInfo(), nullptr,
                                 [&](JsonOperation& op) { calls.push_back(op.GetJson<Eof>() ? "record" : "none"); },
                                 finally);
  good->Start();
  bad->Start();
  Step(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"finally https://game.example/user/loadAdStatus", "none",
                                             "finally https://game.example/user/loadProductInfo"}));
  EXPECT_EQ(log.Count(engine::LogType::Error, "bad record"), 1);
}

TEST_F(RequestClient, TheExchangeLogMasksSecretsAndReleaseBuildsStaySilent) {
  PlaceManager();
  Script(URL::DeviceLoadChangeCode(), "{\"change_code\":\"K7Q2M9\",\"device_id\":\"abcdef123456\",\"eof\":true}", 1);
  auto op = JsonManager::Create(URL::DeviceLoadChangeCode(), {"device_id", "abcdef123456", "invitation_code", "ZX81"});
  op->DebugLog();
  EXPECT_TRUE(log.Contains("wwwの参照がありません。"));
  op->Start();
  Step();
  EXPECT_TRUE(log.Contains("https://game.example/device/loadChangeCode"));
  EXPECT_TRUE(log.Contains("device_id : ****3456"));
  EXPECT_TRUE(log.Contains("invitation_code : ***"));
  EXPECT_TRUE(log.Contains("\"change_code\":\"***\""));
  EXPECT_FALSE(log.Contains("K7Q2M9"));
  EXPECT_FALSE(log.Contains("ZX81"));
  EXPECT_FALSE(log.Contains("abcdef"));

  log.Clear();
  engine::Application::SetDevelopmentBuild(false);
  Debug::Reset();
  op->DebugLog();
  EXPECT_TRUE(op->GetJson<Eof>()->eof);
  EXPECT_TRUE(log.lines().empty());
}

TEST(ReplyLogMask, MasksSecretMembersAtAnyDepthAndLeavesOtherTextAlone) {
  using Quillmarsh::Json::MaskReplyForLog;
  EXPECT_EQ(MaskReplyForLog("{\"list\":[{\"invite_code\":12345678}],\"name\":\"a\"}"),
            "{\"list\":[{\"invite_code\":\"***\"}],\"name\":\"a\"}");
  EXPECT_EQ(MaskReplyForLog("{ \"eof\": true }"), "{ \"eof\": true }");  // nothing to mask: as sent
  EXPECT_EQ(MaskReplyForLog("<html>change_code=1</html>"), "<html>change_code=1</html>");
}

}  // namespace
