// The real transport (libcurl) against the local server over HTTPS on loopback.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/WebRequest.h"
#include "server/ServerCertificates.h"
#include "tests/support/FileOpenCounter.h"
#include "tests/support/TestServer.h"

using engine::WebForm;
using engine::WebRequest;
using testsupport::PollUntilDone;
using testsupport::TestServer;

namespace {

// Starts from the default limits and lets the caller change some of them, so a test depends on
// just the limit it names. The parameter is a plain function pointer, which means the lambdas
// passed in cannot capture anything.
engine::WebRequestOptions withLimits(void (*change)(engine::net::TransferLimits&)) {
  engine::net::TransferLimits limits;
  change(limits);
  return {.limits = limits};
}

// Reads the echo back as a list of name and value pairs. A list keeps repeated names and their
// order, which a JSON object keyed by name would lose. Text that is not JSON throws here and fails
// the test.
std::vector<WebForm::Field> echoedFields(const WebRequest& request) {
  std::vector<WebForm::Field> fields;
  auto reply = nlohmann::json::parse(request.text());
  for (const auto& field : reply.at("fields")) fields.push_back({field.at("name"), field.at("value")});
  return fields;
}

}  // namespace

TEST(WebRequestServer, PostedFormArrivesInOrderWithItsTextIntact) {
  TestServer server;
  WebForm form;
  form.AddField("device_id", "0f8fad5b-d9cb-469f-a165-70867728950e");
  form.AddField("user_name", "ハムスター 太郎");
  // These characters have a meaning of their own in a form body or a URL. The literal "%20" has to
  // come back as those three characters, so decoding twice would show up as a space.
  form.AddField("symbols", "a&b=c+d e%20f;?/#");
  form.AddField("list", "1");
  form.AddField("list", "2");
  form.AddField("empty", "");
  // The third "list" comes after another field on purpose: a transport that groups equal names
  // would pass with neighbouring ones and fail here.
  form.AddField("list", "3");
  WebRequest request(server.Url("/test/echo"), form);
  ASSERT_TRUE(PollUntilDone(request));
  ASSERT_EQ(request.error(), "");
  EXPECT_EQ(request.responseCode(), 200);
  auto reply = nlohmann::json::parse(request.text());
  EXPECT_EQ(reply["method"], "POST");
  EXPECT_EQ(reply["contentType"], "application/x-www-form-urlencoded");
  // Compares names, values, order and repeats in one go, including the field with an empty value.
  EXPECT_EQ(echoedFields(request), form.fields());
}

TEST(WebRequestServer, GetSendsNoFields) {
  TestServer server;
  // Leaving out the form is what makes the request a GET.
  WebRequest request(server.Url("/test/echo"));
  ASSERT_TRUE(PollUntilDone(request));
  auto reply = nlohmann::json::parse(request.text());
  EXPECT_EQ(reply["method"], "GET");
  EXPECT_TRUE(reply["fields"].empty());
}

TEST(WebRequestServer, ErrorStatusGivesErrorTextBesideTheBody) {
  TestServer server;
  // The first element spells out std::pair so that the type of the whole list can be deduced, and
  // the other braces then follow it.
  for (auto [code, error] :
       {std::pair{500, "500 Internal Server Error"}, {404, "404 Not Found"}, {503, "503 Service Unavailable"}}) {
    WebRequest request(server.Url("/test/status?code=" + std::to_string(code)));
    ASSERT_TRUE(PollUntilDone(request));
    EXPECT_EQ(request.error(), error);
    EXPECT_EQ(request.responseCode(), code);
    // The body stays readable although the request counts as failed, so a caller can have both the
    // error and the server's page.
    EXPECT_NE(request.text().find("<html>"), std::string::npos);
  }
}

TEST(WebRequestServer, RepliesThatAreNoJsonObjectPassThroughAsText) {
  TestServer server;
  struct Case {
    const char* path;
    const char* text;
  } cases[] = {
      {"/test/text", "this is plain text, not JSON"},
      {"/test/array", "[{\"a\":1},{\"a\":2}]"},
      {"/test/leadingSpace", " {\"eof\":true}"},
      {"/test/empty", ""},
  };
  // Each text must come back byte for byte. The case with a leading space would fail if the reply
  // were trimmed, and the empty one shows that no body is not an error.
  for (const auto& c : cases) {
    WebRequest request(server.Url(c.path));
    ASSERT_TRUE(PollUntilDone(request)) << c.path;
    EXPECT_EQ(request.error(), "") << c.path;
    EXPECT_EQ(request.text(), c.text);
  }
}

TEST(WebRequestServer, TransportFailuresGiveAnErrorAndNoReply) {
  TestServer server;
  WebRequest cut(server.Url("/test/cut"));
  WebRequest refused("https://127.0.0.1:1/health");
  WebRequest unknownScheme("ftp://127.0.0.1/x");
  // Each failure happens at a different stage: during the reply, at the connection, and before any
  // connection because of the scheme. All of them must still reach the done state, or callers that
  // poll would wait forever.
  for (WebRequest* request : {&cut, &refused, &unknownScheme}) {
    ASSERT_TRUE(PollUntilDone(*request)) << request->url();
    EXPECT_NE(request->error(), "") << request->url();
  }
}

TEST(WebRequestServer, ReplySizeCapHoldsWithAndWithoutALength) {
  TestServer server;
  // The cap is inclusive: exactly 1000 bytes pass, and the two replies of 5000 fail.
  auto capped = withLimits([](auto& limits) { limits.maxReplyBytes = 1000; });
  WebRequest exact(server.Url("/test/big?bytes=1000"), capped);
  WebRequest announced(server.Url("/test/big?bytes=5000"), capped);
  // A chunked reply does not state its length in advance, so the cap can only hold if the bytes
  // are counted as they arrive.
  WebRequest chunked(server.Url("/test/big?bytes=5000&chunked=1"), capped);
  ASSERT_TRUE(PollUntilDone(exact));
  ASSERT_TRUE(PollUntilDone(announced));
  ASSERT_TRUE(PollUntilDone(chunked));
  EXPECT_EQ(exact.error(), "");
  EXPECT_EQ(exact.bytes().size(), 1000u);
  EXPECT_EQ(announced.error(), "reply larger than 1000 bytes");
  EXPECT_EQ(chunked.error(), "reply larger than 1000 bytes");
}

TEST(WebRequestServer, RedirectsAreFollowedUpToTheCap) {
  TestServer server;
  // Two hops under a cap of 2 reach the final reply, and a third hop is one too many. The cap
  // counts redirects, not requests.
  auto twoHops = withLimits([](auto& limits) { limits.maxRedirects = 2; });
  WebRequest within(server.Url("/test/redirect?hops=2"), twoHops);
  WebRequest beyond(server.Url("/test/redirect?hops=3"), twoHops);
  ASSERT_TRUE(PollUntilDone(within));
  ASSERT_TRUE(PollUntilDone(beyond));
  EXPECT_EQ(within.error(), "");
  EXPECT_EQ(within.text(), "{\"redirected\":true}");
  EXPECT_NE(beyond.error(), "");
}

TEST(WebRequestServer, TimeAndStallLimitsEndASlowReply) {
  TestServer server;
  // The total limit of 300 ms lies far below the 5 s delay, so this request can only end early
  // through that limit.
  WebRequest total(server.Url("/test/slow?delay_ms=5000"),
                   withLimits([](auto& limits) { limits.totalTimeout = std::chrono::milliseconds(300); }));
  // Here the total limit keeps its default and the stall time is cut to 1 s, so silence on the
  // connection has to end the request.
  WebRequest stalled(server.Url("/test/slow?delay_ms=5000"),
                     withLimits([](auto& limits) { limits.stallTime = std::chrono::seconds(1); }));
  WebRequest inTime(server.Url("/test/slow?delay_ms=200"));
  // The wait of 4 s is shorter than the server's delay of 5 s. A request that ignored its limit
  // would still be running and fail here, not finish with a normal reply.
  ASSERT_TRUE(PollUntilDone(total, std::chrono::seconds(4)));
  ASSERT_TRUE(PollUntilDone(stalled, std::chrono::seconds(4)));
  ASSERT_TRUE(PollUntilDone(inTime));
  EXPECT_NE(total.error(), "");
  EXPECT_NE(stalled.error(), "");
  // A delay of 200 ms under the default limits is no error, so waiting as such is not punished.
  EXPECT_EQ(inTime.text(), "{\"delayed_ms\":200}");
}

TEST(WebRequestServer, AReplyThatTricklesInEndsAsStalledLongBeforeTheTotalLimit) {
  TestServer server;
  // No limits are passed, so this checks the defaults. A trickle never goes fully silent, which
  // means the stall rule has to judge the rate and not just the gaps.
  WebRequest trickle(server.Url("/test/trickle"));
  const auto started = std::chrono::steady_clock::now();
  ASSERT_TRUE(PollUntilDone(trickle, std::chrono::seconds(20)));
  EXPECT_NE(trickle.error(), "");
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
}

TEST(WebRequestServer, PollingNeverWaitsForTheNetwork) {
  TestServer server;
  WebRequest request(server.Url("/test/slow?delay_ms=1500"));
  // Keeps the longest single PollAll call rather than the sum, because one long call is what would
  // freeze a frame.
  auto longest = std::chrono::steady_clock::duration::zero();
  while (!request.isDone()) {
    auto before = std::chrono::steady_clock::now();
    WebRequest::PollAll();
    // The clock is read before and after PollAll alone, so the sleep below does not count towards
    // the measured time.
    longest = std::max(longest, std::chrono::steady_clock::now() - before);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(request.error(), "");
  EXPECT_LT(longest, std::chrono::milliseconds(500));  // a blocking transport would sit out the 1.5 s
}

TEST(WebRequestServer, AbortedAndDroppedRequestsLeaveTheTransportWorking) {
  TestServer server;
  WebRequest aborted(server.Url("/test/slow?delay_ms=10000"));
  {
    WebRequest dropped(server.Url("/test/slow?delay_ms=10000"));
    // Twenty polls with the reply still 10 s away give the transport time to take up both
    // requests, so the next brace destroys one that is unfinished.
    for (int frame = 0; frame < 20; ++frame) WebRequest::PollAll();
  }
  // Polling goes on after the destruction. A transport that still held a pointer to the dropped
  // request would use it here.
  for (int frame = 0; frame < 20; ++frame) WebRequest::PollAll();
  // Abort takes effect at once: the request is done without another poll, with its own error text
  // and an empty body.
  aborted.Abort();
  EXPECT_TRUE(aborted.isDone());
  EXPECT_EQ(aborted.error(), "aborted");
  EXPECT_EQ(aborted.text(), "");

  // A new request has to succeed on the same transport, which shows that the two abandoned ones
  // left nothing behind that blocks it.
  WebRequest next(server.Url("/health"));
  ASSERT_TRUE(PollUntilDone(next));
  EXPECT_EQ(next.text(), "{\"status\":\"ok\"}");
}

TEST(WebRequestServer, CertificateIsRejectedUnlessTheServersCaIsTrusted) {
  TestServer server;
  testsupport::TempDir other;
  // A separate directory yields a separate CA, which did not sign this server's certificate.
  auto strangers = server::ServerCertificates::Ensure(other.path());
  ASSERT_TRUE(strangers.has_value());

  WebRequest::SetCaFile(strangers->caFile.string());
  // The CA setting is global, but a request has to keep the one in force when it was created. All
  // three are created before any is polled. If the setting were read later, this one would use the
  // server's CA and wrongly succeed.
  WebRequest wrongCa(server.Url("/health"));
  WebRequest::SetCaFile("");
  WebRequest systemStore(server.Url("/health"));
  WebRequest::SetCaFile(server.server().CaFile().string());
  // Goes by the name localhost, so the certificate has to be valid for that name too.
  WebRequest byName("https://localhost:" + std::to_string(server.server().port()) + "/health");

  for (WebRequest* refused : {&wrongCa, &systemStore}) {
    ASSERT_TRUE(PollUntilDone(*refused));
    EXPECT_NE(refused->error(), "");
    // No part of the reply may be handed over once the certificate has been refused.
    EXPECT_EQ(refused->text(), "");
  }
  ASSERT_TRUE(PollUntilDone(byName));
  EXPECT_EQ(byName.error(), "");
}

// Every new connection used to read and parse its CA file again, on the main thread. Twelve
// requests at once make twelve connections; the CA store is read once for them all, from the
// server's CA file or, for a server other than the local one, from the system's bundle (whose
// check of the local server's certificate fails, so each of those requests needs a connection).
TEST(WebRequestServer, NewConnectionsReuseTheLoadedCaStore) {
  struct Case {
    bool systemStore;
    // 0 means that no HTTP status was received, because the connection failed at the certificate
    // check.
    long status;
  };
  for (const Case c : {Case{false, 200}, Case{true, 0}}) {
    // The server comes first: the first case sets no CA file and still expects 200, so creating
    // the server has to select its CA. An override made earlier would be replaced.
    TestServer server;
    if (c.systemStore) WebRequest::SetCaFile("");
    // Counting starts after the server is up and before the first request, so the server's own
    // reads of the file are not included.
    testsupport::FileOpenCounter caLoads(c.systemStore ? std::filesystem::path("/etc/ssl/certs/ca-certificates.crt")
                                                       : server.server().CaFile());
    ASSERT_EQ(caLoads.Opens(), 0);
    // The first batch is destroyed before the second begins, so the loaded store has to outlive
    // the requests that used it. Both rounds make 24 requests in all.
    for (int round = 0; round < 2; ++round) {
      std::vector<std::unique_ptr<WebRequest>> batch;
      // The twelve requests are created before any of them is waited for, so they overlap and
      // cannot take turns on one connection.
      for (int i = 0; i < 12; ++i) batch.push_back(std::make_unique<WebRequest>(server.Url("/health")));
      for (auto& request : batch) {
        ASSERT_TRUE(PollUntilDone(*request));
        EXPECT_EQ(request->responseCode(), c.status);
      }
    }
    if (c.systemStore) {
      // The system's bundle is shared: any other process on the machine (a test running beside
      // this one) may open it meanwhile. A load per connection would open it 24 times.
      EXPECT_LT(caLoads.Opens(), 12) << "the system's bundle";
    } else {
      EXPECT_EQ(caLoads.Opens(), 1) << "the server's CA file";
    }
  }
}
