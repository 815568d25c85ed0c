#pragma once
// A transport that answers from a script instead of the network: each request to a URL takes the
// next reply scripted for it, and finishes at the poll its reply names. A reply can also never come.
// Every request begun is recorded. Create it with std::make_shared.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/Transport.h"

namespace engine::net {

class ScriptedTransfer;

class ScriptedTransport : public Transport, public std::enable_shared_from_this<ScriptedTransport> {
 public:
  struct Reply {
    TransferResult result{.responseCode = 200, .reason = "OK"};
    int afterPolls = 1;  // finishes at this poll after it began (0: already done when it begins)
    bool never = false;

    static Reply Text(std::string body, long responseCode = 200);
    static Reply TransportError(std::string error);
    static Reply Never();
  };

  void Script(const std::string& url, Reply reply);
  const std::vector<TransferRequest>& requests() const { return requests_; }
  int liveTransfers() const { return static_cast<int>(live_.size()); }

  std::unique_ptr<Transfer> Begin(const TransferRequest& request) override;
  void Poll() override;

 private:
  friend class ScriptedTransfer;
  std::map<std::string, std::deque<Reply>> script_;
  std::vector<TransferRequest> requests_;
  std::vector<ScriptedTransfer*> live_;
};

}  // namespace engine::net
