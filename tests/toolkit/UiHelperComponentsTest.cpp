// The helper components that sit beside UI widgets: button relays, fitted boxes and sizes,
// two-language labels, the draw-on-top renderer and the two sprite animations.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/media/Renderer.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/EngineTest.h"
#include "toolkit/wimblet/WimbletButton.h"
#include "toolkit/wimblet/WimbletButtonEnabled.h"
#include "toolkit/wimblet/WimbletLabelCollider.h"
#include "toolkit/wimblet/WimbletLabelDimensionsWithSprite.h"
#include "toolkit/wimblet/WimbletLabelLocalization.h"
#include "toolkit/wimblet/WimbletRenderFront.h"
#include "toolkit/wimblet/WimbletSpriteAnimation.h"
#include "toolkit/wimblet/WimbletSpriteCollider.h"
#include "toolkit/wimblet/WimbletSpriteLinkScale.h"
#include "toolkit/wimblet/WimbletSpriteSimpleAnimation.h"
#include "toolkit/wimblet/WimbletToggleSprite.h"
#include "ui/Atlas.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Writes down the messages it hears.
class Listener : public engine::Component {
 public:
  // Borrowed from the fixture. It must be set before the first message, as the handlers use it
  // unchecked.
  std::vector<std::string>* heard = nullptr;
  // The only handler that takes a value. The prefix shows in the record that the text came in
  // through a message.
  void Said(std::string text) { heard->push_back("said:" + text); }
  void Done() { heard->push_back("done"); }
  void PatternDone() { heard->push_back("pattern"); }
  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable table(
        {{"Said", &Listener::Said}, {"Done", &Listener::Done}, {"PatternDone", &Listener::PatternDone}});
    return table;
  }
};

class UiHelpers : public testsupport::EngineTest {
 protected:
  // Each call makes a new object, but all of them write to the same list, so the order across
  // several listeners is kept.
  GameObject* ListenerObject() {
    GameObject* go = GameObject::Create("Listener");
    go->AddComponent<Listener>()->heard = &heard;
    return go;
  }
  std::vector<std::string> heard;
};

const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

TEST_F(UiHelpers, AButtonTapRunsItsCallbacksInOrderThenItsDeferredCall) {
  GameObject* go = GameObject::Create("Button");
  auto* button = go->AddComponent<Quill::WimbletButton>();
  button->intValue = 7;
  button->stringValue = "s";
  // The three callbacks and the message all append to one list, so their order can be compared as
  // a whole. The values differ in type to show which field feeds which callback.
  button->clickAction = [&] { heard.push_back("action"); };
  button->clickActionInt = [&](int32_t v) { heard.push_back("int:" + std::to_string(v)); };
  button->clickActionString = [&](std::string v) { heard.push_back("string:" + v); };
  button->clickCallMethod.Set(ListenerObject(), "Said", "hello");
  // The tap arrives by name, the way a widget sends it. The later call on `bare` goes to the
  // method directly.
  go->SendMessage("OnClick");
  EXPECT_EQ(heard, (std::vector<std::string>{"action", "int:7", "string:s", "said:hello"}));

  heard.clear();
  auto* bare = GameObject::Create("Bare")->AddComponent<Quill::WimbletButton>();
  bare->clickCallMethod.methodName = "Said";  // no target: not called
  bare->OnClick();
  EXPECT_TRUE(heard.empty());
}

TEST_F(UiHelpers, OffGreysWhatIsSetAndOnUndoesIt) {
  GameObject* go = GameObject::Create("Button");
  auto* button = go->AddComponent<Quill::WimbletButton>();
  auto* label = GameObject::Create("Label", go)->AddComponent<ui::Label>();
  button->label = label;
  // Background and collider are still null here, so `Off` must check each part before touching it.
  button->Off();  // only a label: nothing else is touched
  EXPECT_EQ(label->color(), kGrey);

  auto* background = GameObject::Create("Background", go)->AddComponent<ui::Sprite>();
  auto* box = go->AddComponent<engine::BoxCollider>();
  button->background = background;
  button->targetCollider = box;
  // The label is greyed for the second time. One `On` must still bring it back to white, so `Off`
  // may not remember grey as the colour to return to.
  button->Off();
  EXPECT_EQ(background->color(), kGrey);
  EXPECT_FALSE(box->enabled());
  go->SendMessage("On");
  EXPECT_EQ(background->color(), engine::Color::white());
  EXPECT_EQ(label->color(), engine::Color::white());
  EXPECT_TRUE(box->enabled());
}

TEST_F(UiHelpers, TapsSwitchAComponentAndToggleASpritesPicture) {
  GameObject* go = GameObject::Create("Switch");
  auto* box = go->AddComponent<engine::BoxCollider>();
  auto* enabler = go->AddComponent<Quill::WimbletButtonEnabled>();
  // The tap turns the box off with `_enabled` at its default, and on again once it is true.
  enabler->behaviour = box;
  go->SendMessage("OnClick");
  EXPECT_FALSE(box->enabled());
  enabler->_enabled = true;
  go->SendMessage("OnClick");
  EXPECT_TRUE(box->enabled());

  auto* sprite = go->AddComponent<ui::Sprite>();
  auto* toggle = go->AddComponent<Quill::WimbletToggleSprite>();
  toggle->target = sprite;
  toggle->on = "sound_on";
  toggle->off = "sound_off";
  struct Case {
    std::string shown, after;
  };
  // The shown name decides what comes next: either of the two known names gives the other, and a
  // name that is neither stays, so the toggle does not overwrite a picture set by someone else.
  for (const Case& c : {Case{"sound_on", "sound_off"}, Case{"sound_off", "sound_on"}, Case{"other", "other"}}) {
    sprite->SetSpriteName(c.shown);
    // Called directly, since a message to the object would also reach the enabling component added
    // above.
    toggle->OnClick();
    EXPECT_EQ(sprite->spriteName(), c.after);
  }
  toggle->off = "";
  sprite->SetSpriteName("sound_on");
  toggle->OnClick();
  EXPECT_EQ(sprite->spriteName(), "sound_on");
}

TEST_F(UiHelpers, RenderFrontHoldsTheSharedMaterialInTheLastQueue) {
  auto shared = std::make_shared<engine::Material>();
  GameObject* go = GameObject::Create("Effect");
  // The renderer has to be there first, because the component looks for it at the moment it is
  // added.
  go->AddComponent<engine::Renderer>()->sharedMaterial = shared;
  auto* front = go->AddComponent<Quill::WimbletRenderFront>();
  EXPECT_NE(front->_renderer, nullptr);
  Step();
  EXPECT_EQ(shared->renderQueue, Quill::WimbletRenderFront::RenderQueue);
  // Another writer changes the queue. The next frame puts it back, so the value is held and not
  // just set once. As the material is shared, everything drawn with it moves to that queue too.
  shared->renderQueue = 3000;
  Step();
  EXPECT_EQ(shared->renderQueue, 10000);
}

TEST_F(UiHelpers, LabelsShowTheTextOfTheSharedCountry) {
  GameObject* go = GameObject::Create("Title");
  auto* label = go->AddComponent<ui::Label>();
  auto* text = go->AddComponent<Quill::WimbletLabelLocalization>();
  EXPECT_EQ(text->label, nullptr);  // only the authoring tool takes its own label
  text->label = label;
  text->jp = "ハムスター";
  text->us = "Hamster";
  // The text is chosen on enabling, and on the first enabling the label and texts were not set
  // yet. Switching off and on runs the choice again.
  text->SetEnabled(false);
  text->SetEnabled(true);
  EXPECT_EQ(label->text(), "ハムスター");
  // The country is static and applies to all such labels, but a label already showing its text
  // changes only when it is enabled again.
  Quill::WimbletLabelLocalization::Country = Quill::CountryCode::US;
  text->SetEnabled(false);
  text->SetEnabled(true);
  EXPECT_EQ(label->text(), "Hamster");
  text->Set(static_cast<Quill::CountryCode>(5));  // neither language: the label stays
  EXPECT_EQ(label->text(), "Hamster");
  // The field takes the unknown value although the label keeps its old text, so the field does not
  // prove which language is showing.
  EXPECT_EQ(text->country, static_cast<Quill::CountryCode>(5));
}

TEST_F(UiHelpers, InTheAuthoringToolLabelsTakeTheirOwnLabelAndApplyTheirOwnCountry) {
  // The platform has to be switched before the component is added, because it takes its label at
  // that moment.
  engine::Application::SetPlatform(engine::RuntimePlatform::Editor);
  GameObject* go = GameObject::Create("Title");
  auto* label = go->AddComponent<ui::Label>();
  label->SetText("as authored");
  auto* text = go->AddComponent<Quill::WimbletLabelLocalization>();
  EXPECT_EQ(text->label, label);
  EXPECT_EQ(label->text(), "as authored");  // enabling does nothing there
  text->us = "Hamster";
  // In the authoring tool the component's own country is used, not the shared one, so single
  // labels can be previewed in either language.
  text->country = Quill::CountryCode::US;
  text->OnValidate();
  EXPECT_EQ(label->text(), "Hamster");
}

TEST_F(UiHelpers, ALabelsBoxTakesItsPrintedSizeAndLiesAsThePivotSays) {
  GameObject* go = GameObject::Create("Name");
  auto* label = go->AddComponent<ui::Label>();
  label->SetOverflow(ui::Overflow::ResizeFreely);
  label->SetText("0123456789");  // 10 half-width characters of size 20: 100 × 20
  auto* box = go->AddComponent<engine::BoxCollider>();
  // The box starts with a depth of 4 to show that fitting sets width and height and leaves the
  // depth alone.
  box->size = {1, 1, 4};
  auto* fit = go->AddComponent<Quill::WimbletLabelCollider>();
  fit->targetLabel = label;
  fit->targetCollider = box;
  struct Case {
    ui::Pivot pivot;
    Vector3 centre;
  };
  // The text extends away from its pivot. With the pivot at the top left, a text of 100 × 20
  // reaches right and down, so its centre is at (50, -10). At the bottom right both signs turn
  // round.
  const Case cases[] = {{ui::Pivot::TopLeft, {50, -10, 4}}, {ui::Pivot::BottomRight, {-50, 10, 4}},
                        {ui::Pivot::Center, {0, 0, 4}},     {ui::Pivot::Top, {0, -10, 4}},
                        {ui::Pivot::Left, {50, 0, 4}},      {ui::Pivot::BottomLeft, {50, 10, 4}}};
  for (const Case& c : cases) {
    // The pivot change alone must cause a new fit, since the printed size stays the same.
    label->SetPivot(c.pivot);
    Step();
    EXPECT_EQ(box->size, (Vector3{100, 20, 4}));
    EXPECT_EQ(box->center, c.centre);
  }
  // Spoils the box on purpose, to tell whether the fit runs every frame or only after a change on
  // the label.
  box->size = {1, 1, 4};
  Step();
  EXPECT_EQ(box->size, (Vector3{1, 1, 4}));  // nothing changed on the label: no new fit
  label->SetText("01234");
  Step();
  // Five characters of 10 make 50.
  EXPECT_EQ(box->size, (Vector3{50, 20, 4}));
}

TEST_F(UiHelpers, ASpritesBoxCoversItsDrawnRectangleTimesTheRate) {
  GameObject* go = GameObject::Create("Icon");
  auto* sprite = go->AddComponent<ui::Sprite>();
  sprite->SetDimensions(100, 50);
  sprite->SetPivot(ui::Pivot::BottomLeft);
  auto* box = go->AddComponent<engine::BoxCollider>();
  auto* fit = go->AddComponent<Quill::WimbletSpriteCollider>();
  EXPECT_EQ(fit->sprite, nullptr);  // only the authoring tool takes its own parts
  fit->sprite = sprite;
  fit->collider = box;
  // The rate stretches the size about the centre and does not shift the centre. The width becomes
  // 100 × 2 = 200, while the centre stays at half the drawn 100 × 50, that is (50, 25).
  fit->rate = {2, 1};
  Step();
  EXPECT_EQ(box->center, (Vector3{50, 25, 0}));
  EXPECT_EQ(box->size, (Vector3{200, 50, 1}));

  fit->editor = true;
  // Changed while the component is held still. Once the flag is cleared, the next frame must catch
  // up with this change.
  sprite->SetPivot(ui::Pivot::Center);
  Step();
  fit->OnValidate();
  EXPECT_EQ(box->center, (Vector3{50, 25, 0}));  // while `editor` is set it does nothing
  fit->editor = false;
  Step();
  EXPECT_EQ(box->center, (Vector3{0, 0, 0}));
}

TEST_F(UiHelpers, SizesFollowSpritesOnlyWhereTheySaySo) {
  GameObject* go = GameObject::Create("Panel");
  auto* sprite = go->AddComponent<ui::Sprite>();
  // The sizes are odd so that a stray scaling or rounding would show up in the checks.
  sprite->SetDimensions(101, 51);
  auto* label = GameObject::Create("Label", go)->AddComponent<ui::Label>();
  auto* dims = go->AddComponent<Quill::WimbletLabelDimensionsWithSprite>();
  dims->label = label;
  dims->sprite = sprite;
  dims->rate = {0.5f, 0.5f};
  auto* origin = GameObject::Create("Origin", go)->AddComponent<ui::Sprite>();
  origin->SetDimensions(40, 30);
  auto* link = go->AddComponent<Quill::WimbletSpriteLinkScale>();
  link->origin = origin;
  link->target = sprite;
  Step();
  // 100 is the width the label had before, so nothing has been applied so far.
  EXPECT_EQ(label->width(), 100);  // both act only in the authoring tool
  EXPECT_EQ(sprite->width(), 101);

  // Clearing this flag lets the link work outside the authoring tool as well. The label component
  // has no part in that and stays idle until the platform changes below.
  link->editor = false;
  link->rate = {2, 1.5f};
  Step();
  // 40 × 2 = 80 and 30 × 1.5 = 45.
  EXPECT_EQ(sprite->width(), 80);
  EXPECT_EQ(sprite->height(), 45);
  // Both fields hold the origin's own size, before the rate is applied.
  EXPECT_EQ(link->size, Quill::Point(40, 30));
  EXPECT_EQ(link->originOldScale, Quill::Point(40, 30));

  engine::Application::SetPlatform(engine::RuntimePlatform::Editor);
  // The label follows the sprite's linked size of 80 × 45, not the 101 × 51 it was given at the
  // start.
  Step();
  EXPECT_EQ(label->width(), 40);   // 80 × 0.5
  EXPECT_EQ(label->height(), 22);  // 45 × 0.5, truncated
}

class Animations : public UiHelpers {
 protected:
  // Sprite names seen frame by frame, one frame being 0.1 s.
  std::vector<std::string> Play(int frames) {
    std::vector<std::string> names;
    for (int i = 0; i < frames; ++i) {
      // The name is read after the step, so each entry is the picture on show at the end of that
      // frame.
      Step(1, 0.1f);
      names.push_back(sprite->spriteName());
    }
    return names;
  }
  // Has to stay above `sprite`: members are initialised in the order of declaration, and the
  // sprite is added to this object.
  GameObject* go = GameObject::Create("Hamster");
  ui::Sprite* sprite = go->AddComponent<ui::Sprite>();
};

TEST_F(Animations, SimpleFramesAdvanceSkipMissingEntriesAndStayOnTheLastWithoutLoop) {
  using Status = Quill::WimbletSpriteSimpleAnimation::Status;
  auto* anim = go->AddComponent<Quill::WimbletSpriteSimpleAnimation>();
  anim->sprite = sprite;
  anim->statusList = {std::nullopt, Status{0.1f, "a"}, std::nullopt, Status{0.1f, "b"}, Status{0.2f, "c"}};
  anim->play = true;
  // Half a frame is spent first, so that the changes fall in the middle of later frames and do not
  // hinge on comparing sums of 0.1 for equality.
  Step(1, 0.05f);  // the first frame starts at the first present entry
  EXPECT_EQ(sprite->spriteName(), "a");
  // The index counts the missing entries too, so the first present one is number 1.
  EXPECT_EQ(anim->currentIndex, 1);
  EXPECT_EQ(Play(5), (std::vector<std::string>{"b", "c", "c", "c", "c"}));

  anim->roop = true;
  // Enabling starts again from the first present entry and shows it at once, before a frame has
  // run.
  anim->SetEnabled(false);
  anim->SetEnabled(true);
  EXPECT_EQ(sprite->spriteName(), "a");
  // "c" lasts 0.2 s and so fills two frames. The wrap to the start has to skip the missing first
  // entry.
  EXPECT_EQ(Play(5), (std::vector<std::string>{"b", "c", "c", "a", "b"}));
  anim->play = false;
  EXPECT_EQ(Play(2), (std::vector<std::string>{"b", "b"}));
}

TEST_F(Animations, SimpleFramesCanTakeThePicturesPixelSize) {
  sprite->SetAtlas(ui::Atlas::Register("Cats", {{"big", 64, 48}}));
  auto* anim = go->AddComponent<Quill::WimbletSpriteSimpleAnimation>();
  anim->sprite = sprite;
  anim->makePixelPerfect = true;
  // Playing is not switched on here. The first picture is shown and sized all the same.
  anim->statusList = {Quill::WimbletSpriteSimpleAnimation::Status{1, "big"}};
  Step();
  EXPECT_EQ(sprite->width(), 64);
  EXPECT_EQ(sprite->height(), 48);
}

// Frame names are the prefix and a number from 1, so "w" with 2 frames shows w1 and w2. At 0.1 s
// each, one frame of `Play` moves one picture on.
Quill::WimbletSpriteAnimation::Pattern Pattern(std::string name, std::string prefix, int frames, bool loop = false) {
  Quill::WimbletSpriteAnimation::Pattern p;
  p.patternName = std::move(name);
  p.spriteName = std::move(prefix);
  p.animationCount = frames;
  p.animationSpeed = 0.1f;
  p.roop = loop;
  return p;
}

TEST_F(Animations, AnOrderOfPatternsLoopsOrEndsOnItsLastFrameOnce) {
  auto* anim = go->AddComponent<Quill::WimbletSpriteAnimation>();
  anim->sprite = sprite;
  anim->patternList = {Pattern("walk", "w", 2), Pattern("eat", "e", 1), Pattern("sleep", "s", 2)};
  // Only the first pattern reports its end, so the number of messages tells how often "walk" was
  // completed.
  anim->patternList[0]->finishGameObject = ListenerObject();
  anim->patternList[0]->finishSendMessage = "PatternDone";
  anim->initAnimation = "walk";
  anim->order = true;
  anim->roop = true;
  anim->play = true;
  Step(1, 0.05f);  // starts: w1 shown, half a frame's time spent
  EXPECT_EQ(sprite->spriteName(), "w1");
  EXPECT_EQ(Play(7), (std::vector<std::string>{"w2", "e1", "s1", "s2", "w1", "w2", "e1"}));
  // "walk" ends twice in these seven frames, both times as "e1" comes up. The loop of the whole
  // order does not silence the pattern's own message.
  EXPECT_EQ(heard, (std::vector<std::string>{"pattern", "pattern"}));

  int finished = 0;
  // Takes effect in the middle of a run: the order goes on from "e1" and ends after "sleep"
  // instead of returning to "walk".
  anim->roop = false;
  anim->finish = [&] { ++finished; };
  anim->finishGameObject = anim->patternList[0]->finishGameObject;
  anim->finishSendMessage = "Done";
  heard.clear();
  EXPECT_EQ(Play(5), (std::vector<std::string>{"s1", "s2", "s2", "s2", "s2"}));
  EXPECT_FALSE(anim->play);
  // The count is the index of the shown frame from 0, so 1 is the second and last frame, s2.
  EXPECT_EQ(anim->animationCount, 1);
  // The last frame is held for several more frames, but the end is reported only once, to the
  // callback and to the object alike.
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(heard, (std::vector<std::string>{"done"}));
}

TEST_F(Animations, PatternsLoopOrStopOnTheirLastFrameAndCanBeChangedByName) {
  auto* anim = go->AddComponent<Quill::WimbletSpriteAnimation>();
  anim->sprite = sprite;
  anim->patternList = {Pattern("walk", "w", 2, true), std::nullopt, Pattern("jump", "j", 3)};
  anim->initAnimation = "walk";
  anim->play = true;
  Step(1, 0.05f);
  EXPECT_EQ(Play(3), (std::vector<std::string>{"w2", "w1", "w2"}));

  // Zero is also the index of "walk", so the return value alone doesn't tell a caller that the
  // name was unknown. The current pattern does.
  EXPECT_EQ(anim->ChangeAnimation("swim"), 0);  // no such pattern: nothing changes
  EXPECT_EQ(anim->currentPattern()->patternName, "walk");
  // Index 1 is an entry without a pattern and 9 is past the end of the list. Both leave the
  // running pattern as it is.
  anim->ChangeAnimation(1);  // missing entry: ignored
  anim->ChangeAnimation(9);
  EXPECT_EQ(anim->currentPattern()->patternName, "walk");
  // The result is the position in the list, with the missing entry counted. The first picture is
  // shown right away, without waiting for a frame.
  EXPECT_EQ(anim->ChangeAnimation("jump"), 2);
  EXPECT_EQ(sprite->spriteName(), "j1");
  // Neither looping nor in an order: it ends on its last frame, never past it.
  EXPECT_EQ(Play(4), (std::vector<std::string>{"j2", "j3", "j3", "j3"}));
  // Index 2 is j3, the last of three frames.
  EXPECT_EQ(anim->animationCount, 2);
  EXPECT_FALSE(anim->play);

  // The text is wrapped so that the message carries a string and not a char pointer. The three
  // messages must arrive in this order: playing had stopped at the end of "jump", and the pause
  // then holds the new pattern on its first frame.
  go->SendMessage("ChangeAnimation", std::string("walk"));
  go->SendMessage("Play");
  go->SendMessage("Pause");
  EXPECT_EQ(Play(2), (std::vector<std::string>{"w1", "w1"}));
  anim->Play();
  anim->Stop();
  EXPECT_EQ(Play(1), (std::vector<std::string>{"w1"}));
  // Stopping leaves a flag of its own behind, besides keeping the picture still.
  EXPECT_TRUE(anim->stop);
  anim->Play();
  anim->SetRandomAnimationSpeed();
  // The pattern's own 0.1 s is the upper bound of the random value.
  EXPECT_GE(anim->animationSpeed, 0.0f);
  EXPECT_LE(anim->animationSpeed, 0.1f);
}

}  // namespace
