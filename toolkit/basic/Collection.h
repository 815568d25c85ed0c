#pragma once
// Empty-or-missing tests and pair lists of the oldest toolkit generation. A missing collection is
// a null pointer or an empty optional; a missing element is a null pointer, handle, callback or
// an empty optional.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "toolkit/basic/ObjectValue.h"
#include "toolkit/basic/TextMap.h"

namespace Quillmarsh::Basic {

namespace detail {
template <class T>
struct IsOptionalType : std::false_type {};
template <class T>
struct IsOptionalType<std::optional<T>> : std::true_type {};

// Whether an element counts as missing.
template <class T>
bool IsAbsent(const T& element) {
  if constexpr (std::is_pointer_v<T> || std::is_same_v<T, std::nullptr_t>) return element == nullptr;
  else if constexpr (IsOptionalType<T>::value) return !element.has_value();
  else if constexpr (std::is_constructible_v<bool, const T&>) return !static_cast<bool>(element);
  else return false;
}
}  // namespace detail

class Collection {
 public:
  // Key, value, key, value ...; any entry may be missing.
  using Texts = std::vector<std::optional<std::string>>;
  // Keeps no order.
  using Hashtable = std::unordered_map<std::string, std::optional<std::string>>;

  template <class C>
  static bool IsNullOrEmpty(const C* collection) {
    return collection == nullptr || collection->empty();
  }
  template <class C>
  static bool IsNullOrEmpty(const std::optional<C>& collection) {
    return !collection || collection->empty();
  }
  // Missing list, index outside it, or a missing element there.
  template <class T>
  static bool IsNullOrEmpty(const std::vector<T>* list, int32_t index) {
    if (list == nullptr || index < 0 || static_cast<std::size_t>(index) >= list->size()) return true;
    return detail::IsAbsent((*list)[static_cast<std::size_t>(index)]);
  }
  template <class T>
  static bool IsNullOrExist(const std::vector<T>* array, int32_t index) {
    return IsNullOrEmpty(array, index);
  }
  // Missing table, key not in it, or a missing value under it (an empty text counts as present).
  static bool IsNullOrEmpty(const Hashtable* table, std::string_view key);
  static bool IsNullOrEmpty(const TextMap* map, std::string_view key);

  // The pairs of `texts`. Missing for an empty list, and for an odd count (with an error line).
  // A missing or repeated key is an argument error: its text goes to `argumentError` (logged as an
  // error when that is null) and the result is missing.
  static std::optional<Hashtable> CollectionToHashtable(const Texts& texts, std::string* argumentError = nullptr);
  // The same for values of any kind, each kept by its text form (toolkit/basic/ObjectValue.h).
  static std::optional<Hashtable> CollectionToHashtable(std::span<const toolkit::ObjectValue> objects,
                                                        std::string* argumentError = nullptr);
  // The same, keys enumerated in list order.
  static std::optional<TextMap> CollectionToDictionary(const Texts& texts, std::string* argumentError = nullptr);
  // Adds the pairs to `map` (made empty first when missing) and returns it; null, with `map` left as
  // it was apart from being made, for an odd count or an argument error (a key missing, repeated,
  // or already in the map). Nothing happens for an empty list.
  static TextMap* CollectionToDictionary(std::optional<TextMap>& map, const Texts& texts,
                                         std::string* argumentError = nullptr);

  // Appends the present elements of `array` in order, making the list when it is missing; an
  // empty array leaves `list` as it is.
  template <class T>
  static std::optional<std::vector<T>>& AddCollection(std::optional<std::vector<T>>& list,
                                                      const std::vector<T>& array) {
    if (array.empty()) return list;
    if (!list) list.emplace();
    for (const auto& element : array) {
      if (!detail::IsAbsent(element)) list->push_back(element);
    }
    return list;
  }
  // The same array.
  template <class T>
  static const std::vector<T>* ToCollection(const std::vector<T>* array) {
    return array;
  }
  // A new list of every element (missing ones too); missing for a missing or empty array.
  template <class T>
  static std::optional<std::vector<T>> ToList(const std::vector<T>* array) {
    if (IsNullOrEmpty(array)) return std::nullopt;
    return *array;
  }

 protected:
  static bool CheckPairs(const Texts& texts, const TextMap* existing, std::string* argumentError);
};

class Cast {
 public:
  // Every component of type T on each present object, object by object; missing when none has
  // one. A missing or empty list logs "GameObjectが設定されていません。".
  template <class T, class ObjectList>
  static std::optional<std::vector<T*>> GetUpCastList(const ObjectList* objects) {
    if (objects == nullptr || objects->empty()) {
      LogNoObjects();
      return std::nullopt;
    }
    std::optional<std::vector<T*>> found;
    for (const auto& entry : *objects) {
      const engine::GameObject* object = entry;
      if (object == nullptr) continue;
      Collection::AddCollection(found, object->template GetComponents<T>());
    }
    return found;
  }

 private:
  static void LogNoObjects();
};

}  // namespace Quillmarsh::Basic
