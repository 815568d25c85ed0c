#pragma once
// The real transport: libcurl's multi interface, run on the transport's own thread (CurlWorker),
// so no frame waits for a connection, a TLS handshake or a reply; certificate checks are always
// on. Its transfers reuse connections, share TLS sessions and keep the loaded CA store. A reply
// reaches its transfer only at Poll, on the main thread, so it arrives on a frame's step and never
// in the middle of one. Create it with std::make_shared: its transfers keep it alive until they
// end.

#include <memory>

#include "engine/net/Transport.h"

namespace engine::net {

class CurlWorker;

class CurlTransport : public Transport, public std::enable_shared_from_this<CurlTransport> {
 public:
  CurlTransport();
  ~CurlTransport() override;

  std::unique_ptr<Transfer> Begin(const TransferRequest& request) override;
  // Hands every reply that came in since the last poll to its transfer.
  void Poll() override;

 private:
  friend class CurlTransfer;
  std::unique_ptr<CurlWorker> worker_;
};

}  // namespace engine::net
