/*
 * Loads a server in two ways: idle or scripted TCP sockets held open, and many clients each
 * working through a fixed series of awkward requests. RunHostileClients drives all clients from
 * one thread, polling the transport and sending a client's next request only once its last one is
 * done. The reply to the first step supplies the device id that the second step sends. Latencies
 * are gathered along the way and sorted at the end for the percentiles.
 */
#include "tests/support/ServerLoad.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <thread>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"

namespace testsupport {
namespace {

using Clock = std::chrono::steady_clock;

// One client's place in the series. A null request means it has finished, since every earlier step
// replaces the request at once.
struct HostileClient {
  std::size_t number = 0;
  std::size_t step = 0;
  std::string deviceId;
  std::unique_ptr<engine::WebRequest> request;
  Clock::time_point sent;
};

// Must match the switch in hostileRequest: cases 0 to 3 and the default make five.
constexpr std::size_t kHostileSteps = 5;

std::unique_ptr<engine::WebRequest> postForm(TestServer& server, const std::string& path,
                                             const std::vector<std::pair<std::string, std::string>>& fields) {
  engine::WebForm form;
  for (const auto& [name, value] : fields) form.AddField(name, value);
  return std::make_unique<engine::WebRequest>(server.Url(path), form);
}

// Step 1 relies on the id stored from step 0's reply; if none was given, it goes out with an empty
// device_id.
std::unique_ptr<engine::WebRequest> hostileRequest(TestServer& server, const HostileClient& client) {
  const std::string n = std::to_string(client.number);
  switch (client.step) {
    case 0:
      // The byte FF never occurs in valid UTF-8; the name in the next step is instead a three-byte
      // character cut short after two.
      return postForm(server, "/user/updateUserStatus",
                      {{"device_id", ""}, {"user_name", "Guest\xFF" + n}, {"country_code", "jp"}});
    case 1:
      return postForm(
          server, "/user/updateUserStatus",
          {{"device_id", client.deviceId}, {"user_name", "\xE3\x83"}, {"user_items", "1_x_3"}, {"user_achieve", "9z"}});
    case 2:
      return std::make_unique<engine::WebRequest>(
          server.Url("/user/updateUserStatus?device_id=%FF%FE" + n + "&user_name=%ZZ%&&=&user_items"));
    case 3: return postForm(server, "/user/updateJoinStatus", {{"device_id", "stranger-" + n}, {"cat_state", "x"}});
    default: return std::make_unique<engine::WebRequest>(server.Url("/health"));
  }
}

// The values must already be sorted ascending. The index is rounded down: with 10 values a share
// of 0.5 gives 4.5, so index 4, the fifth smallest.
double percentile(std::vector<double>& sorted, double share) {
  if (sorted.empty()) return 0;
  const auto index = static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1));
  return sorted[index];
}

}  // namespace

RawConnections::~RawConnections() { CloseAll(); }

std::size_t RawConnections::Open(int port, std::size_t count, const std::string& bytes) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::size_t opened = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // Failing to create a socket ends the loop, while a refused connection is closed and skipped,
    // so the result may be below count.
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    if (sock < 0) break;
    if (::connect(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      ::close(sock);
      continue;
    }
    // MSG_NOSIGNAL keeps a peer that has already hung up from ending the test process with
    // SIGPIPE. The result is ignored, so the connection counts as opened either way.
    if (!bytes.empty()) (void)::send(sock, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    sockets_.push_back(sock);
    ++opened;
  }
  return opened;
}

void RawConnections::CloseAll() {
  for (int sock : sockets_) ::close(sock);
  // Emptying the list lets the destructor run after an explicit call without closing the same
  // descriptors twice.
  sockets_.clear();
}

LoadFigures RunHostileClients(TestServer& server, std::size_t clients, std::chrono::seconds limit) {
  LoadFigures figures;
  std::vector<HostileClient> running(clients);
  std::vector<double> latencies;
  for (std::size_t i = 0; i < clients; ++i) {
    running[i].number = i;
    running[i].sent = Clock::now();
    running[i].request = hostileRequest(server, running[i]);
    ++figures.requests;
  }
  const auto until = Clock::now() + limit;
  std::size_t busy = clients;
  while (busy > 0 && Clock::now() < until) {
    engine::WebRequest::PollAll();
    for (HostileClient& client : running) {
      if (!client.request || !client.request->isDone()) continue;
      // Measured when the loop notices the reply, so the figure includes the polling pause and the
      // time spent on other clients.
      latencies.push_back(std::chrono::duration<double>(Clock::now() - client.sent).count());
      const long status = client.request->responseCode();
      if (status == 0) ++figures.unanswered;
      if (status >= 500) ++figures.serverErrors;
      if (client.step == 0) {
        // With exceptions switched off, a body that is not JSON yields a discarded value, which is
        // not an object and is passed over.
        const nlohmann::json reply = nlohmann::json::parse(client.request->text(), nullptr, false);
        if (reply.is_object() && reply.value("deviceId", "") != "") {
          client.deviceId = reply["deviceId"];
          ++figures.firstStarts;
        }
      }
      client.request.reset();
      if (++client.step == kHostileSteps) {
        --busy;
        continue;
      }
      client.sent = Clock::now();
      client.request = hostileRequest(server, client);
      ++figures.requests;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  // Requests still held here were in flight when the time ran out; finished clients hold none.
  for (HostileClient& client : running) {
    if (client.request) ++figures.unanswered;
  }
  std::sort(latencies.begin(), latencies.end());
  figures.p50Seconds = percentile(latencies, 0.50);
  figures.p99Seconds = percentile(latencies, 0.99);
  figures.worstSeconds = latencies.empty() ? 0 : latencies.back();
  return figures;
}

double SecondsToAnswer(TestServer& server, const std::string& path, std::chrono::seconds limit) {
  const auto begin = Clock::now();
  engine::WebRequest request(server.Url(path));
  if (!PollUntilDone(request, limit) || request.responseCode() == 0) return 1e9;
  return std::chrono::duration<double>(Clock::now() - begin).count();
}

}  // namespace testsupport
