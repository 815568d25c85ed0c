#pragma once
// The phone's local-notification service: channels, notifications scheduled for a local date
// and time, and cancelling everything of this app. Nothing is shown; tests read what is pending.

#include <string>
#include <vector>

#include "device/CallLog.h"
#include "engine/Clock.h"

namespace device {

enum class Importance { None, Low, Default, High };

struct NotificationChannel {
  std::string id, name, description;
  Importance importance = Importance::Default;
  bool canShowBadge = true;
};

struct Notification {
  std::string title, text;
  engine::DateTime fireTime;  // local date and time
  int number = 0;             // shown on the app badge
  std::string smallIcon, largeIcon;
  bool shouldAutoCancel = false;
};

struct ScheduledNotification {
  int id;
  std::string channelId;
  Notification notification;
};

class Notifications {
 public:
  static void RegisterChannel(const NotificationChannel& channel);
  // The new notification's id; -1 (with a warning, nothing scheduled) on an unknown channel.
  static int Schedule(const Notification& notification, const std::string& channelId);
  static void CancelAll();

  static const std::vector<NotificationChannel>& channels();
  static const std::vector<ScheduledNotification>& pending();
  static const CallLog& log();
};

}  // namespace device
