/*
 * Answers each question by asking UserData again, so nothing here is cached. Only the device id
 * has a second source: SetDeviceId writes the stored copy that DeviceId reads last.
 */
#include "toolkit/device/Utility.h"

#include "engine/Prefs.h"
#include "toolkit/android/UserData.h"

using Quill::Android::UserData;

bool Utility::Japanese() {
  std::string code = UserData::CountryCode();
  for (char& c : code) {
    // Folds ASCII letters by offset, free of the locale: 'J' - 'A' + 'a' is 'j', so "JP" matches
    // "jp".
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return code == "jp";
}

std::string Utility::CountryCode() { return UserData::CountryCode(); }
std::string Utility::DeviceModel() { return UserData::DeviceModel(); }
std::string Utility::CountryCodeSim() { return UserData::CountryCodeSim(); }
std::string Utility::CountryCodeSimOrLanguage() { return UserData::CountryCodeSimOrLanguage(); }
int32_t Utility::VersionCode() { return UserData::VersionCode(); }
std::string Utility::VersionName() { return UserData::VersionName(); }
std::string Utility::GetDatabasesDirectory(const std::string& dbName) {
  return UserData::GetDatabasesDirectory(dbName);
}

std::string Utility::DeviceId() {
  std::string id = UserData::DeviceId();
  if (!id.empty()) return id;
  id = UserData::MacAddress();
  if (!id.empty()) return id;
  // With nothing stored the default "" is the answer, so callers must expect an empty id.
  return engine::Prefs::GetString(DeviceIdKey, "");
}

void Utility::SetDeviceId(const std::string& id) {
  engine::Prefs::SetString(DeviceIdKey, id);
  engine::Prefs::Save();
}
