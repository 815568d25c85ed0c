#include "toolkit/json/JsonOperation.h"

#include <exception>

#include "engine/Clock.h"
#include "engine/net/LogMask.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/JsonObjectText.h"
#include "toolkit/json/PostForm.h"
#include "toolkit/json/ReplyLogMask.h"

namespace Quillmarsh::Json {
namespace {

constexpr const char* kJsonOperationNoManager = "JsonManagerの参照がありません。";

}  // namespace

std::shared_ptr<JsonOperation> JsonOperation::Make(JsonManager* manager, const std::string& url, Callback success,
                                                   Callback failure, Callback finally, const Pairs& pairs) {
  std::shared_ptr<JsonOperation> operation(new JsonOperation());
  if (manager == nullptr) {
    Debug::Log(kJsonOperationNoManager);
    return operation;
  }
  if (url.empty()) {
    Debug::Log("urlが設定されていません。");
    return nullptr;
  }
  operation->manager_ = manager;
  operation->url_ = url;
  Append(operation->success_, std::move(success));
  Append(operation->failure_, std::move(failure));
  Append(operation->finally_, std::move(finally));
  std::string argumentError;
  if (!operation->AddPairs(pairs, &argumentError) && !argumentError.empty()) return nullptr;
  return operation;
}

JsonOperation::~JsonOperation() = default;

JsonManager* JsonOperation::manager() const { return manager_.get(); }

bool JsonOperation::AddPairs(const Pairs& pairs, std::string* argumentError) {
  if (pairs.empty()) return true;
  const bool added = Quillmarsh::Basic::Collection::CollectionToDictionary(post_, pairs, argumentError) != nullptr;
  if (!argumentError->empty()) {
    Debug::LogError("JsonOperation: the pairs for " + url_ + " are refused: " + *argumentError);
  }
  if (post_ && post_->empty()) post_.reset();
  RebuildForm();
  return added;
}

void JsonOperation::RebuildForm() { form_ = toolkit::json::PostForm(post_); }

void JsonOperation::AddWWWForm(const Pairs& pairs) {
  std::string argumentError;
  AddPairs(pairs, &argumentError);
}

void JsonOperation::RemoveAtWWWForm(const std::vector<std::string>& keys) {
  if (keys.empty() || !post_) return;
  for (const auto& key : keys) {
    if (!key.empty()) post_->Remove(key);
  }
  RebuildForm();
}

void JsonOperation::Start() {
  JsonManager* manager = manager_.get();
  if (manager == nullptr) {
    Debug::Log(kJsonOperationNoManager);
    return;
  }
  if (started_) {
    Debug::LogWarning("JsonOperation: the request to " + url_ + " was started already");
    return;
  }
  started_ = true;
  const engine::WebRequestOptions options = toolkit::json::ReplyParse::RequestOptions();
  www_ = form_ ? std::make_unique<engine::WebRequest>(url_, *form_, options)
               : std::make_unique<engine::WebRequest>(url_, options);
  parse_.reset();
  json_.reset();
  jsonType_ = nullptr;
  status_ = Status::Pending;
  mode_ = Mode::Connect;
  const engine::RoutineHandle polling = manager->StartRoutine(Polling(shared_from_this()));
  if (!polling && !isComplete_) {
    // The manager could not host the polling: no callback will run, so nothing is left sending.
    Debug::LogWarning("JsonOperation: the request to " + url_ + " has no polling and is dropped");
    www_->Abort();
  }
}

engine::Routine JsonOperation::Polling([[maybe_unused]] std::shared_ptr<JsonOperation> self) {
  // `self` keeps this operation alive while the routine runs.
  const double startTime = engine::Clocks::Monotonic();
  isComplete_ = false;
  while (true) {
    if (www_->isDone()) {
      DebugLog();
      if (!www_->error().empty()) {
        status_ = Status::WWWError;
        mode_ = Mode::Failure;
        Run(failure_, "failure");
      } else if (IsJsonObjectText(www_->text())) {
        parse_ = std::make_unique<toolkit::json::ReplyParse>(www_->text());
        while (!parse_->done()) co_await engine::NextFrame{};
        mode_ = Mode::Success;
        Run(success_, "success");
      } else {
        mode_ = Mode::Failure;
        Debug::Log("Jsonのデシリアライズに失敗しました・");
        Run(failure_, "failure");
      }
      Finish();
      co_return;
    }
    if (engine::Clocks::Monotonic() - startTime >= TimeLimit) {
      status_ = Status::TimeOut;
      mode_ = Mode::Failure;
      www_->Abort();  // a late reply must run nothing
      Run(failure_, "failure");
      Debug::Log("タイムアウトしました。");
      Finish();
      co_return;
    }
    co_await engine::NextFrame{};
  }
}

bool JsonOperation::Run(const std::vector<Callback>& list, const char* which) {
  const std::vector<Callback> callbacks = list;  // a callback may add to the list
  for (const auto& callback : callbacks) {
    try {
      callback(*this);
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

void JsonOperation::Finish() {
  isComplete_ = true;
  Run(finally_, "finally");
}

bool JsonOperation::HasJsonReply() const {
  return started_ && www_ && www_->isDone() && www_->error().empty() && parse_ && parse_->done();
}

std::string JsonOperation::ReplyForLog() const { return MaskReplyForLog(www_->text()); }

void JsonOperation::DebugLog() const {
  if (!Debug::isDebugBuild()) return;
  if (!www_) {
    Debug::Log("wwwの参照がありません。");
    return;
  }
  Debug::Log(url_);
  const std::string error = www_->error();
  Debug::Log(error.empty() ? ReplyForLog() : error);
  if (!post_) return;
  for (const auto& [key, value] : *post_) Debug::Log(key + " : " + engine::net::LogMask::Value(key, value.value_or("")));
}

}  // namespace Quillmarsh::Json
