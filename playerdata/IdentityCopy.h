#pragma once
// A copy of the player's identity (the device id the server issued and the home name, save rows
// text 0 and 1) in the stored settings, beside the save database. A repair of a damaged save
// database copies over only the rows that still read; when the identity rows were among those
// lost, the copy puts them back, so that the next status upload speaks for the same account
// instead of making a new one and orphaning the player's.

#include "playerdata/SaveData.h"

namespace playerdata {

class IdentityCopy {
 public:
  static constexpr const char* kDeviceIdKey = "SaveIdentityDeviceId";
  static constexpr const char* kUserNameKey = "SaveIdentityUserName";

  // Keeps the record's identity once it holds a device id (an empty one is never kept): writes the
  // stored settings, and saves them, only when the copy differs.
  static void Keep(const SaveData::Data& record);
  // Puts back the parts of the identity the record lacks (no device id, an empty home name) from
  // the copy; true when anything was put back.
  static bool RestoreInto(SaveData::Data& record);
};

}  // namespace playerdata
