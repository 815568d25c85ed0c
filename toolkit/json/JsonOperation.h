#pragma once
// One server request: a form POST of text pairs in the given order (a GET when there are none),
// with success, failure and finally callbacks. Made unstarted by JsonManager::Create; Start sends
// it and hosts its polling on the manager, whose first step runs inside Start. The reply is a
// success only when it came without an error and its text begins with "{" and ends with "}";
// a transport or status error, any other text, or 30 seconds on the monotonic clock without a
// reply (the transfer is then aborted) is a failure. Exactly one of the success or failure lists
// runs, then the finally list. GetJson<T> maps a successful reply onto a record once per type.
//
// Held by shared pointer: by the caller, and by the polling until it completes.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/json/JsonMapper.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "toolkit/Debug.h"
#include "toolkit/basic/Collection.h"
#include "toolkit/basic/TextMap.h"
#include "toolkit/basic/TypeName.h"
#include "toolkit/json/ReplyParse.h"

namespace Quillmarsh::Json {

class JsonManager;

class JsonOperation : public std::enable_shared_from_this<JsonOperation> {
 public:
  enum class Mode { None = 0, Connect = 1, Success = 2, Failure = 3 };
  // Only Pending, WWWError and TimeOut are ever set; a success and a reply that is not a JSON
  // object keep Pending.
  enum class Status { Pending = 0, Error = 1, WWWError = 2, Maintenance = 3, ServerError = 4, DeficitJson = 5, TimeOut = 6 };

  using Callback = std::function<void(JsonOperation&)>;
  // Key, value, key, value ...; a missing value is sent as "".
  using Pairs = Quillmarsh::Basic::Collection::Texts;

  static constexpr float TimeLimit = 30.0f;

  // Without a manager the operation is empty (logged): no URL, no callbacks, and Start does
  // nothing. An empty URL is refused (logged, null). A pair list with a missing or repeated key is
  // refused with an error line: null, and no request. An odd pair count logs an error and the
  // request goes out without fields.
  static std::shared_ptr<JsonOperation> Make(JsonManager* manager, const std::string& url, Callback success,
                                             Callback failure, Callback finally, const Pairs& pairs);
  ~JsonOperation();
  JsonOperation(const JsonOperation&) = delete;
  JsonOperation& operator=(const JsonOperation&) = delete;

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
  void AddSuccess(Callbacks&&... callbacks) { (Append(success_, std::forward<Callbacks>(callbacks)), ...); }
  template <class... Callbacks>
  void AddFailure(Callbacks&&... callbacks) { (Append(failure_, std::forward<Callbacks>(callbacks)), ...); }
  template <class... Callbacks>
  void AddFinally(Callbacks&&... callbacks) { (Append(finally_, std::forward<Callbacks>(callbacks)), ...); }

  // Adds pairs after the existing ones and rebuilds the form, by the rules of construction (a
  // pair list that is refused changes nothing).
  void AddWWWForm(const Pairs& pairs);
  // Removes the named keys that are present (empty names skipped) and rebuilds the form.
  void RemoveAtWWWForm(const std::vector<std::string>& keys);

  const std::string& url() const { return url_; }
  Mode mode() const { return mode_; }
  Status status() const { return status_; }
  bool isComplete() const { return isComplete_; }
  // The pairs to post, in order; null when there are none.
  const Quillmarsh::Basic::TextMap* post() const { return post_ ? &*post_ : nullptr; }
  // The form to post; null for a GET.
  const engine::WebForm* form() const { return form_ ? &*form_ : nullptr; }
  // The running request; null until Start.
  const engine::WebRequest* www() const { return www_.get(); }
  JsonManager* manager() const;

 private:
  JsonOperation() = default;
  static void Append(std::vector<Callback>& list, Callback callback) {
    if (callback) list.push_back(std::move(callback));
  }
  bool AddPairs(const Pairs& pairs, std::string* argumentError);
  void RebuildForm();
  bool HasJsonReply() const;
  std::string ReplyForLog() const;
  engine::Routine Polling(std::shared_ptr<JsonOperation> self);
  // False when a callback threw (logged); the rest of that list is skipped.
  bool Run(const std::vector<Callback>& list, const char* which);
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
    Debug::Log("FormatException: Input string was not in the correct format");
  }
  if (!json_ || jsonType_ == nullptr || *jsonType_ != typeid(T)) {
    Debug::Log("JSONキャスト失敗 : " + toolkit::ShortTypeName<T>());
    return nullptr;
  }
  return std::static_pointer_cast<T>(json_);
}

}  // namespace Quillmarsh::Json
