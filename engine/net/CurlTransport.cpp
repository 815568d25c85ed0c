#include "engine/net/CurlTransport.h"

#include <curl/curl.h>

#include <string>
#include <string_view>

#include "engine/Log.h"

namespace engine::net {

class CurlTransfer : public Transfer {
 public:
  CurlTransfer(std::shared_ptr<CurlTransport> transport, const TransferRequest& request);
  ~CurlTransfer() override;

  bool done() const override { return done_; }
  const TransferResult& result() const override { return result_; }

  // Called by the transport's poll when curl reports the transfer finished.
  void Finish(CURLcode code);

 private:
  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
  static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
  void Fail(std::string error);
  void Release();
  bool RetryOnFreshConnection(CURLcode code, long status);

  std::shared_ptr<CurlTransport> transport_;
  CURL* easy_ = nullptr;
  curl_slist* headers_ = nullptr;
  std::string url_;
  std::string body_;  // curl reads the POST body from here until the transfer ends
  std::size_t maxReplyBytes_ = 0;
  bool tooLarge_ = false;
  bool done_ = false;
  bool retried_ = false;
  char errorBuffer_[CURL_ERROR_SIZE] = {};
  TransferResult result_;
};

namespace {

CURLM* multiOf(void* multi) { return static_cast<CURLM*>(multi); }
CURLSH* shareOf(void* share) { return static_cast<CURLSH*>(share); }

constexpr long kCaStoreKeptSeconds = 24 * 60 * 60;

}  // namespace

CurlTransfer::CurlTransfer(std::shared_ptr<CurlTransport> transport, const TransferRequest& request)
    : transport_(std::move(transport)),
      url_(request.url),
      body_(request.body),
      maxReplyBytes_(request.limits.maxReplyBytes) {
  easy_ = curl_easy_init();
  if (easy_ == nullptr) {
    Fail("could not create a transfer");
    return;
  }
  const TransferLimits& limits = request.limits;
  curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
  curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_);
  curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy_, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
  curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, limits.maxRedirects);
  curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count()));
  curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeout.count()));
  if (limits.stallTime.count() > 0) {
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, limits.stallBytesPerSecond);
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.stallTime.count()));
  }
  curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxReplyBytes));
  curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
  // The CA store comes from one file (the system's bundle unless a file is set) and no folder: only
  // then does libcurl keep the loaded store for every later connection of the transport instead
  // of reading and parsing the bundle again for each one.
  if (!request.caFile.empty()) curl_easy_setopt(easy_, CURLOPT_CAINFO, request.caFile.c_str());
  curl_easy_setopt(easy_, CURLOPT_CAPATH, nullptr);
  curl_easy_setopt(easy_, CURLOPT_CA_CACHE_TIMEOUT, kCaStoreKeptSeconds);
  // TLS sessions and name look-ups are shared by the transport's transfers, so a new connection
  // to a server resumes the session an earlier one made.
  if (transport_->share_ != nullptr) curl_easy_setopt(easy_, CURLOPT_SHARE, transport_->share_);
  curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody);
  curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &CurlTransfer::OnHeader);
  curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
  if (request.post) {
    // The empty "Expect:" keeps curl from waiting for a "100 Continue" before larger bodies.
    headers_ = curl_slist_append(headers_, "Expect:");
    if (!request.contentType.empty()) {
      headers_ = curl_slist_append(headers_, ("Content-Type: " + request.contentType).c_str());
    }
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    curl_easy_setopt(easy_, CURLOPT_POST, 1L);
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, body_.c_str());
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
  }
  CURLMcode added = curl_multi_add_handle(multiOf(transport_->multi_), easy_);
  if (added != CURLM_OK) {
    curl_easy_cleanup(easy_);
    easy_ = nullptr;
    Fail(curl_multi_strerror(added));
  }
}

CurlTransfer::~CurlTransfer() { Release(); }

void CurlTransfer::Release() {
  if (easy_ != nullptr) {
    curl_multi_remove_handle(multiOf(transport_->multi_), easy_);
    curl_easy_cleanup(easy_);
    easy_ = nullptr;
  }
  if (headers_ != nullptr) {
    curl_slist_free_all(headers_);
    headers_ = nullptr;
  }
}

void CurlTransfer::Fail(std::string error) {
  result_.error = std::move(error);
  done_ = true;
}

// A kept-alive connection the server closed while this request went out fails before any reply:
// such a request is sent once more on a new connection, as browsers do. A failure on a connection
// made for this request is the server's answer and stands.
bool CurlTransfer::RetryOnFreshConnection(CURLcode code, long status) {
  if (retried_ || status != 0 || tooLarge_) return false;
  if (code != CURLE_SEND_ERROR && code != CURLE_RECV_ERROR && code != CURLE_GOT_NOTHING) return false;
  long connects = 0;
  curl_easy_getinfo(easy_, CURLINFO_NUM_CONNECTS, &connects);
  if (connects != 0) return false;
  retried_ = true;
  CURLM* multi = multiOf(transport_->multi_);
  curl_multi_remove_handle(multi, easy_);
  curl_easy_setopt(easy_, CURLOPT_FRESH_CONNECT, 1L);
  errorBuffer_[0] = '\0';
  result_ = {};
  return curl_multi_add_handle(multi, easy_) == CURLM_OK;
}

void CurlTransfer::Finish(CURLcode code) {
  long status = 0;
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
  if (RetryOnFreshConnection(code, status)) return;
  result_.responseCode = status;
  Release();
  if (tooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
    Fail("reply larger than " + std::to_string(maxReplyBytes_) + " bytes");
    // Dropped in every build: a reply above the cap is a fault of the server or of the cap.
    Log::Warning("web requests: the reply of " + url_ + " is " + result_.error + " and is dropped");
  } else if (code != CURLE_OK) {
    Fail(errorBuffer_[0] != '\0' ? std::string(errorBuffer_) : std::string(curl_easy_strerror(code)));
  } else {
    done_ = true;
  }
}

std::size_t CurlTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
  auto* transfer = static_cast<CurlTransfer*>(self);
  std::size_t bytes = size * count;
  if (transfer->result_.body.size() + bytes > transfer->maxReplyBytes_) {
    transfer->tooLarge_ = true;
    return 0;  // curl ends the transfer with a write error
  }
  transfer->result_.body.append(data, bytes);
  return bytes;
}

std::size_t CurlTransfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
  auto* transfer = static_cast<CurlTransfer*>(self);
  std::size_t bytes = size * count;
  std::string_view line(data, bytes);
  // A status line starts every reply, also each one of a redirect chain: keep the last one's reason.
  if (line.starts_with("HTTP/")) {
    transfer->result_.reason.clear();
    transfer->result_.body.clear();
    std::size_t code = line.find(' ');
    std::size_t reason = code == std::string_view::npos ? code : line.find(' ', code + 1);
    if (reason != std::string_view::npos) {
      std::string_view text = line.substr(reason + 1);
      while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
      transfer->result_.reason = std::string(text);
    }
  }
  return bytes;
}

CurlTransport::CurlTransport() {
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!initialised) Log::Error("web requests: libcurl could not be initialised");
  multi_ = curl_multi_init();
  if (multi_ == nullptr) Log::Error("web requests: libcurl could not create a transfer group");
  // Main thread only, like the transfers: the share needs no lock callbacks.
  share_ = curl_share_init();
  if (share_ != nullptr) {
    curl_share_setopt(shareOf(share_), CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    curl_share_setopt(shareOf(share_), CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
  }
}

CurlTransport::~CurlTransport() {
  if (multi_ != nullptr) curl_multi_cleanup(multiOf(multi_));
  // After the transfer group: every transfer that used the share has ended by now.
  if (share_ != nullptr) curl_share_cleanup(shareOf(share_));
}

std::unique_ptr<Transfer> CurlTransport::Begin(const TransferRequest& request) {
  if (multi_ == nullptr) {
    struct Failed : Transfer {
      TransferResult failed{"web requests are unavailable (libcurl failed to start)"};
      bool done() const override { return true; }
      const TransferResult& result() const override { return failed; }
    };
    return std::make_unique<Failed>();
  }
  return std::make_unique<CurlTransfer>(shared_from_this(), request);
}

void CurlTransport::Poll() {
  if (multi_ == nullptr) return;
  int running = 0;
  curl_multi_perform(multiOf(multi_), &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multiOf(multi_), &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    CurlTransfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // Finish removes the handle, which ends this message's life: copy the result first.
    CURLcode code = message->data.result;
    if (transfer != nullptr) transfer->Finish(code);
  }
}

}  // namespace engine::net
