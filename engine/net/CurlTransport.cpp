#include "engine/net/CurlTransport.h"

#include <string>

#include "engine/Log.h"
#include "engine/net/CurlJob.h"
#include "engine/net/CurlWorker.h"

namespace engine::net {

// The main thread's side of a job: done once the transport's poll handed the job over.
class CurlTransfer : public Transfer {
 public:
  CurlTransfer(std::shared_ptr<CurlTransport> transport, std::shared_ptr<CurlJob> job)
      : transport_(std::move(transport)), job_(std::move(job)) {}
  ~CurlTransfer() override {
    if (job_->delivered) return;
    job_->abandoned = true;
    transport_->worker_->Cancel(job_);
  }

  bool done() const override { return job_->delivered; }
  const TransferResult& result() const override { return job_->result(); }

 private:
  std::shared_ptr<CurlTransport> transport_;
  std::shared_ptr<CurlJob> job_;
};

CurlTransport::CurlTransport() : worker_(std::make_unique<CurlWorker>()) {}

CurlTransport::~CurlTransport() = default;

std::unique_ptr<Transfer> CurlTransport::Begin(const TransferRequest& request) {
  if (!worker_->ready()) {
    struct Failed : Transfer {
      TransferResult failed{"web requests are unavailable (libcurl failed to start)"};
      bool done() const override { return true; }
      const TransferResult& result() const override { return failed; }
    };
    return std::make_unique<Failed>();
  }
  auto job = std::make_shared<CurlJob>(request);
  worker_->Add(job);
  return std::make_unique<CurlTransfer>(shared_from_this(), std::move(job));
}

void CurlTransport::Poll() {
  for (const auto& job : worker_->TakeFinished()) {
    if (job->abandoned) continue;
    job->delivered = true;
    if (job->tooLarge()) {
      // Dropped in every build: a reply above the cap is a fault of the server or of the cap.
      Log::Warning("web requests: the reply of " + job->url() + " is " + job->result().error + " and is dropped");
    }
  }
}

}  // namespace engine::net
