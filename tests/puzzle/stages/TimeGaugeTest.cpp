/*
 * Steps a time gauge frame by frame and checks its count, its bar and its added-time label. The
 * fixture wires the gauge to a bare stage controller without loading a scene, so each test sets
 * the pause flags and times itself. The countdown and the bar are separate: the bar goes on moving
 * while the count is stopped.
 */
#include "puzzle/stages/TimeGauge.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "puzzle/stages/StageModeManager.h"
#include "tests/support/EngineTest.h"

namespace {

class TimeGaugeTest : public testsupport::EngineTest {
 protected:
  TimeGaugeTest() {
    engine::GameObject* controllerObject = engine::GameObject::Create("StageModeManager");
    controller = controllerObject->AddComponent<StageModeManager>();
    engine::GameObject* gaugeObject = engine::GameObject::Create("TimeGauge");
    gauge = gaugeObject->AddComponent<TimeGauge>();
    bar = engine::GameObject::Create("Bar", gaugeObject)->AddComponent<ui::Sprite>();
    seconds = engine::GameObject::Create("Seconds", gaugeObject)->AddComponent<ui::Label>();
    added = engine::GameObject::Create("Added", gaugeObject)->AddComponent<ui::Label>();
    gauge->timeGaugeSprite = bar;
    gauge->restTimeLabel = seconds;
    gauge->addTimeLabel = added;
    gauge->speed = 1;
    gauge->maxTime = 30;
    // Init comes after maxTime, from which it fills the remaining time; a test that changes the
    // limit calls it again.
    gauge->Init();
    gauge->stageModeManager = controller;
  }
  StageModeManager* controller = nullptr;
  TimeGauge* gauge = nullptr;
  ui::Sprite* bar = nullptr;
  ui::Label* seconds = nullptr;
  ui::Label* added = nullptr;
};

TEST_F(TimeGaugeTest, CountsOnlyWhileRunningLinkedAndNoItemAnimationHoldsIt) {
  // Sixty frames at speed 1 take one second off 30; a remainder just over 29 still shows as 30.
  Step(60);
  EXPECT_NEAR(gauge->restTime, 29.0f, 0.05f);
  EXPECT_EQ(seconds->text(), "30");  // rounded up

  gauge->stop = true;
  Step(60);
  EXPECT_NEAR(gauge->restTime, 29.0f, 0.05f);

  gauge->stop = false;
  controller->hammerAnimeFlag = true;
  Step(60);
  EXPECT_NEAR(gauge->restTime, 29.0f, 0.05f);

  controller->hammerAnimeFlag = false;
  gauge->stageModeManager = nullptr;
  Step(60);
  EXPECT_NEAR(gauge->restTime, 29.0f, 0.05f);
}

// Play resumes with the gauge as it stood before the first pause, however many pauses came
// between (the not-enough dialog, then a shop opened from it).
TEST_F(TimeGaugeTest, ResumingAfterNestedPausesGivesTheGaugeItsFlagFromBeforeTheFirst) {
  controller->timeGauge = gauge;
  // Starting from false shows the point: if the second Stop saved the flag again, it would save
  // true and the gauge would stay stopped after StopFinish.
  for (bool stoppedBefore : {false, true}) {
    gauge->stop = stoppedBefore;
    controller->Stop();
    controller->Stop();
    EXPECT_TRUE(gauge->stop);
    controller->StopFinish();
    EXPECT_EQ(gauge->stop, stoppedBefore);
  }
}

TEST_F(TimeGaugeTest, AddedTimeIsCutToTheLimitWhileTheLabelShowsTheWholeAmount) {
  gauge->AddTime(20, true);
  // The sum of 30 and 20 stands uncut until the next frame brings it down to the limit.
  EXPECT_FLOAT_EQ(gauge->restTime, 50.0f);
  EXPECT_EQ(added->text(), "+20");
  Step(1);
  EXPECT_LE(gauge->restTime, 30.0f);
  EXPECT_FLOAT_EQ(added->alpha(), 1.0f - 0.5f * kFrame);
  Step(130);  // the label fades in two seconds and is then emptied
  EXPECT_EQ(added->text(), "");
  EXPECT_FLOAT_EQ(gauge->addTime, 0.0f);
}

TEST_F(TimeGaugeTest, BonusTimeNeedsTheSceneSwitchButAContinueAlwaysAdds) {
  struct Case {
    float time;
    bool continueFlag;
    bool addTimeFlag;
    float expected;
  };
  // From 10 seconds, 20 are ignored without the switch, while a continue adds 15 regardless. An
  // amount of 0.5 adds nothing even with both flags set.
  const Case cases[] = {{20, false, false, 10}, {20, false, true, 30}, {15, true, false, 25}, {0.5f, true, true, 10}};
  for (const Case& c : cases) {
    gauge->restTime = 10;
    gauge->addTimeFlag = c.addTimeFlag;
    gauge->AddTime(c.time, c.continueFlag);
    EXPECT_FLOAT_EQ(gauge->restTime, c.expected) << c.time << " continue " << c.continueFlag;
  }
}

TEST_F(TimeGaugeTest, BarFollowsTheTimeByAtMostOneThirtiethAFrame) {
  bar->SetFillAmount(1);
  gauge->restTime = 0;
  gauge->stop = true;
  // A full bar falling by 1/30 a frame needs 30 frames, so it is still above zero after 29.
  Step(29);
  EXPECT_GT(bar->fillAmount(), 0.0f);
  Step(1);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.0f);
}

TEST_F(TimeGaugeTest, ATimeLimitOfZeroDividesNothing) {
  gauge->maxTime = 0;
  gauge->Init();
  bar->SetFillAmount(1);
  Step(3);
  EXPECT_FLOAT_EQ(gauge->restTime, 0.0f);
  // Three frames lower the bar by 3/30, from 1 to 0.9; a division by the zero limit would spoil
  // this value.
  EXPECT_NEAR(bar->fillAmount(), 0.9f, 1e-5f);
}

}  // namespace
