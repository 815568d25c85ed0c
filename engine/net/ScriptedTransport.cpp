/*
 * Plays back replies queued by URL. Begin records the request, takes the next reply for its URL
 * and wraps it in a transfer, which keeps the transport alive and, unless it is done at once,
 * enters its own address in the transport's live list. Poll steps the transfers in that list and
 * removes those that finish. A transfer's destructor removes its entry as well, so the list never
 * points at a destroyed transfer.
 */
#include "engine/net/ScriptedTransport.h"

#include <algorithm>
#include <utility>

namespace engine::net {

class ScriptedTransfer : public Transfer {
 public:
  ScriptedTransfer(std::shared_ptr<ScriptedTransport> transport, ScriptedTransport::Reply reply)
      : transport_(std::move(transport)), reply_(std::move(reply)) {
    if (!reply_.never && reply_.afterPolls <= 0) {
      done_ = true;
    } else {
      transport_->live_.push_back(this);
    }
  }
  ~ScriptedTransfer() override { std::erase(transport_->live_, this); }

  bool done() const override { return done_; }
  const TransferResult& result() const override { return reply_.result; }

  // One poll of the transport; returns true once finished.
  bool Step() {
    if (reply_.never) return false;
    // With afterPolls at 2, the first poll leaves 1 and the transfer runs on; the second leaves 0
    // and finishes it.
    done_ = --reply_.afterPolls <= 0;
    return done_;
  }

 private:
  std::shared_ptr<ScriptedTransport> transport_;
  ScriptedTransport::Reply reply_;
  bool done_ = false;
};

ScriptedTransport::Reply ScriptedTransport::Reply::Text(std::string body, long responseCode) {
  Reply reply;
  reply.result.responseCode = responseCode;
  reply.result.reason = responseCode < 400 ? "OK" : "Error";
  reply.result.body = std::move(body);
  return reply;
}

ScriptedTransport::Reply ScriptedTransport::Reply::TransportError(std::string error) {
  Reply reply;
  // Replaces the whole result, so the default status 200 and "OK" become 0 and an empty reason.
  reply.result = TransferResult{.error = std::move(error)};
  return reply;
}

ScriptedTransport::Reply ScriptedTransport::Reply::Never() {
  Reply reply;
  reply.never = true;
  return reply;
}

void ScriptedTransport::Script(const std::string& url, Reply reply) { script_[url].push_back(std::move(reply)); }

std::unique_ptr<Transfer> ScriptedTransport::Begin(const TransferRequest& request) {
  requests_.push_back(request);
  auto queued = script_.find(request.url);
  Reply reply;
  if (queued == script_.end() || queued->second.empty()) {
    // This error too keeps the default afterPolls of 1: it shows at the first poll, not inside
    // Begin.
    reply = Reply::TransportError("no scripted reply for " + request.url);
  } else {
    reply = std::move(queued->second.front());
    queued->second.pop_front();
  }
  return std::make_unique<ScriptedTransfer>(shared_from_this(), std::move(reply));
}

void ScriptedTransport::Poll() {
  auto live = live_;  // finished transfers leave the list
  for (ScriptedTransfer* transfer : live) {
    if (transfer->Step()) std::erase(live_, transfer);
  }
}

}  // namespace engine::net
