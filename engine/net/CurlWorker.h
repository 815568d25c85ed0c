#pragma once
// The transport's own thread: it owns libcurl's transfer group and the share (TLS sessions, name
// look-ups) and runs every job on it, so connecting, the TLS handshake, loading the CA store and
// reading replies never take a frame's time. The main thread hands jobs in and takes the finished
// ones out; neither side waits for the network.

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/CurlJob.h"

namespace engine::net {

class CurlWorker {
 public:
  CurlWorker();
  ~CurlWorker();  // stops the thread; the jobs still under way end unanswered
  CurlWorker(const CurlWorker&) = delete;
  CurlWorker& operator=(const CurlWorker&) = delete;

  // Whether libcurl started: without it no job can run.
  bool ready() const { return multi_ != nullptr; }
  void Add(std::shared_ptr<CurlJob> job);
  // Aborts a job that has not finished yet; one that has is left to TakeFinished.
  void Cancel(std::shared_ptr<CurlJob> job);
  // The jobs finished since the last call, in the order they finished.
  std::vector<std::shared_ptr<CurlJob>> TakeFinished();

 private:
  void Run();
  void StartJobs(std::vector<std::shared_ptr<CurlJob>>& running);
  void CollectFinished(std::vector<std::shared_ptr<CurlJob>>& running);

  CURLM* multi_ = nullptr;
  CURLSH* share_ = nullptr;  // the thread's own, like the transfers: it needs no lock callbacks
  std::mutex lock_;
  std::vector<std::shared_ptr<CurlJob>> added_;      // under lock_
  std::vector<std::shared_ptr<CurlJob>> cancelled_;  // under lock_
  std::vector<std::shared_ptr<CurlJob>> finished_;   // under lock_
  bool stopping_ = false;                            // under lock_
  std::thread thread_;
};

}  // namespace engine::net
