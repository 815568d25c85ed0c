/*
 * Drives an Animator through a small controller and checks its clock, its transitions and the
 * messages it sends. Each test gets a fresh game object carrying a receiver and an animator; the
 * messages the animator sends land in the receiver, which appends them to one shared list that
 * tests compare as an exact sequence. Advance moves the animator by a given number of seconds,
 * while Step runs whole frames of the engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/media/Animator.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Animator;
using engine::AnimatorCondition;
using engine::AnimatorController;

// Global because the receiver is created by the engine and has no link to the fixture. The
// fixture's constructor empties it, otherwise entries from an earlier test would break the exact
// comparisons.
std::vector<std::string> calls;

class AnimationReceiver : public engine::Component {
 public:
  void Footstep(int32_t foot) { calls.push_back("Footstep " + std::to_string(foot)); }
  void OnStateFinished(const std::string& state) { calls.push_back("Finished " + state); }
  // Maps message names to methods and chains to the base class's table. The static is built on the
  // first call and shared by all receivers.
  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable table(
        {{"Footstep", &AnimationReceiver::Footstep}, {"OnStateFinished", &AnimationReceiver::OnStateFinished}},
        Component::Messages());
    return table;
  }
};

std::shared_ptr<AnimatorController> HamsterController() {
  auto c = std::make_shared<AnimatorController>("Hamster");
  // Event times are seconds into the clip, not fractions: Walk lasts 0.5 s, so its second footstep
  // sits exactly on the loop point. Open takes its speed from a float parameter.
  c->states = {{"Idle", 1.0f, true},
               {"Walk", 0.5f, true, 1, "", {{0.25f, "Footstep", int32_t{1}}, {0.5f, "Footstep", int32_t{2}}}},
               {"Jump", 0.8f, false},
               {"Open", 1.0f, false, 1, "MovementSpeed"}};
  // An empty source name matches whichever state is current, which is how Walk can reach Jump.
  // Jump goes back to Idle without a condition, once its normalised time reaches 1.0.
  c->transitions = {{"", "Jump", {{AnimatorCondition::Kind::Trigger, "jump"}}},
                    {"Idle", "Walk", {{AnimatorCondition::Kind::If, "walking"}}},
                    {"Walk", "Idle", {{AnimatorCondition::Kind::IfNot, "walking"}}},
                    {"Jump", "Idle", {}, true, 1.0f}};
  c->floats["MovementSpeed"] = 1;
  c->bools["walking"] = false;
  return c;
}

class AnimatorTest : public testsupport::EngineTest {
 protected:
  AnimatorTest() {
    calls.clear();
    auto* go = engine::GameObject::Create("hamster");
    go->AddComponent<AnimationReceiver>();
    animator = go->AddComponent<Animator>();
    animator->SetController(HamsterController());
  }
  Animator* animator;
};

TEST_F(AnimatorTest, NormalisedTimeFollowsFrameTimeAndPlayRestartsFromAGivenTime) {
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  animator->Advance(2.5f);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.5f);  // not wrapped
  animator->Play("Idle");                                                          // already playing: goes on
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.5f);
  // Naming a start time forces a restart even though Idle is already the current state.
  animator->Play("Idle", 0, 0.0f);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
  animator->speed = 0.5f;
  // 60 frames make one second; at half speed that is 0.5 of the one-second Idle clip.
  Step(60);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-3f);
  animator->Play("Nowhere");
  animator->Play("Idle", 2);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "no state named \"Nowhere\""), 1);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "no layer 2"), 1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, TriggersBoolsAndExitTimesMoveBetweenStates) {
  animator->SetBool("walking", true);
  animator->Advance(0.01f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Walk"));
  animator->SetTrigger("jump");
  animator->Advance(0.01f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Jump"));
  EXPECT_FALSE(animator->GetTrigger("jump"));  // used up
  // Cleared before the jump ends, so that the way from Idle on to Walk is closed when Idle is
  // reached.
  animator->SetBool("walking", false);
  animator->Advance(0.7f);  // 0.875 of the jump: not yet out
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Jump"));
  // 0.7 s plus 0.2 s is 0.9 s of a 0.8 s clip, past the exit time.
  animator->Advance(0.2f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
  // Idle and Walk loop, so leaving them reports nothing, and Walk ran too briefly to reach its
  // first footstep at 0.25 s.
  EXPECT_EQ(calls, (std::vector<std::string>{"Finished Jump"}));
}

TEST_F(AnimatorTest, EventsFireAsTheirTimeIsPassedOnEveryLoop) {
  animator->SetBool("walking", true);  // stays in Walk
  animator->Play("Walk");
  animator->Advance(0.3f);
  animator->Advance(0.5f);  // 0.8: passes 0.5 and 0.75
  EXPECT_EQ(calls, (std::vector<std::string>{"Footstep 1", "Footstep 2", "Footstep 1"}));
}

TEST_F(AnimatorTest, ASpeedParameterPlaysBackwardsAndTheEndIsNoticedOnce) {
  animator->Play("Open", 0, 1.0f);
  animator->SetFloat("MovementSpeed", -1);
  animator->Advance(0.6f);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.4f, 1e-5f);
  // Time runs from 1.0 down to 0.4, then -0.2, then -0.8. The end is reported when 0 is crossed,
  // and the last step must not report it again.
  animator->Advance(0.6f);
  animator->Advance(0.6f);
  EXPECT_LT(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0);  // keeps counting
  EXPECT_EQ(calls, (std::vector<std::string>{"Finished Open"}));
  animator->SetController(nullptr);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "");
  animator->Advance(1);
  // Being the last entry also shows that advancing without a controller adds nothing to the
  // history.
  EXPECT_EQ(animator->history().back(), "Controller none");
}

}  // namespace
