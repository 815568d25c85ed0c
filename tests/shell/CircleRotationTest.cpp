/*
 * Builds a ring of buttons on an ellipse and checks where they stand, how they look and how
 * touches turn them. The ring holds one angle, and each shown item sits one slot step further
 * round than the one before. Drags add to that angle, requests set it from an item's index, and
 * after a release it glides to a slot. With a single item shown, the ring fixes it at the front
 * and stops turning.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "shell/CircleRotation.h"
#include "shell/CircleRotationItem.h"
#include "shell/TouchMessage.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiScreen.h"
#include "ui/Panel.h"
#include "ui/Sprite.h"

namespace {

using engine::GameObject;

constexpr float kStep3 = CircleRotation::TwoPI / 3;  // the slot step of three shown items

// Shared by every Receiver, so the fixture empties it before each test.
std::vector<std::string> received;

class Receiver : public engine::Component {
 public:
  void Go(std::string text) { received.push_back(text); }
  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable table({{"Go", &Receiver::Go}});
    return table;
  }
};

// A ring under the screen's centre: each item is panel > scale object > button (sprite, touch
// box, item), wired the way the authoring tool wires it.
class CircleRotationTest : public testsupport::EngineTest {
 protected:
  CircleRotationTest() { received.clear(); }

  // Without a parent the ring stands alone, which is enough for tests that call it directly. The
  // touch test hangs it under a screen instead.
  void MakeRing(int count, GameObject* parent = nullptr) {
    ringObject = GameObject::Create("Ring", parent);
    ring = ringObject->AddComponent<CircleRotation>();
    for (int i = 0; i < count; ++i) {
      const std::string name = "Item" + std::to_string(i);
      GameObject* panelObject = GameObject::Create(name + "Panel", ringObject);
      panelObject->AddComponent<ui::Panel>();
      GameObject* scaleObject = GameObject::Create(name + "Scale", panelObject);
      GameObject* button = GameObject::Create(name, scaleObject);
      button->AddComponent<ui::Sprite>()->SetDimensions(60, 60);
      button->AddComponent<engine::BoxCollider>()->size = {60, 60, 0};
      GameObject* decoration = GameObject::Create(name + "Front", button);
      auto* item = button->AddComponent<CircleRotationItem>();
      // OnValidate looks upwards for the ring, the panel and the scale object and on its own
      // object for the sprite, so it runs once all of these exist. The front decoration is not
      // found that way and is set by hand.
      item->OnValidate();
      item->frontDisp = decoration->AddComponent<ui::Sprite>();
      ring->itemList.emplace_back(item);
      items.push_back(item);
    }
  }
  engine::Vector3 PanelPos(int i) const { return items[i]->panel->transform().localPosition(); }
  // The front is the lowest and nearest point of the ellipse: x 0, y minus the height and z minus
  // the width.
  bool AtFront(int i) const {
    const engine::Vector3 p = PanelPos(i);
    return std::fabs(p.x) < 1e-3f && std::fabs(p.y + ring->height) < 1e-3f && std::fabs(p.z + ring->width) < 1e-3f;
  }
  // An item counts as hidden when its sprite's object is inactive. It keeps its place in itemList.
  void Hide(int i) { items[i]->sprite->gameObject()->SetActive(false); }

  GameObject* ringObject = nullptr;
  CircleRotation* ring = nullptr;
  std::vector<CircleRotationItem*> items;
};

TEST_F(CircleRotationTest, TheWiringFindsTheRingPanelAndParentAndMutesTheRelay) {
  MakeRing(1);
  CircleRotationItem* item = items[0];
  EXPECT_EQ(item->circleRotation.get(), ring);
  EXPECT_EQ(item->panel->gameObject()->name(), "Item0Panel");
  EXPECT_EQ(item->scaleObject->name(), "Item0Scale");
  EXPECT_EQ(item->sprite.get(), item->gameObject()->GetComponent<ui::Sprite>());
  ASSERT_TRUE(item->touchMessage);
  // With its own clicks off, the relay runs only when called directly, so a tap handled by the
  // item cannot run it a second time.
  EXPECT_FALSE(item->touchMessage->onClickFlag);
  EXPECT_FALSE(item->set);
}

TEST_F(CircleRotationTest, ItemsSitOnTheEllipseWithTheFrontOneLowestNearestLargestAndOnTop) {
  MakeRing(3);
  // The glide is switched off so that the angle changes only by what the test asks for.
  ring->autoMove = false;
  ring->scale = ring->gray = ring->alpha = ring->frontDisp = true;
  Step();
  EXPECT_TRUE(AtFront(0));
  const engine::Vector3 side = PanelPos(1);
  // Item 1 stands 120 degrees round: sin gives x = 43.3, and with a cosine of -0.5 it lies half
  // the height and half the width behind the centre, at y 7.5 and z 25.
  EXPECT_NEAR(side.x, std::sin(kStep3) * 50, 1e-3f);
  EXPECT_NEAR(side.y, 7.5f, 1e-3f);
  EXPECT_NEAR(side.z, 25, 1e-3f);
  EXPECT_EQ(items[0]->panel->depth(), -1);
  EXPECT_EQ(items[1]->panel->depth() + items[2]->panel->depth(), -5);  // -3 and -2, equal depths in any order

  // Front: value 1. Back: value 0.25, raised to the minimums (the decoration to 0).
  EXPECT_EQ(items[0]->scaleObject->transform().localScale(), (engine::Vector3{1, 1, 1}));
  EXPECT_EQ(items[1]->scaleObject->transform().localScale(), (engine::Vector3{0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(items[0]->sprite->color(), (engine::Color{1, 1, 1, 1}));
  EXPECT_NEAR(items[1]->sprite->color().r, 0.5f, 1e-5f);
  EXPECT_NEAR(items[1]->sprite->alpha(), 0.5f, 1e-5f);
  // The decoration's alpha is not held to 1, so the front one reads 1.5.
  EXPECT_NEAR(items[0]->frontDisp->alpha(), 1.5f, 1e-5f);
  EXPECT_NEAR(items[1]->frontDisp->alpha(), 0, 1e-5f);

  // A pending request turns its item to the front on the next frame.
  ring->SetAngleFromIndexLater(2);
  Step();
  EXPECT_TRUE(AtFront(2));
  EXPECT_EQ(items[2]->panel->depth(), -1);
  // -1 means that no request is pending. A request is used up by the frame that handles it.
  EXPECT_EQ(ring->setAngleFromIndex, -1);
}

TEST_F(CircleRotationTest, ARequestNamesThePlaceInTheWholeListHiddenItemsIncluded) {
  MakeRing(4);
  ring->autoMove = false;
  // Three items stay shown, so a slot is a third of a turn although the list has four places.
  Hide(1);
  struct Case {
    int request;
    float angle;  // after the frame, from 0.5
  };
  // Place 2 is the second shown item, so the ring turns back one step, and place 3 turns it back
  // two. Place 1 is hidden and 7 is outside the list: both leave 0.5 as it was but still clear the
  // request.
  for (const Case& c : {Case{2, -kStep3}, Case{3, -2 * kStep3}, Case{0, 0}, Case{1, 0.5f}, Case{7, 0.5f}}) {
    SCOPED_TRACE(c.request);
    ring->angle = 0.5f;
    ring->setAngleFromIndex = c.request;
    Step();
    EXPECT_NEAR(ring->angle, c.angle, 1e-5f);
    EXPECT_EQ(ring->setAngleFromIndex, -1);
  }
  ring->setAngleFromIndex = 2;
  Step();
  EXPECT_TRUE(AtFront(2));
}

TEST_F(CircleRotationTest, OneShownItemSwitchesToSingleModeForGood) {
  MakeRing(2);
  Hide(1);
  Step();
  EXPECT_TRUE(ring->onlyMode);
  EXPECT_EQ(ring->onlyIndex, 0);
  EXPECT_TRUE(AtFront(0));
  // In single mode neither press nor drag may move the ring.
  ring->OnPress(true);
  ring->OnDrag({100, 0});
  EXPECT_EQ(ring->angle, 0);

  // Showing the second item again does not end single mode. Its panel is switched off instead.
  items[1]->sprite->gameObject()->SetActive(true);
  Step();
  EXPECT_TRUE(ring->onlyMode);
  EXPECT_FALSE(items[1]->panel->gameObject()->activeSelf());
}

TEST_F(CircleRotationTest, SingleModeSetByTheSceneShowsOnlyThatItemAtTheFront) {
  MakeRing(3);
  ring->onlyMode = true;
  ring->onlyIndex = 1;
  // An angle other than zero shows that single mode places the item at the front whatever the
  // ring's angle.
  ring->angle = 1.0f;
  Step(3);
  EXPECT_FALSE(items[0]->panel->gameObject()->activeSelf());
  EXPECT_TRUE(items[1]->panel->gameObject()->activeSelf());
  EXPECT_FALSE(items[2]->panel->gameObject()->activeSelf());
  EXPECT_TRUE(AtFront(1));
  EXPECT_EQ(items[1]->panel->depth(), 0);  // no depth order in single mode
  EXPECT_EQ(ring->angle, 1.0f);            // and no glide
}

TEST_F(CircleRotationTest, ReleasedPastTheToleranceTheRingGlidesOnInTheDragsDirection) {
  MakeRing(3);
  Step();
  struct Case {
    float turn;  // of one slot step
    float slot;  // where the glide ends, in slot steps
  };
  // The tolerance lies between 0.05 and 0.15 of a step: below it the ring returns, above it the
  // ring goes on to the next slot. A turn of 0.6 also ends at slot 1, so one drag of that length
  // does not skip a slot.
  for (const Case& c :
       {Case{0.05f, 0}, Case{0.15f, 1}, Case{-0.05f, 0}, Case{-0.15f, -1}, Case{0.6f, 1}, Case{-0.6f, -1}}) {
    SCOPED_TRACE(c.turn);
    ring->angle = 0;
    ring->OnPress(true);
    // The ring turns by drag distance times speed, so dividing by speed gives the distance that
    // makes exactly the wanted turn.
    ring->OnDrag({c.turn * kStep3 / ring->speed, 0});
    EXPECT_NEAR(ring->movePower, c.turn * kStep3, 1e-5f);
    Step();
    EXPECT_NEAR(ring->angle, c.turn * kStep3, 1e-5f);  // no glide while the finger is down
    ring->OnPress(false);
    ASSERT_TRUE(StepUntil([&] { return ring->autoComplete; }, 120));
    EXPECT_NEAR(ring->angle, c.slot * kStep3, 1e-5f);
  }
}

TEST_F(CircleRotationTest, SlotAnglesCountTheWholeListFromBelowZero) {
  MakeRing(4);
  Hide(2);
  Step();
  ASSERT_EQ(ring->targetList.size(), 7u);
  // The spacing follows the three shown items, but the list begins four steps below zero, one for
  // each item hidden or not. From -4 to 2 makes seven angles.
  EXPECT_NEAR(ring->targetList.front(), -4 * kStep3, 1e-5f);
  EXPECT_NEAR(ring->targetList.back(), 2 * kStep3, 1e-5f);
}

TEST_F(CircleRotationTest, TheAngleWrapsAtAFullTurn) {
  MakeRing(3);
  ring->angle = 6.2f;
  ring->OnDrag({10, 0});  // +0.1
  // 6.3 is past a full turn of about 6.283, so about 0.017 remains. The negative side mirrors
  // this.
  EXPECT_NEAR(ring->angle, 6.3f - CircleRotation::TwoPI, 1e-5f);
  ring->angle = -6.2f;
  ring->OnDrag({-10, 0});
  EXPECT_NEAR(ring->angle, CircleRotation::TwoPI - 6.3f, 1e-5f);
}

// Through the UI camera: a press switches the listed components off, a drag turns the ring and
// the release glides it to the next slot; a tap runs the button's relay once.
TEST_F(CircleRotationTest, TouchesOnAButtonTurnTheRingAndATapRunsItsRelayOnce) {
  testsupport::UiScreen screen;
  // The front item lies at z -150 once the width is 150, so the near plane is moved to -200 to
  // keep it within reach of touches.
  screen.root()->GetComponent<engine::Camera>()->nearClipPlane = -200;
  MakeRing(3, screen.root());
  // The wider ring puts the side items about 130 from the centre, clear of the 60 wide front
  // button.
  ring->width = 150;
  auto* blocked = GameObject::Create("Blocked")->AddComponent<Receiver>();
  CircleRotation::InvalidObjectList.emplace_back(blocked);
  auto* target = GameObject::Create("Target")->AddComponent<Receiver>();
  items[0]->touchMessage->sendObjects = {{target->gameObject(), "Go", "weekly"}};
  items[0]->touchMessage->playSound = false;
  Step();

  // The ring's centre is the middle of the screen, and the front item hangs below it by the ring's
  // height.
  const engine::Vector2 front{240, 400 - ring->height};
  auto finger = [](engine::Vector2 at, engine::TouchPhase phase) {
    engine::Touch t;
    t.position = at;
    t.phase = phase;
    // One touch is queued for each frame, so began, moved and ended each get a frame of their own.
    engine::Input::QueueTouches({t});
    engine::World::Current().Step(kFrame);
  };
  finger(front, engine::TouchPhase::Began);
  EXPECT_TRUE(ring->drag);
  EXPECT_FALSE(blocked->enabled());
  for (int i = 1; i <= 4; ++i)
    finger(front + engine::Vector2{25.0f * static_cast<float>(i), 0}, engine::TouchPhase::Moved);
  EXPECT_NEAR(ring->angle, 100 * ring->speed, 1e-4f);
  finger(front + engine::Vector2{100, 0}, engine::TouchPhase::Ended);
  EXPECT_FALSE(ring->drag);
  EXPECT_TRUE(blocked->enabled());
  ASSERT_TRUE(StepUntil([&] { return ring->autoComplete; }, 60));
  // The drag of 100 turned the ring by 1 radian, nearly half a step, and the glide covers the
  // rest.
  EXPECT_NEAR(ring->angle, kStep3, 1e-5f);
  EXPECT_TRUE(received.empty());  // a drag is no tap

  ring->angle = 0;
  // The frame moves item 0 back under the point that is tapped next.
  Step();
  testsupport::UiScreen::Tap(front);
  EXPECT_EQ(received, (std::vector<std::string>{"weekly"}));
  // The count covers the whole test, so the drag before the tap wrote no such line.
  EXPECT_EQ(log.Count(engine::LogType::Log, "押されましたーItem0"), 1);
}

}  // namespace
