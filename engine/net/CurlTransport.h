#pragma once
// The real transport: libcurl's multi interface, advanced by Poll on the main thread. No thread of
// ours and no blocking call; certificate checks are always on. Its transfers reuse connections,
// share TLS sessions and keep the loaded CA store. Create it with std::make_shared: its transfers
// keep it alive until they end.

#include <memory>

#include "engine/net/Transport.h"

namespace engine::net {

class CurlTransport : public Transport, public std::enable_shared_from_this<CurlTransport> {
 public:
  CurlTransport();
  ~CurlTransport() override;

  std::unique_ptr<Transfer> Begin(const TransferRequest& request) override;
  void Poll() override;

 private:
  friend class CurlTransfer;
  void* multi_ = nullptr;  // CURLM*, kept out of the header
  void* share_ = nullptr;  // CURLSH*: TLS sessions and name look-ups
};

}  // namespace engine::net
