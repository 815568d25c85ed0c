#pragma once
// Decides the reminders: computed from the save record when the app is paused or quit (lives
// full, come back after three and seven days, breeding finished, training stamina full), shortest
// delay first, and all cancelled when the app comes back or starts.

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "shell/LocalNotificationData.h"

namespace Ravelwick::LocalNotification {

class LocalNotificationController : public engine::Component {
 public:
  bool isSet = false;  // reminders made by this controller are scheduled
  static inline engine::Ref<LocalNotificationController> instance;
  static constexpr int32_t PlayNowTime = 259200;
  static constexpr int32_t MorePlayNowTime = 604800;

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void RemoveNotification();
  void SetNotification();
  // The reminders SetNotification would schedule now, in their order.
  static std::vector<LocalNotificationData> Reminders();
};

}  // namespace Ravelwick::LocalNotification
