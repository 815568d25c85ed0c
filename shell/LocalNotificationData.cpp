/*
 * Holds one reminder's values, with the delay either given or worked out once from a UTC time at
 * construction; it does not follow the clock afterwards.
 */
#include "shell/LocalNotificationData.h"

#include <cmath>
#include <limits>

namespace Ravelwick::LocalNotification {

LocalNotificationData::LocalNotificationData(std::string title, std::string text, int32_t delayTime,
                                             std::string smallIcon, std::string largeIcon)
    : title_(std::move(title)),
      text_(std::move(text)),
      delayTime_(delayTime),
      smallIcon_(std::move(smallIcon)),
      largeIcon_(std::move(largeIcon)) {}

LocalNotificationData::LocalNotificationData(std::string title, std::string text, engine::DateTime fireTime,
                                             std::string smallIcon, std::string largeIcon)
    : title_(std::move(title)),
      text_(std::move(text)),
      smallIcon_(std::move(smallIcon)),
      largeIcon_(std::move(largeIcon)) {
  // The cut is toward zero: 10.9 seconds ahead gives 10, and half a second past gives 0 rather
  // than -1.
  const double seconds = std::trunc(fireTime.TotalSecondsSince(engine::Clocks::UtcNow()));
  constexpr double kMax = std::numeric_limits<int32_t>::max();
  constexpr double kMin = std::numeric_limits<int32_t>::min();
  // Clamped while still a double, since converting an out-of-range value to int32 is undefined.
  delayTime_ = static_cast<int32_t>(seconds > kMax ? kMax : seconds < kMin ? kMin : seconds);
}

}  // namespace Ravelwick::LocalNotification
