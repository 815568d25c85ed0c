#pragma once
// One transfer as the transport's thread runs it: its libcurl handle, its options and the reply as
// it comes in. Only that thread starts, advances and ends a job; the main thread reads `result`
// once the thread has handed the finished job over (under the thread's lock).

#include <curl/curl.h>

#include <string>

#include "engine/net/Transport.h"

namespace engine::net {

class CurlJob {
 public:
  explicit CurlJob(const TransferRequest& request);
  ~CurlJob();
  CurlJob(const CurlJob&) = delete;
  CurlJob& operator=(const CurlJob&) = delete;

  // Adds the transfer to `multi`; false (with result.error set) when it could not start.
  bool Start(CURLM* multi, CURLSH* share);
  // Called when curl reports the transfer ended: false when it was sent once more instead.
  bool Finish(CURLcode code);
  // Takes the handle out of its group and frees it; the job is over (or aborted).
  void Release();

  const TransferResult& result() const { return result_; }
  // The reply was larger than the request allowed and is dropped.
  bool tooLarge() const { return tooLarge_; }
  const std::string& url() const { return request_.url; }
  std::size_t maxReplyBytes() const { return request_.limits.maxReplyBytes; }

  // Main thread only: the transport handed the finished job to its transfer / the transfer was
  // dropped before it finished.
  bool delivered = false;
  bool abandoned = false;

 private:
  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
  static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
  void Fail(std::string error);
  bool RetryOnFreshConnection(CURLcode code, long status);

  TransferRequest request_;  // curl reads the URL and the POST body from here until the job ends
  CURLM* multi_ = nullptr;
  CURL* easy_ = nullptr;
  curl_slist* headers_ = nullptr;
  bool tooLarge_ = false;
  bool retried_ = false;
  char errorBuffer_[CURL_ERROR_SIZE] = {};
  TransferResult result_;
};

}  // namespace engine::net
