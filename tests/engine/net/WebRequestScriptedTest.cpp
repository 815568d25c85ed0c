// WebRequest over the scripted transport: what a real server can't show cheaply, and the
// request's own bookkeeping. The real transport is tested against the local server (tests/server).

#include <gtest/gtest.h>

#include "engine/net/ScriptedTransport.h"
#include "engine/net/WebRequest.h"

using engine::WebForm;
using engine::WebRequest;
using engine::net::ScriptedTransport;

namespace webrequest_scripted_test {

// Gives each test its own transport, so scripted replies and recorded requests are not shared
// between tests.
class WebRequestScripted : public testing::Test {
 protected:
  // The settings are static, so a CA file, limits or transport set by one test would otherwise
  // reach the next.
  void TearDown() override { WebRequest::ResetSettings(); }

  std::shared_ptr<ScriptedTransport> transport = std::make_shared<ScriptedTransport>();
  // Initialised from the member above, so the transport has to be declared first.
  engine::WebRequestOptions options{.transport = transport};
};

}  // namespace webrequest_scripted_test

using webrequest_scripted_test::WebRequestScripted;

TEST_F(WebRequestScripted, PostSendsTheEncodedFormAndGetSendsNothing) {
  WebForm form;
  form.AddField("device_id", "abc");
  form.AddField("name", "ハム 1");
  transport->Script("https://h/post", ScriptedTransport::Reply::Text("{}"));
  transport->Script("https://h/get", ScriptedTransport::Reply::Text("{}"));
  WebRequest post("https://h/post", form, options);
  WebRequest get("https://h/get", options);

  // Nothing has been polled yet: constructing a request already hands it to the transport. That is
  // why replies are scripted beforehand.
  ASSERT_EQ(transport->requests().size(), 2u);
  const auto& sent = transport->requests()[0];
  EXPECT_TRUE(sent.post);
  EXPECT_EQ(sent.body, "device_id=abc&name=%E3%83%8F%E3%83%A0+1");
  EXPECT_EQ(sent.contentType, "application/x-www-form-urlencoded");
  EXPECT_FALSE(transport->requests()[1].post);
  EXPECT_EQ(transport->requests()[1].body, "");
}

TEST_F(WebRequestScripted, IsDoneOnlyAfterThePollThatFinishesIt) {
  auto reply = ScriptedTransport::Reply::Text("{\"a\":1}");
  // The first poll leaves the request running and the second finishes it. Polling all requests and
  // polling this one count alike.
  reply.afterPolls = 2;
  transport->Script("https://h/x", reply);
  WebRequest request("https://h/x", options);
  EXPECT_FALSE(request.isDone());
  EXPECT_EQ(request.text(), "");
  EXPECT_EQ(request.responseCode(), 0);
  WebRequest::PollAll();
  EXPECT_FALSE(request.isDone());
  request.Poll();
  ASSERT_TRUE(request.isDone());
  EXPECT_EQ(request.error(), "");
  EXPECT_EQ(request.text(), "{\"a\":1}");
  // The seven characters of the scripted JSON text.
  EXPECT_EQ(request.bytes().size(), 7u);
  EXPECT_EQ(request.responseCode(), 200);
}

TEST_F(WebRequestScripted, ErrorTextForTransportFailuresAndErrorStatuses) {
  transport->Script("https://h/down", ScriptedTransport::Reply::TransportError("Couldn't connect to server"));
  auto status = ScriptedTransport::Reply::Text("<html>busy</html>", 503);
  // The error text is made of the status code and this reason. An error status still keeps its
  // body, unlike a transfer that failed.
  status.result.reason = "Service Unavailable";
  transport->Script("https://h/busy", status);
  WebRequest down("https://h/down", options);
  WebRequest busy("https://h/busy", options);
  // An address without a script ends with an error that names it, so a mistyped address in a test
  // shows up instead of hanging.
  WebRequest unscripted("https://h/nothing", options);
  // One call advances all three running requests.
  WebRequest::PollAll();
  EXPECT_EQ(down.error(), "Couldn't connect to server");
  EXPECT_EQ(busy.error(), "503 Service Unavailable");
  EXPECT_EQ(busy.text(), "<html>busy</html>");
  EXPECT_EQ(unscripted.error(), "no scripted reply for https://h/nothing");
}

TEST_F(WebRequestScripted, AReplyThatNeverComesStaysRunningUntilAborted) {
  transport->Script("https://h/never", ScriptedTransport::Reply::Never());
  WebRequest request("https://h/never", options);
  for (int frame = 0; frame < 1000; ++frame) WebRequest::PollAll();
  EXPECT_FALSE(request.isDone());
  EXPECT_EQ(transport->liveTransfers(), 1);

  // Takes effect at once, without another poll, and also releases the transfer in the transport.
  request.Abort();
  EXPECT_TRUE(request.isDone());
  EXPECT_EQ(request.error(), "aborted");
  EXPECT_EQ(request.text(), "");
  EXPECT_EQ(transport->liveTransfers(), 0);
  request.Poll();  // nothing left to advance
  EXPECT_EQ(request.error(), "aborted");
}

TEST_F(WebRequestScripted, AbortAfterTheReplyKeepsTheReply) {
  transport->Script("https://h/x", ScriptedTransport::Reply::Text("{}"));
  WebRequest request("https://h/x", options);
  request.Poll();
  // Aborting a finished request must change nothing, so callers may abort without checking first.
  request.Abort();
  EXPECT_EQ(request.error(), "");
  EXPECT_EQ(request.text(), "{}");
}

TEST_F(WebRequestScripted, DroppingARunningRequestEndsItsTransfer) {
  transport->Script("https://h/never", ScriptedTransport::Reply::Never());
  {
    WebRequest request("https://h/never", options);
    EXPECT_EQ(transport->liveTransfers(), 1);
  }
  // The destructor ends the transfer. The poll that follows checks that the destroyed request is
  // no longer among those being advanced.
  EXPECT_EQ(transport->liveTransfers(), 0);
  WebRequest::PollAll();
}

TEST_F(WebRequestScripted, SettingsReachTheTransport) {
  engine::net::TransferLimits limits;
  limits.maxReplyBytes = 1234;
  // All settings are made before the request is constructed, because it is sent from the
  // constructor with the values of that moment.
  WebRequest::SetCaFile("/tmp/ca.pem");
  WebRequest::SetLimits(limits);
  WebRequest::SetTransport(transport);
  transport->Script("https://h/x", ScriptedTransport::Reply::Text("{}"));
  // Built without options, so it takes the transport, CA file and limits from the shared settings.
  WebRequest request("https://h/x");
  engine::net::TransferLimits own;
  own.maxRedirects = 0;
  // Leaves the transport unset and so still uses the shared one.
  WebRequest withOwnLimits("https://h/x", {.limits = own});

  ASSERT_EQ(transport->requests().size(), 2u);
  EXPECT_EQ(transport->requests()[0].caFile, "/tmp/ca.pem");
  EXPECT_EQ(transport->requests()[0].limits.maxReplyBytes, 1234u);
  EXPECT_EQ(transport->requests()[1].limits.maxRedirects, 0);
  // Own limits replace the shared ones as a whole: the reply size is the default in the request's
  // own limits, not the shared 1234.
  EXPECT_EQ(transport->requests()[1].limits.maxReplyBytes, own.maxReplyBytes);
}
