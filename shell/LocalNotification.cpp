/*
 * Passes reminders to the device's notification service on a single channel. Initialize must come
 * before SetNotification, which names the channel without checking that it is registered.
 */
#include "shell/LocalNotification.h"

#include "device/Notifications.h"
#include "engine/Clock.h"
#include "engine/World.h"
#include "toolkit/Debug.h"

namespace Ravelwick::LocalNotification {
namespace {
// A static reset clears the flag, so the next Initialize registers the channel again.
ENGINE_STATIC_RESET([] { LocalNotification::isInitialized = false; });
}

void LocalNotification::Initialize() {
  if (isInitialized) return;
  isInitialized = true;
  device::NotificationChannel channel;
  channel.id = ChannelId;
  channel.name = " ";
  channel.description = " ";
  channel.importance = device::Importance::Default;
  channel.canShowBadge = true;
  device::Notifications::RegisterChannel(channel);
}

void LocalNotification::RemoveAll() { device::Notifications::CancelAll(); }

void LocalNotification::SetNotification(const std::string& title, const std::string& text, int32_t delayTime,
                                        int32_t badge, const std::string& smallIcon, const std::string& largeIcon) {
  // The delay counts from this call in local time: 90 at 10:00:00 fires at 10:01:30. Callers
  // therefore compute it right before scheduling.
  const engine::DateTime fireTime = engine::Clocks::LocalNow().AddSeconds(delayTime);
  Debug::Log(
      Debug::Format("<color=#FFD580>LocalNotification.SetNotification</color>\n<color=#FFD580>Title : </color>{0}\n"
                    "<color=#FFD580>Text : </color>{1}\n<color=#FFD580>FireTime : </color>{2}",
                    {title, text, fireTime.Format("yyyy/MM/dd HH:mm:ss")}));
  device::Notification notification;
  notification.title = title;
  notification.text = text;
  notification.fireTime = fireTime;
  notification.number = badge;
  notification.smallIcon = smallIcon;
  notification.largeIcon = largeIcon;
  notification.shouldAutoCancel = false;
  // Each call adds one more notification; nothing here replaces an earlier one, so callers cancel
  // first or guard against repeats.
  device::Notifications::Schedule(notification, ChannelId);
}

}  // namespace Ravelwick::LocalNotification
