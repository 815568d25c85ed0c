#pragma once
// One web request: a GET, or a POST of a form. It starts when constructed, advances when polled
// (WebRequest::PollAll once per frame, before routines resume), and never blocks. A reply with an
// error status (400 and up) is done with a non-empty error as well as its text; a transport
// failure is done with an error and no reply. Dropping a request at any time aborts its transfer.
// Main thread only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/net/Transport.h"
#include "engine/net/WebForm.h"

namespace engine {

struct WebRequestOptions {
  std::optional<net::TransferLimits> limits;  // default: WebRequest::Limits()
  std::shared_ptr<net::Transport> transport;  // default: WebRequest::CurrentTransport()
};

class WebRequest {
 public:
  static constexpr const char* kFormContentType = "application/x-www-form-urlencoded";

  explicit WebRequest(std::string url, WebRequestOptions options = {});              // GET
  WebRequest(std::string url, const WebForm& form, WebRequestOptions options = {});  // POST
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  const std::string& url() const { return url_; }
  bool isDone() const;
  // Empty while running and after a good reply; otherwise the transport's error text, or the
  // reply's status and reason ("500 Internal Server Error"), or "aborted".
  std::string error() const;
  const std::string& text() const;  // the reply body ("" until done)
  std::span<const std::uint8_t> bytes() const;
  long responseCode() const;  // 0 until a reply arrived

  // Advances this request's transport (and so every transfer on it) without waiting.
  void Poll();
  // Ends the transfer now; the request is then done with the error "aborted" and no reply.
  void Abort();

  // Advances every live transfer on every transport without waiting; the frame loop calls it.
  static void PollAll();
  // How many requests exist that are not done yet (a test waits for the game to fall quiet).
  static std::size_t Unfinished();

  // Settings read by requests made afterwards.
  static void SetCaFile(std::string path);  // empty: the system's certificate store
  static const std::string& CaFile();
  static void SetLimits(const net::TransferLimits& limits);
  static const net::TransferLimits& Limits();
  static void SetTransport(std::shared_ptr<net::Transport> transport);  // null: the libcurl one
  static std::shared_ptr<net::Transport> CurrentTransport();
  static void ResetSettings();

 private:
  WebRequest(std::string url, bool post, std::string body, WebRequestOptions options);
  const net::TransferResult* finished() const;

  std::string url_;
  std::shared_ptr<net::Transport> transport_;
  std::unique_ptr<net::Transfer> transfer_;
  bool aborted_ = false;
};

}  // namespace engine
