// The stage HUD pieces: the counting score, the combo text's levels, the result panel's fade and
// the number count-down.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "puzzle/stages/CountDown.h"
#include "puzzle/stages/Effect.h"
#include "puzzle/stages/ResultWindow.h"
#include "puzzle/stages/Score.h"
#include "tests/support/EngineTest.h"

namespace {

// Drives the stage's small display components and checks what they leave on their labels and
// sprites. Each test builds its objects by hand, points the component's public fields at them,
// gives it a value or opens it, then reads the result. The counter, fade and count-down move only
// as Step runs frames, sixty to the second, while the combo text sets its picture within the call.
class StageHudTest : public testsupport::EngineTest {};

TEST_F(StageHudTest, TheScoreHalvesItsDistanceEachFrameAndShowsALowerValueAtOnce) {
  Score* score = engine::GameObject::Create("Score")->AddComponent<Score>();
  ui::Label* label = engine::GameObject::Create("Label")->AddComponent<ui::Label>();
  score->numberLabel = label;
  score->currentValue = 1000;
  const char* shown[] = {"500", "750", "875", "937"};
  for (const char* text : shown) {
    Step();
    EXPECT_EQ(label->text(), text);
  }
  // Fourteen frames of pure halving would leave 1000 / 2^14, about 0.06, to go, and a truncated
  // label would show 999. The counter therefore has to land on its target.
  Step(10);
  EXPECT_EQ(label->text(), "1000");
  score->currentValue = 0;
  Step();
  EXPECT_EQ(label->text(), "0");
}

TEST_F(StageHudTest, ComboLevelsPickTheirPictureAndTheLastLevelOnlyBoundsTheOneBefore) {
  engine::GameObject* object = engine::GameObject::Create("Effect");
  Effect* effect = object->AddComponent<Effect>();
  effect->sprite = object->AddComponent<ui::Sprite>();
  effect->effectLevel = {Effect::EffectLevel{3, "good"}, Effect::EffectLevel{5, "great"},
                         Effect::EffectLevel{8, "best"}};
  const std::pair<int, const char*> cases[] = {{1, ""},      {2, ""},      {3, "good"},  {4, "good"},
                                               {5, "great"}, {7, "great"}, {8, "great"}, {20, "great"}};
  for (const auto& [combo, picture] : cases) {
    // Cleared on each turn because a chain below 3 leaves the sprite untouched, and an earlier
    // picture would otherwise remain.
    effect->sprite->SetSpriteName("");
    effect->TweenEffect(combo);
    EXPECT_EQ(effect->sprite->spriteName(), picture) << "chain " << combo;
  }
  effect->effectLevel = {Effect::EffectLevel{1, "one"}};
  effect->sprite->SetSpriteName("");
  effect->TweenEffect(4);
  EXPECT_EQ(effect->sprite->spriteName(), "");  // a single level never shows
}

TEST_F(StageHudTest, TheResultLogoFadesInOverASecondAndASecondOpenDuringTheFadeDoesNothing) {
  engine::GameObject* panelObject = engine::GameObject::Create("ResultWindow");
  ResultWindow* panel = panelObject->AddComponent<ResultWindow>();
  panel->resultLogo = engine::GameObject::Create("Logo", panelObject)->AddComponent<ui::Sprite>();
  panel->InitOpenAnimation();
  EXPECT_FALSE(panelObject->activeSelf());
  panel->Open();
  EXPECT_TRUE(panelObject->activeSelf());
  Step(30);
  // A restart here would drop the alpha from its halfway value at once, and the fade would still
  // be running after the 32 frames below.
  panel->Open();
  EXPECT_NEAR(panel->resultLogo->alpha(), 0.5f, 0.02f);
  Step(32);
  EXPECT_FALSE(panel->resultLogoFade);
  EXPECT_FLOAT_EQ(panel->resultLogo->alpha(), 1.0f);
}

class CountTarget : public engine::Component {
 public:
  int calls = 0;
  void Go() { ++calls; }
  const engine::MessageTable& Messages() const override {
    // Maps the message name to the method, so the count-down can reach Go knowing only the string
    // "Go".
    static const engine::MessageTable table({{"Go", &CountTarget::Go}});
    return table;
  }
};

TEST_F(StageHudTest, ACountDownSendsAtZeroAndWaitsWhileItsFrontObjectShows) {
  engine::GameObject* object = engine::GameObject::Create("CountDown");
  object->SetActive(false);
  CountDown* count = object->AddComponent<CountDown>();
  count->backSprite = engine::GameObject::Create("Back", object)->AddComponent<ui::Sprite>();
  count->numberSprite = engine::GameObject::Create("Number", object)->AddComponent<ui::Sprite>();
  engine::GameObject* front = engine::GameObject::Create("Front");
  front->SetActive(false);
  count->frontObject = front;
  CountTarget* target = engine::GameObject::Create("Target")->AddComponent<CountTarget>();
  count->sendObjects.push_back({target->gameObject(), "Go", ""});
  // The fields are wired while the object is inactive, so the count starts at 3 with everything in
  // place.
  object->SetActive(true);
  EXPECT_EQ(count->numberSprite->spriteName(), "num_3");
  Step(90);
  front->SetActive(true);
  // Counting these frames would give 90 + 120 = 210, past the 180 of three seconds, and the
  // message would have gone out. Paused, the count needs the 95 below: 90 + 95 = 185.
  Step(120);  // paused
  EXPECT_EQ(target->calls, 0);
  front->SetActive(false);
  Step(95);
  EXPECT_EQ(target->calls, 1);
  EXPECT_EQ(count->numberSprite->spriteName(), "num_0");
}

}  // namespace
