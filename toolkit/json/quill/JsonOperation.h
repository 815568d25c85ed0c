#pragma once
// One request of the middle generation's client: like Quillmarsh::Json::JsonOperation (a form
// POST of the pairs in order, a GET without any; success only for a reply without an error whose
// text begins with "{" and ends with "}"; success, failure and finally lists, finally last;
// GetJson<T> maps once per type) with these differences: the pairs are of any kind, a pair whose
// value is absent is left out altogether, every other value is sent as its text form; the time
// limit is a setting, absent by default, so a request waits until its transfer ends; a limit that
// passes on the monotonic clock aborts the transfer. Made unstarted by Quill::JsonManager::Create;
// Start polls it on the manager, whose destruction stops it without further callbacks. The steps
// are those of every generation's request (toolkit/json/JsonRequest.h).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/basic/ObjectValue.h"
#include "toolkit/json/JsonRequest.h"

namespace Quill {

class JsonManager;

class JsonOperation : public toolkit::json::JsonRequest<JsonOperation, JsonManager> {
 public:
  // Key, value, key, value ...
  using Pairs = std::vector<toolkit::ObjectValue>;

  static constexpr float DefaultTimeLimit = 30.0f;  // kept with the client; no request uses it

  // An empty URL, and a missing or repeated key, are refused (logged, null). An odd pair count
  // logs an error and adds no field.
  static std::shared_ptr<JsonOperation> Make(JsonManager& manager, const std::string& url,
                                             std::optional<float> timeLimit, Callback success, Callback failure,
                                             Callback finally, const Pairs& pairs);

  // Adds pairs after the existing ones and rebuilds the form (a refused list changes nothing).
  void AddWWWForm(const Pairs& pairs);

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

 private:
  friend class toolkit::json::JsonRequest<JsonOperation, JsonManager>;
  static constexpr const char* kCastFailure = "Jsonキャスト失敗 : ";

  JsonOperation() = default;
  // False for a refused list; `argumentError` tells a bad key from an odd count.
  bool AddPairs(const Pairs& pairs, std::string* argumentError);
  std::optional<float> PollingTimeLimit() const { return timeLimit_; }
  void LogMappingFailure() const {
    if (Debug::isDebugBuild()) {
      Debug::Log("Jsonのオブジェクト化に失敗");
      Debug::Log(ReplyForLog());
    }
  }

  std::optional<float> timeLimit_;
};

}  // namespace Quill
