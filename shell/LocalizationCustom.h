#pragma once
// The game's text table: one CSV asset "Localization" whose header names the languages and whose
// rows give, per key, one text per language. Two independent language slots (running text and
// button captions) each select a column; the choice of each slot is stored as "Language0" /
// "Language1". The table loads on first use and stays for the whole run.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "toolkit/Debug.h"
#include "toolkit/basic/TextForm.h"

class LocalizationCustom {
 public:
  enum class LocalizeType : int32_t { Normal = 0, Button = 1, Max = 2 };

  // When set, gives the asset's bytes instead of the asset store (name → bytes, none if missing).
  static std::function<std::optional<std::string>(const std::string&)> loadFunction;
  // Called after a language has been selected (and once after each load).
  static std::function<void()> onLocalize;
  static bool localizationHasBeenSet;

  // The text of the key in the slot's language; the key itself when no table holds it; empty
  // text (with an error logged) when no table could be loaded.
  static std::string Get(const std::string& key, LocalizeType type);
  // Get without a copy, for texts refreshed every frame: a view of the table's text (valid until
  // the table or the language changes), or of the key itself (valid until the next missing key).
  static std::string_view GetView(const std::string& key, LocalizeType type);
  static std::string Localize(const std::string& key, LocalizeType type) { return Get(key, type); }
  // Get with "{0}", "{1}" … replaced by the parameters' text forms.
  template <toolkit::HasTextForm... Args>
  static std::string Format(const std::string& key, LocalizeType type, const Args&... parameters) {
    return Debug::Format(Get(key, type), {toolkit::TextForm(parameters).value_or("")...});
  }
  static bool Exists(const std::string& key, LocalizeType type);
  static bool Japanese(LocalizeType type);

  static std::string GetLanguage(LocalizeType type);
  static void SetLanguage(const std::string& language, LocalizeType type);
  static bool LoadAndSelect(const std::string& value, LocalizeType type);
  static bool SelectLanguage(const std::string& language, LocalizeType type);
  static bool LoadDictionary(const std::string& value);
  // Parses the shipped text table ahead of its first load (before the first frame), so that the
  // load only fills the dictionary.
  static void PrepareTable();
  static bool LoadCSV(std::string_view bytes, bool merge);
  static bool LoadCSV(const engine::TextAsset& asset, bool merge) { return LoadCSV(asset.bytes(), merge); }
  static bool HasLanguage(const std::string& languageName);

  // A one-language table of key → text, in place of the CSV columns.
  static void Set(const std::string& languageName, const std::map<std::string, std::string>& dictionary,
                  LocalizeType type);
  // The same from "key = value" lines.
  static void Set(const std::string& languageName, std::string_view bytes, LocalizeType type);
  static void Load(const engine::TextAsset& asset, LocalizeType type) { Set(asset.name(), asset.bytes(), type); }
  static void Set(const std::string& key, const std::string& value);

  static void ReplaceKey(const std::string& key, const std::string& val);
  static void ClearReplacements();

  static const std::map<std::string, std::vector<std::string>>& dictionary();
  static void SetDictionary(std::map<std::string, std::vector<std::string>> value);
  static const std::vector<std::string>& knownLanguages();
  static bool isActive() { return true; }

  // The stored-setting key of a slot's language: "Language0", "Language1".
  static std::string LanguageKey(LocalizeType type);
  // Everything back to its state at program start (registered as a world reset).
  static void Reset();

 private:
  // The shipped text table's bytes, through the load function when one is set.
  static std::optional<std::string> TableBytes();
  static std::string StoredLanguage(LocalizeType type, const std::string& fallback);
  static void AddRow(const std::vector<std::string>& cells, const std::vector<int>& columns, bool merging);
  static void Notify();
  static const std::string* Lookup(const std::string& key, int index, bool allowShortRow);

  static std::vector<std::string> mLanguages;
  static std::map<std::string, std::string> mOldDictionary;
  static std::map<std::string, std::vector<std::string>> mDictionary;
  static std::map<std::string, std::string> mReplacement;
  static std::array<int, 2> mLanguageIndex;
  static std::array<std::string, 2> mLanguage;
  static bool mMerging;
};
