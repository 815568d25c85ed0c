// Touches turned into by-name touch events on 3D collision shapes, and the finger drag.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "tests/support/EngineTest.h"
#include "toolkit/touch/Flick.h"
#include "toolkit/touch/TouchEventCamera.h"

namespace {

using engine::GameObject;
using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;
using Quillmarsh::Touch::TouchEventCamera;

// Writes down every touch event it hears, in order.
class TouchReceiver : public engine::Component {
 public:
  // Borrowed from the fixture and null until `Box` sets it, which has to happen before the first
  // event arrives.
  std::vector<std::string>* heard = nullptr;
  void Down() { heard->push_back(name() + ":Down"); }
  void Stationary() { heard->push_back(name() + ":Stationary"); }
  void Move() { heard->push_back(name() + ":Move"); }
  void Up() { heard->push_back(name() + ":Up"); }
  // Events arrive by name, so a handler missing from this table would not be found. The table is
  // static and shared by all receivers.
  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable table({{"TouchEventDown", &TouchReceiver::Down},
                                             {"TouchEventStationary", &TouchReceiver::Stationary},
                                             {"TouchEventMove", &TouchReceiver::Move},
                                             {"TouchEventUp", &TouchReceiver::Up}});
    return table;
  }
};

// The screen is 1080 × 1920 and the camera shows 10 world units in its height: 192 pixels per
// unit, the world origin at the screen centre (540, 960). Stationary means within 96 pixels.
class TouchEvents : public testsupport::EngineTest {
 protected:
  TouchEvents() {
    engine::Screen::SetSize(1080, 1920);
    GameObject* cameraObject = GameObject::Create("CageCamera");
    // Ten units in front of the origin, so boxes at z 0 and z 5 both lie ahead of the camera.
    cameraObject->transform().SetLocalPosition({0, 0, -10});
    cameraObject->AddComponent<engine::Camera>();
    eventCamera = cameraObject->AddComponent<TouchEventCamera>();
  }

  // With `receives` false the box can still be hit but has nobody to hear the event.
  GameObject* Box(const std::string& name, engine::Vector3 position, bool receives = true) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetLocalPosition(position);
    go->AddComponent<engine::BoxCollider>()->size = {2, 2, 2};  // 384 pixels wide on screen
    if (receives) go->AddComponent<TouchReceiver>()->heard = &heard;
    return go;
  }

  // The touches are queued before the step because that step's frame is the one that reads them.
  void Frame(std::vector<Touch> touches) {
    engine::Input::QueueTouches(std::move(touches));
    Step();
  }
  static Touch At(TouchPhase phase, Vector2 position, int finger = 0) {
    return Touch{.fingerId = finger, .position = position, .phase = phase};
  }

  TouchEventCamera* eventCamera = nullptr;
  std::vector<std::string> heard;
};

TEST_F(TouchEvents, ATouchOnABoxGoesDownStaysMovesAndGoesUp) {
  Box("Hamster", {0, 0, 0});
  // This local type hides the fixture's `Step()` inside the test. `Frame` still reaches the
  // method, since it is a member itself.
  struct Step {
    TouchPhase phase;
    Vector2 position;
    TouchEventCamera::Event event;
  };
  // The distance from the down point (540, 960) picks between Stationary and Move, not the phase
  // the touch reports. An unmoving touch 99 pixels away still counts as Move, and one that moved
  // back to 40 pixels away is Stationary again.
  const Step steps[] = {
      {TouchPhase::Began, {540, 960}, TouchEventCamera::Event::Down},
      {TouchPhase::Stationary, {540, 960}, TouchEventCamera::Event::Stationary},
      {TouchPhase::Moved, {540 + 60, 960 + 70}, TouchEventCamera::Event::Stationary},  // 92 px
      {TouchPhase::Moved, {540 + 70, 960 + 70}, TouchEventCamera::Event::Move},        // 99 px
      {TouchPhase::Stationary, {540 + 70, 960 + 70}, TouchEventCamera::Event::Move},
      {TouchPhase::Moved, {540, 1000}, TouchEventCamera::Event::Stationary},
      {TouchPhase::Ended, {540, 1000}, TouchEventCamera::Event::Up},
  };
  for (const Step& s : steps) {
    Frame({At(s.phase, s.position)});
    EXPECT_EQ(eventCamera->event, s.event);
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"Hamster:Down", "Hamster:Stationary", "Hamster:Stationary", "Hamster:Move",
                                             "Hamster:Move", "Hamster:Stationary", "Hamster:Up"}));
  Frame({});
  // Without touches the event falls back to Wait and nothing is sent, so the count below stays at
  // seven.
  EXPECT_EQ(eventCamera->event, TouchEventCamera::Event::Wait);
  EXPECT_EQ(heard.size(), 7u);
}

TEST_F(TouchEvents, OnlyTheNearestShapeHearsAndAShapeWithoutReceiverIsNoError) {
  // From the camera at z -10 the near face of Front is 9 units away and that of Back 14. Back is
  // created first, so creation order can't explain the result.
  Box("Back", {0, 0, 5});
  Box("Front", {0, 0, 0});
  // It spans y 2 to 4, clear of the other two boxes, which end at y 1.
  Box("Floor", {0, 3, 0}, false);
  Frame({At(TouchPhase::Began, {540, 960})});
  Frame({At(TouchPhase::Ended, {540, 960})});
  EXPECT_EQ(heard, (std::vector<std::string>{"Front:Down", "Front:Up"}));
  Frame({At(TouchPhase::Began, {540, 960 + 3 * 192})});
  EXPECT_EQ(eventCamera->event, TouchEventCamera::Event::Down);
  // The hit is still recorded when the shape has no receiver, so code reading `hit` learns of it
  // even though no message was heard.
  EXPECT_EQ(eventCamera->hit.gameObject()->name(), "Floor");
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(TouchEvents, ATouchOnEmptySpaceSendsNothingAndDriftCountsFromTheLastDownThatHit) {
  Box("Bowl", {0, 0, 0});
  // This tap stores the down point (540, 960) that the rest of the test measures from.
  Frame({At(TouchPhase::Began, {540, 960})});
  Frame({At(TouchPhase::Ended, {540, 960})});
  heard.clear();

  // A touch that misses stores no down point, so the older one stays in force.
  Frame({At(TouchPhase::Began, {100, 100})});  // empty space
  EXPECT_EQ(eventCamera->event, TouchEventCamera::Event::Wait);
  Frame({At(TouchPhase::Moved, {100, 300})});
  Frame({At(TouchPhase::Moved, {560, 960})});  // onto the bowl, 20 px from the first touch's down point
  // 150 pixels are past the limit of 96 but still on the bowl, which reaches 192 pixels from its
  // centre.
  Frame({At(TouchPhase::Moved, {540 + 150, 960})});
  Frame({At(TouchPhase::Ended, {1000, 1800})});  // lifted off the bowl
  // There is no Down, as the touch began elsewhere, and no Up, as it ended elsewhere. A receiver
  // must therefore not count on either one to frame the events between them.
  EXPECT_EQ(heard, (std::vector<std::string>{"Bowl:Stationary", "Bowl:Move"}));
  EXPECT_EQ(eventCamera->oldScreenPosition, (engine::Vector3{540, 960, 0}));
}

TEST_F(TouchEvents, CancelledTouchesArePassedOver) {
  Box("Dust", {0, 0, 0});
  // The cancelled touch comes first in the list, so taking simply the first entry would follow the
  // wrong finger.
  Frame({At(TouchPhase::Canceled, {100, 100}, 0), At(TouchPhase::Began, {540, 960}, 1)});
  EXPECT_EQ(eventCamera->touch.fingerId, 1);
  // The drift is the pointer's, which stays with the cancelled primary touch: far from the down
  // point although the followed finger hardly moved.
  Frame({At(TouchPhase::Canceled, {100, 100}, 0), At(TouchPhase::Moved, {550, 960}, 1)});
  Frame({At(TouchPhase::Canceled, {540, 960}, 0), At(TouchPhase::Canceled, {540, 960}, 1)});
  EXPECT_EQ(eventCamera->event, TouchEventCamera::Event::Wait);
  // The followed finger moved by 10 pixels, but the pointer at (100, 100) is about 966 pixels from
  // (540, 960), hence Move. The last frame has only cancelled touches and adds nothing.
  EXPECT_EQ(heard, (std::vector<std::string>{"Dust:Down", "Dust:Move"}));
}

TEST_F(TouchEvents, WithoutACameraOnItsObjectNothingIsCast) {
  Box("Hamster", {0, 0, 0});
  GameObject::Destroy(eventCamera->gameObject());
  // The step lets the destruction take effect. From here on `eventCamera` must not be used, so the
  // checks read `bare`.
  Step();
  auto* bare = GameObject::Create("NoCamera")->AddComponent<TouchEventCamera>();
  Frame({At(TouchPhase::Began, {540, 960})});
  EXPECT_EQ(bare->event, TouchEventCamera::Event::Wait);
  EXPECT_TRUE(heard.empty());
}

// The drag: the same screen as above, the camera tagged as the scene's main camera.
class FingerFlick : public TouchEvents {
 protected:
  // The toy starts one unit right of the cage's centre, so a touch at the centre grabs it off its
  // own middle and the offset becomes visible in the results.
  FingerFlick() {
    eventCamera->gameObject()->SetTag("MainCamera");
    holder = GameObject::Create("Cage");
    toy = GameObject::Create("Toy", holder);
    toy->transform().SetLocalPosition({1, 0, 0});
    flick = toy->AddComponent<Quillmarsh::Finger::Flick>();
    flick->speed = 10;
  }
  // World to screen at 192 pixels per unit from the centre (540, 960): (2, 1) becomes (924, 1152).
  static Vector2 Screen(float worldX, float worldY) { return {540 + worldX * 192, 960 + worldY * 192}; }

  GameObject* holder = nullptr;
  GameObject* toy = nullptr;
  Quillmarsh::Finger::Flick* flick = nullptr;
};

TEST_F(FingerFlick, TheObjectKeepsItsGrabOffsetAndEasesAfterTheFinger) {
  Frame({At(TouchPhase::Began, Screen(0, 0))});
  ASSERT_TRUE(flick->offset);
  EXPECT_EQ(flick->offset->name(), "Offset");
  EXPECT_EQ(flick->offset->parent(), holder);
  // The pivot is put between the cage and the toy. Only the pivot follows the finger, and the toy
  // keeps its grab offset by being the pivot's child.
  EXPECT_EQ(toy->parent(), flick->offset.get());
  EXPECT_NEAR(toy->transform().position().x, 1, 1e-4f);  // grabbed one unit right of the finger

  Frame({At(TouchPhase::Moved, Screen(3, 0))});  // the end point is set after this frame's easing
  // The same position is sent again because the previous frame only set the goal. This one eases
  // by speed × frame time, 10 / 60 = 1/6 of the 3 units.
  Frame({At(TouchPhase::Moved, Screen(3, 0))});
  EXPECT_NEAR(flick->offset->transform().position().x, 0.5f, 1e-4f);  // a sixth of the way
  EXPECT_NEAR(toy->transform().position().x, 1.5f, 1e-4f);
  Frame({At(TouchPhase::Stationary, Screen(3, 0))});
  // The step is a share of what is left, 2.5 / 6, so the movement slows down as it nears the end
  // point.
  EXPECT_NEAR(flick->offset->transform().position().x, 0.5f + 2.5f / 6, 1e-4f);

  flick->speed = 120;  // speed × frame time ≥ 1: straight to the end point
  Frame({At(TouchPhase::Stationary, Screen(3, 0))});
  // The pivot is at 3 and the toy one unit further. The share is capped, as 120 / 60 = 2 would
  // otherwise overshoot.
  EXPECT_NEAR(toy->transform().position().x, 4, 1e-4f);
  Frame({At(TouchPhase::Stationary, Screen(3, 0))});
  EXPECT_TRUE(flick->offset);  // arrived, but the finger still holds it
}

TEST_F(FingerFlick, LiftingTheFingerReleasesTheObjectOnceThePivotArrives) {
  Frame({At(TouchPhase::Began, Screen(0, 0))});
  Frame({At(TouchPhase::Moved, Screen(2, 1))});
  Frame({At(TouchPhase::Ended, Screen(2, 1))});
  // A separate reference, since the component clears its own on release. It turns false once the
  // object is destroyed.
  engine::Ref<GameObject> pivot = flick->offset;
  EXPECT_TRUE(pivot);
  // Covering a sixth of the rest per frame only approaches the goal, so arrival takes many frames
  // and the positions below are checked with a wider tolerance.
  EXPECT_TRUE(StepUntil([&] { return !flick->offset; }, 200));
  // The pivot's destruction takes effect a frame after the component lets go of it.
  Step();
  EXPECT_FALSE(pivot);
  EXPECT_EQ(toy->parent(), holder);
  EXPECT_NEAR(toy->transform().position().x, 3, 0.02f);
  EXPECT_NEAR(toy->transform().position().y, 1, 0.02f);
}

TEST_F(FingerFlick, ATouchThatBeginsWhileThePivotEasesReusesIt) {
  Frame({At(TouchPhase::Began, Screen(0, 0))});
  Frame({At(TouchPhase::Moved, Screen(3, 0))});
  Frame({At(TouchPhase::Ended, Screen(3, 0))});
  engine::Ref<GameObject> pivot = flick->offset;
  Frame({At(TouchPhase::Began, Screen(-1, 0))});
  // The finger has lifted but the pivot is still on its way. A second pivot here would nest the
  // toy one level deeper or leave the first one behind.
  EXPECT_EQ(flick->offset.get(), pivot.get());
  EXPECT_EQ(toy->parent(), pivot.get());
  EXPECT_EQ(holder->childCount(), 1);  // only the pivot, which holds the toy
}

TEST_F(FingerFlick, TheMouseDragsTheSameWay) {
  auto* mouseToy = GameObject::Create("MouseToy", holder);
  auto* mouseFlick = mouseToy->AddComponent<Quillmarsh::Finger::Flick>();
  mouseFlick->speed = 120;
  mouseFlick->mainCamera = engine::Camera::main();
  mouseFlick->SetEnabled(false);  // driven by hand below, not by its touch drag
  // The fixture's own toy is switched off too, so only the mouse toy answers the pointer.
  flick->SetEnabled(false);
  // The step comes before the call because `MouseFlick` reads the input of the frame just run.
  auto frame = [&](Vector2 at, bool held) {
    engine::Input::QueueMouse(at, held);
    Step();
    mouseFlick->MouseFlick();
  };
  frame(Screen(0, 0), true);
  ASSERT_TRUE(mouseFlick->offset);
  frame(Screen(2, 0), true);
  // One call is enough to arrive at this speed, whereas the touch drag needs a second frame after
  // its goal is set.
  EXPECT_NEAR(mouseToy->transform().position().x, 2, 1e-4f);
  EXPECT_TRUE(mouseFlick->offset);
  frame(Screen(2, 0), false);
  // The pivot already stands at its goal when the button comes up, so the release happens in the
  // same call.
  EXPECT_FALSE(mouseFlick->offset);
  EXPECT_EQ(mouseToy->parent(), holder);
}

}  // namespace
