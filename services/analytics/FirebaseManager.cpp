/*
 * Starts the analytics SDK once an id is known, guarded by one static flag that Start and outside
 * callers share.
 */
#include "services/analytics/FirebaseManager.h"

#include "device/AppAnalytics.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "playerdata/SaveData.h"

ENGINE_STATIC_RESET([] { FirebaseManager::Reset(); });

void FirebaseManager::Start() {
  SaveData* save = SaveData::instance.get();
  if (save != nullptr && save->data.deviceId && !save->data.deviceId->empty()) Initialize(*save->data.deviceId);
}

void FirebaseManager::Initialize(const std::string& userId) {
  if (isInitialize) return;
  // Set before the check answers, so a second call meanwhile cannot start another one.
  isInitialize = true;
  // The id is captured by value because the reply may come after the caller's string is gone.
  device::AppAnalytics::CheckAndFixDependencies([userId](device::DependencyStatus status) {
    if (status == device::DependencyStatus::Available) {
      device::AppAnalytics::SetAnalyticsCollectionEnabled(true);
      device::AppAnalytics::SetUserProperty(device::AppAnalytics::kUserPropertySignUpMethod, "Google");
      // Set before the login event so that the event carries the id.
      device::AppAnalytics::SetUserId(userId);
      device::AppAnalytics::LogEvent(device::AppAnalytics::kEventLogin);
    } else {
      engine::Log::Error("Could not resolve all Firebase dependencies: " + device::ToString(status));
    }
  });
}

void FirebaseManager::Reset() { isInitialize = false; }
