/*
 * Builds tables from flat key, value lists and tests entries for absence. Both builders run
 * CheckPairs over the whole list before adding anything, so a bad pair late in the list never
 * leaves a half-filled result. Values may be missing, keys may not.
 */
#include "toolkit/basic/Collection.h"

#include "toolkit/Debug.h"

namespace Quillmarsh::Basic {
namespace {

constexpr const char* kCollectionOddCount = "Hash requires an even number of arguments!";

void Report(std::string text, std::string* argumentError) {
  if (argumentError != nullptr) *argumentError = std::move(text);
  else Debug::LogError(text);
}

}  // namespace

bool Collection::IsNullOrEmpty(const Hashtable* table, std::string_view key) {
  if (table == nullptr) return true;
  const auto it = table->find(std::string(key));
  // A key stored with a missing value answers the same as a key that is not there.
  return it == table->end() || !it->second.has_value();
}

bool Collection::IsNullOrEmpty(const TextMap* map, std::string_view key) {
  if (map == nullptr) return true;
  const TextMap::Value* value = map->Find(key);
  return value == nullptr || !value->has_value();
}

bool Collection::CheckPairs(const Texts& texts, const TextMap* existing, std::string* argumentError) {
  if (texts.size() % 2 != 0) {
    // An odd count is logged even when the caller passed `argumentError`, which stays untouched;
    // only key errors go through Report.
    Debug::LogError(kCollectionOddCount);
    return false;
  }
  for (std::size_t i = 0; i < texts.size(); i += 2) {
    if (!texts[i]) {
      Report("Hash keys must be present: element " + std::to_string(i) + " is missing", argumentError);
      return false;
    }
    bool repeated = existing != nullptr && existing->Contains(*texts[i]);
    // Compares with the earlier keys only, stepping by two to skip values: in {"a", "1", "a",
    // "2"}, i = 2 matches j = 0. The cost grows with the square of the pair count.
    for (std::size_t j = 0; j < i && !repeated; j += 2) repeated = texts[j] == texts[i];
    if (repeated) {
      Report("Hash keys must be distinct: \"" + *texts[i] + "\" is given twice", argumentError);
      return false;
    }
  }
  return true;
}

std::optional<Collection::Hashtable> Collection::CollectionToHashtable(const Texts& texts, std::string* argumentError) {
  if (texts.empty() || !CheckPairs(texts, nullptr, argumentError)) return std::nullopt;
  // The argument is a starting bucket count, not a number of entries: four texts ask for two
  // buckets.
  Hashtable table(texts.size() / 2);
  for (std::size_t i = 0; i < texts.size(); i += 2) table.emplace(*texts[i], texts[i + 1]);
  return table;
}

std::optional<Collection::Hashtable> Collection::CollectionToHashtable(std::span<const toolkit::ObjectValue> objects,
                                                                       std::string* argumentError) {
  Texts texts;
  texts.reserve(objects.size());
  for (const auto& object : objects) texts.push_back(object.text());
  // Keys are compared after conversion, so two different objects with the same text form count as
  // repeated.
  return CollectionToHashtable(texts, argumentError);
}

std::optional<TextMap> Collection::CollectionToDictionary(const Texts& texts, std::string* argumentError) {
  if (texts.empty()) return std::nullopt;
  std::optional<TextMap> map;
  // The map starts out missing, so only repeats within the list can clash; on failure the map made
  // inside is dropped.
  if (CollectionToDictionary(map, texts, argumentError) == nullptr) return std::nullopt;
  return map;
}

TextMap* Collection::CollectionToDictionary(std::optional<TextMap>& map, const Texts& texts,
                                            std::string* argumentError) {
  if (texts.empty()) return nullptr;
  // Made before the check, which needs a map to look in; a failed check therefore leaves a new,
  // empty map behind.
  if (!map) map.emplace();
  if (!CheckPairs(texts, &*map, argumentError)) return nullptr;
  for (std::size_t i = 0; i < texts.size(); i += 2) map->Add(*texts[i], texts[i + 1]);
  return &*map;
}

void Cast::LogNoObjects() { Debug::Log("GameObjectが設定されていません。"); }

}  // namespace Quillmarsh::Basic
