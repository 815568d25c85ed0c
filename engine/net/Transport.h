#pragma once
// The seam under engine::WebRequest: a transport begins transfers and advances them when polled.
// Polling never blocks and runs on the main thread only. CurlTransport is the real one;
// ScriptedTransport answers from a script, for what a real server can't show cheaply.

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace engine::net {

struct TransferLimits {
  std::chrono::milliseconds connectTimeout{10'000};
  std::chrono::milliseconds totalTimeout{120'000};  // zero: no limit
  // A transfer slower than stallBytesPerSecond for stallTime fails (whole seconds; zero: no limit):
  // a reply that trickles in a few bytes a second ends as stalled, not at the total limit.
  std::chrono::seconds stallTime{5};
  long stallBytesPerSecond = 64;
  std::size_t maxReplyBytes = 16u << 20;
  long maxRedirects = 5;
};

struct TransferRequest {
  std::string url;
  bool post = false;
  std::string body;         // the encoded form, when post
  std::string contentType;  // of the body, when post
  TransferLimits limits;
  std::string caFile;  // empty: the system's certificate store
};

struct TransferResult {
  std::string error;      // transport failure (no reply); empty when a reply arrived
  long responseCode = 0;  // of the last reply, after redirects
  std::string reason;     // its reason phrase, when the server sent one
  std::string body;
};

class Transfer {
 public:
  virtual ~Transfer() = default;  // dropping a live transfer aborts it
  virtual bool done() const = 0;
  virtual const TransferResult& result() const = 0;  // meaningful once done
};

class Transport {
 public:
  Transport();
  virtual ~Transport();
  Transport(const Transport&) = delete;
  Transport& operator=(const Transport&) = delete;

  virtual std::unique_ptr<Transfer> Begin(const TransferRequest& request) = 0;
  // Advances every live transfer of this transport as far as it can go without waiting.
  virtual void Poll() = 0;

  // Polls every transport that exists.
  static void PollAll();
};

}  // namespace engine::net
