/*
 * Builds requests for the managers' Create forms and leaves sending and polling to the JsonRequest
 * base.
 */
#include "toolkit/json/JsonOperation.h"

#include "toolkit/json/JsonManager.h"

namespace Quillmarsh::Json {

std::shared_ptr<JsonOperation> JsonOperation::Make(JsonManager* manager, const std::string& url, Callback success,
                                                   Callback failure, Callback finally, const Pairs& pairs) {
  // Uses new because the constructor is private and make_shared could not reach it.
  std::shared_ptr<JsonOperation> operation(new JsonOperation());
  if (manager == nullptr) {
    Debug::Log("JsonManagerの参照がありません。");
    return operation;
  }
  if (url.empty()) {
    Debug::Log("urlが設定されていません。");
    return nullptr;
  }
  // Set comes before AddTexts so that a refusal can name the URL in its log line.
  operation->Set(manager, url, std::move(success), std::move(failure), std::move(finally));
  std::string argumentError;
  // An odd count fails with an empty argumentError, so the request survives without fields.
  if (!operation->AddTexts(pairs, &argumentError) && !argumentError.empty()) return nullptr;
  return operation;
}

JsonOperation::~JsonOperation() = default;

void JsonOperation::AddWWWForm(const Pairs& pairs) {
  std::string argumentError;
  AddTexts(pairs, &argumentError);
}

}  // namespace Quillmarsh::Json
