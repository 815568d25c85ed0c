/*
 * Feeds made-up touches to the map's drag and pinch handling one frame at a time and checks where
 * the camera ends up, then checks a component that fits a sub-camera to two anchors. MakeMap wires
 * a camera, a background and a TouchMove and runs their first frame; the touch tests then send
 * input through Frame and read the camera's position or size. A drag is the difference between two
 * frames, so a starting frame comes before the one being measured. At size 1 the view spans 480 by
 * 800 background units, and the expected limits follow from that.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/physics/Camera.h"
#include "shell/MessageWindow.h"
#include "shell/TouchMove.h"
#include "shell/UIViewportCustom.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::TouchPhase;
using engine::Vector2;

// A finger is followed by its id, so a test must repeat the same id from frame to frame for a drag
// or pinch to continue.
engine::Touch Finger(int id, Vector2 at, TouchPhase phase) {
  engine::Touch t;
  t.fingerId = id;
  t.position = at;
  t.phase = phase;
  return t;
}

// A map camera over a background of the given size.
class TouchMoveTest : public testsupport::EngineTest {
 protected:
  // The popup is created ahead of TouchMove, and the fields are wired before the closing Step, so
  // the first frame already sees the complete setup.
  void MakeMap(float backgroundWidth, float backgroundHeight, bool withPopup = false) {
    if (withPopup) {
      GameObject* windowObject = GameObject::Create("Popup");
      popup = windowObject->AddComponent<MessageWindow>();
      popup->displayFillterActveFlag = false;
    }
    GameObject* background = GameObject::Create("Background");
    background->transform().SetLocalScale({backgroundWidth, backgroundHeight, 1});
    camera = GameObject::Create("MapCamera")->AddComponent<engine::Camera>();
    // A start value that must not survive: the first frame is expected to bring the size to 1.
    camera->orthographicSize = 5;
    move = GameObject::Create("TouchMove")->AddComponent<TouchMove>();
    move->camera = camera;
    move->background = background;
    Step();
  }
  // Queues before stepping so that this very frame reads the touches. An empty list stands for all
  // fingers lifted.
  void Frame(std::vector<engine::Touch> touches) {
    engine::Input::QueueTouches(std::move(touches));
    Step();
  }
  float CameraX() const { return camera->transform().localPosition().x; }

  engine::Camera* camera = nullptr;
  TouchMove* move = nullptr;
  // Stays null unless MakeMap is called with withPopup set.
  MessageWindow* popup = nullptr;
};

TEST_F(TouchMoveTest, TheZoomOutLimitIsWhereTheViewFirstFillsTheBackground) {
  struct Case {
    float w, h, maxSize;
  };
  // The limit is the smaller of width / 480 and height / 800. For 960 by 1000 that is min(2, 1.25)
  // = 1.25, so the height decides; for 480 by 1600 it is min(1, 2) = 1.
  for (const Case& c : {Case{960, 1600, 2}, Case{480, 1600, 1}, Case{960, 1000, 1.25f}}) {
    SCOPED_TRACE(c.w);
    // Adds a further map on each pass without removing the previous one; camera and move then
    // point at the newest.
    MakeMap(c.w, c.h);
    EXPECT_FLOAT_EQ(move->MaxSize, c.maxSize);
    EXPECT_EQ(camera->orthographicSize, 1);
  }
}

TEST_F(TouchMoveTest, TheBackgroundFollowsTheFingerScaledByTheZoomAndTheViewStaysOnIt) {
  MakeMap(1920, 3200);
  camera->orthographicSize = 2;
  Frame({Finger(0, {100, 100}, TouchPhase::Began)});
  Frame({Finger(0, {110, 100}, TouchPhase::Moved)});
  // The finger went 10 pixels right at size 2, so the camera goes 10 × 2 = 20 units left and the
  // background appears to follow the finger.
  EXPECT_FLOAT_EQ(CameraX(), -20);

  // At size 2 the view may go (1920 − 960) / 2 = 480 either side.
  Frame({Finger(0, {1000, 100}, TouchPhase::Moved)});
  // Unclamped, the 890 pixel move would take the camera to -20 - 1780 = -1800.
  EXPECT_FLOAT_EQ(CameraX(), -480);
  // The Ended frame carries a movement of its own, 900 pixels up, and it still counts: y runs to
  // its limit of -800.
  Frame({Finger(0, {1000, 1000}, TouchPhase::Ended)});
  EXPECT_FLOAT_EQ(camera->transform().localPosition().y, -(3200 - 1600) / 2.0f);
}

TEST_F(TouchMoveTest, TheViewIsHeldOnABackgroundAwayFromTheOrigin) {
  MakeMap(480, 2000);
  // Moved after the first frame has run, so the limits have to come from the background's current
  // position and not from one remembered at the start.
  move->background->transform().SetLocalPosition({0, 600, 0});  // spans -400 to 1600
  Frame({Finger(0, {100, 100}, TouchPhase::Began)});
  Frame({Finger(0, {100, 2000}, TouchPhase::Moved)});
  EXPECT_FLOAT_EQ(camera->transform().localPosition().y, 0);  // the view's bottom on the background's
  Frame({Finger(0, {100, -2000}, TouchPhase::Moved)});
  // The view is 800 high at size 1, so its centre must stay 400 inside the background's edges:
  // from -400 + 400 = 0 to 1600 - 400 = 1200.
  EXPECT_FLOAT_EQ(camera->transform().localPosition().y, 1200);
}

TEST_F(TouchMoveTest, ABackgroundNarrowerThanTheViewKeepsItCentred) {
  // 400 is less than the 480 units a view of size 1 spans, so there is no room to move sideways
  // and the drag must leave x at 0.
  MakeMap(400, 1600);
  Frame({Finger(0, {100, 100}, TouchPhase::Began)});
  Frame({Finger(0, {150, 100}, TouchPhase::Moved)});
  EXPECT_EQ(CameraX(), 0);
}

TEST_F(TouchMoveTest, APinchZoomsAfterItsGraceFramesAndAZoomInSpringsBack) {
  MakeMap(960, 1600);
  // The second finger lands: its frames only record the distance.
  Frame({Finger(0, {100, 400}, TouchPhase::Began), Finger(1, {300, 400}, TouchPhase::Began)});
  // The distance grows from 200 to 240 here, yet the size must hold: this second frame is still a
  // grace frame, and 240 becomes the distance the next one is compared with.
  Frame({Finger(0, {100, 400}, TouchPhase::Moved), Finger(1, {340, 400}, TouchPhase::Moved)});
  EXPECT_EQ(camera->orthographicSize, 1);
  // Spreading by 40 pixels zooms in by 0.3, down to 0.65 at most.
  Frame({Finger(0, {100, 400}, TouchPhase::Moved), Finger(1, {380, 400}, TouchPhase::Moved)});
  EXPECT_NEAR(camera->orthographicSize, 0.7f, 1e-5f);
  // Unchanged distance means unchanged size, so the zoom follows the change since the last frame
  // and not the total spread.
  Frame({Finger(0, {100, 400}, TouchPhase::Stationary), Finger(1, {380, 400}, TouchPhase::Stationary)});
  EXPECT_NEAR(camera->orthographicSize, 0.7f, 1e-5f);
  // Another 40 pixels would give 0.7 - 0.3 = 0.4, which is below the floor, so the size stops at
  // 0.65.
  Frame({Finger(0, {100, 400}, TouchPhase::Moved), Finger(1, {420, 400}, TouchPhase::Moved)});
  EXPECT_NEAR(camera->orthographicSize, 0.65f, 1e-5f);

  // Fingers lifted: back toward 1 by a fifth of the gap each frame, then exactly 1.
  Frame({});
  // The gap to 1 is 0.35 and a fifth of it is 0.07, hence 0.65 + 0.07 = 0.72.
  EXPECT_NEAR(camera->orthographicSize, 0.72f, 1e-5f);
  ASSERT_TRUE(StepUntil([&] { return camera->orthographicSize == 1; }, 120));
}

TEST_F(TouchMoveTest, AZoomOutStopsAtTheLimitAndStaysWhenTheFingersLift) {
  MakeMap(960, 1600);
  Frame({Finger(0, {100, 400}, TouchPhase::Began), Finger(1, {400, 400}, TouchPhase::Began)});
  Frame({Finger(0, {100, 400}, TouchPhase::Moved), Finger(1, {400, 400}, TouchPhase::Moved)});
  // The first pass closes the distance from 300 to 200. At 0.3 per 40 pixels that adds 0.75,
  // giving 1.75, and the next 50 pixels would pass 2, so the later passes push against the limit.
  for (float x = 300; x >= 100; x -= 50)
    Frame({Finger(0, {100, 400}, TouchPhase::Moved), Finger(1, {x, 400}, TouchPhase::Moved)});
  EXPECT_FLOAT_EQ(camera->orthographicSize, 2);
  // Lifting one finger from a pinch does not jump the view.
  Frame({Finger(0, {100, 400}, TouchPhase::Moved)});
  EXPECT_EQ(CameraX(), 0);
  Frame({});
  // Unlike a zoom in past 1, a size between 1 and the limit is a resting state and does not spring
  // back.
  EXPECT_FLOAT_EQ(camera->orthographicSize, 2);
}

TEST_F(TouchMoveTest, TouchesWaitForAnOpenPopupAndTheNextDragStartsWhereTheFingerIs) {
  MakeMap(1920, 3200, true);
  Frame({Finger(0, {100, 100}, TouchPhase::Began)});
  Frame({Finger(0, {150, 100}, TouchPhase::Moved)});
  EXPECT_EQ(CameraX(), 0);

  popup->Close();
  EXPECT_FALSE(popup->GetWindowActiveInHierarchy());
  // The first frame after closing only records where the finger is. Measured from the touch at 100
  // or 150, the view would jump by the distance covered while the popup was open.
  Frame({Finger(0, {200, 100}, TouchPhase::Moved)});
  EXPECT_EQ(CameraX(), 0);
  Frame({Finger(0, {210, 100}, TouchPhase::Moved)});
  EXPECT_FLOAT_EQ(CameraX(), -10);
}

TEST_F(TouchMoveTest, WithoutABackgroundTheViewStaysPutWithAWarning) {
  // Built by hand because MakeMap always supplies a background.
  camera = GameObject::Create("MapCamera")->AddComponent<engine::Camera>();
  move = GameObject::Create("TouchMove")->AddComponent<TouchMove>();
  move->camera = camera;
  Step();
  Frame({Finger(0, {100, 100}, TouchPhase::Began)});
  Frame({Finger(0, {150, 100}, TouchPhase::Moved)});
  EXPECT_EQ(CameraX(), 0);
  // Several frames have run by now, so a count of one also shows that the warning is not repeated
  // per frame.
  EXPECT_EQ(log.Count(engine::LogType::Warning, "TouchMove"), 1);
}

// The sub-view camera covers the anchors' screen rectangle with a matching view size.
TEST_F(TouchMoveTest, AViewportFollowsItsAnchorsAsTheSourceCameraSeesThem) {
  engine::Screen::SetSize(480, 800);
  GameObject* main = GameObject::Create("Main");
  main->SetTag("MainCamera");
  // Half the screen height of 800, so one world unit is one pixel. The viewport is not handed this
  // camera, only the two anchors.
  main->AddComponent<engine::Camera>()->orthographicSize = 400;
  GameObject* topLeft = GameObject::Create("TopLeft");
  topLeft->transform().SetPosition({-100, 200, 0});
  GameObject* bottomRight = GameObject::Create("BottomRight");
  bottomRight->transform().SetPosition({100, -200, 0});
  GameObject* sub = GameObject::Create("SubCamera");
  auto* subCamera = sub->AddComponent<engine::Camera>();
  auto* viewport = sub->AddComponent<UIViewportCustom>();
  viewport->fullSize = 2;
  Step();
  EXPECT_EQ(subCamera->orthographicSize, 5);  // no anchors: nothing changes

  viewport->topLeft = topLeft;
  viewport->bottomRight = bottomRight;
  Step();
  // The anchors land on pixels (140, 600) and (340, 200). The rectangle starts at the lower left,
  // so x is 140 / 480 and y is 200 / 800 = 0.25.
  EXPECT_NEAR(subCamera->rect.x, 140.0f / 480, 1e-5f);
  EXPECT_NEAR(subCamera->rect.y, 0.25f, 1e-5f);
  EXPECT_NEAR(subCamera->rect.width, 200.0f / 480, 1e-5f);
  EXPECT_NEAR(subCamera->rect.height, 0.5f, 1e-5f);
  // fullSize is the size for the full screen height; the rectangle takes half of it, so 2 × 0.5 =
  // 1.
  EXPECT_NEAR(subCamera->orthographicSize, 1, 1e-5f);
}

}  // namespace
