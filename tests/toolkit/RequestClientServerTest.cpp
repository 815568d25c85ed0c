// The request client against the local game server on loopback (HTTPS, real transport).

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/json/Record.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestServer.h"
#include "toolkit/Debug.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/URL.h"

namespace {

using Quillmarsh::Json::JsonManager;
using Quillmarsh::Json::JsonOperation;
using Quillmarsh::Json::URL;
using Mode = JsonOperation::Mode;
using Status = JsonOperation::Status;

struct EchoField {
  std::string name;
  std::string value;
  bool operator==(const EchoField&) const = default;
};
HAMSTER_RECORD(EchoField, name, value)

struct EchoReply {
  std::string method;
  std::string contentType;
  std::vector<EchoField> fields;
};
HAMSTER_RECORD(EchoReply, method, contentType, fields)

struct MethodOnly {
  // A second record type for the same echo reply, used to make GetJson map again and to check that
  // failed requests give no record.
  std::string method;
};
HAMSTER_RECORD(MethodOnly, method)

struct Eof {
  bool eof = false;
};
HAMSTER_RECORD(Eof, eof)

struct MethodAsNumber {
  // The server sends "method" as text such as "POST", so mapping it onto this number has to fail.
  int32_t method = 0;
};
HAMSTER_RECORD(MethodAsNumber, method)

class RequestClientServer : public testsupport::EngineTest {
 protected:
  // The server member is built before this body runs, so its host can be read here. The manager is
  // placed last, and tests that need other hosts change them before creating a request.
  RequestClientServer() {
    clock->SetFollowFrames(false);  // the 30-second limit moves only when a test moves the clock
    URL::SetServerHost(server.server().BaseHost());
    engine::GameObject::Create("JsonManager")->AddComponent<JsonManager>();
  }

  static std::string TestUrl(const std::string& path) { return URL::AWSMain() + path; }

  // Callbacks that note their kind, and whether the request was complete when they ran.
  JsonOperation::Callback Note(std::string kind) {
    // The callback holds this, so it must not run after the fixture is gone. The suffix makes the
    // order visible: a normal run gives "success" and then "finally(complete)", which shows that
    // the request becomes complete between the two lists.
    return [this, kind](JsonOperation& op) { calls.push_back(kind + (op.isComplete() ? "(complete)" : "")); };
  }

  std::shared_ptr<JsonOperation> Request(const std::string& path, const JsonOperation::Pairs& pairs = {}) {
    return JsonManager::Create(TestUrl(path), Note("success"), Note("failure"), Note("finally"), pairs);
  }

  // Steps frames, with short real pauses for the server, until the request completes.
  bool StepUntilComplete(const JsonOperation& op, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    // The deadline uses the real steady clock, because the test clock stands still here and would
    // never end the loop. The result is returned rather than asserted, so the caller decides what
    // a miss means.
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!op.isComplete() && std::chrono::steady_clock::now() < until) {
      Step();
      if (!op.isComplete()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return op.isComplete();
  }

  testsupport::TestServer server;
  std::vector<std::string> calls;
};

TEST_F(RequestClientServer, PairsArePostedInOrderWithTheirTextIntactAndAMissingValueAsEmpty) {
  // The values hold characters that carry meaning in a form body. For example, the literal "%20"
  // must come back as those three characters and not as a space, and "+" must stay a plus.
  auto op = Request("/test/echo", {"device_id", "0f8fad5b-d9cb-469f-a165-70867728950e", "user_name", "ハムスター 太郎",
                                   "comment", "a&b=c+d e%20f;?/#", "push_flag", std::nullopt, "app_ver", "1"});
  ASSERT_TRUE(op);
  op->Start();
  ASSERT_TRUE(StepUntilComplete(*op));
  EXPECT_EQ(calls, (std::vector<std::string>{"success", "finally(complete)"}));
  EXPECT_EQ(op->mode(), Mode::Success);
  // Success is told by the mode alone; the status stays Pending and changes only in the error
  // cases tested below.
  EXPECT_EQ(op->status(), Status::Pending);
  auto reply = op->GetJson<EchoReply>();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->method, "POST");
  EXPECT_EQ(reply->contentType, "application/x-www-form-urlencoded");
  EXPECT_EQ(reply->fields, (std::vector<EchoField>{{"device_id", "0f8fad5b-d9cb-469f-a165-70867728950e"},
                                                   {"user_name", "ハムスター 太郎"},
                                                   {"comment", "a&b=c+d e%20f;?/#"},
                                                   {"push_flag", ""},
                                                   {"app_ver", "1"}}));
}

TEST_F(RequestClientServer, NoPairsOrAnOddCountGoOutAsAGetWithoutFields) {
  // The second list has three elements, so it cannot be split into pairs. The whole list is then
  // dropped, including the valid pair "a" = "1", and the request goes out as a GET with one error
  // logged.
  for (const JsonOperation::Pairs& pairs : {JsonOperation::Pairs{}, JsonOperation::Pairs{"a", "1", "b"}}) {
    SCOPED_TRACE(pairs.size());
    log.Clear();
    auto op = Request("/test/echo", pairs);
    ASSERT_TRUE(op);
    EXPECT_EQ(op->form(), nullptr);
    op->Start();
    ASSERT_TRUE(StepUntilComplete(*op));
    auto reply = op->GetJson<EchoReply>();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->method, "GET");
    EXPECT_TRUE(reply->fields.empty());
    EXPECT_EQ(log.Count(engine::LogType::Error, "Hash requires an even number of arguments!"), pairs.empty() ? 0 : 1);
  }
}

// Every way a reply fails, and what the request reports for it.
TEST_F(RequestClientServer, FailedRepliesRunTheFailureListThenFinally) {
  // The first four paths answer with something that is not accepted as a JSON object, even when it
  // is an array or merely starts with a space. They end in mode Failure with the status still
  // Pending, while the HTTP errors set WWWError. Code that looks at the status alone would miss
  // the first group.
  struct Case {
    const char* path;
    JsonOperation::Pairs pairs;
    Status status;
    const char* logLine;
  } cases[] = {
      {"/test/text", {}, Status::Pending, "Jsonのデシリアライズに失敗しました・"},
      {"/test/array", {}, Status::Pending, "Jsonのデシリアライズに失敗しました・"},
      {"/test/leadingSpace", {}, Status::Pending, "Jsonのデシリアライズに失敗しました・"},
      {"/test/empty", {}, Status::Pending, "Jsonのデシリアライズに失敗しました・"},
      {"/test/status", {"code", "503"}, Status::WWWError, "503 Service Unavailable"},
      {"/test/status", {"code", "404"}, Status::WWWError, "404 Not Found"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // Calls and log are cleared for each case, otherwise a line from an earlier case could satisfy
    // the check for this one.
    calls.clear();
    log.Clear();
    auto op = Request(c.path, c.pairs);
    op->Start();
    ASSERT_TRUE(StepUntilComplete(*op));
    EXPECT_EQ(calls, (std::vector<std::string>{"failure", "finally(complete)"}));
    EXPECT_EQ(op->mode(), Mode::Failure);
    EXPECT_EQ(op->status(), c.status);
    EXPECT_TRUE(log.Contains(c.logLine));
    EXPECT_EQ(op->GetJson<MethodOnly>(), nullptr);
  }
}

TEST_F(RequestClientServer, ATransportErrorIsAWWWError) {
  // The host is replaced before Request builds its URL, so this operation goes to the dead port
  // and not to the fixture's server.
  URL::SetServerHost("127.0.0.1:1");  // nothing listens there
  auto op = Request("/test/echo", {"a", "1"});
  op->Start();
  ASSERT_TRUE(StepUntilComplete(*op));
  EXPECT_EQ(calls, (std::vector<std::string>{"failure", "finally(complete)"}));
  EXPECT_EQ(op->status(), Status::WWWError);
  EXPECT_FALSE(op->www()->error().empty());
  EXPECT_TRUE(log.Contains(op->www()->error()));  // the exchange log shows the error text
}

TEST_F(RequestClientServer, ThirtySecondsWithoutAReplyTimeOutAndTheLateReplyRunsNothing) {
  // The 400 ms delay is real time, while the 30 seconds are moved by hand on the test clock. The
  // limit is therefore reached within moments, long before the server answers.
  auto op = Request("/test/slow", {"delay_ms", "400"});
  // The same note joins both lists and stores whether the time-out line was logged by then. The
  // expected {false, true} pins the order: failure list, log line, finally list.
  std::vector<bool> timeOutLoggedBefore;
  auto note = [&](JsonOperation&) { timeOutLoggedBefore.push_back(log.Contains("タイムアウトしました。")); };
  op->AddFailure(note);
  op->AddFinally(note);
  op->Start();
  // 29.5 seconds must leave the request waiting. The next 0.5 brings it to exactly 30.0, which
  // already counts as timed out, so the limit is inclusive.
  clock->Advance(29.5);
  Step();
  EXPECT_TRUE(calls.empty());
  clock->Advance(0.5);  // exactly 30 seconds on the monotonic clock
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"failure", "finally(complete)"}));
  EXPECT_EQ(op->status(), Status::TimeOut);
  EXPECT_EQ(op->mode(), Mode::Failure);
  EXPECT_EQ(op->www()->error(), "aborted");
  EXPECT_EQ(timeOutLoggedBefore, (std::vector<bool>{false, true}));  // failure, the line, finally

  // Well past the server's delay, nothing more happens.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(800);
  // 800 ms is twice the server's delay, so a late reply would have time to arrive and add a third
  // entry to calls.
  while (std::chrono::steady_clock::now() < until) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(op->mode(), Mode::Failure);
  EXPECT_EQ(op->GetJson<MethodOnly>(), nullptr);
}

TEST_F(RequestClientServer, TheWallClockDoesNotMoveTheTimeLimit) {
  auto op = Request("/test/echo");
  op->Start();
  // 3600 seconds is 120 times the limit, so a time-out measured on the wall clock would strike at
  // the next step.
  clock->ShiftWall(3600);  // the player sets the phone's clock an hour ahead
  ASSERT_TRUE(StepUntilComplete(*op));
  EXPECT_EQ(op->mode(), Mode::Success);
}

TEST_F(RequestClientServer, GetJsonMapsOncePerTypeAndMapsAgainForAnotherType) {
  auto op = Request("/test/echo", {"a", "1"});
  op->Start();
  ASSERT_TRUE(StepUntilComplete(*op));
  // Completing the request logs the exchange, so the log is emptied to let the counts below start
  // from zero.
  log.Clear();
  auto first = op->GetJson<EchoReply>();
  auto again = op->GetJson<EchoReply>();
  ASSERT_TRUE(first);
  EXPECT_EQ(first, again);
  EXPECT_EQ(log.Count(engine::LogType::Log, "\"fields\""), 1);  // the reply text, logged once

  auto other = op->GetJson<MethodOnly>();
  ASSERT_TRUE(other);
  EXPECT_EQ(other->method, "POST");
  auto remapped = op->GetJson<EchoReply>();
  ASSERT_TRUE(remapped);
  EXPECT_NE(remapped, first);
  // The reply text is logged once per mapping: EchoReply, MethodOnly, then EchoReply again make 3.
  // The operation holds the record of the latest type only, so alternating between two types maps
  // every time.
  EXPECT_EQ(log.Count(engine::LogType::Log, "\"fields\""), 3);

  // A member of the wrong kind fails the mapping and keeps the record held before.
  EXPECT_EQ(op->GetJson<MethodAsNumber>(), nullptr);
  EXPECT_TRUE(log.Contains("FormatException: Input string was not in the correct format"));
  EXPECT_TRUE(log.Contains("JSONキャスト失敗 : MethodAsNumber"));
  EXPECT_EQ(log.Count(engine::LogType::Warning, "does not map onto MethodAsNumber: member \"method\""), 1)
      << "the warning names the member of the wrong kind";
  // The failed MethodAsNumber mapping did not replace the held record, so this call answers the
  // same one without mapping again.
  EXPECT_EQ(op->GetJson<EchoReply>(), remapped);
}

TEST_F(RequestClientServer, AddedAndRemovedPairsRebuildTheFormInOrder) {
  auto op = Request("/test/echo", {"a", "1", "b", "2"});
  // The form starts as a, b and grows to a, b, c, d. Removing "a" leaves b, c, d, and the empty
  // and unknown names are passed over. Both refused calls change nothing, so "b" keeps its first
  // value "2".
  op->AddWWWForm({"c", "3", "d", std::nullopt});
  op->RemoveAtWWWForm({"a", "", "not_there"});
  op->AddWWWForm({"b", "again"});  // refused: b is there already
  op->AddWWWForm({"e"});           // refused: odd count
  op->Start();
  ASSERT_TRUE(StepUntilComplete(*op));
  auto reply = op->GetJson<EchoReply>();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->fields, (std::vector<EchoField>{{"b", "2"}, {"c", "3"}, {"d", ""}}));

  // Pairs added to a request without any make it a POST.
  auto get = Request("/test/echo");
  get->AddWWWForm({"x", "y"});
  get->Start();
  ASSERT_TRUE(StepUntilComplete(*get));
  EXPECT_EQ(get->GetJson<EchoReply>()->method, "POST");
}

TEST_F(RequestClientServer, ACallbackThatThrowsIsLoggedAndFinallyStillRunsOnce) {
  auto thrower = [](JsonOperation&) { throw std::runtime_error("bad record"); };
  auto good = Request("/test/echo");
  // Request has already put its "success" note first in the list. The thrower runs second and ends
  // the list, so "after the throw" is missing from the calls expected below.
  good->AddSuccess(thrower, Note("after the throw"));
  auto bad = JsonManager::Create(TestUrl("/test/text"), nullptr, thrower, Note("finally"));
  good->Start();
  ASSERT_TRUE(StepUntilComplete(*good));
  bad->Start();
  ASSERT_TRUE(StepUntilComplete(*bad));
  EXPECT_EQ(calls, (std::vector<std::string>{"success", "finally(complete)", "finally(complete)"}));
  // One error comes from the success list of good and one from the failure list of bad. In both
  // requests the finally list still ran.
  EXPECT_EQ(log.Count(engine::LogType::Error, "bad record"), 2);
}

TEST_F(RequestClientServer, TheExchangeLogMasksSecretsAndReleaseBuildsStaySilent) {
  // A server of its own, with a reply that carries codes.
  testsupport::TempDir folder;
  server::GameServer codes;
  codes.AddRoute("/test/codes", [](const server::Request&) {
    return server::Reply::Json({{"change_code", "K7Q2M9"}, {"device_id", "abcdef123456"}, {"eof", true}});
  });
  // The lines below need the running server's certificate file and host, so the test stops here if
  // Start gives 0.
  ASSERT_NE(codes.Start({.dataDir = folder.path()}), 0);
  // These two calls replace the certificate file and host that the fixture set for its own server.
  engine::WebRequest::SetCaFile(codes.CaFile().string());
  URL::SetServerHost(codes.BaseHost());

  auto op = JsonManager::Create(TestUrl("/test/codes"), {"device_id", "abcdef123456", "invitation_code", "ZX81"});
  // Before Start there is no web request to describe, so DebugLog writes a notice in place of the
  // exchange.
  op->DebugLog();
  EXPECT_TRUE(log.Contains("wwwの参照がありません。"));
  op->Start();
  ASSERT_TRUE(StepUntilComplete(*op));
  EXPECT_TRUE(log.Contains(TestUrl("/test/codes")));
  // Device ids keep their last four characters, so "abcdef123456" shows as "****3456". Codes are
  // hidden completely. The same rule holds for the posted form and for the reply.
  EXPECT_TRUE(log.Contains("device_id : ****3456"));
  EXPECT_TRUE(log.Contains("invitation_code : ***"));
  EXPECT_TRUE(log.Contains("\"change_code\":\"***\""));
  EXPECT_TRUE(log.Contains("\"device_id\":\"****3456\""));
  EXPECT_FALSE(log.Contains("K7Q2M9"));
  EXPECT_FALSE(log.Contains("ZX81"));
  // A part of the id is searched for, so a mask that hid too few characters would be noticed too.
  EXPECT_FALSE(log.Contains("abcdef"));

  log.Clear();
  engine::Application::SetDevelopmentBuild(false);
  Debug::Reset();
  op->DebugLog();
  // A release build drops the log lines but still maps the reply, so results do not depend on
  // logging.
  EXPECT_TRUE(op->GetJson<Eof>()->eof);
  EXPECT_TRUE(log.lines().empty());
  // The reset comes before Stop so that no idle connection to this server is held while it shuts
  // down.
  engine::WebRequest::ResetSettings();
  codes.Stop();
}

TEST_F(RequestClientServer, RequestsInFlightSurviveASceneLoadWithTheManager) {
  engine::SceneManager::Register("Next", [] {});
  auto op = Request("/test/slow", {"delay_ms", "100"});
  op->Start();
  // The reply is due after 100 ms, so the scene changes while the request is still waiting.
  engine::SceneManager::LoadScene("Next");
  ASSERT_TRUE(StepUntilComplete(*op));
  EXPECT_EQ(calls, (std::vector<std::string>{"success", "finally(complete)"}));
  EXPECT_NE(JsonManager::Instance(), nullptr);
}

TEST_F(RequestClientServer, DestroyingTheManagerStopsItsRequestsWithoutCallbacks) {
  auto op = Request("/test/slow", {"delay_ms", "100"});
  op->Start();
  engine::GameObject::Destroy(JsonManager::Instance()->gameObject());
  Step();
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
  while (std::chrono::steady_clock::now() < until) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(calls.empty());
  // Without its manager the request stays incomplete for good and runs no callback, not even the
  // finally list. Code that waits for isComplete needs its own way out.
  EXPECT_FALSE(op->isComplete());
}

}  // namespace
