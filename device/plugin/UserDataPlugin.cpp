// com.quillmarsh.utility.UserData: the device and app facts of the profile.

#include "device/DeviceProfile.h"
#include "device/plugin/PluginState.h"

namespace device::plugin::detail {

void RegisterUserData() {
  // Pairs a method name with a handler that logs the call and then reads one fact. The readers
  // capture nothing, so they convert to plain function pointers. They run at each call, not at
  // registration, so a later change to the profile is seen.
  auto text = [](const char* method, std::string (*read)()) {
    return std::pair<std::string, JavaMethod>(method, [method, read](const JavaArgs& a) {
      Note("UserData", method, a);
      return JavaValue(read());
    });
  };
  std::map<std::string, JavaMethod> methods{
      text("getDeviceId", [] { return Device::profile().deviceId; }),
      text("getDeviceModel", [] { return Device::profile().model; }),
      text("getMacAddress", [] { return Device::profile().macAddress; }),
      text("getPackageName", [] { return Device::profile().packageName; }),
      text("getCountryCode", [] { return Device::profile().countryCode; }),
      text("getCountryCodeSim", [] { return Device::profile().simCountryCode; }),
      text("getVersionName", [] { return Device::profile().versionName; }),
  };
  methods["getVersionCode"] = [](const JavaArgs& a) {
    Note("UserData", "getVersionCode", a);
    // The cast fixes the value as a 32-bit integer, matching Java's int; another width could
    // select a different JavaValue type.
    return JavaValue(static_cast<int32_t>(Device::profile().versionCode));
  };
  methods["isExistApplicationFromPackageName"] = [](const JavaArgs& a) {
    Note("UserData", "isExistApplicationFromPackageName", a);
    // A missing or null package name is looked up as the empty string.
    return JavaValue(Device::IsInstalled(Text(a, 0)));
  };
  methods["isExistApplicationFromApplicationName"] = [](const JavaArgs& a) {
    Note("UserData", "isExistApplicationFromApplicationName", a);
    return JavaValue(Device::IsInstalledByName(Text(a, 0)));
  };
  methods["getDatabasesDirectory"] = [](const JavaArgs& a) {
    Note("UserData", "getDatabasesDirectory", a);
    return JavaValue(Device::DatabasePath(Text(a, 0)));
  };
  // Registering through RegisterClass makes these methods available both as statics and on
  // constructed objects.
  RegisterClass("com.quillmarsh.utility.UserData", methods);
}

}  // namespace device::plugin::detail
