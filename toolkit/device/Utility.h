#pragma once
// The plug-in's device facts as the game reads them, and a device id that survives a missing
// plug-in: the plug-in's id, else its MAC address, else the one kept in the stored settings.

#include <cstdint>
#include <string>

class Utility {
 public:
  static constexpr const char* DeviceIdKey = "Utility.DeviceIdKey";

  // The plug-in's country code, in lower case, is "jp".
  static bool Japanese();
  static std::string CountryCode();
  static std::string DeviceModel();
  static std::string CountryCodeSim();
  static std::string CountryCodeSimOrLanguage();
  static int32_t VersionCode();
  static std::string VersionName();
  static std::string GetDatabasesDirectory(const std::string& dbName);

  static std::string DeviceId();
  // Stores the id under DeviceIdKey and writes the stored settings at once.
  static void SetDeviceId(const std::string& id);
};
