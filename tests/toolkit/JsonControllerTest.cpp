// The self-starting request against the local game server on loopback (HTTPS, real transport):
// the store catalogue and the install-referrer registration, how replies are judged, the fields
// sent, the time limit and the host objects.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/json/JsonMapper.h"
#include "server/SqlStatement.h"
#include "tests/support/EngineTest.h"
#include "tests/toolkit/ReplyServer.h"
#include "toolkit/json/URL.h"
#include "toolkit/json/qm/JsonController.h"

namespace {

using QM::Json::JsonBase;
using QM::Json::JsonConnectionStatus;
using QM::Json::JsonController;
using QM::Json::PostValue;
using Quillmarsh::Json::URL;
using testsupport::ReplyServer;

struct ProductDto {
  int32_t id = 0;
  std::string productId;
  int32_t productType = 0;
};
// The listed members are the ones mapped to and from JSON, under their own names; a member left
// out of the list would not be filled from a reply.
HAMSTER_RECORD(ProductDto, id, productId, productType)

struct ProductJson : JsonBase {
  std::vector<ProductDto> productList;
};
HAMSTER_RECORD_EXTENDS(ProductJson, JsonBase, productList)

struct Reply : JsonBase {};
// Adds no fields, for tests that need only the common ones. It is still a type of its own, which
// matters where hosts are kept by reply type.
HAMSTER_RECORD_EXTENDS(Reply, JsonBase)

struct Field {
  std::string name;
  std::string value;
  // Lets whole field lists be compared, order and repeats included.
  bool operator==(const Field&) const = default;
};
HAMSTER_RECORD(Field, name, value)

struct FieldsReply : JsonBase {
  std::string method;
  std::vector<Field> fields;
};
// Takes the answer of /test/fields, which tells the HTTP method and the form fields as the server
// received them.
HAMSTER_RECORD_EXTENDS(FieldsReply, JsonBase, method, fields)

struct NumberedEof : JsonBase {
  int32_t count = 0;
};
// The count is a whole number, so a reply that gives it as text fails to deserialize.
HAMSTER_RECORD_EXTENDS(NumberedEof, JsonBase, count)

class JsonControllerServer : public testsupport::EngineTest {
 protected:
  JsonControllerServer() { clock->SetFollowFrames(false); }  // the time limit moves only when a test moves it

  template <class T>
  typename JsonController<T>::Success Noting(std::optional<T>& into) {
    // The target is held by reference and written when the reply arrives, so it must outlive the
    // request; tests declare it before the request for that reason. The record is copied, as the
    // reference is good only during the call.
    return [this, &into](const T& record) {
      into = record;
      calls.push_back("success");
    };
  }
  // Both callbacks write to the same list. Comparing it with a single entry shows that one ran,
  // that it ran once and that the other did not.
  std::function<void()> NoteFailure() {
    return [this] { calls.push_back("failure"); };
  }

  // Steps frames, with short real pauses for the server, until the request completes.
  template <class T>
  bool StepUntilComplete(const JsonController<T>& request, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    // The deadline uses real time, because the server answers in real time while the engine clock
    // stands still. On a false result the callers' ASSERT_TRUE ends the test, so a lost reply does
    // not hang it.
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!request.IsComplete() && std::chrono::steady_clock::now() < until) {
      Step();
      if (!request.IsComplete()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return request.IsComplete();
  }

  // Runs the full span with no early end, for proving that nothing happens: there is no event to
  // wait for then.
  void StepFor(std::chrono::milliseconds span) {
    const auto until = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < until) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  static int HostCount() {
    int count = 0;
    engine::World::Current().ForEachObject([&](const engine::GameObject& object) {
      // Hosts of different reply types share this name, so the count covers all types together.
      if (object.name() == "Json Thread") ++count;
    });
    return count;
  }

  // GoogleTest builds a new fixture for each test, so each has its own server and starts with an
  // empty list of calls.
  ReplyServer server;
  std::vector<std::string> calls;
};

TEST_F(JsonControllerServer, TheStoreCatalogueComesAsTheTypedRecord) {
  std::optional<ProductJson> catalogue;
  JsonController<ProductJson> request(URL::Purchase("GetProductList"), Noting(catalogue), NoteFailure());
  // Constructing the request starts it; there is no separate call for that.
  EXPECT_EQ(request.CurrentStatus(), JsonConnectionStatus::Connecting);
  ASSERT_TRUE(StepUntilComplete(request));
  EXPECT_EQ(calls, (std::vector<std::string>{"success"}));
  EXPECT_EQ(request.CurrentStatus(), JsonConnectionStatus::Success);
  ASSERT_TRUE(catalogue);
  EXPECT_TRUE(catalogue->eof);
  engine::DateTime serverTime;
  // The server's time differs from run to run, so only its form is checked.
  EXPECT_TRUE(engine::DateTime::TryParse(catalogue->serverDateTime, serverTime)) << catalogue->serverDateTime;
  ASSERT_EQ(catalogue->productList.size(), 14u);
  EXPECT_EQ(catalogue->productList.front().productId, "diamond1");
  EXPECT_EQ(catalogue->productList.back().productId, "monthly_login_bonus");

  // One summary line: a GET without fields, then the reply.
  const std::string expectedStart = "JsonController : Success\nUrl : " + URL::Purchase("GetProductList") + "\ntext : {";
  // The comparison stops at the opening brace because the reply holds a changing time. A GET has
  // no Post lines, so the text follows the address directly.
  EXPECT_EQ(request.Log().rfind(expectedStart, 0), 0u) << request.Log();
  EXPECT_EQ(log.Count(engine::LogType::Log, "JsonController : Success"), 1);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(JsonControllerServer, AnInstallReferrerIsRegisteredUnderTheMaskedDeviceId) {
  std::optional<Reply> reply;
  // The list alternates keys and values, four pairs here. The 64-bit numbers are sent as plain
  // digits.
  JsonController<Reply> request(URL::Referrer(), Noting(reply), NoteFailure(),
                                {"generate_id", "QM-DESKTOP-0001", "referrer",
                                 "utm_source=google-play&utm_medium=organic", "click", int64_t{1700000000}, "begin",
                                 int64_t{1700000042}});
  ASSERT_TRUE(StepUntilComplete(request));
  EXPECT_EQ(calls, (std::vector<std::string>{"success"}));

  // Reading the server's own table shows that the values were stored, which a successful reply
  // alone would not. The row is looked up by the full id, so the mask is applied to the log and
  // not to what is sent.
  const auto stored = server.server().database().With([](sqlite3* db) {
    server::SqlStatement row(db, "SELECT referrer, click, begin FROM install_referrer WHERE generate_id = ?");
    row.Bind(1, "QM-DESKTOP-0001");
    return row.Step() ? row.Text(0) + "," + std::to_string(row.Integer(1)) + "," + std::to_string(row.Integer(2))
                      : std::string("none");
  });
  EXPECT_EQ(stored, "utm_source=google-play&utm_medium=organic,1700000000,1700000042");
  // The mask keeps the last four characters: "QM-DESKTOP-0001" is shown as "****0001". The other
  // fields are written in full.
  EXPECT_TRUE(
      log.Contains("\nPost generate_id : ****0001\nPost referrer : utm_source=google-play&utm_medium=organic"
                   "\nPost click : 1700000000\nPost begin : 1700000042\ntext : {"));
  // The engine log and the summary kept by the request are separate texts, so both are searched
  // for the full id.
  EXPECT_FALSE(log.Contains("QM-DESKTOP"));
  EXPECT_FALSE(request.Log().find("QM-DESKTOP") != std::string::npos);

  // Without a device id the server answers with an error text, which fails the request.
  calls.clear();
  JsonController<Reply> refused(URL::Referrer(), Noting(reply), NoteFailure(),
                                {"generate_id", "", "referrer", "x", "click", 0, "begin", 0});
  ASSERT_TRUE(StepUntilComplete(refused));
  // The reply variable still holds the first record, so the refusal is judged by the calls and the
  // status.
  EXPECT_EQ(calls, (std::vector<std::string>{"failure"}));
  EXPECT_EQ(refused.CurrentStatus(), JsonConnectionStatus::Failure);
}

// Every kind of reply, and what the request makes of it.
TEST_F(JsonControllerServer, OnlyAJsonObjectWithEofAndNoErrorSucceeds) {
  // Each case names an address, the body that the server is asked to send back, and the status
  // expected for it.
  struct Case {
    std::string path;
    std::string body;
    JsonConnectionStatus status;
    const char* errorLine;  // also written, besides the summary
  } cases[] = {
      {"/test/reply", R"({"eof":true,"error":""})", JsonConnectionStatus::Success, nullptr},
      {"/test/reply", R"({"eof":true})", JsonConnectionStatus::Success, nullptr},
      {"/test/reply", R"({"eof":false,"error":""})", JsonConnectionStatus::Failure, nullptr},
      {"/test/reply", R"({"eof":true,"error":"maintenance"})", JsonConnectionStatus::Failure, nullptr},
      {"/test/reply", R"({"error":""})", JsonConnectionStatus::Failure, nullptr},
      {"/test/reply", R"({"eof":true,"count":"12"})", JsonConnectionStatus::Failure,
       "Jsonのデシリアライズに失敗 : \n{\"eof\":true,\"count\":\"12\"}"},
      {"/test/reply", R"({"eof":true,,})", JsonConnectionStatus::Failure,
       "Jsonのデシリアライズに失敗 : \n{\"eof\":true,,}"},
      {"/test/reply", R"([{"eof":true}])", JsonConnectionStatus::JsonLack, nullptr},
      {"/test/leadingSpace", "", JsonConnectionStatus::JsonLack, nullptr},
      {"/test/text", "", JsonConnectionStatus::JsonLack, nullptr},
      {"/test/empty", "", JsonConnectionStatus::JsonLack, nullptr},
      {"/test/status", "", JsonConnectionStatus::WWWError, nullptr},
  };
  // The table separates near misses. A missing error text still succeeds, a missing eof does not.
  // A reply that does not begin with a brace, even through a leading space or an array bracket, is
  // JsonLack before it is parsed; one that begins with a brace but cannot be read, such as count
  // given as "12", is Failure with an extra line. A bad HTTP status is WWWError.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path + " " + c.body);
    // The calls and the log belong to the fixture and would add up from case to case, which breaks
    // the exact counts below.
    calls.clear();
    log.Clear();
    std::optional<NumberedEof> reply;
    JsonController<NumberedEof>::Pairs pairs;
    // Cases without a body send no pairs and so go out as a GET.
    if (!c.body.empty()) pairs = {"body", c.body};
    JsonController<NumberedEof> request(ReplyServer::Url(c.path), Noting(reply), NoteFailure(), pairs);
    ASSERT_TRUE(StepUntilComplete(request));
    const bool success = c.status == JsonConnectionStatus::Success;
    EXPECT_EQ(calls, (std::vector<std::string>{success ? "success" : "failure"}));
    EXPECT_EQ(request.CurrentStatus(), c.status);
    // The record is handed over on success only; a reply judged a failure does not reach the
    // caller.
    EXPECT_EQ(reply.has_value(), success);
    const std::string summary = "JsonController : " + toolkit::EnumToString(c.status) + "\n";
    EXPECT_EQ(request.Log().rfind(summary, 0), 0u) << request.Log();
    // The summary's level follows the outcome here: Log for success, Error for these failures. A
    // time-out differs, as its own test shows.
    EXPECT_EQ(log.Count(success ? engine::LogType::Log : engine::LogType::Error, summary), 1);
    if (c.errorLine != nullptr) {
      EXPECT_TRUE(log.Contains(c.errorLine));
    }
    if (c.status == JsonConnectionStatus::WWWError) {
      // The summary then carries the HTTP code and reason.
      EXPECT_NE(request.Log().find("\nerorr : 500 Internal Server Error"), std::string::npos) << request.Log();
    }
  }
}

TEST_F(JsonControllerServer, PairsOfAnyKindAreSentInOrderWithArraysExpandedAndAbsentValuesSkipped) {
  std::optional<FieldsReply> reply;
  // Mixes the accepted kinds of value, including an absent one, an empty array, a nested array and
  // a text with a space, an ampersand and a hash.
  JsonController<FieldsReply> request(ReplyServer::Url("/test/fields"), Noting(reply), NoteFailure(),
                                      {"tag", std::vector<std::string>{"a", "b", "c"}, "skipped", std::nullopt, "count",
                                       3, "rate", 0.5f, "on", true, "nested",
                                       PostValue::Array({"x", std::nullopt, std::vector<int32_t>{1, 2}}), "empty",
                                       std::vector<std::string>{}, "name", "ハムスター 太郎&#"});
  ASSERT_TRUE(StepUntilComplete(request));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->method, "POST");
  // An array becomes one field per element under the same name, and an inner array is flattened
  // into it. An absent value drops its pair, and so does an empty array, but an absent element
  // inside an array is sent as an empty text. True is written with a capital, and the last name
  // shows that special characters survive the form encoding.
  EXPECT_EQ(reply->fields, (std::vector<Field>{{"tag", "a"},
                                               {"tag", "b"},
                                               {"tag", "c"},
                                               {"count", "3"},
                                               {"rate", "0.5"},
                                               {"on", "True"},
                                               {"nested", "x"},
                                               {"nested", ""},
                                               {"nested", "1"},
                                               {"nested", "2"},
                                               {"name", "ハムスター 太郎&#"}}));
  // The summary lists every field sent, repeated names included, and nothing for the skipped pair.
  EXPECT_NE(request.Log().find("\nPost tag : a\nPost tag : b\nPost tag : c\nPost count : 3"), std::string::npos);
  EXPECT_EQ(request.Log().find("skipped"), std::string::npos);

  // All values absent: still a POST, with no fields.
  std::optional<FieldsReply> bare;
  // The method depends on pairs being given, not on any field being left after absent values are
  // dropped.
  JsonController<FieldsReply> empty(ReplyServer::Url("/test/fields"), Noting(bare), NoteFailure(), {"a", std::nullopt});
  ASSERT_TRUE(StepUntilComplete(empty));
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->method, "POST");
  EXPECT_TRUE(bare->fields.empty());
}

TEST_F(JsonControllerServer, NoPairsOrAnOddCountGoOutAsAGet) {
  // With three entries the last key has no value. The whole list is then dropped, not just "b": an
  // error is logged, and the request still goes out and succeeds as a GET. An empty list takes the
  // same route without the error.
  for (const JsonController<FieldsReply>::Pairs& pairs :
       {JsonController<FieldsReply>::Pairs{}, JsonController<FieldsReply>::Pairs{"a", "1", "b"}}) {
    SCOPED_TRACE(pairs.size());
    log.Clear();
    std::optional<FieldsReply> reply;
    JsonController<FieldsReply> request(ReplyServer::Url("/test/fields"), Noting(reply), NoteFailure(), pairs);
    ASSERT_TRUE(StepUntilComplete(request));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->method, "GET");
    EXPECT_TRUE(reply->fields.empty());
    EXPECT_EQ(log.Count(engine::LogType::Error, "Postするkeyとobjectの数が一致していません"), pairs.empty() ? 0 : 1);
  }
}

TEST_F(JsonControllerServer, APairWhoseKeyIsNoTextIsLeftOutWithAWarning) {
  std::optional<FieldsReply> reply;
  // The first key is absent, so its value "lost" goes with it, while the pair after it is still
  // sent. Unlike an absent value, which is skipped silently, this leaves a warning.
  JsonController<FieldsReply> request(ReplyServer::Url("/test/fields"), Noting(reply), NoteFailure(),
                                      {std::nullopt, "lost", "kept", "1"});
  ASSERT_TRUE(StepUntilComplete(request));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->fields, (std::vector<Field>{{"kept", "1"}}));
  EXPECT_EQ(log.Count(engine::LogType::Warning, "is not a text"), 1);
}

TEST_F(JsonControllerServer, TheTimeLimitFailsAtTheFirstFrameAtOrAfterItAndAbortsTheTransfer) {
  std::optional<Reply> reply;
  // No limit is given, so the default applies. The server's delay is real time and the limit is
  // engine time, so the test can pass the limit long before the reply is due.
  JsonController<Reply> request(ReplyServer::Url("/test/slow"), Noting(reply), NoteFailure(), {"delay_ms", 400});
  clock->Advance(29.9);
  Step();
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(request.IsComplete());
  // 29.9 plus 0.1 reaches 30 seconds exactly. Reaching the limit is enough; it need not be
  // exceeded, but a frame must run to notice it.
  clock->Advance(0.1);
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"failure"}));
  EXPECT_EQ(request.CurrentStatus(), JsonConnectionStatus::TimeOut);
  EXPECT_TRUE(request.IsComplete());
  EXPECT_EQ(request.Log(), "");  // the summary is not kept on a time-out
  const std::string line = "JsonController : TimeOut\nUrl : " + ReplyServer::Url("/test/slow") +
                           "\nPost delay_ms : 400\ntext : ";
  // A time-out is logged at the Log level, unlike the other failures.
  EXPECT_EQ(log.Count(engine::LogType::Log, line), 1);
  bool endsWithEmptyText = false;
  // Count also accepts longer lines that contain the text, so this looks for an equal one: nothing
  // may follow "text : ".
  for (const auto& l : log.lines()) endsWithEmptyText |= l.text == line;
  EXPECT_TRUE(endsWithEmptyText);

  StepFor(std::chrono::milliseconds(700));  // well past the server's delay: the late reply runs nothing
  EXPECT_EQ(calls, (std::vector<std::string>{"failure"}));
  EXPECT_EQ(request.CurrentStatus(), JsonConnectionStatus::TimeOut);
}

TEST_F(JsonControllerServer, WithoutATimeLimitTheRequestWaitsForItsReply) {
  std::optional<Reply> reply;
  // The overload with a limit as second argument is used, and an absent value there means no
  // limit.
  JsonController<Reply> request(ReplyServer::Url("/test/slow"), std::nullopt, Noting(reply), NoteFailure(),
                                {"delay_ms", 200});
  // An hour of engine time is 120 times the default limit, so a limit still in force would fail
  // the request at its first frame.
  clock->Advance(3600);
  ASSERT_TRUE(StepUntilComplete(request));
  EXPECT_EQ(calls, (std::vector<std::string>{"failure"}));  // the reply came, without eof
  EXPECT_EQ(request.CurrentStatus(), JsonConnectionStatus::Failure);

  // The wall clock does not move the limit either.
  calls.clear();
  JsonController<Reply> limited(ReplyServer::Url("/test/slow"), Noting(reply), NoteFailure(), {"delay_ms", 50});
  // Only the wall clock jumps. The request keeps the default limit, so it would time out here if
  // the limit were measured by the date, as when a player changes the device's time.
  clock->ShiftWall(3600);
  ASSERT_TRUE(StepUntilComplete(limited));
  EXPECT_EQ(calls, (std::vector<std::string>{"failure"}));  // a reply without eof
  EXPECT_EQ(limited.CurrentStatus(), JsonConnectionStatus::Failure);
}

TEST_F(JsonControllerServer, EachReplyTypeHasItsOwnHostThatOutlivesScenesAndIsMadeAgainOnceDestroyed) {
  std::optional<Reply> a;
  std::optional<FieldsReply> b;
  JsonController<Reply> first(ReplyServer::Url("/test/fields"), Noting(a), NoteFailure());
  JsonController<Reply> second(ReplyServer::Url("/test/fields"), Noting(a), NoteFailure());
  // The first two requests have the same reply type and share one host, which exists as soon as
  // the constructor returns.
  EXPECT_EQ(HostCount(), 1);
  JsonController<FieldsReply> other(ReplyServer::Url("/test/fields"), Noting(b), NoteFailure());
  // The address is the same as before; the new reply type alone calls for a second host.
  EXPECT_EQ(HostCount(), 2);

  engine::SceneManager::Register("Next", [] {});
  // The scene changes while all three requests are under way. If a host went with the old scene,
  // its requests would not be stepped to their end.
  engine::SceneManager::LoadScene("Next");
  ASSERT_TRUE(StepUntilComplete(first));
  ASSERT_TRUE(StepUntilComplete(second));
  ASSERT_TRUE(StepUntilComplete(other));
  EXPECT_EQ(calls.size(), 3u);
  EXPECT_EQ(HostCount(), 2);

  // Both hosts have the same name, so the test does not rely on which one is found. It asks again
  // with both types instead: one reuses the host that is left and the other makes a new one, which
  // brings the count from 1 back to 2.
  engine::GameObject::Destroy(engine::GameObject::Find("Json Thread"));
  Step();
  EXPECT_EQ(HostCount(), 1);
  JsonController<Reply> again(ReplyServer::Url("/test/fields"), Noting(a), NoteFailure());
  JsonController<FieldsReply> againOther(ReplyServer::Url("/test/fields"), Noting(b), NoteFailure());
  EXPECT_EQ(HostCount(), 2);
  ASSERT_TRUE(StepUntilComplete(again));
  ASSERT_TRUE(StepUntilComplete(againOther));
}

TEST_F(JsonControllerServer, AnEmptyUrlIsRefusedWithoutAnyCallback) {
  std::optional<Reply> reply;
  JsonController<Reply> request("", Noting(reply), NoteFailure(), {"a", "1"});
  // A fixed number of frames is used because this request does not complete; StepUntilComplete
  // would wait out its limit.
  Step(3);
  // A caller that waits for completion, or for either callback, would get no answer after this
  // refusal.
  EXPECT_FALSE(request.IsComplete());
  EXPECT_EQ(request.Log(), "");
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(log.Count(engine::LogType::Error, "urlが設定されていません。"), 1);
  // The address is checked before a host is made, so a refused request leaves no object behind.
  EXPECT_EQ(HostCount(), 0);
}

TEST_F(JsonControllerServer, ACallbackThatThrowsStillLetsTheRequestFinish) {
  // Null is accepted for a callback that is not wanted. Both requests have the same reply type and
  // share a host, so an exception escaping from one could hold up the other.
  JsonController<Reply> succeeded(
      ReplyServer::Url("/test/fields"), [](const Reply&) { throw std::runtime_error("bad"); }, nullptr);
  JsonController<Reply> failed(ReplyServer::Url("/test/text"), nullptr, [] { throw std::runtime_error("worse"); });
  ASSERT_TRUE(StepUntilComplete(succeeded));
  ASSERT_TRUE(StepUntilComplete(failed));
  // The status comes from the reply alone; an exception in the callback does not turn a success
  // into a failure.
  EXPECT_EQ(succeeded.CurrentStatus(), JsonConnectionStatus::Success);
  EXPECT_EQ(failed.CurrentStatus(), JsonConnectionStatus::JsonLack);
  // The exception's message is logged as an error of its own, and the usual summary is still
  // written for both requests, each at its normal level.
  EXPECT_EQ(log.Count(engine::LogType::Error, "bad"), 1);
  EXPECT_EQ(log.Count(engine::LogType::Error, "worse"), 1);
  EXPECT_EQ(log.Count(engine::LogType::Log, "JsonController : Success"), 1);
  EXPECT_EQ(log.Count(engine::LogType::Error, "JsonController : JsonLack"), 1);
}

}  // namespace
