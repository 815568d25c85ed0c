/*
 * Schedules reminders as the app leaves the foreground and cancels them on its return. Pausing and
 * quitting both reach SetNotification, and isSet keeps a pause followed by a quit from scheduling
 * everything twice. Reminders only reads the save record and computes the list, so it can be
 * called without scheduling anything.
 */
#include "shell/LocalNotificationController.h"

#include <algorithm>
#include <cmath>

#include "cage/TrainingLevelManager.h"
#include "engine/GameObject.h"
#include "playerdata/SaveData.h"
#include "shell/LocalNotification.h"
#include "shell/LocalizationCustom.h"
#include "shell/LocalizedText.h"
#include "toolkit/Debug.h"

namespace Ravelwick::LocalNotification {
namespace {

constexpr const char* kSmallIcon = "icon_2";
constexpr const char* kLargeIcon = "icon_1";

// Cuts toward zero, so 59.9 gives 59, and clamps first because casting a double outside the int32
// range is undefined.
int32_t WholeSecondsOf(double seconds) {
  const double cut = std::trunc(seconds);
  return cut >= 2147483647.0 ? 2147483647 : cut <= -2147483648.0 ? -2147483647 - 1 : static_cast<int32_t>(cut);
}

}  // namespace

void LocalNotificationController::Start() {
  if (!instance) {
    instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject()->root());
  }
  LocalNotification::Initialize();
  // Called directly because isSet is still false on a new controller, so RemoveNotification would
  // return without cancelling what an earlier run scheduled.
  LocalNotification::RemoveAll();
}

void LocalNotificationController::OnApplicationPause(bool paused) {
  if (paused) {
    SetNotification();
  } else {
    RemoveNotification();
  }
}

void LocalNotificationController::OnApplicationQuit() { SetNotification(); }

void LocalNotificationController::RemoveNotification() {
  if (!isSet) return;
  isSet = false;
  LocalNotification::RemoveAll();
}

std::vector<LocalNotificationData> LocalNotificationController::Reminders() {
  std::vector<LocalNotificationData> reminders;
  SaveData* save = SaveData::instance.get();
  if (save == nullptr) return reminders;
  const SaveData::Data& d = save->data;
  const std::string title = LocalizedText("39");
  auto add = [&](const char* key, int32_t delay) {
    reminders.emplace_back(title, LocalizedText(key), delay, kSmallIcon, kLargeIcon);
  };
  // This flag and the training flag switch their reminder off when true; the push and baby flags
  // switch theirs on.
  if (!d.notificationFlag && d.chancePoint < d.addChance + SaveData::chanceMax) {
    Debug::Log("11111");
    // The running timer comes first, then whole refill periods: with addChance 0 and chancePoint
    // 2, the delay is the timer plus two addChanceTime. Doubles keep the product from overflowing.
    add("620", WholeSecondsOf(static_cast<double>(d.addChanceTimer) +
                              static_cast<double>(d.addChance - d.chancePoint + 4) * SaveData::addChanceTime));
  }
  if (d.pushNotificationFlag) {
    add("621", PlayNowTime);
    add("622", MorePlayNowTime);
  }
  if (d.babyNotificationFlag) {
    const int32_t rest = WholeSecondsOf(save->CalcCouplingRestTime());
    // Less than a whole second left means there is nothing to wait for.
    if (rest >= 1) add("623", rest);
  }
  if (!d.trainingNotificationFlag && save->trainingList && !save->trainingList->empty()) {
    const int32_t level = TrainingLevelManager::ChangeLevelNum();
    // Levels count from 1 and the list from 0, so a level outside 1 to the list's size gives no
    // reminder.
    if (level >= 1 && static_cast<size_t>(level) <= save->trainingList->size()) {
      const int32_t cap = (*save->trainingList)[static_cast<size_t>(level) - 1].stamina;
      const int32_t stamina = save->TrainingStamina();
      // Each missing point costs one StaminaTime: a cap of 50 with 47 held waits three of them.
      if (stamina < cap) add("624", WholeSecondsOf(static_cast<double>(cap - stamina) * SaveData::StaminaTime()));
    }
  }
  // The stable sort keeps reminders of equal delay in the order they were added.
  std::stable_sort(
      reminders.begin(), reminders.end(),
      [](const LocalNotificationData& a, const LocalNotificationData& b) { return a.delayTime() < b.delayTime(); });
  return reminders;
}

void LocalNotificationController::SetNotification() {
  if (isSet) return;
  // Set even when the list turns out empty; it stays set until RemoveNotification clears it.
  isSet = true;
  for (const auto& reminder : Reminders()) {
    LocalNotification::SetNotification(reminder.title(), reminder.text(), reminder.delayTime(), 1, reminder.smallIcon(),
                                       reminder.largeIcon());
  }
}

}  // namespace Ravelwick::LocalNotification
