/*
 * Drives the transport's transfers on one thread, which alone starts, advances and releases the
 * jobs' curl handles. Callers only move jobs in and out of added_, cancelled_ and finished_ under
 * lock_, and Add and Cancel then wake the thread. Each round of Run takes in cancelled and new
 * jobs, lets curl advance the transfers, moves ended ones to finished_ for TakeFinished and sleeps
 * in the poll.
 */
#include "engine/net/CurlWorker.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"

namespace engine::net {
namespace {

// How long the thread sleeps when no socket is ready and curl has no timer due sooner; a job
// handed in or cancelled wakes it at once.
constexpr int kCurlIdleWaitMs = 1000;

void EraseJob(std::vector<std::shared_ptr<CurlJob>>& jobs, const CurlJob* job) {
  std::erase_if(jobs, [job](const std::shared_ptr<CurlJob>& j) { return j.get() == job; });
}

}  // namespace

CurlWorker::CurlWorker() {
  // The local static runs curl's global start-up once per process, however many workers are made.
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!initialised) Log::Error("web requests: libcurl could not be initialised");
  multi_ = curl_multi_init();
  if (multi_ == nullptr) {
    Log::Error("web requests: libcurl could not create a transfer group");
    return;
  }
  share_ = curl_share_init();
  if (share_ != nullptr) {
    curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
  }
  thread_ = std::thread([this] { Run(); });
}

CurlWorker::~CurlWorker() {
  if (thread_.joinable()) {
    {
      std::lock_guard guard(lock_);
      stopping_ = true;
    }
    // Without the wake-up the join could wait up to kCurlIdleWaitMs for the poll to return.
    curl_multi_wakeup(multi_);
    thread_.join();
  }
  if (multi_ != nullptr) curl_multi_cleanup(multi_);
  // After the transfer group: every transfer that used the share has ended by now.
  if (share_ != nullptr) curl_share_cleanup(share_);
}

void CurlWorker::Add(std::shared_ptr<CurlJob> job) {
  {
    std::lock_guard guard(lock_);
    added_.push_back(std::move(job));
  }
  curl_multi_wakeup(multi_);
}

void CurlWorker::Cancel(std::shared_ptr<CurlJob> job) {
  {
    std::lock_guard guard(lock_);
    const auto waiting = std::find(added_.begin(), added_.end(), job);
    if (waiting != added_.end()) {
      added_.erase(waiting);
      return;
    }
    cancelled_.push_back(std::move(job));
  }
  curl_multi_wakeup(multi_);
}

std::vector<std::shared_ptr<CurlJob>> CurlWorker::TakeFinished() {
  std::lock_guard guard(lock_);
  return std::exchange(finished_, {});
}

void CurlWorker::StartJobs(std::vector<std::shared_ptr<CurlJob>>& running) {
  std::vector<std::shared_ptr<CurlJob>> added;
  std::vector<std::shared_ptr<CurlJob>> cancelled;
  {
    std::lock_guard guard(lock_);
    // Both lists are taken under one lock, so a job in cancelled was taken in during an earlier
    // round and is either running or already ended. Jobs start outside the lock so that Add does
    // not wait for curl.
    added.swap(added_);
    cancelled.swap(cancelled_);
  }
  for (const auto& job : cancelled) {
    if (std::find(running.begin(), running.end(), job) == running.end()) continue;  // it finished first
    job->Release();
    EraseJob(running, job.get());
  }
  for (auto& job : added) {
    if (job->Start(multi_, share_)) {
      running.push_back(std::move(job));
    } else {
      // A job that could not start still goes to finished_, so its transfer ends with the error
      // Start set.
      std::lock_guard guard(lock_);
      finished_.push_back(std::move(job));
    }
  }
}

void CurlWorker::CollectFinished(std::vector<std::shared_ptr<CurlJob>>& running) {
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    CurlJob* job = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &job);
    // Finish removes the handle, which ends this message's life: copy the result first.
    const CURLcode code = message->data.result;
    // When Finish returns false the request was sent again, so the job stays in running.
    if (job == nullptr || !job->Finish(code)) continue;
    const auto it = std::find_if(running.begin(), running.end(),
                                 [job](const std::shared_ptr<CurlJob>& j) { return j.get() == job; });
    if (it == running.end()) continue;
    std::lock_guard guard(lock_);
    finished_.push_back(std::move(*it));
    running.erase(it);
  }
}

void CurlWorker::Run() {
  std::vector<std::shared_ptr<CurlJob>> running;
  while (true) {
    {
      std::lock_guard guard(lock_);
      if (stopping_) break;
    }
    StartJobs(running);
    int active = 0;
    curl_multi_perform(multi_, &active);
    CollectFinished(running);
    // A wake-up sent before this call is not lost: the poll then returns at once.
    curl_multi_poll(multi_, nullptr, 0, kCurlIdleWaitMs, nullptr);
  }
  // The handles must leave the group before the destructor frees it.
  for (const auto& job : running) job->Release();
}

}  // namespace engine::net
