// The request client where no server is needed: refusals, the missing manager, and (with a
// scripted transport) a reply that is already there when the request starts.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/GameObject.h"
#include "engine/json/Record.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/net/WebRequest.h"
#include "tests/support/EngineTest.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/ReplyLogMask.h"
#include "toolkit/json/ReplyParse.h"
#include "toolkit/json/URL.h"

namespace {

using engine::net::ScriptedTransport;
using Quillmarsh::Json::JsonManager;
using Quillmarsh::Json::JsonOperation;
using Quillmarsh::Json::URL;

struct ClientEof {
  bool eof = false;
};
HAMSTER_RECORD(ClientEof, eof)

class RequestClient : public testsupport::EngineTest {
 protected:
  // The transport member already exists when this body runs. Sharing it with WebRequest lets the
  // tests read the recorded requests afterwards.
  RequestClient() {
    URL::SetServerHost("game.example");
    engine::WebRequest::SetTransport(transport);
  }
  // The transport is a static setting of WebRequest, so it is taken out again here before a later
  // test can send through it.
  ~RequestClient() override { engine::WebRequest::ResetSettings(); }

  // Not part of the constructor, because one test needs the manager to be absent.
  void PlaceManager() { engine::GameObject::Create("JsonManager")->AddComponent<JsonManager>(); }
  // With afterPolls 0 the reply is there as soon as the request starts; a higher number makes the
  // request poll first.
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
  // One operation for each form of Create used here: pairs only, one callback, and three
  // callbacks.
  const std::vector<std::shared_ptr<JsonOperation>> ops = {
      JsonManager::Create(URL::InsertUserAction(), {"device_id", "1234"}),
      JsonManager::Create(URL::InsertUserAction(), count, {"device_id", "1234"}),
      JsonManager::Create(URL::InsertUserAction(), count, count, count, {"device_id", "1234"}),
  };
  EXPECT_EQ(log.Count(engine::LogType::Log, "JsonManagerは存在しません。"), 3);
  EXPECT_EQ(log.Count(engine::LogType::Log, "JsonManagerが見つかりませんでした。"), 3);
  EXPECT_EQ(log.Count(engine::LogType::Log, "JsonManagerの参照がありません。"), 3);
  for (const auto& op : ops) {
    // The operation is real but inert: its URL is empty and Start makes no web request. Callers
    // can therefore use the result without a check for a missing manager.
    ASSERT_TRUE(op);
    EXPECT_EQ(op->url(), "");
    op->Start();
    EXPECT_EQ(op->www(), nullptr);
  }
  // Three of these came from the Create calls and three more from the Start calls in the loop.
  EXPECT_EQ(log.Count(engine::LogType::Log, "JsonManagerの参照がありません。"), 6);
  Step(3);
  EXPECT_EQ(ran, 0);
  EXPECT_TRUE(transport->requests().empty());
}

TEST_F(RequestClient, AnEmptyUrlOrABadKeyIsRefusedAtCreate) {
  PlaceManager();
  // Unlike a missing manager, bad arguments give null, so a caller that builds its URL or keys at
  // run time must check the result before Start.
  EXPECT_EQ(JsonManager::Create("", {"a", "1"}), nullptr);
  EXPECT_TRUE(log.Contains("urlが設定されていません。"));

  EXPECT_EQ(JsonManager::Create(URL::InsertUserAction(), {"a", "1", "a", "2"}), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Error, "\"a\" is given twice"), 1);
  EXPECT_EQ(JsonManager::Create(URL::InsertUserAction(), {"a", "1", std::nullopt, "2"}), nullptr);
  // Elements are counted from 0 over the flat list, so the missing second key is element 2.
  EXPECT_EQ(log.Count(engine::LogType::Error, "element 2 is missing"), 1);
  Step();
  EXPECT_TRUE(transport->requests().empty());
}

TEST_F(RequestClient, AReplyAlreadyThereCompletesInsideStart) {
  PlaceManager();
  Script(URL::LoadAdStatus(), "{\"eof\":true}", 0);
  auto op = JsonManager::Create(
      URL::LoadAdStatus(), [&](JsonOperation& o) { calls.push_back(o.GetJson<ClientEof>()->eof ? "eof" : "?"); },
      nullptr, [&](JsonOperation&) { calls.push_back("finally"); }, {"device_id", "1234"});
  op->Start();
  // No frame has been stepped yet. Callbacks can thus run before Start returns, and anything they
  // use must be set up before that call. GetJson already works inside the success callback.
  EXPECT_EQ(calls, (std::vector<std::string>{"eof", "finally"}));
  EXPECT_TRUE(op->isComplete());
  ASSERT_EQ(transport->requests().size(), 1u);
  EXPECT_EQ(transport->requests()[0].url, "https://game.example/user/loadAdStatus");
  EXPECT_EQ(transport->requests()[0].body, "device_id=1234");

  op->Start();  // once only
  EXPECT_EQ(transport->requests().size(), 1u);
}

struct Rows {
  std::vector<std::string> rows;
};
HAMSTER_RECORD(Rows, rows)

// Replies above the inline size are parsed on a worker thread: the success list runs in a later
// frame, the record maps as a small one does, a text that does not parse fails the mapping with a
// warning, and every request asks for the clients' lowered reply cap.
TEST_F(RequestClient, ALargeReplyIsParsedOffTheFrameAndMapsAsASmallOneDoes) {
  using toolkit::json::ReplyParse;
  PlaceManager();
  std::string large = "{\"rows\":[";
  // The size is tested before each append, so the text ends at or just above twice the inline
  // size. The entries are "0", "1", "2" and so on, with a comma before every one but the first.
  for (int i = 0; large.size() < ReplyParse::InlineBytes * 2; ++i)
    large += (i ? ",\"" : "\"") + std::to_string(i) + "\"";
  large += "]}";
  // It opens like an object and goes wrong only at the "x" after a long run of spaces, which also
  // makes it large enough for the worker.
  const std::string broken = "{" + std::string(ReplyParse::InlineBytes * 2, ' ') + "x}";
  struct Case {
    std::string body;
    std::size_t rows;  // 0: the mapping fails
  } cases[] = {{"{\"rows\":[\"a\",\"b\"]}", 2}, {large, 0}, {broken, 0}};
  // Commas occur only between entries here, so n entries have n - 1 commas and the count is commas
  // plus one.
  cases[1].rows = static_cast<std::size_t>(std::count(large.begin(), large.end(), ',')) + 1;
  for (const Case& c : cases) {
    Script(URL::LoadAdStatus(), c.body, 1);
    // Stays unset if the success list does not run, which differs from 0, the sign of a failed
    // mapping. The broken reply must give 0, so its success list runs and the error shows only in
    // GetJson.
    std::optional<std::size_t> mapped;
    bool finished = false;
    // The returned operation is not kept, so a started request has to stay alive without help from
    // its caller.
    JsonManager::Create(
        URL::LoadAdStatus(), [&](JsonOperation& o) { mapped = o.GetJson<Rows>() ? o.GetJson<Rows>()->rows.size() : 0; },
        nullptr, [&](JsonOperation&) { finished = true; })
        ->Start();
    // The worker's parse takes real time: frames go on, a millisecond apart, until it is done.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!finished && std::chrono::steady_clock::now() < deadline) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(finished) << c.body.size();
    EXPECT_EQ(mapped, c.rows) << c.body.size();
  }
  // The three replies cause one warning: a null record ends the conditional in the callback, so
  // GetJson runs once for the broken text.
  EXPECT_EQ(log.Count(engine::LogType::Warning, "does not map onto Rows: JSON text does not parse"), 1);
  ASSERT_EQ(transport->requests().size(), 3u);
  for (const auto& request : transport->requests()) EXPECT_EQ(request.limits.maxReplyBytes, ReplyParse::MaxReplyBytes);
}

TEST(ReplyLogMask, MasksSecretMembersAtAnyDepthAndLeavesOtherTextAlone) {
  using Quillmarsh::Json::MaskReplyForLog;
  // The number 12345678 is replaced by a quoted "***", so the shown member changes its kind but
  // the text remains valid JSON.
  EXPECT_EQ(MaskReplyForLog("{\"list\":[{\"invite_code\":12345678}],\"name\":\"a\"}"),
            "{\"list\":[{\"invite_code\":\"***\"}],\"name\":\"a\"}");
  EXPECT_EQ(MaskReplyForLog("{ \"eof\": true }"), "{ \"eof\": true }");  // nothing to mask: as sent
  EXPECT_EQ(MaskReplyForLog("<html>change_code=1</html>"), "<html>change_code=1</html>");
}

}  // namespace

namespace {

TEST(ReplyLogMask, MasksEveryValueKindAnyCaseAndBrokenRepliesWithoutParsing) {
  using Quillmarsh::Json::MaskReplyForLog;
  // Arrays and objects under a secret name are replaced whole, and the text around them keeps its
  // spacing. Names match regardless of case and underscores, so "changeCode" counts as
  // "change_code". A null stays visible, and a secret name that appears as a value masks nothing.
  struct Case {
    std::string reply;
    std::string shown;
  } cases[] = {
      {R"({"change_code":["1","2"],"x":1})", R"({"change_code":"***","x":1})"},
      {R"({"invite_code": {"a":{"b":"9"}} ,"x":1})", R"({"invite_code": "***" ,"x":1})"},
      {R"({"Device_ID":"abcdef123456","changeCode":"31415"})", R"({"Device_ID":"****3456","changeCode":"***"})"},
      {R"({"device_id":"abcdef123456","eof":tr)", R"({"device_id":"****3456","eof":tr)"},  // does not parse
      {R"({"device_id":"abcdef1234)", R"({"device_id":"****1234")"},                       // cut inside the value
      {R"({"change_code":null})", R"({"change_code":null})"},
      {R"({"name":"change_code","v":"change_code:1"})", R"({"name":"change_code","v":"change_code:1"})"},
  };
  for (const Case& c : cases) EXPECT_EQ(MaskReplyForLog(c.reply), c.shown) << c.reply;
}

TEST(ReplyLogMask, DeepAndHugeRepliesAreCutToAFewKilobytes) {
  using Quillmarsh::Json::MaskReplyForLog;
  // Two million bytes nested a million levels deep: code that called itself once per level could
  // exhaust the stack here.
  const std::string deep = std::string(1'000'000, '[') + std::string(1'000'000, ']');
  const std::string shown = MaskReplyForLog(deep);
  EXPECT_LT(shown.size(), 5000u);
  EXPECT_TRUE(shown.ends_with("...(2000000 bytes)"));
  // Masking removes the deep value before the length is judged, so the result is short and uncut.
  // The device id behind it is still found and reduced to its last four characters.
  const std::string secretDeep = R"({"change_code":)" + deep + R"(,"device_id":"zz-9876"})";
  EXPECT_EQ(MaskReplyForLog(secretDeep), R"({"change_code":"***","device_id":"****9876"})");
  const std::string huge = R"({"list":")" + std::string(15'000'000, 'a') + "\"}";
  EXPECT_LT(MaskReplyForLog(huge).size(), 5000u);
}

}  // namespace
