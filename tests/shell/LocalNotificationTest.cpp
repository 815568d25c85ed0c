// Reminders: computed from the save record when the app goes to the background, shortest delay
// first, scheduled once per pause and cancelled when the app comes back.
#include <gtest/gtest.h>

#include "device/Notifications.h"
#include "playerdata/SaveData.h"
#include "shell/LocalNotificationController.h"
#include "shell/LocalizationCustom.h"
#include "tests/support/GameRun.h"

namespace {

using Ravelwick::LocalNotification::LocalNotificationController;

// Starts the real game as far as the title, so the save record and the controller exist, then
// turns the optional reminders off so that a test sees only those it asks for.
class Reminders : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.RunUntilScene("Title"));
    SaveData::Data& d = SaveData::instance->data;
    // The two switches have opposite senses: false turns this one off, while true turns the
    // training one off.
    d.pushNotificationFlag = false;
    d.trainingNotificationFlag = true;  // off
  }
  SaveData::Data& data() { return SaveData::instance->data; }
  // Each pending reminder's text key and its delay in seconds.
  std::vector<std::pair<std::string, int64_t>> Pending() const {
    // Finds each key by comparing the reminder's text with the localized ones; a text that matches
    // none leaves the key empty. Delays are measured from the current clock and cut to whole
    // seconds, so call this before time moves on.
    std::vector<std::pair<std::string, int64_t>> out;
    for (const auto& n : device::Notifications::pending()) {
      std::string key;
      for (const char* k : {"620", "621", "622", "623", "624"}) {
        if (n.notification.text == LocalizationCustom::Get(k, LocalizationCustom::LocalizeType::Normal)) key = k;
      }
      out.emplace_back(key, (n.notification.fireTime.ticks - engine::Clocks::LocalNow().ticks) /
                                engine::DateTime::kTicksPerSecond);
    }
    return out;
  }

  testsupport::GameRun game;
};

TEST_F(Reminders, LivesReminderWaitsForTheLastMissingLife) {
  struct Case {
    int32_t lives, addChance;
    float timer;
    std::vector<std::pair<std::string, int64_t>> expected;
  };
  // The maximum is 5 plus the extra lives. With 3 lives and 2 extra, 4 of 7 are missing: the
  // running timer of 900 s brings the first and three full intervals of 1,800 s the rest, 6,300 s
  // in all. At 4 of 5 only the running timer counts.
  const Case cases[] = {
      {5, 0, 1800, {}},              // full: nothing
      {4, 0, 600, {{"620", 600}}},   // one below the maximum
      {3, 2, 900, {{"620", 6300}}},  // 900 + 3 × 1,800
  };
  for (const Case& c : cases) {
    data().chancePoint = c.lives;
    data().addChance = c.addChance;
    data().addChanceTimer = c.timer;
    auto reminders = LocalNotificationController::Reminders();
    std::vector<std::pair<std::string, int64_t>> got;
    // Any other text becomes "?", so an unexpected reminder fails the comparison instead of
    // passing as the lives one.
    for (const auto& r : reminders)
      got.emplace_back(r.text() == LocalizationCustom::Get("620", LocalizationCustom::LocalizeType::Normal) ? "620"
                                                                                                            : "?",
                       r.delayTime());
    EXPECT_EQ(got, c.expected) << c.lives << " lives";
  }
}

TEST_F(Reminders, PauseSchedulesOnceShortestFirstAndResumeCancelsThem) {
  data().chancePoint = 4;
  data().addChanceTimer = 600;
  data().pushNotificationFlag = true;
  data().trainingNotificationFlag = false;
  // An empty stamina timer leaves the full wait, which is the first training's stamina times the
  // time per point.
  data().trainingStaminaTimer = 0;
  const int64_t stamina = static_cast<int64_t>((*SaveData::instance->trainingList)[0].stamina) *
                          SaveData::StaminaTime();
  game.Pause();
  const auto first = Pending();
  // The comparison covers order as well as content. 259,200 s are three days and 604,800 s seven,
  // so the stamina wait has to lie between 600 s and three days for this list to hold.
  EXPECT_EQ(
      first,
      (std::vector<std::pair<std::string, int64_t>>{{"620", 600}, {"624", stamina}, {"621", 259200}, {"622", 604800}}));
  for (const auto& n : device::Notifications::pending()) {
    EXPECT_EQ(n.channelId, "Notice");
    EXPECT_EQ(n.notification.number, 1);
    EXPECT_EQ(n.notification.title, LocalizationCustom::Get("39", LocalizationCustom::LocalizeType::Normal));
    EXPECT_EQ(n.notification.smallIcon, "icon_2");
    EXPECT_EQ(n.notification.largeIcon, "icon_1");
  }
  LocalNotificationController::instance->SetNotification();  // a quit while still in the background
  EXPECT_EQ(Pending().size(), first.size());
  game.Resume();
  EXPECT_TRUE(device::Notifications::pending().empty());
  game.Pause();
  // Resuming must also lift the once-per-pause guard, not just empty the list, or this pause would
  // schedule nothing.
  EXPECT_EQ(Pending().size(), first.size()) << "the next pause schedules again";
}

}  // namespace
