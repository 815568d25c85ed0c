#pragma once
// What the two generations' request classes (Quillmarsh::Json::JsonOperation and
// Quill::JsonOperation) share: a form POST of text pairs in order (a GET when there are none),
// polled once per frame on a manager component; a reply is a success only when it came without an
// error and its text begins with "{" and ends with "}"; a transport or status error, any other
// text, or the request's time limit passing on the monotonic clock (the transfer is then aborted)
// is a failure. Exactly one of the success or failure lists runs, then the finally list; a
// callback that throws is logged and the rest of its list skipped. GetJson<T> maps a successful
// reply onto a record once per type.
//
// Op is the request class (held by shared pointer: by the caller, and by the polling until it
// completes), Manager the component that hosts its polling. Op gives:
//   std::optional<float> PollingTimeLimit() const  — the limit, read on every frame; none: never;
//   void LogMappingFailure() const                 — its debug lines when a reply does not map;
//   static constexpr const char* kCastFailure      — the line opening a failed GetJson.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/json/JsonMapper.h"
#include "engine/net/LogMask.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "toolkit/Debug.h"
#include "toolkit/basic/Collection.h"
#include "toolkit/basic/TextMap.h"
#include "toolkit/basic/TypeName.h"
#include "toolkit/json/JsonObjectText.h"
#include "toolkit/json/PostForm.h"
#include "toolkit/json/ReplyLogMask.h"
#include "toolkit/json/ReplyParse.h"

namespace toolkit::json {

template <class Op, class Manager>
class JsonRequest : public std::enable_shared_from_this<Op> {
 public:
  enum class Mode { None = 0, Connect = 1, Success = 2, Failure = 3 };
  // Only Pending, WWWError and TimeOut are ever set; a success and a reply that is not a JSON
  // object keep Pending.
  enum class Status {
    Pending = 0,
    Error = 1,
    WWWError = 2,
    Maintenance = 3,
    ServerError = 4,
    DeficitJson = 5,
    TimeOut = 6
  };

  using Callback = std::function<void(Op&)>;

  JsonRequest(const JsonRequest&) = delete;
  JsonRequest& operator=(const JsonRequest&) = delete;

  // Sends the request; an operation is started once.
  void Start();

  // The reply as a T, or null unless the request succeeded by the JSON-object test. Mapped once
  // per type: the same record comes back for T until another type is asked for.
  template <engine::record::Record T>
  std::shared_ptr<T> GetJson();

  // Logs the exchange line by line: the URL, the error or else the reply text, then each pair as
  // "key : value". Secrets are masked.
  void DebugLog() const;

  // Append the callbacks that are present.
  template <class... Callbacks>
  void AddSuccess(Callbacks&&... callbacks) {
    (Append(success_, std::forward<Callbacks>(callbacks)), ...);
  }
  template <class... Callbacks>
  void AddFailure(Callbacks&&... callbacks) {
    (Append(failure_, std::forward<Callbacks>(callbacks)), ...);
  }
  template <class... Callbacks>
  void AddFinally(Callbacks&&... callbacks) {
    (Append(finally_, std::forward<Callbacks>(callbacks)), ...);
  }

  // Removes the named keys that are present (empty names skipped) and rebuilds the form.
  void RemoveAtWWWForm(const std::vector<std::string>& keys);
  // Replaces the value of a pair already present, in its place, and rebuilds the form; nothing
  // changes when the key is absent or the request has started.
  void ReplaceAtWWWForm(const std::string& key, const std::string& value);

  const std::string& url() const { return url_; }
  // The pairs to post, in order; null when there are none.
  const Quillmarsh::Basic::TextMap* post() const { return post_ ? &*post_ : nullptr; }
  // The form to post; null for a GET.
  const engine::WebForm* form() const { return form_ ? &*form_ : nullptr; }
  // The running request; null until Start.
  const engine::WebRequest* www() const { return www_.get(); }
  Manager* manager() const { return manager_.get(); }

 protected:
  JsonRequest() = default;
  ~JsonRequest() = default;

  // Fills what every request is made with: its manager, URL and callbacks.
  void Set(Manager* manager, const std::string& url, Callback success, Callback failure, Callback finally);
  static void Append(std::vector<Callback>& list, Callback callback) {
    if (callback) list.push_back(std::move(callback));
  }
  // Adds text pairs after the existing ones (a missing value is sent as "") and rebuilds the
  // form. False for a refused list (nothing changes); `argumentError` tells a missing or
  // repeated key from an odd count.
  bool AddTexts(const Quillmarsh::Basic::Collection::Texts& pairs, std::string* argumentError);

  // The reply text for the log, secrets masked.
  std::string ReplyForLog() const { return Quillmarsh::Json::MaskReplyForLog(www_->text()); }

  Mode mode_ = Mode::None;
  Status status_ = Status::Pending;
  bool isComplete_ = false;

 private:
  void RebuildForm() { form_ = PostForm(post_); }
  bool HasJsonReply() const {
    return started_ && www_ && www_->isDone() && www_->error().empty() && parse_ && parse_->done();
  }
  static engine::Routine Polling(std::shared_ptr<Op> self);
  // False when a callback threw (logged); the rest of that list is skipped.
  bool Run(const std::vector<Callback>& list, const char* which);
  void Finish() {
    isComplete_ = true;
    Run(finally_, "finally");
  }
  Op& self() { return static_cast<Op&>(*this); }
  const Op& self() const { return static_cast<const Op&>(*this); }

  std::unique_ptr<engine::WebRequest> www_;
  std::unique_ptr<ReplyParse> parse_;  // the reply's parse, once it came as a JSON object
  std::optional<engine::WebForm> form_;
  std::string url_;
  std::optional<Quillmarsh::Basic::TextMap> post_;
  std::shared_ptr<void> json_;
  std::vector<Callback> success_;
  std::vector<Callback> failure_;
  std::vector<Callback> finally_;
  engine::Ref<Manager> manager_;
  const std::type_info* jsonType_ = nullptr;
  bool started_ = false;
};

template <class Op, class Manager>
void JsonRequest<Op, Manager>::Set(Manager* manager, const std::string& url, Callback success, Callback failure,
                                   Callback finally) {
  manager_ = manager;
  url_ = url;
  Append(success_, std::move(success));
  Append(failure_, std::move(failure));
  Append(finally_, std::move(finally));
}

template <class Op, class Manager>
bool JsonRequest<Op, Manager>::AddTexts(const Quillmarsh::Basic::Collection::Texts& pairs, std::string* argumentError) {
  if (pairs.empty()) return true;
  const bool added = Quillmarsh::Basic::Collection::CollectionToDictionary(post_, pairs, argumentError) != nullptr;
  if (!argumentError->empty()) {
    Debug::LogError("JsonOperation: the pairs for " + url_ + " are refused: " + *argumentError);
  }
  if (post_ && post_->empty()) post_.reset();
  RebuildForm();
  return added;
}

template <class Op, class Manager>
void JsonRequest<Op, Manager>::RemoveAtWWWForm(const std::vector<std::string>& keys) {
  if (keys.empty() || !post_) return;
  for (const auto& key : keys) {
    if (!key.empty()) post_->Remove(key);
  }
  RebuildForm();
}

template <class Op, class Manager>
void JsonRequest<Op, Manager>::ReplaceAtWWWForm(const std::string& key, const std::string& value) {
  if (started_ || !post_ || !post_->Replace(key, value)) return;
  RebuildForm();
}

template <class Op, class Manager>
void JsonRequest<Op, Manager>::Start() {
  Manager* manager = manager_.get();
  if (manager == nullptr) {
    Debug::Log("JsonManagerの参照がありません。");
    return;
  }
  if (started_) {
    Debug::LogWarning("JsonOperation: the request to " + url_ + " was started already");
    return;
  }
  started_ = true;
  const engine::WebRequestOptions options = ReplyParse::RequestOptions();
  www_ = form_ ? std::make_unique<engine::WebRequest>(url_, *form_, options)
               : std::make_unique<engine::WebRequest>(url_, options);
  parse_.reset();
  json_.reset();
  jsonType_ = nullptr;
  status_ = Status::Pending;
  mode_ = Mode::Connect;
  const engine::RoutineHandle polling = manager->StartRoutine(Polling(this->shared_from_this()));
  if (!polling && !isComplete_) {
    // The manager could not host the polling: no callback will run, so nothing is left sending.
    Debug::LogWarning("JsonOperation: the request to " + url_ + " has no polling and is dropped");
    www_->Abort();
  }
}

template <class Op, class Manager>
engine::Routine JsonRequest<Op, Manager>::Polling(std::shared_ptr<Op> self) {
  // `self` keeps the operation alive while the routine runs.
  JsonRequest& op = *self;
  const double startTime = engine::Clocks::Monotonic();
  op.isComplete_ = false;
  while (true) {
    if (op.www_->isDone()) {
      op.DebugLog();
      if (!op.www_->error().empty()) {
        op.status_ = Status::WWWError;
        op.mode_ = Mode::Failure;
        op.Run(op.failure_, "failure");
      } else if (Quillmarsh::Json::IsJsonObjectText(op.www_->text())) {
        op.parse_ = std::make_unique<ReplyParse>(op.www_->text());
        while (!op.parse_->done()) co_await engine::NextFrame{};
        op.mode_ = Mode::Success;
        op.Run(op.success_, "success");
      } else {
        op.mode_ = Mode::Failure;
        Debug::Log("Jsonのデシリアライズに失敗しました・");
        op.Run(op.failure_, "failure");
      }
      op.Finish();
      co_return;
    }
    const std::optional<float> limit = op.self().PollingTimeLimit();
    if (limit && engine::Clocks::Monotonic() - startTime >= *limit) {
      op.status_ = Status::TimeOut;
      op.mode_ = Mode::Failure;
      op.www_->Abort();  // a late reply must run nothing
      op.Run(op.failure_, "failure");
      Debug::Log("タイムアウトしました。");
      op.Finish();
      co_return;
    }
    co_await engine::NextFrame{};
  }
}

template <class Op, class Manager>
bool JsonRequest<Op, Manager>::Run(const std::vector<Callback>& list, const char* which) {
  const std::vector<Callback> callbacks = list;  // a callback may add to the list
  for (const auto& callback : callbacks) {
    try {
      callback(self());
    } catch (const std::exception& e) {
      Debug::LogError(std::string("JsonOperation: a ") + which + " callback of " + url_ + " failed: " + e.what());
      return false;
    } catch (...) {
      Debug::LogError(std::string("JsonOperation: a ") + which + " callback of " + url_ + " failed");
      return false;
    }
  }
  return true;
}

template <class Op, class Manager>
void JsonRequest<Op, Manager>::DebugLog() const {
  if (!Debug::isDebugBuild()) return;
  if (!www_) {
    Debug::Log("wwwの参照がありません。");
    return;
  }
  Debug::Log(url_);
  const std::string error = www_->error();
  Debug::Log(error.empty() ? ReplyForLog() : error);
  if (!post_) return;
  for (const auto& [key, value] : *post_)
    Debug::Log(key + " : " + engine::net::LogMask::Value(key, value.value_or("")));
}

template <class Op, class Manager>
template <engine::record::Record T>
std::shared_ptr<T> JsonRequest<Op, Manager>::GetJson() {
  if (!HasJsonReply()) return nullptr;
  if (json_ && jsonType_ != nullptr && *jsonType_ == typeid(T)) return std::static_pointer_cast<T>(json_);
  if (Debug::isDebugBuild()) Debug::Log(ReplyForLog());
  auto mapped = parse_->template Map<T>();
  if (mapped) {
    json_ = std::make_shared<T>(std::move(mapped.value));
    jsonType_ = &typeid(T);
  } else {
    // Outside input of the wrong shape is reported in every build, without the reply's values.
    engine::Log::Warning("JsonOperation: the reply of " + url_ + " does not map onto " + toolkit::ShortTypeName<T>() +
                         ": " + mapped.error);
    self().LogMappingFailure();
  }
  if (!json_ || jsonType_ == nullptr || *jsonType_ != typeid(T)) {
    Debug::Log(Op::kCastFailure + toolkit::ShortTypeName<T>());
    return nullptr;
  }
  return std::static_pointer_cast<T>(json_);
}

}  // namespace toolkit::json
