/*
 * Checks when overlapping colliders send enter, stay and exit messages, and how Overlap judges
 * rotated shapes. Each object made by Ball carries a ContactListener that appends a line to the
 * shared list heard; a test moves or changes objects, calls Step to run frames, and compares the
 * lines drained by Take. Contacts are only looked for in fixed steps, so a change shows up in the
 * list after the next one. The last test calls Physics::Overlap directly and needs no steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Collider;
using engine::GameObject;
using engine::SphereCollider;
using engine::Vector3;

// Shared by all listeners, so it also records the order in which the two sides of a contact are
// told. The fixture clears it before each test.
std::vector<std::string> heard;

class ContactListener : public engine::Component {
 public:
  void OnTriggerEnter(Collider* other) { Note("enter", other); }
  void OnTriggerStay(Collider* other) { Note("stay", other); }
  void OnTriggerExit(Collider* other) { Note("exit", other); }
  const engine::MessageTable& Messages() const override {
    // The engine finds the handlers by name through this table, which is built once and extends
    // the one of the base class. A handler missing here would not be found in it.
    static const engine::MessageTable table({{"OnTriggerEnter", &ContactListener::OnTriggerEnter},
                                             {"OnTriggerStay", &ContactListener::OnTriggerStay},
                                             {"OnTriggerExit", &ContactListener::OnTriggerExit}},
                                            Component::Messages());
    return table;
  }

 private:
  void Note(const char* what, Collider* other) {
    // The other collider is null when its object has already been destroyed; the line then ends in
    // "none".
    heard.push_back(name() + ":" + what + ":" + (other ? other->name() : std::string("none")));
  }
};

class TriggerTest : public testsupport::EngineTest {
 protected:
  TriggerTest() {
    heard.clear();
    // With the fixed step equal to the frame time, Step(n) gives n rounds of contact checks, which
    // the exact line lists depend on.
    engine::Time::SetFixedDeltaTime(kFrame);  // one fixed step per frame
  }
  static SphereCollider* Ball(const char* name, Vector3 at, float radius, bool trigger) {
    auto* go = GameObject::Create(name);
    go->transform().SetPosition(at);
    go->AddComponent<ContactListener>();
    auto* s = go->AddComponent<SphereCollider>();
    s->radius = radius;
    s->isTrigger = trigger;
    return s;
  }
  // Swapping empties the shared list, so each call returns only what was heard since the previous
  // one.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(heard);
    return out;
  }
};

using Lines = std::vector<std::string>;

TEST_F(TriggerTest, EnterStayExitAsTheBallMovesThroughThePin) {
  SphereCollider* ball = Ball("ball", {-5, 0, 0}, 1, true);
  Ball("pin", {0, 0, 0}, 1, false);
  Step();
  EXPECT_TRUE(Take().empty());
  // Two balls of radius 1 touch at a centre distance of 2. The positions used here give distances
  // 5, 1.5, 0, 2 and 2.1.
  ball->transform().SetPosition({-1.5f, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Lines{"ball:enter:pin", "pin:enter:ball"}));
  ball->transform().SetPosition({0, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Lines{"ball:stay:pin", "pin:stay:ball"}));
  ball->transform().SetPosition({2.0f, 0, 0});  // exactly touching still counts
  Step();
  EXPECT_EQ(Take(), (Lines{"ball:stay:pin", "pin:stay:ball"}));
  ball->transform().SetPosition({2.1f, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Lines{"ball:exit:pin", "pin:exit:ball"}));
  Step();
  EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, SolidPairsAndSameObjectShapesMakeNoContact) {
  // These two overlap, but a contact needs at least one trigger in the pair.
  Ball("a", {0, 0, 0}, 1, false);
  Ball("b", {0.5f, 0, 0}, 1, false);
  SphereCollider* self = Ball("self", {10, 0, 0}, 1, true);
  // The solid box overlaps the trigger sphere, yet both sit on one object and so do not count as a
  // pair.
  self->gameObject()->AddComponent<engine::BoxCollider>();
  Step(3);
  EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, DisablingOrDestroyingEndsTheContactForTheSideStillThere) {
  SphereCollider* ball = Ball("ball", {0, 0, 0}, 1, true);
  SphereCollider* pin = Ball("pin", {1, 0, 0}, 1, false);
  Step();
  // Drops the enter lines so that the next comparison starts empty.
  Take();
  pin->SetEnabled(false);
  Step();
  // Disabling only the collider leaves the pin's listener in place, so both sides hear the exit.
  EXPECT_EQ(Take(), (Lines{"ball:exit:pin", "pin:exit:ball"}));
  pin->SetEnabled(true);
  Step();
  EXPECT_EQ(Take(), (Lines{"ball:enter:pin", "pin:enter:ball"}));
  GameObject::Destroy(pin->gameObject());
  Step(2);  // gone at the end of the first frame; the second step notices
  // In the first step the pin still exists and both sides hear stay. In the second only the ball
  // is left, and it gets a null collider.
  EXPECT_EQ(Take(), (Lines{"ball:stay:pin", "pin:stay:ball", "ball:exit:none"}));
  (void)ball;
}

TEST_F(TriggerTest, NoFixedStepNoContactAndSeveralStepsInALongFrame) {
  engine::Time::SetFixedDeltaTime(0.02f);
  Ball("ball", {0, 0, 0}, 1, true);
  Ball("pin", {1, 0, 0}, 1, false);
  Step(1, 0.01f);  // not yet a whole fixed step
  EXPECT_TRUE(Take().empty());
  // The 0.01 left from the previous frame is carried over; 0.05 alone would hold only two whole
  // steps.
  Step(1, 0.05f);  // 0.06 in all: three fixed steps
  EXPECT_EQ(Take(), (Lines{"ball:enter:pin", "pin:enter:ball", "ball:stay:pin", "pin:stay:ball", "ball:stay:pin",
                           "pin:stay:ball"}));
}

TEST_F(TriggerTest, BoxAndSphereOverlapFollowsRotation) {
  auto* boxGo = GameObject::Create("box");
  auto* box = boxGo->AddComponent<engine::BoxCollider>();
  box->size = {4, 0.5f, 1};
  auto* ballGo = GameObject::Create("ball");
  auto* ball = ballGo->AddComponent<SphereCollider>();
  ball->radius = 0.3f;
  ballGo->transform().SetPosition({0, 1.5f, 0});
  // Lying flat, the box ends at y 0.25, while the ball's lowest point is at 1.5 - 0.3 = 1.2.
  EXPECT_FALSE(engine::Physics::Overlap(*box, *ball));
  boxGo->transform().SetEulerAngles({0, 0, 90});  // now 4 tall
  EXPECT_TRUE(engine::Physics::Overlap(*box, *ball));
  EXPECT_TRUE(engine::Physics::Overlap(*ball, *box));

  auto* otherGo = GameObject::Create("other");
  auto* other = otherGo->AddComponent<engine::BoxCollider>();
  other->size = {1, 1, 1};
  otherGo->transform().SetPosition({0.9f, 0, 0});
  otherGo->transform().SetEulerAngles({0, 0, 45});
  // A unit square turned by 45 degrees reaches 0.707 from its centre: 0.9 - 0.707 = 0.193, inside
  // the box's edge at 0.25.
  EXPECT_TRUE(engine::Physics::Overlap(*box, *other));  // the corner reaches x 0.19
  otherGo->transform().SetPosition({1.0f, 0, 0});
  EXPECT_FALSE(engine::Physics::Overlap(*box, *other));  // corner at x 0.29; the box ends at 0.25
}

}  // namespace
