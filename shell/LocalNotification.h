#pragma once
// The wrapper around the phone's local-notification service: one channel "Notice", reminders
// scheduled for now plus a delay, and cancelling every notification of the app.

#include <cstdint>
#include <string>

namespace Ravelwick::LocalNotification {

class LocalNotification {
 public:
  static constexpr const char* ChannelId = "Notice";
  static inline bool isInitialized = false;

  // Registers the channel once per run.
  static void Initialize();
  static void RemoveAll();
  static void SetNotification(const std::string& title, const std::string& text, int32_t delayTime, int32_t badge,
                              const std::string& smallIcon, const std::string& largeIcon);
};

}  // namespace Ravelwick::LocalNotification
