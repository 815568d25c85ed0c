/*
 * Builds a request in a fixed order: URL check, callbacks, time limit, then the pairs. The pairs
 * are first reduced to a flat key and value text list, which AddTexts checks and adds. A refusal
 * drops the half-built operation, so the caller gets either a usable request or null.
 */
#include "toolkit/json/quill/JsonOperation.h"

#include "toolkit/basic/Collection.h"
#include "toolkit/json/JsonObjectText.h"
#include "toolkit/json/quill/JsonManager.h"

namespace Quill {

std::shared_ptr<JsonOperation> JsonOperation::Make(JsonManager& manager, const std::string& url,
                                                   std::optional<float> timeLimit, Callback success, Callback failure,
                                                   Callback finally, const Pairs& pairs) {
  if (url.empty()) {
    Debug::Log("urlが設定されていません。");
    return nullptr;
  }
  // The constructor is private, so std::make_shared could not reach it.
  std::shared_ptr<JsonOperation> operation(new JsonOperation());
  operation->Set(&manager, url, std::move(success), std::move(failure), std::move(finally));
  operation->timeLimit_ = timeLimit;
  std::string argumentError;
  // An odd count leaves argumentError empty, so that request is still returned, just without
  // fields; only a reported key error gives null.
  if (!operation->AddPairs(pairs, &argumentError) && !argumentError.empty()) return nullptr;
  return operation;
}

bool JsonOperation::IsJason(std::string_view text) { return Quillmarsh::Json::IsJsonObjectText(text); }

bool JsonOperation::AddPairs(const Pairs& pairs, std::string* argumentError) {
  if (pairs.empty()) return true;
  // Must precede the loop below, which reads i + 1 without a bounds check.
  if (pairs.size() % 2 != 0) {
    Debug::LogError("Hash requires an even number of arguments!");
    return false;
  }
  // Keys by their text form; a pair without a value is left out before the keys are checked.
  Quillmarsh::Basic::Collection::Texts texts;
  for (std::size_t i = 0; i < pairs.size(); i += 2) {
    // With {"a", 1, "a", absent, "b", 2} only the first and last pairs remain, so the repeated "a"
    // is not refused.
    if (pairs[i + 1].isAbsent()) continue;
    texts.push_back(pairs[i].text());
    texts.push_back(pairs[i + 1].text());
  }
  return AddTexts(texts, argumentError);
}

void JsonOperation::AddWWWForm(const Pairs& pairs) {
  std::string argumentError;
  AddPairs(pairs, &argumentError);
}

}  // namespace Quill
