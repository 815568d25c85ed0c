// The real transport against a plain-HTTP peer that closes a kept-alive connection in the middle of
// the next request, as a server does when its idle time runs out just as the request goes out.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "tests/support/TestServer.h"

namespace {

// Reads one request head and, when `withBody`, its body; false when the peer closed first.
bool ReadRequest(int socket, bool withBody) {
  std::string data;
  char buffer[65536];
  size_t headEnd = std::string::npos;
  while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
    const ssize_t n = recv(socket, buffer, sizeof buffer, 0);
    if (n <= 0) return false;
    data.append(buffer, static_cast<size_t>(n));
  }
  if (!withBody) return true;
  size_t length = 0;
  const size_t field = data.find("Content-Length: ");
  if (field != std::string::npos && field < headEnd) length = std::stoul(data.substr(field + 16));
  size_t have = data.size() - (headEnd + 4);
  while (have < length) {
    const ssize_t n = recv(socket, buffer, sizeof buffer, 0);
    if (n <= 0) return false;
    have += static_cast<size_t>(n);
  }
  return true;
}

void Reply(int socket, const std::string& body, bool keepAlive) {
  const std::string reply =
      "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
      (keepAlive ? "\r\n" : "\r\nConnection: close\r\n") + "\r\n" + body;
  send(socket, reply.data(), reply.size(), MSG_NOSIGNAL);
}

// Answers the first request and keeps its connection; resets that connection as soon as the next
// request's head arrives on it; answers whatever comes on a new connection.
class ClosingPeer {
 public:
  ClosingPeer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 4);
    socklen_t size = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~ClosingPeer() {
    shutdown(listener_, SHUT_RDWR);
    close(listener_);
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/history/insertUserAction"; }
  int connections() const { return connections_; }

 private:
  void Serve() {
    const int kept = accept(listener_, nullptr, nullptr);
    if (kept < 0) return;
    ++connections_;
    if (ReadRequest(kept, true)) Reply(kept, "{\"first\":true}", true);
    if (ReadRequest(kept, false)) {
      linger reset{1, 0};
      setsockopt(kept, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    }
    close(kept);
    const int fresh = accept(listener_, nullptr, nullptr);
    if (fresh < 0) return;
    ++connections_;
    if (ReadRequest(fresh, true)) Reply(fresh, "{\"second\":true}", false);
    close(fresh);
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<int> connections_ = 0;
  std::thread thread_;
};

TEST(CurlTransportRetry, ARequestCutOffOnAKeptConnectionIsSentAgainOnANewOne) {
  ClosingPeer peer;
  engine::WebForm small;
  small.AddField("device_id", "a");
  engine::WebRequest first(peer.Url(), small);
  ASSERT_TRUE(testsupport::PollUntilDone(first));
  ASSERT_EQ(first.error(), "");
  // A body far larger than the socket buffers, so the reset meets the request while it is sent.
  engine::WebForm large;
  large.AddField("action_state01", std::string(4 << 20, 'x'));
  engine::WebRequest second(peer.Url(), large);
  ASSERT_TRUE(testsupport::PollUntilDone(second));
  EXPECT_EQ(second.error(), "");
  EXPECT_EQ(second.responseCode(), 200);
  EXPECT_EQ(second.text(), "{\"second\":true}");
  EXPECT_EQ(peer.connections(), 2);
}

}  // namespace
