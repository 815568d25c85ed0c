#pragma once
// One request of the middle generation's client: like Quillmarsh::Json::JsonOperation (a form
// POST of the pairs in order, a GET without any; success only for a reply without an error whose
// text begins with "{" and ends with "}"; success, failure and finally lists, finally last;
// GetJson<T> maps once per type) with these differences: the pairs are of any kind, a pair whose
// value is absent is left out altogether, every other value is sent as its text form; the time
// limit is a setting, absent by default, so a request waits until its transfer ends; a limit that
// passes on the monotonic clock aborts the transfer. Made unstarted by Quill::JsonManager::Create;
// Start polls it on the manager, whose destruction stops it without further callbacks.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/json/JsonMapper.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "toolkit/Debug.h"
#include "toolkit/basic/ObjectValue.h"
#include "toolkit/basic/TextMap.h"
#include "toolkit/basic/TypeName.h"
#include "toolkit/json/ReplyParse.h"

namespace Quill {

class JsonManager;

class JsonOperation : public std::enable_shared_from_this<JsonOperation> {
 public:
  enum class Mode { None = 0, Connect = 1, Success = 2, Failure = 3 };
  // Only Pending, WWWError and TimeOut are ever set.
  enum class Status { Pending = 0, Error = 1, WWWError = 2, Maintenance = 3, ServerError = 4, DeficitJson = 5, TimeOut = 6 };

  using Callback = std::function<void(JsonOperation&)>;
  // Key, value, key, value ...
  using Pairs = std::vector<toolkit::ObjectValue>;

  static constexpr float DefaultTimeLimit = 30.0f;  // kept with the client; no request uses it

  // An empty URL, and a missing or repeated key, are refused (logged, null). An odd pair count
  // logs an error and adds no field.
  static std::shared_ptr<JsonOperation> Make(JsonManager& manager, const std::string& url,
                                             std::optional<float> timeLimit, Callback success, Callback failure,
                                             Callback finally, const Pairs& pairs);
  JsonOperation(const JsonOperation&) = delete;
  JsonOperation& operator=(const JsonOperation&) = delete;

  // Sends the request; an operation is started once.
  void Start();

  // The reply as a T, or null unless the request succeeded by the JSON-object test.
  template <engine::record::Record T>
  std::shared_ptr<T> GetJson();

  // The URL, the error or else the reply text, then each pair as "key : value"; secrets masked.
  void DebugLog() const;

  template <class... Callbacks>
  void AddSuccess(Callbacks&&... callbacks) { (Append(success_, std::forward<Callbacks>(callbacks)), ...); }
  template <class... Callbacks>
  void AddFailure(Callbacks&&... callbacks) { (Append(failure_, std::forward<Callbacks>(callbacks)), ...); }
  template <class... Callbacks>
  void AddFinally(Callbacks&&... callbacks) { (Append(finally_, std::forward<Callbacks>(callbacks)), ...); }
  // Adds pairs after the existing ones and rebuilds the form (a refused list changes nothing).
  void AddWWWForm(const Pairs& pairs);
  // Removes the named keys that are present (empty names skipped) and rebuilds the form.
  void RemoveAtWWWForm(const std::vector<std::string>& keys);

  // The reply test: not empty, "{" first and "}" last.
  static bool IsJason(std::string_view text);

  Mode CurrentMode() const { return mode_; }
  void CurrentMode(Mode mode) { mode_ = mode; }
  Status CurrentStatus() const { return status_; }
  void CurrentStatus(Status status) { status_ = status; }
  bool IsComplete() const { return isComplete_; }
  void IsComplete(bool complete) { isComplete_ = complete; }
  // Seconds before a request without a reply fails; absent: never.
  std::optional<float> TimeLimit() const { return timeLimit_; }
  void TimeLimit(std::optional<float> seconds) { timeLimit_ = seconds; }

  const std::string& url() const { return url_; }
  // The pairs to post, in order; null when there are none.
  const Quillmarsh::Basic::TextMap* post() const { return post_ ? &*post_ : nullptr; }
  // The form to post; null for a GET.
  const engine::WebForm* form() const { return form_ ? &*form_ : nullptr; }
  const engine::WebRequest* www() const { return www_.get(); }
  JsonManager* manager() const;

 private:
  JsonOperation() = default;
  static void Append(std::vector<Callback>& list, Callback callback) {
    if (callback) list.push_back(std::move(callback));
  }
  // False for a refused list; `argumentError` tells a bad key from an odd count.
  bool AddPairs(const Pairs& pairs, std::string* argumentError);
  void RebuildForm();
  bool HasJsonReply() const;
  std::string ReplyForLog() const;
  static engine::Routine Polling(std::shared_ptr<JsonOperation> self);
  void Run(const std::vector<Callback>& list, const char* which);
  void Finish();

  std::unique_ptr<engine::WebRequest> www_;
  std::unique_ptr<toolkit::json::ReplyParse> parse_;  // the reply's parse, once it came as a JSON object
  std::optional<engine::WebForm> form_;
  std::string url_;
  std::optional<Quillmarsh::Basic::TextMap> post_;
  Mode mode_ = Mode::None;
  std::shared_ptr<void> json_;
  std::vector<Callback> success_;
  std::vector<Callback> failure_;
  std::vector<Callback> finally_;
  bool isComplete_ = false;
  Status status_ = Status::Pending;
  std::optional<float> timeLimit_;
  engine::Ref<JsonManager> manager_;
  const std::type_info* jsonType_ = nullptr;
  bool started_ = false;
};

template <engine::record::Record T>
std::shared_ptr<T> JsonOperation::GetJson() {
  if (!HasJsonReply()) return nullptr;
  if (json_ && jsonType_ != nullptr && *jsonType_ == typeid(T)) return std::static_pointer_cast<T>(json_);
  if (Debug::isDebugBuild()) Debug::Log(ReplyForLog());
  auto mapped = parse_->Map<T>();
  if (mapped) {
    json_ = std::make_shared<T>(std::move(mapped.value));
    jsonType_ = &typeid(T);
  } else {
    // Outside input of the wrong shape is reported in every build, without the reply's values.
    engine::Log::Warning("JsonOperation: the reply of " + url_ + " does not map onto " + toolkit::ShortTypeName<T>() +
                         ": " + mapped.error);
    if (Debug::isDebugBuild()) {
      Debug::Log("Jsonのオブジェクト化に失敗");
      Debug::Log(ReplyForLog());
    }
  }
  if (!json_ || jsonType_ == nullptr || *jsonType_ != typeid(T)) {
    Debug::Log("Jsonキャスト失敗 : " + toolkit::ShortTypeName<T>());
    return nullptr;
  }
  return std::static_pointer_cast<T>(json_);
}

}  // namespace Quill
