#pragma once
// One reminder of the phone's local notifications: title, body, seconds until it shows, icons.

#include <cstdint>
#include <string>

#include "engine/Clock.h"

namespace Ravelwick::LocalNotification {

class LocalNotificationData {
 public:
  LocalNotificationData(std::string title, std::string text, int32_t delayTime, std::string smallIcon,
                        std::string largeIcon);
  // `fireTime` in UTC: the delay is the whole seconds from now (UTC) to it, negative when past.
  LocalNotificationData(std::string title, std::string text, engine::DateTime fireTime, std::string smallIcon,
                        std::string largeIcon);

  const std::string& title() const { return title_; }
  const std::string& text() const { return text_; }
  int32_t delayTime() const { return delayTime_; }
  const std::string& smallIcon() const { return smallIcon_; }
  const std::string& largeIcon() const { return largeIcon_; }

 private:
  std::string title_, text_;
  int32_t delayTime_ = 0;
  std::string smallIcon_, largeIcon_;
};

}  // namespace Ravelwick::LocalNotification
