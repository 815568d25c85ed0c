/*
 * Runs a web request as a thin layer over a transfer. The public constructors lead to the private
 * one, which fills a TransferRequest from the options and shared settings, begins the transfer and
 * lists the request as live. The getters for the outcome go through finished(), which is null
 * until the transfer is done, so callers don't see a partial result. The settings and the live
 * list are plain statics without a lock, so all of this must stay on one thread.
 */
#include "engine/net/WebRequest.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/net/CurlTransport.h"

namespace engine {
namespace {

struct Settings {
  std::string caFile;
  net::TransferLimits limits;
  std::shared_ptr<net::Transport> transport;
};

Settings& settings() {
  static Settings s;
  return s;
}

// Every request that exists; main thread only, like the requests themselves.
std::vector<const WebRequest*>& liveRequests() {
  static std::vector<const WebRequest*> live;
  return live;
}

// Lives as long as the program, so text() has something to refer to while there is no reply.
const net::TransferResult& noReply() {
  static const net::TransferResult empty;
  return empty;
}

}  // namespace

WebRequest::WebRequest(std::string url, WebRequestOptions options)
    : WebRequest(std::move(url), false, {}, std::move(options)) {}

WebRequest::WebRequest(std::string url, const WebForm& form, WebRequestOptions options)
    : WebRequest(std::move(url), true, form.Encode(), std::move(options)) {}

WebRequest::WebRequest(std::string url, bool post, std::string body, WebRequestOptions options)
    : url_(std::move(url)), transport_(options.transport ? std::move(options.transport) : CurrentTransport()) {
  // The address is copied from url_ because the url parameter has already been moved from.
  net::TransferRequest request{
      .url = url_,
      .post = post,
      .body = std::move(body),
      .contentType = post ? kFormContentType : "",
      .limits = options.limits.value_or(Limits()),
      .caFile = CaFile(),
  };
  transfer_ = transport_->Begin(request);
  // Listed last: if Begin throws, the destructor doesn't run and could not take the entry out
  // again.
  liveRequests().push_back(this);
}

WebRequest::~WebRequest() { std::erase(liveRequests(), this); }

const net::TransferResult* WebRequest::finished() const {
  if (transfer_ == nullptr || !transfer_->done()) return nullptr;
  return &transfer_->result();
}

bool WebRequest::isDone() const { return aborted_ || finished() != nullptr; }

std::string WebRequest::error() const {
  if (aborted_) return "aborted";
  const net::TransferResult* result = finished();
  if (result == nullptr) return "";
  if (!result->error.empty()) return result->error;
  // Status 404 with the reason "Not Found" gives "404 Not Found", and without a reason just "404".
  if (result->responseCode >= 400) {
    std::string text = std::to_string(result->responseCode);
    if (!result->reason.empty()) text += " " + result->reason;
    return text;
  }
  return "";
}

const std::string& WebRequest::text() const {
  const net::TransferResult* result = finished();
  return result != nullptr ? result->body : noReply().body;
}

std::span<const std::uint8_t> WebRequest::bytes() const {
  const std::string& body = text();
  return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
}

long WebRequest::responseCode() const {
  const net::TransferResult* result = finished();
  return result != nullptr ? result->responseCode : 0;
}

void WebRequest::Poll() {
  if (transfer_ != nullptr && !transfer_->done()) transport_->Poll();
}

void WebRequest::Abort() {
  // A finished request keeps its reply and its error; aborting it changes nothing.
  if (isDone()) return;
  // Destroying the transfer is what aborts it. From here finished() is null, so text() is empty
  // and responseCode() is 0.
  transfer_.reset();
  aborted_ = true;
}

void WebRequest::PollAll() { net::Transport::PollAll(); }

std::size_t WebRequest::Unfinished() {
  const auto& live = liveRequests();
  return static_cast<std::size_t>(
      std::count_if(live.begin(), live.end(), [](const WebRequest* r) { return !r->isDone(); }));
}

void WebRequest::SetCaFile(std::string path) { settings().caFile = std::move(path); }
const std::string& WebRequest::CaFile() { return settings().caFile; }
void WebRequest::SetLimits(const net::TransferLimits& limits) { settings().limits = limits; }
const net::TransferLimits& WebRequest::Limits() { return settings().limits; }
void WebRequest::SetTransport(std::shared_ptr<net::Transport> transport) {
  settings().transport = std::move(transport);
}

std::shared_ptr<net::Transport> WebRequest::CurrentTransport() {
  Settings& s = settings();
  // Made on first use, and again after the setting was cleared; a transport set beforehand means
  // none is made here.
  if (s.transport == nullptr) s.transport = std::make_shared<net::CurlTransport>();
  return s.transport;
}

// Lets go of the shared transport too, but requests that still hold it keep it alive.
void WebRequest::ResetSettings() { settings() = Settings{}; }

}  // namespace engine
