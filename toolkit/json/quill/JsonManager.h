#pragma once
// The middle generation's request manager: a single scene component (Quill::Singleton) that
// makes requests and hosts their polling. It does not survive scene loads by itself; when its
// object goes, the requests it hosts stop without any further callback. Every Create finds the
// manager first; without one it logs and returns null, so the caller checks before Start:
//
//   if (auto op = Quill::JsonManager::Create(URL::LoadAdTable(), onSuccess, onFailure, onFinally, {"a", "a"}))
//     op->Start();

#include <memory>
#include <optional>
#include <string>

#include "toolkit/json/quill/JsonOperation.h"
#include "toolkit/singleton/Singleton.h"

namespace Quill {

class JsonManager : public Quill::Singleton<JsonManager> {
 public:
  using Callback = JsonOperation::Callback;
  using Pairs = JsonOperation::Pairs;

  // Null without a manager, for an empty URL or a refused pair list.
  static std::shared_ptr<JsonOperation> Create(const std::string& url, std::optional<float> timeLimit, Callback success,
                                               Callback failure, Callback finally, const Pairs& pairs = {});
  // These give no time limit.
  static std::shared_ptr<JsonOperation> Create(const std::string& url, Callback success, Callback failure,
                                               Callback finally, const Pairs& pairs = {});
  static std::shared_ptr<JsonOperation> Create(const std::string& url, Callback success, const Pairs& pairs = {});
  static std::shared_ptr<JsonOperation> Create(const std::string& url, const Pairs& pairs = {});

  std::shared_ptr<JsonOperation> Connect(const std::string& url, std::optional<float> timeLimit, Callback success,
                                         Callback failure, Callback finally, const Pairs& pairs = {});
  std::shared_ptr<JsonOperation> Connect(const std::string& url, Callback success, Callback failure, Callback finally,
                                         const Pairs& pairs = {});
  std::shared_ptr<JsonOperation> Connect(const std::string& url, Callback success, const Pairs& pairs = {});
  std::shared_ptr<JsonOperation> Connect(const std::string& url, const Pairs& pairs = {});
};

}  // namespace Quill
