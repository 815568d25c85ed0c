#pragma once
// Device and app facts from the maker's plug-in class "com.quillmarsh.utility.UserData". Every
// call swallows a plug-in failure: a text gives "", a check false; the version code is -1 when the
// class cannot be found and 0 when the call fails. A failed class lookup is tried again next time.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "device/JavaBridge.h"
#include "toolkit/android/JavaFailure.h"

namespace Quill::Android {

class UserData {
 public:
  static std::string ClassName() { return "com.quillmarsh.utility.UserData"; }
  // The cached class handle; null until a lookup succeeds.
  static const std::shared_ptr<device::JavaClass>& AJC();

  static std::string DeviceId();
  static std::string DeviceModel();
  static std::string MacAddress();
  static std::string PackageName();
  static std::string CountryCode();
  static std::string CountryCodeSim();
  static int32_t VersionCode();
  static std::string VersionName();
  static bool IsExistApplicationFromApplicationName(const std::string& applicationName);
  static bool IsExistApplicationFromPackageName(const std::string& packageName);
  // The full path of the app's database file of that name.
  static std::string GetDatabasesDirectory(const std::string& dbName);

  // CountryCodeSim when it is not empty, else CountryCode.
  static std::string CountryCodeSimOrLanguage();
  // The country code, in lower case, is "jp" (false when it is empty).
  static bool IsJapanese();

  // The typed result of a static call on the plug-in class; nothing when the class is missing or
  // the call failed.
  template <class R>
  static std::optional<R> CallStatic(const std::string& methodName, const device::JavaArgs& args = {}) {
    const auto& javaClass = LookUp();
    if (!javaClass) return std::nullopt;
    return toolkit::java::Try<R>([&] { return javaClass->CallStatic<R>(methodName, args); });
  }

  // The same without a result: false when the class is missing or the call failed.
  static bool CallStatic(const std::string& methodName, const device::JavaArgs& args = {}) {
    const auto& javaClass = LookUp();
    if (!javaClass) return false;
    return toolkit::java::TryRun([&] { javaClass->CallStatic(methodName, args); });
  }

  static void Reset();

 private:
  static const std::shared_ptr<device::JavaClass>& LookUp();
  static std::string Text(const std::string& methodName, const device::JavaArgs& args = {});
};

}  // namespace Quill::Android
