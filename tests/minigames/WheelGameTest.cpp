// The wheel game switched on by a test: modes from the prize table, a round record through
// LoadSuccess, the speed schedule, shots that stick or miss, the prize after the last ball,
// restart-one after a miss and the slow aid.
#include <gtest/gtest.h>

#include <cmath>

#include "cage/WheelManager.h"
#include "engine/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "minigames/WheelGame.h"
#include "minigames/WheelTarget.h"
#include "playerdata/SaveData.h"
#include "shell/MessageWindow.h"
#include "tests/support/EngineTest.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace {

using engine::GameObject;

// Builds one piece by hand: a 35 by 35 ball sprite, a hidden needle and a trigger collider. The
// same builder makes the pin template and the player's ball template, so a change here alters
// both.
WheelTarget* Piece(GameObject* parent, const std::string& name, WheelGame* game, engine::Vector3 at) {
  GameObject* object = GameObject::Create(name, parent);
  object->transform().SetLocalPosition(at);
  auto* piece = object->AddComponent<WheelTarget>();
  piece->wheelGame = game;
  GameObject* ball = GameObject::Create("Ball", object);
  piece->ball = ball->AddComponent<ui::Sprite>();
  piece->ball->SetDimensions(35, 35);
  GameObject* needle = GameObject::Create("Needle", object);
  piece->needle = needle->AddComponent<ui::Sprite>();
  piece->needle->SetDimensions(4, 60);
  needle->SetActive(false);
  piece->collider = object->AddComponent<engine::SphereCollider>();
  // Half the ball's width of 35, so two such pieces touch when their centres are 35 apart.
  piece->collider->radius = 17.5f;
  piece->collider->isTrigger = true;
  return piece;
}

// Wires a small wheel game out of bare objects, so a test can set a round record, start a round
// and step frames. Records, speed limits and flags are statics of WheelGame, which is why they are
// reset on both sides of each test.
class WheelGameTest : public testsupport::EngineTest {
 protected:
  WheelGameTest() {
    WheelGame::ResetStatics();
    WheelGame::DispFlag = true;
    save = GameObject::Create("SaveData")->AddComponent<SaveData>();
    GameObject* root = GameObject::Create("WheelGame");
    game = root->AddComponent<WheelGame>();
    game->gameButton = GameObject::Create("GameButton", root);
    game->resultWindow = GameObject::Create("Result", root)->AddComponent<MessageWindow>();
    game->resultWindow->gameObject()->SetActive(false);
    game->prizeLabel = GameObject::Create("PrizeLabel", root)->AddComponent<ui::Label>();
    game->prizeIcon = GameObject::Create("PrizeIcon", root)->AddComponent<ui::Sprite>();
    GameObject* panel = GameObject::Create("Panel", root);
    // Closed until a round starts; the first test checks that playing opens it.
    panel->SetActive(false);
    game->gamePanel = panel;
    GameObject* wheel = GameObject::Create("Wheel", panel);
    wheelManager = wheel->AddComponent<WheelManager>();
    game->wheelManager = wheelManager;
    game->wheelCollider = wheel->AddComponent<engine::SphereCollider>();
    game->wheelCollider->radius = 100;
    game->wheelCollider->isTrigger = true;
    GameObject* holder = GameObject::Create("TargetRotation", panel);
    holder->transform().SetLocalPosition(WheelGame::WheelPos);
    game->targetRotation = holder;
    // The pin template hangs 95 below the centre of the turning holder, while the player's
    // template sits under a separate object that does not turn with it.
    game->target = Piece(holder, "Target", game, {0, -95, 0});
    game->targetPlayer = Piece(GameObject::Create("Stock", panel), "Player", game, WheelGame::PlayerPosY);
    // Easy: 100 coins, a prize of 50 coins (weight 10) and a heart that is never drawn.
    WheelGame::LoadGameInformarionPrizeAndPrize({{1, 101, 0, -1, "", 100, 1, -1, 0, 1},
                                                 {2, 101, 1, 10, "", 10, 1, -1, 50, 1},
                                                 {3, 101, 2, 10, "", 0, 5, -1, 2, 1},
                                                 {4, 102, 0, -1, "", 300, 1, -1, 0, 1},
                                                 {5, 102, 1, 10, "", 10, 1, -1, 50, 1},
                                                 {6, 103, 0, -1, "", 500, 1, -1, 0, 1},
                                                 {7, 103, 1, 10, "", 10, 1, -1, 50, 1}});
    // One frame with prices loaded but no round record, the state in which the first test expects
    // the game button hidden.
    Step();
  }
  ~WheelGameTest() override { WheelGame::ResetStatics(); }

  // Feeds a single record, with id 11, through the same entry point as a server answer. In data,
  // the entries are split by underscores and keep their position when empty; in time, underscores
  // split steps and ampersands split a step's parts.
  void Receive(const std::string& data, const std::string& time) {
    WheelGame::WebDataList list;
    list.wheel_game_list = std::vector<WheelGame::WebData>{{11, 1, 0, 0, 0, data, time}};
    WheelGame::LoadSuccess(list);
  }
  void PlayEasy() {
    game->PlayEasy();
    wheelManager->StartRotation(false);  // the hamster's part: it drives the wheel
  }
  WheelTarget* Front() { return game->targetPlayerList.empty() ? nullptr : game->targetPlayerList.front().get(); }
  // No pin and no stuck ball near the bottom of the wheel, where the shots arrive.
  bool BottomClear() {
    // The 40 is a little over the 35 at which two pieces touch. An emptied reference counts as out
    // of the way.
    const auto near = [](const engine::Ref<WheelTarget>& piece) {
      if (!piece) return false;
      const engine::Vector3 at = piece->transform().position();
      return std::abs(at.x) < 40 && at.y < 110;
    };
    for (const auto& piece : game->targetList)
      if (near(piece)) return false;
    for (const auto& piece : game->shootList)
      if (near(piece)) return false;
    return true;
  }
  // Much narrower than the clear check: the pin must be within 8 of the centre line, so a ball
  // shot straight up meets it.
  bool PinAtBottom() {
    for (const auto& piece : game->targetList) {
      const engine::Vector3 at = piece->transform().position();
      if (std::abs(at.x) < 8 && at.y < 100) return true;
    }
    return false;
  }
  // Shoots the front ball when the way is clear (or, for a miss, when a pin stands at the bottom)
  // and steps until it has made contact.
  bool ShootOne(bool hit) {
    if (!StepUntil([&] { return Front() != nullptr && Front()->ready && (hit ? BottomClear() : PinAtBottom()); }, 600))
      return false;
    // A ball leaves the stock on contact whether it sticks or misses, so a shorter list means the
    // shot is over. A true result therefore says nothing about the outcome; callers check that
    // themselves.
    const size_t before = game->targetPlayerList.size();
    game->Shoot();
    return StepUntil([&] { return game->targetPlayerList.size() < before; }, 60);
  }

  SaveData* save = nullptr;
  WheelGame* game = nullptr;
  WheelManager* wheelManager = nullptr;
};

TEST_F(WheelGameTest, ARoundRecordSetsOnlyItsNonEmptyEntriesAndTheGameButtonNeedsRecordsAndPrices) {
  EXPECT_FALSE(game->gameButton->activeSelf()) << "no round records yet";
  EXPECT_TRUE(WheelGame::PriceFlag);
  // Entry 0 gives the speed 900 and entry 3 gives three pins. Of the four steps, the third has no
  // speed and the fourth has just two parts, one of them not a number, so two remain.
  Receive("900___3", "30&5&-1_60&3&-2_&1&2_5&x");
  Step();
  EXPECT_TRUE(game->gameButton->activeSelf());
  EXPECT_TRUE(WheelGame::CheckInformation(0));
  PlayEasy();
  EXPECT_EQ(WheelGame::PlayerSpeed, 900);
  EXPECT_EQ(WheelGame::TargetNum, 3);
  EXPECT_EQ(WheelGame::WheelMaxPower, 50) << "empty entries change nothing";
  EXPECT_EQ(WheelGame::WheelAddRotaionPower, 22);
  EXPECT_EQ(WheelGame::TargetPlayerNum, 10);
  EXPECT_EQ(game->currentWheelGameListId, 11);
  ASSERT_EQ(WheelGame::wheelTimeList.size(), 2u) << "steps with an empty or missing part are dropped";
  EXPECT_EQ(game->targetList.size(), 3u);
  EXPECT_EQ(game->targetPlayerList.size(), 10u);
  EXPECT_TRUE(game->gamePanel->activeSelf());
  EXPECT_FALSE(game->target->gameObject()->activeSelf());
  // Three pins share the circle at 360 / 3 = 120 degrees, and the first one stands a full share
  // round, not at 0.
  const float angle = game->targetList[0]->transform().localEulerAngles().z;
  EXPECT_NEAR(angle, 120, 0.01f);

  // An empty answer withdraws the game even though prices are still loaded.
  WheelGame::LoadSuccess(WheelGame::WebDataList{});
  EXPECT_FALSE(WheelGame::WheelGameFlag);
  Step();
  EXPECT_FALSE(game->gameButton->activeSelf());
}

TEST_F(WheelGameTest, TheScheduleRunsItsStepsInTurnAndTheCapOnlyRises) {
  Receive("", "30&5&-1_60&3&-2");
  // A value other than the default, so that finding 22 later proves the step restored it.
  WheelGame::WheelAddRotaionPower = 9;  // the last round's acceleration
  PlayEasy();
  Step();
  // The step's speed lands in the minimum; the maximum stays at 50 because 30 is below it.
  EXPECT_EQ(WheelGame::WheelMinPower, 30);
  EXPECT_EQ(WheelGame::WheelMaxPower, 50);
  EXPECT_EQ(WheelGame::WheelAddRotaionPower, 22) << "-1 restores the default acceleration";
  Step(60);
  EXPECT_GT(wheelManager->rotationPower, 0);
  EXPECT_LE(wheelManager->rotationPower, 30);
  // The first step lasts 5 seconds, 300 frames at 60 a second, and about 60 of them have already
  // passed.
  ASSERT_TRUE(StepUntil([&] { return game->wheelTimeIndex == 1; }, 300));
  // The index moves on in one frame and the new step's values are checked after the next.
  Step();
  EXPECT_EQ(WheelGame::WheelMaxPower, 60);
  // A frame takes 7 / 60, about 0.117, off the power, so 59.883 is expected. The tolerance is
  // tight enough to notice a gradual climb from 30.
  EXPECT_NEAR(wheelManager->rotationPower, 60 - 7.0f / 60, 0.01f) << "-2 jumps to the speed at once";
  ASSERT_TRUE(StepUntil([&] { return game->wheelTimeIndex == 0; }, 200));
  EXPECT_NEAR(game->wheelTimer, 0, 0.0001f);
  Step();
  EXPECT_EQ(WheelGame::WheelMinPower, 30);
  EXPECT_EQ(WheelGame::WheelMaxPower, 60) << "the cap stays up";
}

TEST_F(WheelGameTest, TheLastStuckBallDrawsThePrizeAndAMissOnTheFifthEndsWithoutOne) {
  // Balls at 400 a second from a stack at 0 under the wheel: one pin, six balls.
  Receive("400___1_6_______0", "");
  PlayEasy();
  const int32_t coins = save->data.coinNum;
  for (int ball = 0; ball < 5; ++ball) ASSERT_TRUE(ShootOne(true)) << ball;
  EXPECT_EQ(game->prizeNo, -1) << "no prize before the last ball";
  EXPECT_FALSE(game->resultWindow->openFlag());
  ASSERT_TRUE(ShootOne(true));
  EXPECT_EQ(game->shootList.size(), 6u);
  EXPECT_FALSE(game->gameOver);
  // The heart has weight 0, so the draw can only land on the coins, index 0; -1 stands for no
  // prize.
  EXPECT_EQ(game->prizeNo, 0);
  EXPECT_EQ(save->data.coinNum, coins + 50);
  EXPECT_EQ(game->prizeLabel->text(), "x50");
  EXPECT_TRUE(game->resultWindow->openFlag());
  game->ClickReStartOne();
  EXPECT_EQ(game->shootList.size(), 6u) << "no ball is taken back after a win";

  game->CloseResult();
  PlayEasy();
  EXPECT_TRUE(game->shootList.empty());
  EXPECT_EQ(game->targetPlayerList.size(), 6u);
  for (int ball = 0; ball < 4; ++ball) ASSERT_TRUE(ShootOne(true)) << ball;
  // The wheel held with its pin at the bottom: the fifth ball meets the pin.
  WheelGame::WheelMinPower = WheelGame::WheelMaxPower = 0;
  // The limits are zeroed as well as the present power; otherwise the wheel would speed up again
  // before the shot.
  wheelManager->rotationPower = 0;
  // A single pin's share is 360 degrees, the same as 0, so an unturned holder leaves it straight
  // below the centre.
  game->targetRotation->transform().SetLocalEulerAngles({0, 0, 0});
  ASSERT_TRUE(ShootOne(false));
  EXPECT_TRUE(game->gameOver);
  EXPECT_EQ(game->prizeNo, -1);
  // Still just the first round's 50: neither starting the second round nor losing it changes the
  // coins.
  EXPECT_EQ(save->data.coinNum, coins + 50);
  EXPECT_FALSE(wheelManager->useFlag) << "the wheel stops";
  // Five of the six balls are gone, the missed one included.
  EXPECT_EQ(game->targetPlayerList.size(), 1u);
  game->Shoot();
  EXPECT_FALSE(game->targetPlayerList.front()->shoot) << "a lost round takes no shot";

  save->data.wheelGameReStartOne = 1;
  const int32_t uses = save->data.itemUseTotal;
  game->ClickYesReStartOne();
  EXPECT_EQ(save->data.wheelGameReStartOne, 0);
  EXPECT_EQ(save->data.itemUseTotal, uses + 1);
  EXPECT_FALSE(game->gameOver);
  EXPECT_EQ(game->shootList.size(), 4u) << "the failed ball is taken back";
  // Four stuck and two in stock make six again, so the round can still be won.
  EXPECT_EQ(game->targetPlayerList.size(), 2u) << "and one ball more";
}

TEST_F(WheelGameTest, SlowRunsTheWheelAtItsScaleForRealSecondsButNotTheBalls) {
  Receive("900___1", "30&5&-1");
  PlayEasy();
  ASSERT_TRUE(StepUntil([&] { return Front() != nullptr && Front()->ready; }, 120));
  save->data.wheelGameSlow = 2;
  game->ClickYesSlow();
  EXPECT_EQ(save->data.wheelGameSlow, 1);
  EXPECT_EQ(game->timeScale, 0.1f);
  EXPECT_EQ(wheelManager->timeScale, 0.1f);
  game->ClickYesSlow();
  // No frame has passed since the first use, so the timer must read exactly its full 5 seconds.
  EXPECT_EQ(game->slowTimer, 5) << "a second slow while one runs does nothing to the timer";
  const float timer = game->wheelTimer;
  Step(60);
  // Sixty frames are one real second, which at a scale of 0.1 moves the schedule by 0.1.
  EXPECT_NEAR(game->wheelTimer - timer, 0.1f, 0.001f);
  // About 4 seconds of slow remain, 240 frames, so a wait of at most 200 ends while it still runs;
  // the next check confirms it.
  ASSERT_TRUE(StepUntil([&] { return BottomClear(); }, 200));
  ASSERT_GT(game->slowTimer, 0);
  const float y = Front()->transform().localPosition().y;
  game->Shoot();
  Step();
  // 900 / 60 is 15 units in one frame; a slowed ball would have moved 1.5.
  EXPECT_NEAR(Front()->transform().localPosition().y - y, 900.0f / 60, 0.01f) << "balls fly on real time";
  ASSERT_TRUE(StepUntil([&] { return game->slowTimer == 0; }, 400));
  EXPECT_FALSE(game->gameOver);
  EXPECT_EQ(game->timeScale, 1);
  EXPECT_EQ(wheelManager->timeScale, 1);
}

// A failed parse also overwrites the output: the 5 becomes 0, so a caller cannot keep a default in
// the variable it passes.
TEST(WheelGameNumbers, TryPerceFloatAcceptsOnlyNumbers) {
  float value = 5;
  EXPECT_FALSE(WheelGame::TryPerceFloat("", value));
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(WheelGame::TryPerceFloat("x1", value));
  EXPECT_TRUE(WheelGame::TryPerceFloat("-2.5", value));
  EXPECT_EQ(value, -2.5f);
}

}  // namespace
