/*
 * Drives two button animations and reads the outcome from the animator. ButtonTapAnimation swaps
 * controllers on press and release messages, and the animator's history shows how often each was
 * played. InterchangeButton keeps one state and changes the sign of its speed parameter at each
 * tap, so the state's normalized time tells how far the panel is open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/media/Animator.h"
#include "engine/media/AnimatorController.h"
#include "shell/ButtonTapAnimation.h"
#include "shell/InterchangeButton.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

// Counts exact matches over the whole history, so the numbers in a test add up from press to
// press.
int Count(const engine::Animator& animator, const std::string& entry) {
  return static_cast<int>(std::count(animator.history().begin(), animator.history().end(), entry));
}

class ButtonAnimationTest : public testsupport::EngineTest {};

TEST_F(ButtonAnimationTest, EachPressPlaysThePressAnimationAndItsReleaseTheReleaseAnimationOnce) {
  GameObject* go = GameObject::Create("ShopButton");
  go->transform().SetLocalScale({2, 2, 2});
  auto* button = go->AddComponent<ButtonTapAnimation>();
  // The flag is a one-time request: OnValidate finds the animator and both controllers, puts the
  // scale back to one and lowers the flag.
  button->set = true;
  button->OnValidate();
  EXPECT_FALSE(button->set);
  EXPECT_EQ(go->transform().localScale(), engine::Vector3::one());
  ASSERT_TRUE(button->anim);
  ASSERT_TRUE(button->tapAnim && button->downAnim);
  engine::Animator& anim = *button->anim;

  // Enabled: nothing plays.
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_FALSE(anim.runtimeAnimatorController());

  const std::string down = "Controller ButtonDownAnimation";
  const std::string tap = "Controller ButtonTapAnimation";
  go->SendMessage("OnPress", true);
  go->SendMessage("OnPress", true);  // a second press before the release plays nothing more
  EXPECT_EQ(Count(anim, down), 1);
  go->SendMessage("OnDragOut");  // a drag off the button releases it
  // The drag out has already used up this press, so neither the late release nor the click may
  // play the tap animation again.
  go->SendMessage("OnPress", false);
  go->SendMessage("OnClick");
  EXPECT_EQ(Count(anim, tap), 1);
  EXPECT_EQ(anim.runtimeAnimatorController()->name(), "ButtonTapAnimation");

  go->SendMessage("OnPress", true);
  // A pointer that leaves while the button is down counts as the release, which brings both totals
  // to two.
  go->SendMessage("OnHover", false);  // the pointer leaving
  EXPECT_EQ(Count(anim, down), 2);
  EXPECT_EQ(Count(anim, tap), 2);
}

// One animation that opens a panel forward and closes it backward.
class InterchangeButtonTest : public testsupport::EngineTest {
 protected:
  InterchangeButtonTest() {
    auto controller = std::make_shared<engine::AnimatorController>("Interchange");
    engine::AnimatorState open;
    open.name = "Open";
    open.length = 1;
    open.speedParameter = InterchangeButton::SpeedParamName;
    controller->states.push_back(open);
    // A speed of zero freezes the state at its start.
    controller->floats[InterchangeButton::SpeedParamName] = 0;
    GameObject* go = GameObject::Create("Panel");
    animator = go->AddComponent<engine::Animator>();
    animator->SetController(controller);
    button = go->AddComponent<InterchangeButton>();
    button->animator = animator;
  }
  // The state lasts one second, so 60 frames at full speed move this value by 1.
  float Time() const { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }

  engine::Animator* animator = nullptr;
  InterchangeButton* button = nullptr;
};

TEST_F(InterchangeButtonTest, ATapOpensAndASecondTapReversesFromWhereItStands) {
  Step(10);
  EXPECT_EQ(Time(), 0);  // the speed parameter holds it until the first tap
  button->OpenInterchange();
  Step(30);
  EXPECT_NEAR(Time(), 0.5f, 1e-3f);
  // Thirty frames forward gave 0.5, and fifteen backward take it to 0.25. The reversal goes on
  // from the current place without a jump.
  button->OpenInterchange();
  Step(15);
  EXPECT_NEAR(Time(), 0.25f, 1e-3f);
  button->gameObject()->SendMessage("OpenInterchange");
  // From 0.25 a whole second forward ends at 1.25, beyond the state's end.
  Step(60);
  EXPECT_GT(Time(), 1.0f);
  // Past its end the state starts back from the open end.
  button->OpenInterchange();
  // Fifteen frames back from 1 give 0.75. Running back from 1.25 would only have reached 1.
  Step(15);
  EXPECT_NEAR(Time(), 0.75f, 1e-3f);
}

TEST_F(InterchangeButtonTest, WithoutAnAnimatorATapOnlyWarns) {
  button->animator = nullptr;
  button->OpenInterchange();
  EXPECT_EQ(log.Count(engine::LogType::Warning, "InterchangeButton"), 1);
}

}  // namespace
