#pragma once
// A list of texts kept as one joined text in the engine's stored settings, with its separator
// stored beside it under "Separator_" + key.

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Prefs.h"
#include "toolkit/Debug.h"
#include "toolkit/basic/String.h"

namespace Quillmarsh::Basic::Data {

class PlayerPrefs {
 public:
  static constexpr const char* kSeparatorPrefix = "Separator_";

  // Joins the present elements in order: the first starts the text, each later one appends the
  // separator and itself, an empty separator or element adding nothing (so while the text is
  // still empty the next element starts it without a separator). Stores and saves it; returns
  // the joined text, or "" when the key or the list is missing.
  static std::string Save(const std::optional<std::string>& key, const std::optional<std::string>& separator,
                          const std::vector<std::optional<std::string>>* parameter) {
    if (!key || key->empty()) {
      Debug::Log("keyが設定されていません。");
      return "";
    }
    if (parameter == nullptr || parameter->empty()) {
      Debug::Log("parameterが設定されていません。");
      return "";
    }
    const std::string glue = separator.value_or("");
    if (glue.empty()) Debug::Log("separatorが設定されていません。");
    std::string joined;
    for (const auto& element : *parameter) {
      if (!element) continue;
      joined = joined.empty() ? *element : String::Append(std::vector<std::string>{joined, glue, *element});
    }
    engine::Prefs::SetString(kSeparatorPrefix + *key, glue);
    engine::Prefs::SetString(*key, joined);
    engine::Prefs::Save();
    return joined;
  }

  // The stored list split at every separator (empty pieces kept): the pieces for texts, else one
  // defaultValue per piece. Nothing when the key or the stored text is missing; without a stored
  // separator a text list is the whole text and any other list nothing.
  template <class T>
  static std::optional<std::vector<T>> Load(const std::optional<std::string>& key, const T& defaultValue) {
    if (!key || key->empty()) {
      Debug::Log("keyが設定されていません。");
      return std::nullopt;
    }
    const std::string text = engine::Prefs::GetString(*key, "");
    if (text.empty()) {
      Debug::Log("保存データがありません。");
      return std::nullopt;
    }
    const std::string glue = engine::Prefs::GetString(kSeparatorPrefix + *key, "");
    constexpr bool kText = std::is_same_v<T, std::string>;
    if (glue.empty()) {
      if constexpr (kText) return std::vector<T>{text};
      return std::nullopt;
    }
    std::vector<T> pieces;
    size_t start = 0;
    while (true) {
      const size_t at = text.find(glue, start);
      const std::string piece = text.substr(start, at == std::string::npos ? std::string::npos : at - start);
      if constexpr (kText) {
        pieces.push_back(piece);
      } else {
        pieces.push_back(defaultValue);
      }
      if (at == std::string::npos) break;
      start = at + glue.size();
    }
    return pieces;
  }
};

}  // namespace Quillmarsh::Basic::Data
