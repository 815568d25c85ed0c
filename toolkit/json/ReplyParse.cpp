#include "toolkit/json/ReplyParse.h"

#include <atomic>
#include <system_error>
#include <thread>

#include "engine/Log.h"
#include "engine/json/JsonMapper.h"

namespace toolkit::json {
namespace {

std::atomic<std::size_t> parsesOnWorkers{0};

}  // namespace

struct ReplyParse::Job {
  std::string text;
  nlohmann::json value;
  std::string error;
  bool parsed = false;
  std::atomic<bool> done{false};

  void Run() {
    parsed = engine::json::detail::ParseText(text, value, error);
    text = std::string();  // the copy is not needed any more
    done.store(true, std::memory_order_release);
  }
};

engine::WebRequestOptions ReplyParse::RequestOptions() {
  engine::net::TransferLimits limits = engine::WebRequest::Limits();
  if (limits.maxReplyBytes > MaxReplyBytes) limits.maxReplyBytes = MaxReplyBytes;
  return engine::WebRequestOptions{.limits = limits};
}

ReplyParse::ReplyParse(const std::string& text) : job_(std::make_shared<Job>()) {
  job_->text = text;
  large_ = text.size() > InlineBytes;
  if (!large_) {
    job_->Run();
    return;
  }
  ++parsesOnWorkers;
  try {
    std::thread([job = job_] {
      job->Run();
      --parsesOnWorkers;
    }).detach();
  } catch (const std::system_error& e) {
    --parsesOnWorkers;
    engine::Log::Warning(std::string("ReplyParse: no worker thread (") + e.what() +
                         "); the reply is parsed in the frame");
    job_->Run();
  }
}

ReplyParse::~ReplyParse() {
  // A large parsed value is freed on a worker too: tens of thousands of nodes cost a frame.
  if (!large_ || !done()) return;  // a worker still parsing frees it itself when it ends
  try {
    std::thread([job = std::move(job_)]() mutable { job.reset(); }).detach();
  } catch (const std::system_error&) {
    // No thread: the value is freed here.
  }
}

std::size_t ReplyParse::Running() { return parsesOnWorkers.load(); }

bool ReplyParse::done() const { return job_->done.load(std::memory_order_acquire); }

const nlohmann::json* ReplyParse::value() const { return done() && job_->parsed ? &job_->value : nullptr; }

const std::string& ReplyParse::error() const {
  static const std::string pending = "the reply is still being read";
  return done() ? job_->error : pending;
}

}  // namespace toolkit::json
