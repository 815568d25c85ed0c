/*
 * Keep mirrors the device id and name into the preferences, and RestoreInto fills only the gaps of
 * a record from there, so a value the record still has wins over the copy.
 */
#include "playerdata/IdentityCopy.h"

#include <string>

#include "engine/Prefs.h"

namespace playerdata {

void IdentityCopy::Keep(const SaveData::Data& record) {
  if (!record.deviceId || record.deviceId->empty()) return;
  if (engine::Prefs::GetStringView(kDeviceIdKey) == *record.deviceId &&
      engine::Prefs::GetStringView(kUserNameKey) == record.userName)
    return;
  engine::Prefs::SetString(kDeviceIdKey, *record.deviceId);
  engine::Prefs::SetString(kUserNameKey, record.userName);
  engine::Prefs::Save();
}

bool IdentityCopy::RestoreInto(SaveData::Data& record) {
  const std::string deviceId = engine::Prefs::GetString(kDeviceIdKey);
  if (deviceId.empty()) return false;
  bool restored = false;
  if (!record.deviceId || record.deviceId->empty()) {
    record.deviceId = deviceId;
    restored = true;
  }
  // The device id is set by now. The name returns only beside its own id, never onto another
  // account's record.
  if (record.userName.empty() && *record.deviceId == deviceId) {
    const std::string userName = engine::Prefs::GetString(kUserNameKey);
    restored = restored || !userName.empty();
    record.userName = userName;
  }
  return restored;
}

}  // namespace playerdata
