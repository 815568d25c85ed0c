/*
 * Checks how an orthographic camera converts between screen pixels, viewport fractions and world
 * points, and how the scene picks its cameras. The fixture sets a 1080 x 1920 screen, and the
 * expected pixel values are worked out from that size. Tests build cameras through Make, change
 * size, rect, rotation or depth directly on them, and read the effect back through the conversion
 * calls.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/physics/Camera.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Camera;
using engine::Rect;
using engine::Vector3;

class CameraTest : public testsupport::EngineTest {
 protected:
  CameraTest() { engine::Screen::SetSize(1080, 1920); }
  static Camera* Make(Vector3 position, float size, Rect viewport = {0, 0, 1, 1}) {
    auto* go = engine::GameObject::Create("Camera");
    go->transform().SetPosition(position);
    auto* cam = go->AddComponent<Camera>();
    cam->orthographicSize = size;
    cam->rect = viewport;
    return cam;
  }
};

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(CameraTest, ScreenCentreIsTheCameraPositionAndHalfHeightIsTheOrthographicSize) {
  Camera* cam = Make({10, 20, -5}, 2);
  ExpectNear(cam->ScreenToWorldPoint({540, 960, 0}), {10, 20, -5});
  // Top edge is size above the centre; the right edge is size * aspect to the right.
  ExpectNear(cam->ScreenToWorldPoint({540, 1920, 0}), {10, 22, -5});
  // The aspect is 0.5625, so the right edge lies 2 * 0.5625 = 1.125 from the centre, at x 11.125.
  // The screen z is a depth along the view axis: -5 + 3 = -2.
  ExpectNear(cam->ScreenToWorldPoint({1080, 960, 3}), {10 + 2 * 1080.0f / 1920.0f, 20, -2});
  EXPECT_FLOAT_EQ(cam->aspect(), 1080.0f / 1920.0f);
}

TEST_F(CameraTest, RoundTripsThroughViewportRectangles) {
  struct Case {
    Rect viewport;
    Vector3 screen;
  };
  const Case cases[] = {
      {{0, 0, 1, 1}, {100, 200, 0}},
      {{0, 0.0897f, 1, 0.8205f}, {12, 1500, 4}},    // bars top and bottom
      {{0.125f, 0, 0.75f, 1}, {900, 30, -10}},      // bars left and right
      {{0.5f, 0.5f, 0.5f, 0.5f}, {1000, 1900, 1}},  // a quarter of the screen
  };
  for (const Case& c : cases) {
    Camera* cam = Make({3, -4, -10}, 1.5f, c.viewport);
    const Vector3 world = cam->ScreenToWorldPoint(c.screen);
    // The tolerance is in pixels here. A full-screen view of size 1.5 has 1920 / 3 = 640 pixels
    // per world unit, so small float errors in the world point grow on the way back.
    ExpectNear(cam->WorldToScreenPoint(world), c.screen, 2e-2f);
    ExpectNear(cam->ViewportToScreenPoint(cam->ScreenToViewportPoint(c.screen)), c.screen, 1e-2f);
  }
}

TEST_F(CameraTest, ViewportRectMovesTheCentreAndScalesPixels) {
  Camera* cam = Make({0, 0, 0}, 1, {0.25f, 0, 0.5f, 0.5f});
  // The viewport covers x 270 to 810 and y 0 to 960, so its centre is pixel (540, 480) and 480
  // pixels span one world unit.
  const Rect px = cam->pixelRect();
  EXPECT_FLOAT_EQ(px.x, 270);
  EXPECT_FLOAT_EQ(px.width, 540);
  EXPECT_FLOAT_EQ(px.height, 960);
  ExpectNear(cam->ScreenToWorldPoint({540, 480, 0}), {0, 0, 0});
  ExpectNear(cam->ScreenToWorldPoint({540, 960, 0}), {0, 1, 0});  // top of the viewport
  ExpectNear(cam->WorldToViewportPoint({0, 1, 0}), {0.5f, 1, 0});
}

TEST_F(CameraTest, RotatedCameraAndDegenerateSettingsStaySafe) {
  Camera* cam = Make({0, 0, 0}, 1);
  cam->transform().SetEulerAngles({0, 0, 90});  // screen up is world -x
  ExpectNear(cam->ScreenToWorldPoint({540, 1920, 0}), {-1, 0, 0});
  ExpectNear(cam->WorldToScreenPoint({-1, 0, 0}), {540, 1920, 0}, 0.05f);

  cam->orthographicSize = 0;  // no division by zero: every point maps to the centre
  // Only x and y collapse to the centre; the depth of 5 is kept.
  ExpectNear(cam->WorldToScreenPoint({5, 5, 5}), {540, 960, 5});
  cam->orthographicSize = 1;
  cam->rect = {2, 2, 1, 1};  // entirely off screen: an empty viewport
  EXPECT_FLOAT_EQ(cam->pixelRect().height, 0);
  // An empty viewport has no pixels to divide by, so the camera position comes back.
  ExpectNear(cam->ScreenToWorldPoint({10, 10, 0}), {0, 0, 0});
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMain) {
  Camera* plain = Make({0, 0, 0}, 1);
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* first = Make({0, 0, 0}, 1);
  first->gameObject()->SetTag("MainCamera");
  Camera* second = Make({0, 0, 0}, 1);
  second->gameObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  second->depth = -1;
  plain->depth = 5;
  // The disabled camera is left out, and the others come in ascending depth, not in creation
  // order.
  const auto all = Camera::allCameras();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], second);
  EXPECT_EQ(all[1], plain);
}

TEST_F(CameraTest, ScreenPointRayStartsOnTheNearPlaneAlongTheViewAxis) {
  Camera* cam = Make({0, 0, -10}, 1);
  cam->nearClipPlane = -2;
  const engine::Ray ray = cam->ScreenPointToRay({540, 960, 0});
  // A negative near plane lies behind the camera: -10 + -2 = -12.
  ExpectNear(ray.origin, {0, 0, -12});
  ExpectNear(ray.direction, {0, 0, 1});
}

}  // namespace
