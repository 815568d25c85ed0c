/*
 * Runs the game server on loopback and checks its certificates, routes, ports, shutdown and failed
 * starts. Tests that restart the server, inspect its folder or expect a failed start hold a
 * GameServer over a temporary folder, and the others let TestServer do the setup. Start gives 0
 * when it fails. Requests go through WebRequest, whose settings are shared by the whole process,
 * so a test that changes them has to reset them before it ends.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/net/WebRequest.h"
#include "tests/support/TestServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using engine::WebRequest;
using testsupport::PollUntilDone;
using testsupport::TestServer;

namespace {

// Reads in binary so that the bytes compare unchanged. A file that cannot be opened gives an empty
// string.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// One GET through the real transport; the reply text, or "error: ..." when it failed.
std::string fetch(const std::string& url) {
  WebRequest request(url);
  if (!PollUntilDone(request)) return "error: no reply in time";
  return request.error().empty() ? request.text() : "error: " + request.error();
}

}  // namespace

TEST(GameServer, CertificatesAreMadeOnceAndReused) {
  testsupport::TempDir folder;
  server::GameServer gameServer;
  server::GameServerOptions options{.dataDir = folder.path()};
  ASSERT_NE(gameServer.Start(options), 0);
  std::string ca = readFile(gameServer.CaFile());
  std::string certificate = readFile(folder.path() / "server.pem");
  // Without this check, a CA file missing in both runs would read as two equal empty strings and
  // pass.
  EXPECT_NE(ca.find("BEGIN CERTIFICATE"), std::string::npos);
  gameServer.Stop();

  ASSERT_NE(gameServer.Start(options), 0);
  EXPECT_EQ(readFile(gameServer.CaFile()), ca);
  EXPECT_EQ(readFile(folder.path() / "server.pem"), certificate);
  gameServer.Stop();
}

TEST(GameServer, ADamagedServerCertificateIsIssuedAgainFromTheSameCa) {
  testsupport::TempDir folder;
  server::GameServer gameServer;
  server::GameServerOptions options{.dataDir = folder.path()};
  ASSERT_NE(gameServer.Start(options), 0);
  std::string ca = readFile(gameServer.CaFile());
  gameServer.Stop();
  // Opening the stream empties the old file, and the temporary closes at the end of the statement,
  // so the cut certificate is on disk before the next Start.
  std::ofstream(folder.path() / "server.pem") << "-----BEGIN CERTIFICATE-----\ncut\n";

  ASSERT_NE(gameServer.Start(options), 0);
  EXPECT_EQ(readFile(gameServer.CaFile()), ca);
  // The client has to trust this server's own CA. The reply then shows that the new certificate is
  // accepted under the CA kept from the first start.
  WebRequest::SetCaFile(gameServer.CaFile().string());
  EXPECT_EQ(fetch(gameServer.BaseUrl() + "/health"), "{\"status\":\"ok\"}");
  WebRequest::ResetSettings();
  gameServer.Stop();
}

TEST(GameServer, TestRoutesAreServedOnlyWhenAskedFor) {
  TestServer plain(server::GameServerOptions{});
  EXPECT_EQ(fetch(plain.Url("/health")), "{\"status\":\"ok\"}");
  EXPECT_EQ(fetch(plain.Url("/test/text")), "error: 404 Not Found");
}

TEST(GameServer, PlainHttpWhenTlsIsOff) {
  TestServer server({.tls = false, .testRoutes = true});
  EXPECT_TRUE(server.server().CaFile().empty());
  EXPECT_EQ(server.server().BaseUrl(), "http://127.0.0.1:" + std::to_string(server.server().port()));
  EXPECT_EQ(fetch(server.Url("/test/text")), "this is plain text, not JSON");
}

TEST(GameServer, ListensOnAConfiguredPortAndReportsAPortInUse) {
  TestServer first;
  int port = first.server().port();
  EXPECT_EQ(first.server().BaseHost(), "127.0.0.1:" + std::to_string(port));

  testsupport::LogCapture log;
  testsupport::TempDir folder;
  server::GameServer second;
  // The first server still holds the port, so the second start has to fail with 0 and a single log
  // line.
  EXPECT_EQ(second.Start({.dataDir = folder.path(), .port = port}), 0);
  EXPECT_FALSE(second.running());
  EXPECT_EQ(log.Count(engine::LogType::Error, "cannot listen on 127.0.0.1:" + std::to_string(port)), 1);
}

TEST(GameServer, AddedRoutesServeBesideTheGames) {
  testsupport::TempDir folder;
  server::GameServer gameServer;
  // The route is added before Start. The request below is a GET with two query parameters, which
  // the handler finds among the form fields.
  gameServer.AddRoute("/user/custom", [](const server::Request& request) {
    return server::Reply::Json({{"fields", request.form.fields().size()}});
  });
  ASSERT_NE(gameServer.Start({.dataDir = folder.path(), .tls = false}), 0);
  EXPECT_EQ(fetch(gameServer.BaseUrl() + "/user/custom?a=1&b=2"), "{\"fields\":2}");
  EXPECT_EQ(fetch(gameServer.BaseUrl() + "/health"), "{\"status\":\"ok\"}");
  WebRequest::ResetSettings();
}

TEST(GameServer, StopEndsTheWaitOfASlowReply) {
  auto server = std::make_unique<TestServer>();
  WebRequest slow(server->Url("/test/slow?delay_ms=60000"));
  // Polls for about 100 ms so that the request can reach the server and be waiting there when Stop
  // is called.
  for (int frame = 0; frame < 50 && !slow.isDone(); ++frame) {
    WebRequest::PollAll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  auto before = std::chrono::steady_clock::now();
  server->server().Stop();
  // The reply is due after 60 seconds, so finishing within 10 shows that Stop does not sit out the
  // delay.
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(10));
  ASSERT_TRUE(PollUntilDone(slow));
  EXPECT_NE(slow.error(), "");
}

TEST(GameServer, ABadDataFolderIsAFailedStart) {
  testsupport::LogCapture log;
  testsupport::TempDir folder;
  // A regular file stands where a parent folder is needed, so the data folder cannot be created
  // below it.
  std::ofstream(folder.path() / "file") << "x";
  server::GameServer gameServer;
  EXPECT_EQ(gameServer.Start({.dataDir = folder.path() / "file" / "sub"}), 0);
  EXPECT_FALSE(gameServer.running());
  EXPECT_GE(log.Count(engine::LogType::Error), 1);
}
