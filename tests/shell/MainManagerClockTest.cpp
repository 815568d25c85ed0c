// The app-wide manager's clocks in a whole start-up against the local server: the catch-up over
// the time away and the per-frame steps.
#include <gtest/gtest.h>

#include "device/Notifications.h"
#include "engine/Clock.h"
#include "playerdata/SaveData.h"
#include "shell/MainManager.h"
#include "tests/support/GameRun.h"

namespace {

constexpr int64_t kSecond = engine::DateTime::kTicksPerSecond;

class MainManagerClocks : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.RunUntilScene("Title"));
    manager = MainManager::instance.get();
    save = SaveData::instance.get();
  }
  SaveData::Data& data() { return save->data; }
  // The record as it was `ticks` ago, at the logout.
  void AwayFor(int64_t ticks) { data().logoutTime = engine::Clocks::LocalNow().ticks - ticks; }

  testsupport::GameRun game;
  MainManager* manager = nullptr;
  SaveData* save = nullptr;
};

TEST_F(MainManagerClocks, LivesCatchUpByWholeIntervalsUpToTheMaximum) {
  struct Case {
    int64_t awayTicks;
    int32_t lives, addChance;
    float timer;
    int32_t livesAfter;
    float timerAfter;
  };
  const Case cases[] = {
      {1799 * kSecond, 2, 0, 10, 3, 11},     // one life back, 1,800 − 1,789 left
      {9'000'000, 2, 0, 10, 2, 10},          // under a second: nothing moves
      {9'000'000, 2, 0, -5, 3, 1795},        // … but a negative timer still refills
      {7000 * kSecond, 2, 0, 100, 5, 1800},  // up to the maximum, timer back to 1,800
      {5000 * kSecond, 2, 0, 100, 5, 500},   // the maximum reached with 500 s over
      {7200 * kSecond, 0, 0, 100, 4, 100},   // two hours give exactly four lives
      {7200 * kSecond, 6, 0, 100, 6, 1800},  // bought lives above the maximum are kept
      {3600 * kSecond, 3, 2, 900, 5, 900},   // extra lives raise the maximum to 7
      {-3600 * kSecond, 2, 0, 100, 2, 100},  // a clock set back moves nothing
  };
  for (const Case& c : cases) {
    data().chancePoint = c.lives;
    data().addChance = c.addChance;
    data().addChanceTimer = c.timer;
    AwayFor(c.awayTicks);
    manager->InitChancePoint();
    EXPECT_EQ(data().chancePoint, c.livesAfter) << c.awayTicks / kSecond << " s away from " << c.lives;
    EXPECT_FLOAT_EQ(data().addChanceTimer, c.timerAfter) << c.awayTicks / kSecond << " s away from " << c.lives;
  }
}

TEST_F(MainManagerClocks, FreeTimersDustAndTheTrainingStaminaCatchUp) {
  data().stageFreeTimer = 100;
  data().StarterTimer = 50;
  data().dustTimer = 30;
  data().collectionGachaTimer = 1000;
  data().trainingStaminaTimer = 10;
  AwayFor(60 * kSecond + 5'000'000);  // 60.5 s: whole seconds only
  manager->InitChancePoint();
  manager->InitTrainingStamina();
  manager->InitDust();
  manager->InitCollectionGachaTimer();
  EXPECT_FLOAT_EQ(data().stageFreeTimer, 40);
  EXPECT_FLOAT_EQ(data().StarterTimer, -10);  // the frame step clamps it
  EXPECT_FLOAT_EQ(data().dustTimer, -30);
  EXPECT_FLOAT_EQ(data().collectionGachaTimer, 940);
  EXPECT_FLOAT_EQ(data().trainingStaminaTimer, 70);

  // A first start (logout time 0): stamina full, the rest run out on the next frame.
  data().logoutTime = 0;
  manager->InitTrainingStamina();
  const float cap = static_cast<float>((*save->trainingList)[0].stamina * SaveData::StaminaTime());
  EXPECT_FLOAT_EQ(data().trainingStaminaTimer, cap);
  data().itemPack = 1;
  game.Step();
  EXPECT_EQ(data().StarterTimer, 0);
  EXPECT_EQ(data().itemPack, 3) << "the starter offer ran out";
  EXPECT_EQ(data().dustTimer, 0);
}

TEST_F(MainManagerClocks, EachFrameRefillsALifeAndHoldsTheTimerAtTheMaximum) {
  data().chancePoint = 4;
  data().addChanceTimer = 0.01f;
  game.Step();
  EXPECT_EQ(data().chancePoint, 5);
  EXPECT_FLOAT_EQ(data().addChanceTimer, 1800) << "the frame's overshoot is dropped";
  data().addChanceTimer = 20;
  game.Step();
  EXPECT_FLOAT_EQ(data().addChanceTimer, 1800) << "held at the maximum";
  data().playLockTimer = 1;
  game.Step(30);
  EXPECT_NEAR(data().playLockTimer, 0.5f, 1e-4f) << "the play-lock wait counts down with the frames";
}

TEST_F(MainManagerClocks, ASecondManagerDestroysItselfWithoutRunningTheStartUp) {
  const int32_t logins = data().loginTotal;
  auto* copy = engine::GameObject::Create("MainManager copy")->AddComponent<MainManager>();
  engine::Ref<MainManager> ref(copy);
  game.Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(MainManager::instance.get(), manager);
  EXPECT_EQ(data().loginTotal, logins);
}

TEST_F(MainManagerClocks, PauseSavesAndPostsTheLoginResumeCatchesUp) {
  data().chancePoint = 1;
  data().addChanceTimer = 600;
  save->loginStrokeNum = 4;
  game.Pause();
  EXPECT_EQ(game.SaveInt(SaveData::tbl_data_int_index::chancePoint), 1);
  EXPECT_EQ(save->loginStrokeNum, 0) << "zeroed once the login record is sent";
  game.clock->ShiftWall(7200);
  game.Resume();
  // 600 − 7,200 gives four lives (−6,600 + 4 × 1,800 = 600 left).
  EXPECT_EQ(data().chancePoint, 5);
  ASSERT_TRUE(game.StepUntil([&] {
    for (const auto& r : game.ServerRequests()) {
      if (r.path == "/history/insertUserLogin") return true;
    }
    return false;
  }));
  for (const auto& r : game.ServerRequests()) {
    if (r.path != "/history/insertUserLogin") continue;
    std::vector<std::string> names;
    for (const auto& [name, value] : r.fields) names.push_back(name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"device_id", "total_playtime", "user_value01", "user_value02", "app_ver"}));
    EXPECT_EQ(r.Field("user_value01"), "4");
    EXPECT_EQ(r.Field("app_ver"), "1");
  }
  EXPECT_TRUE(game.log.Contains("7200 s away; lives 1 -> 5"));
}

TEST_F(MainManagerClocks, APendingAccountDeletionPausesWithoutWritingOrPosting) {
  SaveData::SetAccountDeleteStatus(1);
  game.Step(120);
  const int64_t logoutTime = data().logoutTime;
  const size_t before = game.ServerRequests().size();
  game.Pause();
  game.Step(30);
  EXPECT_EQ(data().logoutTime, logoutTime) << "no login save";
  for (size_t i = before; i < game.ServerRequests().size(); ++i) {
    EXPECT_NE(game.ServerRequests()[i].path, "/history/insertUserLogin");
    EXPECT_NE(game.ServerRequests()[i].path, "/user/updateUserStatus");
  }
  game.Resume();
}

}  // namespace
