/*
 * Records analytics calls in one shared log and sends nothing itself. Only the dependency check
 * has an answer: its status is read from the device profile and handed to the caller through
 * MainThread::Deliver, while the other calls finish as soon as they are logged.
 */
#include "device/AppAnalytics.h"

#include "device/DeviceProfile.h"
#include "device/MainThread.h"
#include "device/StaticState.h"
#include "engine/Log.h"

namespace device {
namespace {

struct AppAnalyticsState {
  CallLog log;
  void Reset() { log.Clear(); }
};

CallLog& calls() { return StaticState<AppAnalyticsState>().log; }

// The order must match DependencyStatus, because the index is cast to the enum when parsing and
// back when printing: "UnavailableMissing" sits at index 3 and is value 3.
constexpr const char* kStatusNames[] = {"Available",           "UnavailableDisabled",   "UnavailableInvalid",
                                        "UnavailableMissing",  "UnavailablePermission", "UnavailableUpdateRequired",
                                        "UnavailableUpdating", "UnavailableOther"};

// The match is exact and case-sensitive; an unknown word is logged as a warning and counts as
// UnavailableOther, so the check still gets an answer.
DependencyStatus ParseDependencyStatus(const std::string& text) {
  for (int i = 0; i < 8; ++i) {
    if (text == kStatusNames[i]) return static_cast<DependencyStatus>(i);
  }
  engine::Log::Warning("AppAnalytics: unknown dependency status \"" + text + "\" in the profile");
  return DependencyStatus::UnavailableOther;
}

}  // namespace

std::string ToString(DependencyStatus status) { return kStatusNames[static_cast<int>(status)]; }

void AppAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  calls().Add("CheckAndFixDependencies");
  const AnalyticsProfile& p = Device::profile().analytics;
  const DependencyStatus status = ParseDependencyStatus(p.dependencyStatus);
  // The status is captured by value, so a later profile change cannot alter an answer already on
  // its way.
  MainThread::Deliver(p.delivery, [done = std::move(done), status] {
    if (done) done(status);
  });
}

void AppAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
  calls().Add("SetAnalyticsCollectionEnabled", {enabled ? "true" : "false"});
}
void AppAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  calls().Add("SetUserProperty", {name, value});
}
void AppAnalytics::SetUserId(const std::string& userId) { calls().Add("SetUserId", {userId}); }
void AppAnalytics::LogEvent(const std::string& name) { calls().Add("LogEvent", {name}); }
const CallLog& AppAnalytics::log() { return calls(); }

}  // namespace device
