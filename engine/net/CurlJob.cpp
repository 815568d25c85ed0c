#include "engine/net/CurlJob.h"

#include <string_view>
#include <utility>

namespace engine::net {
namespace {

constexpr long kCaStoreKeptSeconds = 24 * 60 * 60;

}  // namespace

CurlJob::CurlJob(const TransferRequest& request) : request_(request) {}

CurlJob::~CurlJob() { Release(); }

bool CurlJob::Start(CURLM* multi, CURLSH* share) {
  easy_ = curl_easy_init();
  if (easy_ == nullptr) {
    Fail("could not create a transfer");
    return false;
  }
  const TransferLimits& limits = request_.limits;
  curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
  curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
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
  if (!request_.caFile.empty()) curl_easy_setopt(easy_, CURLOPT_CAINFO, request_.caFile.c_str());
  curl_easy_setopt(easy_, CURLOPT_CAPATH, nullptr);
  curl_easy_setopt(easy_, CURLOPT_CA_CACHE_TIMEOUT, kCaStoreKeptSeconds);
  // TLS sessions and name look-ups are shared by the transport's transfers, so a new connection
  // to a server resumes the session an earlier one made.
  if (share != nullptr) curl_easy_setopt(easy_, CURLOPT_SHARE, share);
  curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlJob::OnBody);
  curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &CurlJob::OnHeader);
  curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
  if (request_.post) {
    // The empty "Expect:" keeps curl from waiting for a "100 Continue" before larger bodies.
    headers_ = curl_slist_append(headers_, "Expect:");
    if (!request_.contentType.empty()) {
      headers_ = curl_slist_append(headers_, ("Content-Type: " + request_.contentType).c_str());
    }
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    curl_easy_setopt(easy_, CURLOPT_POST, 1L);
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.c_str());
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
  }
  const CURLMcode added = curl_multi_add_handle(multi, easy_);
  if (added != CURLM_OK) {
    Release();
    Fail(curl_multi_strerror(added));
    return false;
  }
  multi_ = multi;
  return true;
}

void CurlJob::Release() {
  if (easy_ != nullptr) {
    if (multi_ != nullptr) curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    easy_ = nullptr;
    multi_ = nullptr;
  }
  if (headers_ != nullptr) {
    curl_slist_free_all(headers_);
    headers_ = nullptr;
  }
}

void CurlJob::Fail(std::string error) { result_.error = std::move(error); }

// A kept-alive connection the server closed while this request went out fails before any reply:
// such a request is sent once more on a new connection, as browsers do. A failure on a connection
// made for this request is the server's answer and stands.
bool CurlJob::RetryOnFreshConnection(CURLcode code, long status) {
  if (retried_ || status != 0 || tooLarge_) return false;
  if (code != CURLE_SEND_ERROR && code != CURLE_RECV_ERROR && code != CURLE_GOT_NOTHING) return false;
  long connects = 0;
  curl_easy_getinfo(easy_, CURLINFO_NUM_CONNECTS, &connects);
  if (connects != 0) return false;
  retried_ = true;
  curl_multi_remove_handle(multi_, easy_);
  curl_easy_setopt(easy_, CURLOPT_FRESH_CONNECT, 1L);
  errorBuffer_[0] = '\0';
  result_ = {};
  return curl_multi_add_handle(multi_, easy_) == CURLM_OK;
}

bool CurlJob::Finish(CURLcode code) {
  long status = 0;
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
  if (RetryOnFreshConnection(code, status)) return false;
  result_.responseCode = status;
  Release();
  if (tooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
    tooLarge_ = true;
    Fail("reply larger than " + std::to_string(request_.limits.maxReplyBytes) + " bytes");
  } else if (code != CURLE_OK) {
    Fail(errorBuffer_[0] != '\0' ? std::string(errorBuffer_) : std::string(curl_easy_strerror(code)));
  }
  return true;
}

std::size_t CurlJob::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
  auto* job = static_cast<CurlJob*>(self);
  const std::size_t bytes = size * count;
  if (job->result_.body.size() + bytes > job->request_.limits.maxReplyBytes) {
    job->tooLarge_ = true;
    return 0;  // curl ends the transfer with a write error
  }
  job->result_.body.append(data, bytes);
  return bytes;
}

std::size_t CurlJob::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
  auto* job = static_cast<CurlJob*>(self);
  const std::size_t bytes = size * count;
  const std::string_view line(data, bytes);
  // A status line starts every reply, also each one of a redirect chain: keep the last one's reason.
  if (line.starts_with("HTTP/")) {
    job->result_.reason.clear();
    job->result_.body.clear();
    const std::size_t code = line.find(' ');
    const std::size_t reason = code == std::string_view::npos ? code : line.find(' ', code + 1);
    if (reason != std::string_view::npos) {
      std::string_view text = line.substr(reason + 1);
      while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
      job->result_.reason = std::string(text);
    }
  }
  return bytes;
}

}  // namespace engine::net
