// The first-start language choice of the app-wide manager.
#include <algorithm>
#include <cctype>

#include "engine/Prefs.h"
#include "engine/text/AsciiText.h"
#include "shell/MainManager.h"
#include "toolkit/device/Global.h"

// The key's presence is the flag, whatever its value; that is why clearing it deletes the key.
bool MainManager::SettingInitLanguageFlag() const { return engine::Prefs::HasKey(settingInitLanguageFlagKey); }

void MainManager::SetSettingInitLanguageFlag(bool value) {
  if (value) {
    engine::Prefs::SetInt(settingInitLanguageFlagKey, 1);
  } else {
    engine::Prefs::DeleteKey(settingInitLanguageFlagKey);
  }
}

void MainManager::InitLanguage() {
  // Later starts end here, so a language chosen since then isn't overwritten.
  if (SettingInitLanguageFlag()) return;
  SetSettingInitLanguageFlag(true);
  SetLanguage(LocalizationCustom::LocalizeType::Normal, settingLanguageKey);
  SetLanguage(LocalizationCustom::LocalizeType::Button, settingButtonLanguageKey);
}

// For jp and us a stored setting beats the country: "us" with a stored 0 gives Japanese, and any
// other number gives English. Without one the country decides. For cn, tw and other countries the
// stored value isn't consulted.
std::string MainManager::FirstLanguage(const std::string& country, const std::string& key) {
  const std::string code = engine::text::LowerAscii(country);
  const bool stored = engine::Prefs::HasKey(key);
  if (code == "jp" || code == "us") {
    if (!stored) return code == "jp" ? "Japanese" : "English";
    return engine::Prefs::GetInt(key) != 0 ? "English" : "Japanese";
  }
  if (code == "cn") return "Chinese";
  if (code == "tw") return "Taiwan";
  return DefaultLanguage;
}

// The normal and button texts have separate keys, so their stored settings can lead to different
// languages.
void MainManager::SetLanguage(LocalizationCustom::LocalizeType type, const std::string& key) {
  const std::string language = FirstLanguage(Global::country, key);
  Debug::Log("MainManager: language of slot " + std::to_string(static_cast<int32_t>(type)) + " is " + language +
             " (country \"" + Global::country + "\")");
  LocalizationCustom::SetLanguage(language, type);
}

std::string MainManager::GetTweetButtonLabel() const {
  return LocalizationCustom::Get("460", LocalizationCustom::LocalizeType::Button);
}
