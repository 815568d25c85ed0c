/*
 * Checks small components that each act on one sprite, label or object: a flip book, a fill bar's
 * colours, a spinner, label clean-up and an event relay. Most do their work in the frame update,
 * so the tests set a value, step and then read the result. The relay acts at once when called.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "shell/LabelEraseNewLine.h"
#include "shell/LocalizationCustom.h"
#include "shell/ProgressBar.h"
#include "shell/SocialLoginButton.h"
#include "shell/SpriteChangeAnimation.h"
#include "shell/SpriteCollorChangeFill.h"
#include "shell/WimbletEvent.h"
#include "tests/support/EngineTest.h"
#include "ui/Label.h"
#include "ui/PropertyTweens.h"
#include "ui/Sprite.h"

namespace {

using engine::Color;
using engine::GameObject;

class SmallBehavioursTest : public testsupport::EngineTest {};

TEST_F(SmallBehavioursTest, AFlipBookShowsEachPictureForItsOwnTime) {
  GameObject* go = GameObject::Create("Sparkle");
  auto* sprite = go->AddComponent<ui::Sprite>();
  sprite->SetSpriteName("a");
  auto* book = go->AddComponent<SpriteChangeAnimation>();
  book->changeSprite = sprite;
  book->changeList = {{0.5f, "a"}, {0.5f, "b"}, {1.0f, "c"}};
  // An entry gives way on the frame its time is reached: "a" shows at 0.25 s, "b" from 0.5 s, "c"
  // from 1.0 s, and at 2.0 s the list starts again.
  const char* expected[] = {"a", "b", "b", "c", "c", "c", "c", "a"};  // every quarter second
  for (const char* name : expected) {
    Step(1, 0.25f);
    EXPECT_EQ(sprite->spriteName(), name);
  }

  // One entry keeps putting its own picture back.
  book->changeList = {{0.25f, "x"}};
  // The list was swapped while the book was running, so its position and timer are put back to the
  // start by hand.
  book->num = 0;
  book->timer = 0;
  sprite->SetSpriteName("y");
  Step(1, 0.25f);
  EXPECT_EQ(sprite->spriteName(), "x");
  // An entry number outside the list starts again from the first, with a warning.
  book->num = 5;
  Step(1, 0.25f);
  EXPECT_EQ(book->num, 0);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "SpriteChangeAnimation"), 1);
}

TEST_F(SmallBehavioursTest, AFillBarTakesTheColourOfItsStops) {
  GameObject* go = GameObject::Create("Gauge");
  auto* sprite = go->AddComponent<ui::Sprite>();
  auto* fill = go->AddComponent<SpriteCollorChangeFill>();
  fill->changeSprite = sprite;
  const Color red{1, 0, 0, 1};
  const Color blue{0, 0, 1, 0.5f};
  fill->changeColorList = {{red, 0.2f}, {blue, 0.8f}};
  struct Case {
    float fill;
    Color color;
  };
  // Below the first stop and above the last, the end colours hold. At 0.5 the bar is (0.5 - 0.2) /
  // 0.6 = half way, so red and blue are both 0.5. Alpha is not blended: it is already the upper
  // stop's 0.5, where a blend would give 0.75.
  for (const Case& c :
       {Case{0.1f, red}, Case{0.2f, red}, Case{0.5f, {0.5f, 0, 0.5f, 0.5f}}, Case{0.8f, blue}, Case{0.9f, blue}}) {
    SCOPED_TRACE(c.fill);
    sprite->SetFillAmount(c.fill);
    Step();
    EXPECT_NEAR(sprite->color().r, c.color.r, 1e-5f);
    EXPECT_NEAR(sprite->color().b, c.color.b, 1e-5f);
    EXPECT_EQ(sprite->color().a, c.color.a);
  }
  // Without stops the sprite keeps its colour.
  fill->changeColorList.clear();
  sprite->SetColor(Color::white());
  Step();
  EXPECT_EQ(sprite->color(), Color::white());
}

TEST_F(SmallBehavioursTest, TheSpinnerTurnsClockwiseOnceASecondUntilStopped) {
  auto* spinner = GameObject::Create("Spinner")->AddComponent<ProgressBar>();
  Step(15);
  // Fifteen frames are a quarter of a second and so a quarter turn. Clockwise lowers the angle,
  // and 0 - 90 reads as 270.
  EXPECT_NEAR(spinner->transform().eulerAngles().z, 270, 0.05f);
  spinner->gameObject()->SendMessage("Stop");
  Step(15);
  EXPECT_NEAR(spinner->transform().eulerAngles().z, 270, 0.05f);
  spinner->gameObject()->SendMessage("ReStart");
  Step(15);
  // The spinner goes on from the angle where it stopped: 270 - 90 = 180.
  EXPECT_NEAR(spinner->transform().eulerAngles().z, 180, 0.05f);
}

TEST_F(SmallBehavioursTest, LabelsLoseTheirLineBreaksAndTheLoginCaptionFollowsTheButtonLanguage) {
  GameObject* go = GameObject::Create("Name");
  auto* label = go->AddComponent<ui::Label>();
  go->AddComponent<LabelEraseNewLine>();
  label->SetText("Ham\nster\n");
  Step();
  EXPECT_EQ(label->text(), "Hamster");

  // Fills the button table for the one key the caption needs, so the expected text does not depend
  // on language data.
  LocalizationCustom::Set("English", {{"343", "Log in"}}, LocalizationCustom::LocalizeType::Button);
  auto* caption = GameObject::Create("Login")->AddComponent<SocialLoginButton>();
  caption->facebookLabel = label;
  Step();
  EXPECT_EQ(label->text(), "Log in");
}

TEST_F(SmallBehavioursTest, TheEventRelayShowsHidesAndPlaysItsTweener) {
  GameObject* go = GameObject::Create("Balloon");
  auto* relay = go->AddComponent<WimbletEvent>();
  relay->ActiveSwitch();
  EXPECT_FALSE(go->activeSelf());
  // Hiding an object that is already hidden leaves it hidden, unlike ActiveSwitch, which would
  // turn it on again.
  relay->ActiveFalse();
  EXPECT_FALSE(go->activeSelf());
  relay->ActiveTrue();
  EXPECT_TRUE(go->activeSelf());
  relay->TweenPlayForward();  // nothing without a tweener

  auto* tween = go->AddComponent<ui::AlphaTween>();
  // Disabled first, to show that playing through the relay also enables the tweener.
  tween->SetEnabled(false);
  relay->tweener = tween;
  relay->TweenPlayReverse();
  EXPECT_TRUE(tween->enabled());
  EXPECT_FALSE(tween->playingForward());
  go->SendMessage("TweenPlayForward");
  EXPECT_TRUE(tween->playingForward());
}

}  // namespace
