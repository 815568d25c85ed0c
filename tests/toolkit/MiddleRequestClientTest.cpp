// The middle generation's request client against the local game server: the ad table, pairs of
// any kind, the optional time limit and the manager that must be in the scene.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/json/Record.h"
#include "tests/support/EngineTest.h"
#include "tests/toolkit/ReplyServer.h"
#include "toolkit/json/URL.h"
#include "toolkit/json/quill/JsonManager.h"
#include "toolkit/json/quill/UtilityJsonObject.h"

namespace {

using MiddleJsonManager = Quill::JsonManager;
using MiddleJsonOperation = Quill::JsonOperation;
using Quillmarsh::Json::URL;
using testsupport::ReplyServer;
using MiddleMode = MiddleJsonOperation::Mode;
using MiddleStatus = MiddleJsonOperation::Status;

// One row of the ad table as the reply delivers it. The test reads only a few members: the first
// row has id 1 and state01 100, and row 1003 carries a market link in string01 and "New Hamster"
// in string02.
struct AdRow {
  int32_t id = 0;
  int32_t active = 0;
  int32_t state01 = 0, state02 = 0, state03 = 0, state04 = 0, state05 = 0;
  int32_t state06 = 0, state07 = 0, state08 = 0, state09 = 0, state10 = 0;
  std::string string01, string02, string03, string04, string05;
};
HAMSTER_RECORD(AdRow, id, active, state01, state02, state03, state04, state05, state06, state07, state08, state09,
               state10, string01, string02, string03, string04, string05)

struct AdTableReply {
  std::vector<AdRow> list;
  bool status = false;
  bool eof = false;
};
HAMSTER_RECORD(AdTableReply, list, status, eof)

struct MiddleField {
  std::string name;
  std::string value;
  // Lets a whole field list be compared with one EXPECT_EQ, which then checks names, texts and
  // their order together.
  bool operator==(const MiddleField&) const = default;
};
HAMSTER_RECORD(MiddleField, name, value)

struct MiddleFieldsReply {
  // "/test/fields" answers with the HTTP method it saw and the form fields it received, so a test
  // can check what really reached the server.
  std::string method;
  std::vector<MiddleField> fields;
};
HAMSTER_RECORD(MiddleFieldsReply, method, fields)

struct MiddleMethodAsNumber {
  // Clashes on purpose with the text "GET" in the reply: asking for a number makes the mapping
  // fail although the JSON itself is valid.
  int32_t method = 0;
};
HAMSTER_RECORD(MiddleMethodAsNumber, method)

class MiddleRequestClient : public testsupport::EngineTest {
 protected:
  // Keeps the clock from following the frames, so a time limit runs out because a test calls
  // Advance and not because many frames were stepped while waiting for the server.
  MiddleRequestClient() { clock->SetFollowFrames(false); }

  static void PlaceManager() { engine::GameObject::Create("JsonManager")->AddComponent<MiddleJsonManager>(); }

  // The callback keeps its own copy of the word and appends it to calls, so the vector shows both
  // which callbacks ran and in what order. It also holds the fixture's pointer and must not run
  // after the fixture is gone.
  MiddleJsonOperation::Callback Note(std::string kind) {
    return [this, kind](MiddleJsonOperation&) { calls.push_back(kind); };
  }
  // Builds a request without starting it, so a test can still set a limit or look at the form and
  // then has to call Start itself. The result is null when the pairs are refused.
  std::shared_ptr<MiddleJsonOperation> Request(const std::string& path, const MiddleJsonOperation::Pairs& pairs = {}) {
    return MiddleJsonManager::Create(ReplyServer::Url(path), Note("success"), Note("failure"), Note("finally"), pairs);
  }
  // Steps frames until the request completes or the limit passes. The limit is real time, not the
  // test clock, because the server replies in real time; the short sleep avoids spinning through
  // frames meanwhile. Reading IsComplete again at the end also covers a request that completes in
  // the very last frame.
  bool StepUntilComplete(const MiddleJsonOperation& op, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!op.IsComplete() && std::chrono::steady_clock::now() < until) {
      Step();
      if (!op.IsComplete()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return op.IsComplete();
  }
  // Keeps stepping for the whole span whatever happens, for tests that must show that nothing more
  // arrives.
  void StepFor(std::chrono::milliseconds span) {
    const auto until = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < until) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  ReplyServer server;
  std::vector<std::string> calls;
};

TEST_F(MiddleRequestClient, TheAdTableIsPostedWithItsOneFieldAndMapsOntoItsRecord) {
  PlaceManager();
  auto op =
      MiddleJsonManager::Create(URL::LoadAdTable(), Note("success"), Note("failure"), Note("finally"), {"a", "a"});
  ASSERT_TRUE(op);
  ASSERT_NE(op->form(), nullptr);
  EXPECT_EQ(op->form()->fields(), (std::vector<engine::WebForm::Field>{{"a", "a"}}));
  EXPECT_EQ(op->TimeLimit(), std::nullopt);
  op->Start();
  ASSERT_TRUE(StepUntilComplete(*op));
  EXPECT_EQ(calls, (std::vector<std::string>{"success", "finally"}));
  EXPECT_EQ(op->CurrentMode(), MiddleMode::Success);
  // The status is still Pending after a success, so the outcome has to be read from the mode.
  EXPECT_EQ(op->CurrentStatus(), MiddleStatus::Pending);
  auto table = op->GetJson<AdTableReply>();
  ASSERT_TRUE(table);
  EXPECT_TRUE(table->status);
  EXPECT_TRUE(table->eof);
  ASSERT_FALSE(table->list.empty());
  EXPECT_EQ(table->list.front().id, 1);
  EXPECT_EQ(table->list.front().state01, 100);
  // Set at row 1003 alone, so a table without that row fails the check below as well.
  bool exitDialog = false;
  for (const AdRow& row : table->list) {
    EXPECT_EQ(row.string01.find(','), std::string::npos);  // the stored form cannot hold commas
    if (row.id == 1003) exitDialog = row.string01.starts_with("market://details?id=") && row.string02 == "New Hamster";
  }
  EXPECT_TRUE(exitDialog);
  // AdTableReply declares no equality, so this compares the returned pointers: the second call has
  // to hand back the object made by the first.
  EXPECT_EQ(op->GetJson<AdTableReply>(), table);  // mapped once per type
}

TEST_F(MiddleRequestClient, ValuesGoAsTheirTextFormAndAPairWithoutAValueIsLeftOut) {
  PlaceManager();
  // Keys and values alternate. Five pairs go in and four reach the server: 3 becomes "3", 0.25
  // becomes "0.25" and false becomes "False" with a capital letter, while the order of the rest is
  // kept.
  auto op = Request("/test/fields", {"count", 3, "skipped", std::nullopt, "rate", 0.25, "on", false, "name", "ハム"});
  ASSERT_TRUE(op);
  EXPECT_FALSE(op->post()->Contains("skipped"));
  op->Start();
  ASSERT_TRUE(StepUntilComplete(*op));
  auto reply = op->GetJson<MiddleFieldsReply>();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->method, "POST");
  EXPECT_EQ(reply->fields,
            (std::vector<MiddleField>{{"count", "3"}, {"rate", "0.25"}, {"on", "False"}, {"name", "ハム"}}));
  EXPECT_TRUE(log.Contains("count : 3"));
  EXPECT_FALSE(log.Contains("skipped"));
}

TEST_F(MiddleRequestClient, BadPairListsAreRefusedOrSentWithoutFields) {
  PlaceManager();
  // A repeated key, or a key without a text, is refused.
  EXPECT_EQ(Request("/test/fields", {"a", 1, "a", 2}), nullptr);
  EXPECT_EQ(Request("/test/fields", {std::nullopt, 1}), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Error, "are refused"), 2);
  // A repeated key whose value is absent is left out before the keys are checked.
  EXPECT_NE(Request("/test/fields", {"a", 1, "a", std::nullopt}), nullptr);

  // Three entries leave "b" without a partner. The error is logged and no form is built, yet the
  // request can still be started and goes out as a GET.
  auto odd = Request("/test/fields", {"a", "1", "b"});
  ASSERT_TRUE(odd);
  EXPECT_EQ(odd->form(), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Error, "Hash requires an even number of arguments!"), 1);
  odd->Start();
  ASSERT_TRUE(StepUntilComplete(*odd));
  EXPECT_EQ(odd->GetJson<MiddleFieldsReply>()->method, "GET");
}

TEST_F(MiddleRequestClient, WithoutATimeLimitARequestStaysPendingUntilItsReplyComes) {
  PlaceManager();
  auto op = Request("/test/slow", {"delay_ms", 300});
  op->Start();
  clock->Advance(3600);  // an hour on the monotonic clock
  // This frame comes long before the server's 300 real milliseconds are over, so a built-in limit
  // would show up here as a failure call.
  Step();
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(op->IsComplete());
  ASSERT_TRUE(StepUntilComplete(*op));
  EXPECT_EQ(calls, (std::vector<std::string>{"success", "finally"}));

  // A limit that is set fails the request at the first frame at or after it and aborts it.
  calls.clear();
  auto limited = Request("/test/slow", {"delay_ms", 300});
  limited->TimeLimit(5.0f);
  limited->Start();
  // 4.9 seconds are below the limit of 5, so the next frame changes nothing. The further 0.1
  // brings the total to 5.0, and reaching the limit exactly already counts as a timeout.
  clock->Advance(4.9);
  Step();
  EXPECT_TRUE(calls.empty());
  clock->Advance(0.1);
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"failure", "finally"}));
  EXPECT_EQ(limited->CurrentStatus(), MiddleStatus::TimeOut);
  EXPECT_EQ(limited->www()->error(), "aborted");
  EXPECT_TRUE(log.Contains("タイムアウトしました。"));
  // Outlasts the server's 300 ms delay, so a reply coming in after the abort would have had its
  // chance to add a third call.
  StepFor(std::chrono::milliseconds(500));
  EXPECT_EQ(calls.size(), 2u);

  // The long Create passes a limit on.
  auto given =
      MiddleJsonManager::Create(ReplyServer::Url("/test/slow"), 2.0f, nullptr, nullptr, nullptr, {"delay_ms", 300});
  EXPECT_EQ(given->TimeLimit(), 2.0f);
}

TEST_F(MiddleRequestClient, FailedRepliesAndMappingErrorsUseThisGenerationsLines) {
  PlaceManager();
  // A reply that is not JSON fails the request with its status still Pending, while the 503
  // further down gives WWWError. The status alone therefore does not reveal every failure.
  auto text = Request("/test/text");
  text->Start();
  ASSERT_TRUE(StepUntilComplete(*text));
  EXPECT_EQ(calls, (std::vector<std::string>{"failure", "finally"}));
  EXPECT_EQ(text->CurrentMode(), MiddleMode::Failure);
  EXPECT_EQ(text->CurrentStatus(), MiddleStatus::Pending);
  EXPECT_TRUE(log.Contains("Jsonのデシリアライズに失敗しました・"));
  EXPECT_EQ(text->GetJson<MiddleFieldsReply>(), nullptr);

  calls.clear();
  auto status = Request("/test/status", {"code", 503});
  status->Start();
  ASSERT_TRUE(StepUntilComplete(*status));
  EXPECT_EQ(calls, (std::vector<std::string>{"failure", "finally"}));
  EXPECT_EQ(status->CurrentStatus(), MiddleStatus::WWWError);

  auto fields = Request("/test/fields");
  fields->Start();
  ASSERT_TRUE(StepUntilComplete(*fields));
  // Drops the lines logged by the request itself, so the counts below belong to GetJson alone.
  log.Clear();
  EXPECT_EQ(fields->GetJson<MiddleMethodAsNumber>(), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Log, "Jsonのオブジェクト化に失敗"), 1);
  EXPECT_EQ(log.Count(engine::LogType::Log, "\"method\":\"GET\""), 2);  // before mapping, and after the error
  EXPECT_EQ(log.Count(engine::LogType::Log, "Jsonキャスト失敗 : MiddleMethodAsNumber"), 1);
}

TEST_F(MiddleRequestClient, WithoutAManagerEveryCreateLogsAndReturnsNothing) {
  // The four overloads run from a time limit with three callbacks down to the pairs alone. Each
  // call logs the English and the Japanese line once, which gives 4 and 4.
  EXPECT_EQ(MiddleJsonManager::Create(URL::LoadAdTable(), 1.0f, nullptr, nullptr, nullptr, {"a", "a"}), nullptr);
  EXPECT_EQ(MiddleJsonManager::Create(URL::LoadAdTable(), nullptr, nullptr, nullptr, {"a", "a"}), nullptr);
  EXPECT_EQ(MiddleJsonManager::Create(URL::LoadAdTable(), nullptr, {"a", "a"}), nullptr);
  EXPECT_EQ(MiddleJsonManager::Create(URL::LoadAdTable(), {"a", "a"}), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Log, "JsonManager is not exist."), 4);
  EXPECT_EQ(log.Count(engine::LogType::Log, "JsonManagerが見つかりませんでした。"), 4);

  // With a manager in place the call gets as far as the empty address, which is now the reason for
  // the null result.
  PlaceManager();
  EXPECT_EQ(MiddleJsonManager::Create("", {"a", "a"}), nullptr);
  EXPECT_TRUE(log.Contains("urlが設定されていません。"));
}

TEST_F(MiddleRequestClient, ASceneLoadTakesTheManagerAndStopsItsRequestsWithoutCallbacks) {
  // The next scene is registered with an empty builder, so nothing in it brings a manager back.
  engine::SceneManager::Register("Next", [] {});
  PlaceManager();
  auto op = Request("/test/slow", {"delay_ms", 100});
  op->Start();
  engine::SceneManager::LoadScene("Next");
  // 400 ms is well past the server's delay of 100 ms, so the reply had time to arrive. The request
  // does not fail either; it stays incomplete.
  StepFor(std::chrono::milliseconds(400));
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(op->IsComplete());
  EXPECT_EQ(MiddleJsonManager::Instance(), nullptr);

  // Started after its manager went: logged, nothing sent.
  PlaceManager();
  auto orphan = Request("/test/fields");
  // The request was created while the manager still existed, so it is not null. The Step lets the
  // destruction take effect before Start needs the manager.
  engine::GameObject::Destroy(MiddleJsonManager::Instance()->gameObject());
  Step();
  orphan->Start();
  EXPECT_EQ(orphan->www(), nullptr);
  EXPECT_TRUE(log.Contains("JsonManagerの参照がありません。"));
}

TEST_F(MiddleRequestClient, TheShareRepliesMapOntoTheUtilityRecord) {
  PlaceManager();
  // The server sends the body field back as its reply, so the test itself dictates the JSON that
  // gets mapped.
  auto op = Request("/test/reply", {"body", R"({"status":true,"eof":true,"count":3,"result":true})"});
  op->Start();
  ASSERT_TRUE(StepUntilComplete(*op));
  auto reply = op->GetJson<Quill::UtilityJsonObject>();
  ASSERT_TRUE(reply);
  EXPECT_TRUE(reply->status);
  EXPECT_TRUE(reply->eof);
  EXPECT_EQ(reply->count, 3);
  EXPECT_TRUE(reply->result);
}

}  // namespace
