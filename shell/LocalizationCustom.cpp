/*
 * Turns a key into text for one of two language slots, which have their own language and column
 * but share the tables. A lookup tries mReplacement, then mDictionary with one text per language,
 * then mOldDictionary with one text per key. The table loads on first use, and
 * localizationHasBeenSet records that a load was tried or data was given. Selecting a language
 * stores it in the preferences and then tells listeners through Notify.
 */
#include "shell/LocalizationCustom.h"

#include <algorithm>

#include "engine/Prefs.h"
#include "engine/World.h"
#include "shell/LocalizationCsv.h"
#include "shell/Resources.h"
#include "ui/Root.h"
#include "ui/events/UICamera.h"

std::function<std::optional<std::string>(const std::string&)> LocalizationCustom::loadFunction;
std::function<void()> LocalizationCustom::onLocalize;
bool LocalizationCustom::localizationHasBeenSet = false;
// The column order of the rows in mDictionary: text i of a row belongs to language i.
std::vector<std::string> LocalizationCustom::mLanguages;
std::map<std::string, std::string> LocalizationCustom::mOldDictionary;
std::map<std::string, std::vector<std::string>> LocalizationCustom::mDictionary;
std::map<std::string, std::string> LocalizationCustom::mReplacement;
// -1 means not resolved yet; GetView then looks the slot's language name up in mLanguages.
std::array<int, 2> LocalizationCustom::mLanguageIndex{-1, -1};
std::array<std::string, 2> LocalizationCustom::mLanguage;
bool LocalizationCustom::mMerging = false;

namespace {

ENGINE_STATIC_RESET([] { LocalizationCustom::Reset(); });

constexpr const char* kAssetName = "Localization";
constexpr const char* kDefaultLanguage = "English";

size_t Slot(LocalizationCustom::LocalizeType type) {
  const auto slot = static_cast<int32_t>(type);
  // Any type other than 1 shares slot 0, so the index always fits the two-element arrays.
  return slot == 1 ? 1 : 0;
}

int IndexOf(const std::vector<std::string>& list, const std::string& name) {
  auto it = std::find(list.begin(), list.end(), name);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

std::string Trimmed(std::string_view text) {
  const size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  const size_t end = text.find_last_not_of(" \t");
  return std::string(text.substr(begin, end - begin + 1));
}

}  // namespace

std::string LocalizationCustom::LanguageKey(LocalizeType type) { return "Language" + std::to_string(Slot(type)); }

std::string LocalizationCustom::StoredLanguage(LocalizeType type, const std::string& fallback) {
  return engine::Prefs::GetString(LanguageKey(type), fallback);
}

std::optional<std::string> LocalizationCustom::TableBytes() {
  // A set loadFunction has the last word: when it returns nothing, the built-in asset is not
  // tried.
  if (loadFunction) return loadFunction(kAssetName);
  if (auto asset = Resources::Load<engine::TextAsset>(kAssetName)) return std::string(asset->bytes());
  return std::nullopt;
}

bool LocalizationCustom::LoadDictionary(const std::string& /*value*/) {
  std::optional<std::string> bytes;
  if (!localizationHasBeenSet) {
    bytes = TableBytes();
    // Set even when no bytes came, so a missing table is not looked for again on every lookup.
    localizationHasBeenSet = true;
  }
  if (!bytes) return false;
  return LoadCSV(*bytes, false);
}

void LocalizationCustom::PrepareTable() {
  // Only fills the record cache, so that a later LoadCSV of the same text skips the parsing; no
  // table or language changes.
  if (const std::optional<std::string> bytes = TableBytes()) LocalizationCsvRecords(*bytes);
}

bool LocalizationCustom::LoadCSV(std::string_view bytes, bool merge) {
  const std::vector<std::vector<std::string>>& records = LocalizationCsvRecords(bytes);
  // The first record is the header, a key column followed by language names. Without at least one
  // language the load is refused and the current tables stay.
  if (records.empty() || records.front().size() < 2) return false;
  const std::vector<std::string> header(records.front().begin() + 1, records.front().end());

  // While either slot has no language, this counts as a first load: both slots take their stored
  // names and merging is off. It must come before merging is worked out, because LoadDictionary
  // has already set the flag.
  if (mLanguage[0].empty() || mLanguage[1].empty()) localizationHasBeenSet = false;
  const bool merging = localizationHasBeenSet && (merge || mMerging) && !mLanguages.empty();
  if (!merging) {
    mDictionary.clear();
    mLanguages = header;
    if (!localizationHasBeenSet) {
      for (size_t slot = 0; slot < 2; ++slot) {
        mLanguage[slot] = StoredLanguage(static_cast<LocalizeType>(slot), mLanguages.front());
      }
      localizationHasBeenSet = true;
    }
    // A language the table lacks leaves -1, which GetView settles later.
    for (size_t slot = 0; slot < 2; ++slot) mLanguageIndex[slot] = IndexOf(mLanguages, mLanguage[slot]);
  } else {
    for (const std::string& language : header) {
      if (IndexOf(mLanguages, language) >= 0) continue;
      mLanguages.push_back(language);
      // Existing rows get their first text in the new column, so a key this asset does not
      // translate still shows something.
      for (auto& [key, texts] : mDictionary) texts.push_back(texts.empty() ? std::string() : texts.front());
    }
  }

  // The column of the loaded table that each of this asset's languages fills.
  std::vector<int> columns;
  columns.reserve(header.size());
  // With English and Japanese loaded, a header of Japanese and French adds French as column 2 and
  // gives columns 1 and 2.
  for (const std::string& language : header) columns.push_back(IndexOf(mLanguages, language));

  for (auto row = records.begin() + 1; row != records.end(); ++row) AddRow(*row, columns, merging);

  if (!mMerging && onLocalize) {
    mMerging = true;
    // The handler is taken out while it runs, so a Notify inside it cannot call it again, and
    // mMerging makes a nested LoadCSV add to the table instead of replacing it. Such a load may
    // refill the shared records, so they must not be used from here on.
    std::function<void()> callback = std::move(onLocalize);
    onLocalize = nullptr;
    callback();
    onLocalize = std::move(callback);
    mMerging = false;
  }
  return true;
}

void LocalizationCustom::AddRow(const std::vector<std::string>& cells, const std::vector<int>& columns, bool merging) {
  if (cells.size() < 2 || cells.front().empty()) {
    // Blank rows are skipped silently and a row with no cells counts as blank, so front() is not
    // read on one below.
    const bool blank = std::all_of(cells.begin(), cells.end(), [](const std::string& cell) { return cell.empty(); });
    if (!blank) {
      const char* reason = cells.front().empty() ? "The row has no key." : "The row has no text.";
      Debug::LogWarning("Unable to add '" + cells.front() + "' to the Localization dictionary.\n" + reason);
    }
    return;
  }
  const std::string& key = cells.front();
  auto existing = mDictionary.find(key);
  std::vector<std::string> texts;
  // Starting from the old row keeps the texts of languages this asset does not have. Without
  // merging, a repeated key replaces the earlier row whole.
  if (merging && existing != mDictionary.end()) texts = existing->second;
  // Padding means a missing translation is stored as an empty text, and a lookup shows it empty
  // rather than in the first language.
  texts.resize(std::max(texts.size(), mLanguages.size()));
  // Cell 0 is the key, so cell i belongs to column entry i - 1; cells beyond the header are
  // ignored.
  for (size_t i = 1; i < cells.size() && i - 1 < columns.size(); ++i) {
    const int column = columns[i - 1];
    if (column >= 0) texts[static_cast<size_t>(column)] = cells[i];
  }
  if (existing != mDictionary.end()) {
    if (!merging) Debug::LogWarning("Localization key '" + key + "' is already present");
    existing->second = std::move(texts);
  } else {
    mDictionary.emplace(key, std::move(texts));
  }
}

bool LocalizationCustom::HasLanguage(const std::string& languageName) { return IndexOf(mLanguages, languageName) >= 0; }

bool LocalizationCustom::SelectLanguage(const std::string& language, LocalizeType type) {
  const size_t slot = Slot(type);
  // Cleared first, so a failed selection leaves the column to be found again by name.
  mLanguageIndex[slot] = -1;
  if (mDictionary.empty()) return false;
  const int index = IndexOf(mLanguages, language);
  if (index < 0) return false;
  // Dropped only once the choice has succeeded, since the single-language texts belong to the
  // language being left.
  mOldDictionary.clear();
  mLanguageIndex[slot] = index;
  mLanguage[slot] = language;
  engine::Prefs::SetString(LanguageKey(type), language);
  // Comes last, so listeners that fetch their texts again already get the new language.
  Notify();
  return true;
}

void LocalizationCustom::Notify() {
  // Empty while LoadCSV runs the handler; the broadcast still goes out then.
  if (onLocalize) onLocalize();
  ui::Root::Broadcast("OnLocalize");
}

bool LocalizationCustom::LoadAndSelect(const std::string& value, LocalizeType type) {
  if (!value.empty()) {
    if (mDictionary.empty() && !LoadDictionary(value)) return false;
    if (SelectLanguage(value, type)) return true;
  }
  // A loaded table stays when the name is not one of its languages: lookups then fall back to
  // its first column.
  return !mOldDictionary.empty();
}

std::string LocalizationCustom::GetLanguage(LocalizeType type) {
  const size_t slot = Slot(type);
  if (mLanguage[slot].empty()) {
    // Named before loading, so a listener that asks for the language during the load finds one and
    // does not start another.
    mLanguage[slot] = StoredLanguage(type, kDefaultLanguage);
    LoadAndSelect(mLanguage[slot], type);
  }
  return mLanguage[slot];
}

void LocalizationCustom::SetLanguage(const std::string& language, LocalizeType type) {
  const size_t slot = Slot(type);
  // Setting the current language again neither stores nor notifies.
  if (mLanguage[slot] == language) return;
  // The name stays even when the selection fails; the next lookup then finds its column or falls
  // back to the first language.
  mLanguage[slot] = language;
  LoadAndSelect(language, type);
}

bool LocalizationCustom::Japanese(LocalizeType type) { return GetLanguage(type) == "Japanese"; }

const std::string* LocalizationCustom::Lookup(const std::string& key, int index, bool allowShortRow) {
  static const std::string kEmpty;
  // The returned pointer leads into the maps, so it holds only until that entry is changed or
  // removed.
  if (auto it = mReplacement.find(key); it != mReplacement.end()) return &it->second;
  if (auto it = mDictionary.find(key); it != mDictionary.end()) {
    const std::vector<std::string>& texts = it->second;
    if (index >= 0 && static_cast<size_t>(index) < texts.size()) return &texts[static_cast<size_t>(index)];
    // Loaded rows are padded to full width, so this serves shorter rows, such as those given
    // through SetDictionary.
    if (allowShortRow) return texts.empty() ? &kEmpty : &texts.front();
  }
  if (auto it = mOldDictionary.find(key); it != mOldDictionary.end()) return &it->second;
  return nullptr;
}

std::string LocalizationCustom::Get(const std::string& key, LocalizeType type) {
  return std::string(GetView(key, type));
}

std::string_view LocalizationCustom::GetView(const std::string& key, LocalizeType type) {
  if (!localizationHasBeenSet) LoadDictionary(StoredLanguage(type, kDefaultLanguage));
  // Checked before any table, so without languages even a replacement is not returned.
  if (mLanguages.empty()) {
    Debug::LogError("No localization data present");
    return {};
  }
  const size_t slot = Slot(type);
  if (mLanguage[slot].empty()) GetLanguage(type);
  if (mLanguageIndex[slot] == -1) mLanguageIndex[slot] = IndexOf(mLanguages, mLanguage[slot]);
  if (mLanguageIndex[slot] == -1) {
    const std::string language = mLanguage[slot];
    mLanguageIndex[slot] = 0;
    // The slot moves to the first language for good, so the warning is not repeated on each
    // lookup. The stored preference stays, and a later run can still find the wanted language.
    mLanguage[slot] = mLanguages.front();
    Debug::LogWarning("Language not found: " + language);
  }
  const int index = mLanguageIndex[slot];

  const char* variant = nullptr;
  if (ui::UICamera::currentScheme == ui::ControlScheme::Touch) variant = " Mobile";
  if (ui::UICamera::currentScheme == ui::ControlScheme::Controller) variant = " Controller";
  if (variant != nullptr) {
    // The variant's key is built in a text that keeps its room from call to call.
    static std::string variantKey;
    variantKey.assign(key).append(variant);
    // Short rows are refused here, so a variant lacking this language gives way to the plain key.
    // On touch, "620" is tried as "620 Mobile" first.
    if (const std::string* text = Lookup(variantKey, index, false)) return *text;
  }
  if (const std::string* text = Lookup(key, index, true)) return *text;
  // A key no table holds shows as itself, from a copy that outlives a temporary key (until the
  // next such key).
  static std::string missing;
  missing.assign(key);
  return missing;
}

bool LocalizationCustom::Exists(const std::string& key, LocalizeType type) {
  if (!localizationHasBeenSet) LoadAndSelect(StoredLanguage(type, kDefaultLanguage), type);
  // A key counts as present whatever language its texts are in, and one known only as a
  // replacement does not count.
  for (const std::string& name : {key + " Mobile", key}) {
    if (mDictionary.count(name) > 0 || mOldDictionary.count(name) > 0) return true;
  }
  return false;
}

void LocalizationCustom::Set(const std::string& languageName, const std::map<std::string, std::string>& dictionary,
                             LocalizeType type) {
  const size_t slot = Slot(type);
  mLanguage[slot] = languageName;
  engine::Prefs::SetString(LanguageKey(type), languageName);
  mOldDictionary = dictionary;
  localizationHasBeenSet = true;
  // The next lookup resolves this to column 0, the only name in the new list.
  mLanguageIndex[slot] = -1;
  mLanguages = {languageName};
  Notify();
}

void LocalizationCustom::Set(const std::string& languageName, std::string_view bytes, LocalizeType type) {
  std::map<std::string, std::string> dictionary;
  size_t start = 0;
  // The end itself is allowed as a start, and the step past it ends the loop even when the last
  // line has no line end. CR LF gives an extra empty line, which is ignored for having no equals
  // sign.
  while (start <= bytes.size()) {
    size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = bytes.size();
    const std::string_view line = bytes.substr(start, end - start);
    const size_t equals = line.find('=');
    if (equals != std::string_view::npos) {
      std::string key = Trimmed(line.substr(0, equals));
      // Only the first equals sign splits, so "k = a=b" stores "a=b" under "k". A line without a
      // key is skipped, and a repeated key keeps its last value.
      if (!key.empty()) dictionary[std::move(key)] = Trimmed(line.substr(equals + 1));
    }
    start = end + 1;
  }
  Set(languageName, dictionary, type);
}

// Listeners are not told, so labels already showing this key keep their text until they next look
// it up.
void LocalizationCustom::Set(const std::string& key, const std::string& value) { mOldDictionary[key] = value; }

void LocalizationCustom::ReplaceKey(const std::string& key, const std::string& val) {
  // An empty value removes the replacement, so the key shows its table text again.
  if (val.empty()) {
    mReplacement.erase(key);
  } else {
    mReplacement[key] = val;
  }
}

void LocalizationCustom::ClearReplacements() { mReplacement.clear(); }

const std::map<std::string, std::vector<std::string>>& LocalizationCustom::dictionary() {
  if (!localizationHasBeenSet) LoadDictionary(StoredLanguage(LocalizeType::Normal, kDefaultLanguage));
  return mDictionary;
}

void LocalizationCustom::SetDictionary(std::map<std::string, std::vector<std::string>> value) {
  // Marks the data as given, so a later lookup does not load the asset over it. The rows' columns
  // are read in the order of mLanguages, which stays as it was.
  localizationHasBeenSet = true;
  mDictionary = std::move(value);
}

const std::vector<std::string>& LocalizationCustom::knownLanguages() {
  if (!localizationHasBeenSet) LoadDictionary(StoredLanguage(LocalizeType::Normal, kDefaultLanguage));
  return mLanguages;
}

// Returns to the state before the first load. The stored preferences are untouched, so the next
// load picks the same languages again.
void LocalizationCustom::Reset() {
  loadFunction = nullptr;
  onLocalize = nullptr;
  localizationHasBeenSet = false;
  mLanguages.clear();
  mOldDictionary.clear();
  mDictionary.clear();
  mReplacement.clear();
  mLanguageIndex = {-1, -1};
  mLanguage = {};
  mMerging = false;
}
