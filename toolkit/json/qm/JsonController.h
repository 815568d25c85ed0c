#pragma once
// The self-starting server request: one object per request, typed by its reply record T (which
// derives from QM::Json::JsonBase), that sends itself when constructed and reports through two
// callbacks. It needs no manager in the scene: the routines of each reply type run on a "Json
// Thread" object made on first use (and made again once destroyed). The pairs are key, value,
// key, value ... of any kind (see PostValue.h): an absent value skips its pair, an array sends one
// field per element; pairs make a form POST, no pairs a GET.
//
// Success needs a reply without a transport error whose text is a JSON object that maps onto T
// with `eof` true and `error` empty; everything else, and a time limit passed on the monotonic
// clock (the transfer is then aborted), calls `failure` once. Each finished request writes one
// summary line, "JsonController : <status>" and the exchange, with secrets masked.
//
//   QM::Json::JsonController<ProductJson>(Quillmarsh::Json::URL::Purchase("GetProductList"),
//                                         [](const ProductJson& reply) { ... }, [] { ... });
//
// The handle may be dropped at once; the running routine keeps the request alive.

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/Ref.h"
#include "engine/json/JsonMapper.h"
#include "toolkit/Debug.h"
#include "toolkit/json/qm/JsonBase.h"
#include "toolkit/json/qm/JsonConnectionStatus.h"
#include "toolkit/json/qm/JsonControllerCore.h"
#include "toolkit/json/qm/JsonThread.h"

namespace QM::Json {

template <class T>
  requires(std::derived_from<T, JsonBase>&& engine::record::Record<T>)
class JsonController {
 public:
  using Success = std::function<void(const T&)>;
  using Failure = std::function<void()>;
  using Pairs = detail::JsonControllerCore::Pairs;

  static constexpr float DefaultTimeLimit = 30.0f;

  JsonController(const std::string& url, Success success, Failure failure, Pairs pairs = {})
      : JsonController(url, DefaultTimeLimit, std::move(success), std::move(failure), std::move(pairs)) {}
  // No time limit (nullopt): the request waits until the transfer ends.
  JsonController(const std::string& url, std::optional<float> timeLimit, Success success, Failure failure,
                 Pairs pairs = {}) {
    if (url.empty()) {
      Debug::LogError("urlが設定されていません。");
      return;
    }
    state_ = std::make_shared<State>(url, timeLimit, std::move(success), std::move(failure), std::move(pairs));
    JsonThread* thread = Host();
    const engine::RoutineHandle routine = thread->StartRoutine(detail::JsonControllerCore::Run(state_));
    if (!routine && !state_->IsComplete()) {
      Debug::LogWarning("JsonController : the request to " + url + " has no host to run on and is dropped");
    }
  }

  // False until the request has finished in any way (and always for a refused URL).
  bool IsComplete() const { return state_ && state_->IsComplete(); }
  JsonConnectionStatus CurrentStatus() const {
    return state_ ? state_->CurrentStatus() : JsonConnectionStatus::Connecting;
  }
  // The summary line of the finished request; "" until then and after a time-out.
  std::string Log() const { return state_ ? state_->Log() : std::string(); }

 private:
  class State final : public detail::JsonControllerCore {
   public:
    State(std::string url, std::optional<float> timeLimit, Success success, Failure failure, Pairs pairs)
        : JsonControllerCore(std::move(url), timeLimit, std::move(failure), std::move(pairs)),
          success_(std::move(success)) {}

   private:
    Verdict Judge(const toolkit::json::ReplyParse& reply) override {
      engine::json::Result<T> mapped = reply.Map<T>();
      if (!mapped) return Verdict::NotMapped;
      const JsonBase& base = mapped.value;
      if (!base.error.empty() || !base.eof) return Verdict::Rejected;
      record_ = std::move(mapped.value);
      return Verdict::Accepted;
    }
    void DeliverSuccess() override {
      if (success_ && record_) success_(*record_);
    }

    Success success_;
    std::optional<T> record_;
  };

  // One host per reply type.
  static JsonThread* Host() {
    if (!host) host = JsonThread::Create();
    return host.get();
  }
  static inline engine::Ref<JsonThread> host;

  std::shared_ptr<State> state_;
};

}  // namespace QM::Json
