#include "toolkit/json/quill/JsonOperation.h"

#include <exception>

#include "engine/Clock.h"
#include "engine/net/LogMask.h"
#include "toolkit/basic/Collection.h"
#include "toolkit/json/JsonObjectText.h"
#include "toolkit/json/PostForm.h"
#include "toolkit/json/ReplyLogMask.h"
#include "toolkit/json/quill/JsonManager.h"

namespace Quill {
namespace {

constexpr const char* kJsonOperationOddCount = "Hash requires an even number of arguments!";

}  // namespace

std::shared_ptr<JsonOperation> JsonOperation::Make(JsonManager& manager, const std::string& url,
                                                   std::optional<float> timeLimit, Callback success, Callback failure,
                                                   Callback finally, const Pairs& pairs) {
  if (url.empty()) {
    Debug::Log("urlが設定されていません。");
    return nullptr;
  }
  std::shared_ptr<JsonOperation> operation(new JsonOperation());
  operation->manager_ = &manager;
  operation->url_ = url;
  operation->timeLimit_ = timeLimit;
  Append(operation->success_, std::move(success));
  Append(operation->failure_, std::move(failure));
  Append(operation->finally_, std::move(finally));
  std::string argumentError;
  if (!operation->AddPairs(pairs, &argumentError) && !argumentError.empty()) return nullptr;
  return operation;
}

JsonManager* JsonOperation::manager() const { return manager_.get(); }

bool JsonOperation::IsJason(std::string_view text) { return Quillmarsh::Json::IsJsonObjectText(text); }

bool JsonOperation::AddPairs(const Pairs& pairs, std::string* argumentError) {
  if (pairs.empty()) return true;
  if (pairs.size() % 2 != 0) {
    Debug::LogError(kJsonOperationOddCount);
    return false;
  }
  // Keys by their text form; a pair without a value is left out before the keys are checked.
  Quillmarsh::Basic::Collection::Texts texts;
  for (std::size_t i = 0; i < pairs.size(); i += 2) {
    if (pairs[i + 1].isAbsent()) continue;
    texts.push_back(pairs[i].text());
    texts.push_back(pairs[i + 1].text());
  }
  if (texts.empty()) return true;
  const bool added = Quillmarsh::Basic::Collection::CollectionToDictionary(post_, texts, argumentError) != nullptr;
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
    Debug::Log("JsonManagerの参照がありません。");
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
    Debug::LogWarning("JsonOperation: the request to " + url_ + " has no polling and is dropped");
    www_->Abort();
  }
}

engine::Routine JsonOperation::Polling(std::shared_ptr<JsonOperation> self) {
  JsonOperation& op = *self;
  const double startTime = engine::Clocks::Monotonic();
  op.isComplete_ = false;
  while (true) {
    if (op.www_->isDone()) {
      op.DebugLog();
      if (!op.www_->error().empty()) {
        op.status_ = Status::WWWError;
        op.mode_ = Mode::Failure;
        op.Run(op.failure_, "failure");
      } else if (IsJason(op.www_->text())) {
        op.parse_ = std::make_unique<toolkit::json::ReplyParse>(op.www_->text());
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
    if (op.timeLimit_ && engine::Clocks::Monotonic() - startTime >= *op.timeLimit_) {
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

void JsonOperation::Run(const std::vector<Callback>& list, const char* which) {
  const std::vector<Callback> callbacks = list;  // a callback may add to the list
  for (const auto& callback : callbacks) {
    try {
      callback(*this);
    } catch (const std::exception& e) {
      Debug::LogError(std::string("JsonOperation: a ") + which + " callback of " + url_ + " failed: " + e.what());
      return;
    } catch (...) {
      Debug::LogError(std::string("JsonOperation: a ") + which + " callback of " + url_ + " failed");
      return;
    }
  }
}

void JsonOperation::Finish() {
  isComplete_ = true;
  Run(finally_, "finally");
}

bool JsonOperation::HasJsonReply() const {
  return started_ && www_ && www_->isDone() && www_->error().empty() && parse_ && parse_->done();
}

std::string JsonOperation::ReplyForLog() const { return Quillmarsh::Json::MaskReplyForLog(www_->text()); }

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

}  // namespace Quill
