#pragma once
// The app-analytics SDK: an asynchronous dependency check (its answer comes on the thread the
// profile names, by default the SDK's own), then collection, user properties, the user id and
// events, all written to the log.

#include <functional>
#include <string>

#include "device/CallLog.h"

namespace device {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther
};
std::string ToString(DependencyStatus status);

class AppAnalytics {
 public:
  static constexpr const char* kUserPropertySignUpMethod = "sign_up_method";
  static constexpr const char* kEventLogin = "login";

  static void CheckAndFixDependencies(std::function<void(DependencyStatus)> done);
  static void SetAnalyticsCollectionEnabled(bool enabled);
  static void SetUserProperty(const std::string& name, const std::string& value);
  static void SetUserId(const std::string& userId);
  static void LogEvent(const std::string& name);
  static const CallLog& log();
};

}  // namespace device
