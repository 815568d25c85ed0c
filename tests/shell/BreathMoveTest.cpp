/*
 * Steps two pulsing components by known times and compares the result with sines worked out by
 * hand. BreathMove adds time to one phase and sets each moving axis to its rest value plus radius
 * times the sine of phase times speed. BreathMoveColor runs a phase of its own and blends a
 * sprite's colour to an aim and back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "shell/BreathMove.h"
#include "shell/BreathMoveColor.h"
#include "tests/support/EngineTest.h"
#include "ui/Sprite.h"

namespace {

using engine::GameObject;

class BreathMoveTest : public testsupport::EngineTest {};

TEST_F(BreathMoveTest, AxesWithASpeedSwingAroundTheirRestValuesAndTheOthersKeepTheirs) {
  GameObject* go = GameObject::Create("Heart");
  go->transform().SetLocalPosition({5, 7, 0});
  go->transform().SetLocalScale({2, 2, 2});
  auto* move = go->AddComponent<BreathMove>();
  move->posMoveRadius = {10, 0, 0};
  move->posMoveSpeed = {2, 0, 0};
  move->sclMoveRadius = {0, 0.5f, 0};
  move->sclMoveSpeed = {0, 4, 0};
  move->rotMoveRadius = {0, 0, 20};
  move->rotMoveSpeed = {0, 0, 1};
  // Half a second at speed 2 gives x = 5 + 10 sin(1), about 13.41. The y scale, at speed 4, is 2 +
  // 0.5 sin(2), about 2.45.
  Step(30);  // phase 0.5
  EXPECT_NEAR(move->curve, 0.5f, 1e-4f);
  EXPECT_NEAR(go->transform().localPosition().x, 5 + 10 * std::sin(1.0f), 1e-3f);
  EXPECT_NEAR(go->transform().localScale().y, 2 + 0.5f * std::sin(2.0f), 1e-3f);
  EXPECT_NEAR(go->transform().localEulerAngles().z, 20 * std::sin(0.5f), 1e-2f);

  // An axis without speed keeps what others give it; a radius changed later is honoured.
  go->transform().SetLocalPosition({5, 3, 0});
  // With the new radius the angle must drop below 0.01, while the old radius of 20 would give
  // almost ten degrees.
  move->rotMoveRadius = {0, 0, 0.01f};
  Step();
  EXPECT_EQ(go->transform().localPosition().y, 3);
  EXPECT_NEAR(go->transform().localEulerAngles().z, 0.01f * std::sin(move->curve), 1e-3f);
}

TEST_F(BreathMoveTest, ThePhaseRunsUpToPiThenRestartsAtMinusPiAfterTheStartDelay) {
  auto* move = GameObject::Create("Arrow")->AddComponent<BreathMove>();
  move->startTime = 2;
  move->posMoveRadius = {1, 0, 0};
  move->posMoveSpeed = {1, 0, 0};
  Step(2, 1.0f);  // waiting; the move step starts on the frame after the delay
  EXPECT_EQ(move->curve, 0);
  // At 3 the phase is still below pi and moves on to 4. The step after that puts it at exactly
  // minus pi, dropping the excess, and counting resumes from there.
  for (float expected : {1.0f, 2.0f, 3.0f, 4.0f, -std::numbers::pi_v<float>, 1 - std::numbers::pi_v<float>}) {
    Step(1, 1.0f);
    EXPECT_FLOAT_EQ(move->curve, expected);
  }
}

TEST_F(BreathMoveTest, AColourPulseReachesItsAimAndReturnsSpeedTimesASecond) {
  GameObject* go = GameObject::Create("Glow");
  auto* sprite = go->AddComponent<ui::Sprite>();
  sprite->SetColor({0, 0, 1, 1});
  auto* pulse = go->AddComponent<BreathMoveColor>();
  pulse->uiSpriteTarget = sprite;
  pulse->aimColor = {1, 0, 0, 0.5f};
  // The phase grows by two pi times speed each second, so at 0.5 it reaches pi, the aim, after 60
  // frames and the starting colour after 120.
  pulse->speed = 0.5f;
  Step(60);
  EXPECT_NEAR(sprite->color().r, 1, 1e-3f);
  EXPECT_NEAR(sprite->color().b, 0, 1e-3f);
  EXPECT_NEAR(sprite->color().a, 0.5f, 1e-3f);
  Step(60);
  EXPECT_NEAR(sprite->color().r, 0, 1e-3f);
  EXPECT_NEAR(sprite->color().b, 1, 1e-3f);
  EXPECT_NEAR(sprite->color().a, 1, 1e-3f);

  // Without a sprite only the phase runs, so another pulse can copy it.
  auto* bare = GameObject::Create("Bare")->AddComponent<BreathMoveColor>();
  bare->speed = 1;
  // A quarter of a second at speed 1 is a quarter of the full turn, pi / 2.
  Step(15);
  EXPECT_NEAR(bare->animationCurve, std::numbers::pi_v<float> / 2, 1e-3f);
}

}  // namespace
