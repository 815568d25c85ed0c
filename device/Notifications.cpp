/*
 * Keeps registered channels and scheduled notifications in one resettable record and writes each
 * register, schedule and cancel call to a log. Schedule accepts a notification only if its channel
 * is already registered, so RegisterChannel has to come first.
 */
#include "device/Notifications.h"

#include <algorithm>

#include "device/StaticState.h"
#include "engine/Log.h"

namespace device {
namespace {

struct NotificationsState {
  std::vector<NotificationChannel> channels;
  std::vector<ScheduledNotification> pending;
  CallLog log;
  int nextId = 1;
  void Reset() {
    channels.clear();
    pending.clear();
    log.Clear();
    nextId = 1;
  }
};

NotificationsState& notificationsState() { return StaticState<NotificationsState>(); }

}  // namespace

void Notifications::RegisterChannel(const NotificationChannel& channel) {
  NotificationsState& s = notificationsState();
  s.log.Add("RegisterChannel", {channel.id, channel.name, channel.description});
  // Registering an id again replaces the earlier channel, so ids stay unique, and the channel
  // moves to the end of the list.
  std::erase_if(s.channels, [&](const NotificationChannel& c) { return c.id == channel.id; });
  s.channels.push_back(channel);
}

int Notifications::Schedule(const Notification& n, const std::string& channelId) {
  NotificationsState& s = notificationsState();
  // Logged before the channel check, so a dropped notification still shows in the log.
  s.log.Add("Schedule",
            {channelId, n.title, n.text, n.fireTime.Format("yyyy-MM-dd HH:mm:ss"), std::to_string(n.number)});
  const bool known =
      std::any_of(s.channels.begin(), s.channels.end(), [&](const auto& c) { return c.id == channelId; });
  if (!known) {
    engine::Log::Warning("Notifications: no channel \"" + channelId + "\"; the notification is dropped");
    return -1;
  }
  // Ids count up from 1, and a dropped notification uses none up.
  s.pending.push_back({s.nextId, channelId, n});
  return s.nextId++;
}

void Notifications::CancelAll() {
  notificationsState().log.Add("CancelAll");
  // Channels and the id count stay, so later notifications get fresh ids.
  notificationsState().pending.clear();
}

const std::vector<NotificationChannel>& Notifications::channels() { return notificationsState().channels; }
const std::vector<ScheduledNotification>& Notifications::pending() { return notificationsState().pending; }
const CallLog& Notifications::log() { return notificationsState().log; }

}  // namespace device
