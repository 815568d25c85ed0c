/*
 * Runs property tweens for a counted number of frames and compares the object's position, scale,
 * rotation, colour or alpha with the value worked out by hand. Sixty steps make one second, so a
 * half-second tween takes 30. Tweens start by themselves once added, so a test sets their fields
 * before its first Step. Values under way are compared with a tolerance, end values exactly,
 * because a finished tween lands on its target.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "tests/support/EngineTest.h"
#include "ui/Panel.h"
#include "ui/PropertyTweens.h"
#include "ui/Sprite.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class Tweeners : public testsupport::EngineTest {
 protected:
  Tweeners() : go(GameObject::Create("mark")) {}
  // Leaves style, curve and delay at their defaults: one run, even progress, no wait.
  ui::PositionTween* Position(Vector3 from, Vector3 to, float duration) {
    auto* t = go->AddComponent<ui::PositionTween>();
    t->from = from;
    t->to = to;
    t->duration = duration;
    return t;
  }
  float X() const { return go->transform().localPosition().x; }
  GameObject* go;
};

TEST_F(Tweeners, AOneTimeRunEndsOnItsTargetDisablesItselfAndRunsItsFinishedDelegatesOnce) {
  auto* t = Position({0, 0, 0}, {10, 0, 0}, 0.5f);
  std::vector<std::string> finished;
  t->onFinished.Add([&] { finished.push_back(ui::Tweener::current == t ? "this" : "other"); });
  // Fifteen of 30 frames, so half of the way from 0 to 10.
  Step(15);
  EXPECT_NEAR(X(), 5.0f, 1e-3f);
  EXPECT_TRUE(t->enabled());
  Step(15);
  EXPECT_EQ(X(), 10.0f);
  EXPECT_FALSE(t->enabled());
  EXPECT_EQ(finished, std::vector<std::string>{"this"});
  EXPECT_FALSE(ui::Tweener::current);
  // Further frames show that the disabled tween does not call its delegates again.
  Step(10);
  EXPECT_EQ(finished.size(), 1u);
}

TEST_F(Tweeners, PlayReverseRunsBackFromWhereItStandsAndResetRestartsFromTheBeginning) {
  auto* t = Position({0, 0, 0}, {10, 0, 0}, 1.0f);
  int finished = 0;
  t->onFinished.Add([&] { ++finished; });
  Step(30);  // half way out
  t->PlayReverse();
  // The reverse run goes on from progress 0.5; 15 of 60 frames take off 0.25, which leaves 0.25
  // and so 2.5.
  Step(15);
  EXPECT_NEAR(X(), 2.5f, 1e-3f);
  Step(15);
  EXPECT_EQ(X(), 0.0f);
  EXPECT_FALSE(t->enabled());
  // Arriving back at the start counts as a finish too.
  EXPECT_EQ(finished, 1);

  t->PlayForward();
  t->ResetToBeginning();
  EXPECT_EQ(X(), 0.0f);
  Step(60);
  EXPECT_EQ(X(), 10.0f);
  EXPECT_EQ(finished, 2);

  // Restarting a finished tween from its beginning plays it again.
  t->ResetToBeginning();
  t->PlayForward();
  // The reset writes the start value at once, with no Step between; PlayForward is needed as well
  // because the finished tween had disabled itself.
  EXPECT_EQ(X(), 0.0f);
  Step(30);
  EXPECT_NEAR(X(), 5.0f, 1e-3f);
}

TEST_F(Tweeners, DelayWaitsAndADurationOfZeroJumpsToTheEnd) {
  auto* t = Position({0, 0, 0}, {10, 0, 0}, 0.5f);
  t->delay = 0.5f;
  // These 30 frames are used up by the delay, so the next 15 are the first half of the run.
  Step(30);
  EXPECT_NEAR(X(), 0.0f, 1e-3f);
  Step(15);
  EXPECT_NEAR(X(), 5.0f, 1e-3f);
  t->duration = 0;  // how a skip is made
  Step();
  EXPECT_EQ(X(), 10.0f);
  EXPECT_FALSE(t->enabled());
}

TEST_F(Tweeners, LoopAndPingPongKeepRunningWithoutFinishing) {
  auto* loop = Position({0, 0, 0}, {10, 0, 0}, 0.5f);
  loop->style = ui::Tweener::Style::Loop;
  GameObject* other = GameObject::Create("bed");
  auto* squash = other->AddComponent<ui::ScaleTween>();
  squash->from = {1, 1, 1};
  squash->to = {1.2f, 0.8f, 1};
  squash->duration = 0.5f;
  squash->style = ui::Tweener::Style::PingPong;
  int finished = 0;
  loop->onFinished.Add([&] { ++finished; });
  squash->onFinished.Add([&] { ++finished; });
  // One and a half runs: the loop is half way through its second pass, the ping-pong half way
  // back. Half way looks the same in both directions, so the later check is the one that shows the
  // direction.
  Step(45);  // 0.75 s
  EXPECT_NEAR(X(), 5.0f, 1e-3f);
  EXPECT_NEAR(other->transform().localScale().x, 1.1f, 1e-3f);
  // 0.85 / 0.5 is 1.7 runs: the loop stands at 0.7, giving 7, and the ping-pong at 1 - 0.7 = 0.3,
  // giving 1 + 0.2 * 0.3 = 1.06.
  Step(6);  // 0.85 s
  EXPECT_NEAR(X(), 7.0f, 1e-3f);
  EXPECT_NEAR(other->transform().localScale().x, 1.06f, 1e-3f);  // on its way back
  Step(120);
  EXPECT_TRUE(loop->enabled());
  EXPECT_TRUE(squash->enabled());
  EXPECT_EQ(finished, 0);
}

TEST_F(Tweeners, TheCurveShapesTheProgressAndUnscaledTweensIgnoreTheTimeScale) {
  auto* t = Position({0, 0, 0}, {10, 0, 0}, 1.0f);
  t->animationCurve = ui::AnimationCurve::EaseInOut(0, 0, 1, 1);
  GameObject* other = GameObject::Create("other");
  auto* unscaled = other->AddComponent<ui::RotationTween>();
  unscaled->to = {0, 0, 90};
  unscaled->duration = 1;
  unscaled->ignoreTimeScale = true;
  Step(15);  // a quarter: smoothstep 0.15625
  EXPECT_NEAR(X(), 1.5625f, 1e-3f);
  // Scaled time stands still from here, so the position holds while the rotation reaches 30 of its
  // 60 frames, or 45 degrees.
  engine::Time::SetTimeScale(0);
  Step(15);
  EXPECT_NEAR(X(), 1.5625f, 1e-3f);
  EXPECT_NEAR(other->transform().localEulerAngles().z, 45.0f, 1e-2f);
  // The time scale is static state, so it is put back before the test ends.
  engine::Time::SetTimeScale(1);
}

TEST_F(Tweeners, AlphaFadesTheWidgetOrElseThePanelAndColourTintsTheWidget) {
  auto* sprite = go->AddComponent<ui::Sprite>();
  auto* fade = go->AddComponent<ui::AlphaTween>();
  fade->from = 1;
  fade->to = 0;
  fade->duration = 0.5f;
  auto* tint = go->AddComponent<ui::ColorTween>();
  tint->from = {1, 1, 1, 1};
  tint->to = {0, 0, 1, 1};
  tint->duration = 0.2f;
  GameObject* panelObject = GameObject::Create("panel");
  auto* panel = panelObject->AddComponent<ui::Panel>();
  // There is no widget on this object, so the alpha tween falls back to the panel.
  auto* panelFade = panelObject->AddComponent<ui::AlphaTween>();
  panelFade->from = 0;
  panelFade->to = 1;
  panelFade->duration = 0.5f;
  // Past the 12 frames of the tint but only half of the 30 of the fades.
  Step(15);
  // The colour tween ran out first and set the alpha it names; the alpha tween writes after it.
  EXPECT_EQ(sprite->color().b, 1.0f);
  EXPECT_EQ(sprite->color().r, 0.0f);
  EXPECT_NEAR(sprite->alpha(), 0.5f, 1e-3f);
  EXPECT_NEAR(panel->alpha(), 0.5f, 1e-3f);
  Step(15);
  EXPECT_EQ(sprite->alpha(), 0.0f);
  EXPECT_EQ(panel->alpha(), 1.0f);
}

}  // namespace
