#pragma once
// One server request: a form POST of text pairs in the given order (a GET when there are none),
// with success, failure and finally callbacks. Made unstarted by JsonManager::Create; Start sends
// it and hosts its polling on the manager, whose first step runs inside Start. The reply is a
// success only when it came without an error and its text begins with "{" and ends with "}";
// a transport or status error, any other text, or 30 seconds on the monotonic clock without a
// reply (the transfer is then aborted) is a failure. Exactly one of the success or failure lists
// runs, then the finally list. GetJson<T> maps a successful reply onto a record once per type.
// The steps are those of every generation's request (toolkit/json/JsonRequest.h).
//
// Held by shared pointer: by the caller, and by the polling until it completes.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/basic/Collection.h"
#include "toolkit/json/JsonRequest.h"

namespace Quillmarsh::Json {

class JsonManager;

class JsonOperation : public toolkit::json::JsonRequest<JsonOperation, JsonManager> {
 public:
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

  // Adds pairs after the existing ones and rebuilds the form, by the rules of construction (a
  // pair list that is refused changes nothing).
  void AddWWWForm(const Pairs& pairs);

  Mode mode() const { return mode_; }
  Status status() const { return status_; }
  bool isComplete() const { return isComplete_; }

 private:
  friend class toolkit::json::JsonRequest<JsonOperation, JsonManager>;
  static constexpr const char* kCastFailure = "JSONキャスト失敗 : ";

  JsonOperation() = default;
  std::optional<float> PollingTimeLimit() const { return TimeLimit; }
  void LogMappingFailure() const { Debug::Log("FormatException: Input string was not in the correct format"); }
};

}  // namespace Quillmarsh::Json
