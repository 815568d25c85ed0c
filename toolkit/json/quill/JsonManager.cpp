/*
 * Turns a URL, callbacks and pairs into an unstarted request. The static Create calls look up the
 * scene's manager and pass everything to its Connect, which checks the URL, wraps the failure
 * callback and leaves the building to JsonOperation::Make. The shorter overloads fill in what they
 * lack, an absent time limit and null callbacks, and end in the full one. Each of these steps can
 * give null, which is passed straight back to the caller.
 */
#include "toolkit/json/quill/JsonManager.h"

#include <utility>

namespace Quill {

std::shared_ptr<JsonOperation> JsonManager::Create(const std::string& url, std::optional<float> timeLimit,
                                                   Callback success, Callback failure, Callback finally,
                                                   const Pairs& pairs) {
  // The static overloads all end here, so the manager is looked up once per request. It comes
  // before the URL check: with no manager and an empty URL, only the manager line is logged.
  JsonManager* manager = Instance();
  if (manager == nullptr) {
    Debug::Log("JsonManagerが見つかりませんでした。");
    return nullptr;
  }
  return manager->Connect(url, timeLimit, std::move(success), std::move(failure), std::move(finally), pairs);
}

std::shared_ptr<JsonOperation> JsonManager::Create(const std::string& url, Callback success, Callback failure,
                                                   Callback finally, const Pairs& pairs) {
  return Create(url, std::nullopt, std::move(success), std::move(failure), std::move(finally), pairs);
}

std::shared_ptr<JsonOperation> JsonManager::Create(const std::string& url, Callback success, const Pairs& pairs) {
  return Create(url, std::nullopt, std::move(success), nullptr, nullptr, pairs);
}

std::shared_ptr<JsonOperation> JsonManager::Create(const std::string& url, const Pairs& pairs) {
  return Create(url, std::nullopt, nullptr, nullptr, nullptr, pairs);
}

std::shared_ptr<JsonOperation> JsonManager::Connect(const std::string& url, std::optional<float> timeLimit,
                                                    Callback success, Callback failure, Callback finally,
                                                    const Pairs& pairs) {
  // Make has the same check; returning here keeps the message from being logged twice.
  if (url.empty()) {
    Debug::Log("urlが設定されていません。");
    return nullptr;
  }
  // The failure list always holds exactly one entry.
  Callback wrapped = [failure = std::move(failure)](JsonOperation& operation) {
    // Calling an empty std::function throws, so a null failure callback is skipped here, while the
    // wrapper around it is never empty itself.
    if (failure) failure(operation);
  };
  return JsonOperation::Make(*this, url, timeLimit, std::move(success), std::move(wrapped), std::move(finally), pairs);
}

std::shared_ptr<JsonOperation> JsonManager::Connect(const std::string& url, Callback success, Callback failure,
                                                    Callback finally, const Pairs& pairs) {
  return Connect(url, std::nullopt, std::move(success), std::move(failure), std::move(finally), pairs);
}

std::shared_ptr<JsonOperation> JsonManager::Connect(const std::string& url, Callback success, const Pairs& pairs) {
  return Connect(url, std::nullopt, std::move(success), nullptr, nullptr, pairs);
}

std::shared_ptr<JsonOperation> JsonManager::Connect(const std::string& url, const Pairs& pairs) {
  return Connect(url, std::nullopt, nullptr, nullptr, nullptr, pairs);
}

}  // namespace Quill
