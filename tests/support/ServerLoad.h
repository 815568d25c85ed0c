#pragma once
// Hostile load on a local game server over loopback, for the abuse test and the load benchmark.
// RawConnections open plain TCP connections that send what they are told (or nothing) and hold
// them until they go. RunHostileClients runs many clients at once through the real transport,
// each sending a first start, an upload with invalid UTF-8 and bad lists, a malformed query with an
// unknown id, a post with an unknown id and a health check; bounded in requests and in time.

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "tests/support/TestServer.h"

namespace testsupport {

class RawConnections {
 public:
  RawConnections() = default;
  ~RawConnections();
  RawConnections(const RawConnections&) = delete;
  RawConnections& operator=(const RawConnections&) = delete;

  // Opens `count` connections to 127.0.0.1:port and sends `bytes` on each (nothing when empty);
  // the number that connected.
  std::size_t Open(int port, std::size_t count, const std::string& bytes = {});
  void CloseAll();
  std::size_t size() const { return sockets_.size(); }

 private:
  std::vector<int> sockets_;
};

struct LoadFigures {
  std::size_t requests = 0;      // sent
  std::size_t unanswered = 0;    // no reply (a transport error or the time ran out)
  std::size_t serverErrors = 0;  // answered with a status of 500 and up
  std::size_t firstStarts = 0;   // accounts the first starts were given
  double p50Seconds = 0;
  double p99Seconds = 0;
  double worstSeconds = 0;
};

LoadFigures RunHostileClients(TestServer& server, std::size_t clients, std::chrono::seconds limit);

// Seconds until `path` answered (a large figure when it did not within the limit).
double SecondsToAnswer(TestServer& server, const std::string& path, std::chrono::seconds limit);

}  // namespace testsupport
