/*
 * Checks which collider a ray hits, at what distance, and what makes a collider invisible to rays.
 * Tests place boxes and spheres in the scene, then cast through HitName, which reduces a cast to
 * the name of the nearest object hit; where distance or order matters they call Physics directly.
 * The last test joins the camera and the raycast, going from a touched pixel to the object under
 * it.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::Physics;
using engine::Ray;
using engine::RaycastHit;
using engine::SphereCollider;
using engine::Vector3;

class RaycastTest : public testsupport::EngineTest {
 protected:
  // The default z size of 0 makes a flat box, so along z the hit distance is just the difference
  // between the ray's start and the box's position.
  static BoxCollider* Box(const char* name, Vector3 position, Vector3 size = {1, 1, 0}) {
    auto* go = GameObject::Create(name);
    go->transform().SetPosition(position);
    auto* box = go->AddComponent<BoxCollider>();
    box->size = size;
    return box;
  }
  static std::string HitName(const Ray& ray, float maxDistance = Physics::kInfinity, int mask = Physics::kAllLayers) {
    RaycastHit hit;
    // A miss gives an empty name, so hits and misses can be compared in the same way.
    if (!Physics::Raycast(ray, hit, maxDistance, mask)) return "";
    return hit.gameObject()->name();
  }
};

TEST_F(RaycastTest, NearestHitWinsWhateverTheCreationOrder) {
  Box("far", {0, 0, 5});
  Box("near", {0, 0, 1});
  Box("middle", {0, 0, 3});
  const Ray ray({0, 0, -10}, {0, 0, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_EQ(hit.gameObject()->name(), "near");
  EXPECT_FLOAT_EQ(hit.distance, 11);
  EXPECT_FLOAT_EQ(hit.point.z, 1);
  // The hits come back sorted by distance, although the boxes were created in the order far, near,
  // middle.
  const auto all = Physics::RaycastAll(ray);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[1].gameObject()->name(), "middle");
  EXPECT_EQ(all[2].gameObject()->name(), "far");
}

TEST_F(RaycastTest, DisabledCollidersInactiveObjectsAndOtherLayersAreIgnored) {
  BoxCollider* near = Box("near", {0, 0, 1});
  BoxCollider* middle = Box("middle", {0, 0, 2});
  Box("far", {0, 0, 3})->gameObject()->SetLayer(5);
  const Ray ray({0, 0, -10}, {0, 0, 1});
  near->SetEnabled(false);
  EXPECT_EQ(HitName(ray), "middle");
  middle->gameObject()->SetActive(false);
  EXPECT_EQ(HitName(ray), "far");
  // The mask holds one bit per layer. Clearing bit 5 hides the far box, the last one that could
  // still be hit.
  EXPECT_EQ(HitName(ray, Physics::kInfinity, ~(1 << 5)), "");
  near->SetEnabled(true);
  EXPECT_EQ(HitName(ray), "near");
  GameObject::DestroyImmediate(near->gameObject());
  // DestroyImmediate takes effect before this ray, and middle is still inactive, so far is next.
  // The near pointer must not be used from here on.
  EXPECT_EQ(HitName(ray), "far");
}

TEST_F(RaycastTest, ShapesFollowWorldPlacementScaleAndCentre) {
  auto* parent = GameObject::Create("parent");
  parent->transform().SetLocalScale({100, 100, 1});
  parent->transform().SetPosition({50, 0, 0});
  auto* child = GameObject::Create("child", parent);
  child->transform().SetLocalPosition({1, 0, 0});  // world x = 150
  auto* box = child->AddComponent<BoxCollider>();
  box->size = {0.2f, 0.2f, 0};  // 20 x 20 world units
  box->center = {0.1f, 0, 0};   // shifted 10 to the right: x 150..170
  // The box also spans y -10 to 10, so this point and the next lie just inside opposite corners.
  EXPECT_EQ(HitName(Ray({151, 9, -1}, {0, 0, 1})), "child");
  EXPECT_EQ(HitName(Ray({169.9f, -9.9f, -1}, {0, 0, 1})), "child");
  EXPECT_EQ(HitName(Ray({149, 0, -1}, {0, 0, 1})), "");
  EXPECT_EQ(HitName(Ray({160, 11, -1}, {0, 0, 1})), "");

  auto* ball = GameObject::Create("ball");
  ball->transform().SetPosition({0, 100, 0});
  ball->transform().SetLocalScale({2, 3, 1});
  ball->AddComponent<SphereCollider>()->radius = 1;  // world radius 3, the largest axis
  EXPECT_EQ(HitName(Ray({2.9f, 100, -10}, {0, 0, 1})), "ball");
  EXPECT_EQ(HitName(Ray({3.1f, 100, -10}, {0, 0, 1})), "");
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 100, -10}, {0, 0, 1}), hit));
  // The ray starts 10 from the centre and meets the surface at radius 3, so the distance is 7.
  EXPECT_NEAR(hit.distance, 7, 1e-4f);
}

TEST_F(RaycastTest, RotatedBoxesDistanceLimitsAndRaysStartingInside) {
  BoxCollider* box = Box("turned", {0, 0, 0}, {4, 1, 1});
  box->transform().SetEulerAngles({0, 0, 90});  // long side now along y
  // After the turn the box spans y -2 to 2 and x -0.5 to 0.5, so an offset of 1.9 hits along y but
  // misses along x.
  EXPECT_EQ(HitName(Ray({0, 1.9f, -5}, {0, 0, 1})), "turned");
  EXPECT_EQ(HitName(Ray({1.9f, 0, -5}, {0, 0, 1})), "");
  EXPECT_EQ(HitName(Ray({0, 0, -5}, {0, 0, 1}), 4.0f), "");  // the face is 4.5 away
  // The limit is inclusive: the front face at z -0.5 is exactly 4.5 from z -5.
  EXPECT_EQ(HitName(Ray({0, 0, -5}, {0, 0, 1}), 4.5f), "turned");
  EXPECT_EQ(HitName(Ray({0, 0, 0}, {0, 0, 1})), "");  // starts inside
  EXPECT_EQ(HitName(Ray({0, 0, 5}, {0, 0, 1})), "");  // the box is behind
}

TEST_F(RaycastTest, CameraRayThroughATouchPointFindsTheWidgetNearestTheCamera) {
  engine::Screen::SetSize(480, 800);
  auto* camGo = GameObject::Create("UICamera");
  camGo->transform().SetPosition({0, 0, -10});
  auto* cam = camGo->AddComponent<engine::Camera>();
  // The view is 2 * 400 = 800 units high on 800 pixels, and its centre is pixel (240, 400).
  cam->orthographicSize = 400;  // one world unit per pixel
  Box("back", {100, 100, 0}, {50, 50, 0});
  Box("front", {100, 100, -1}, {50, 50, 0});
  Box("elsewhere", {-100, 0, -2}, {50, 50, 0});
  // The screen point (340, 500) is world (100, 100).
  EXPECT_EQ(HitName(cam->ScreenPointToRay({340, 500, 0})), "front");
  // Pixel (140, 400) is (140 - 240, 400 - 400) = (-100, 0) in the world.
  EXPECT_EQ(HitName(cam->ScreenPointToRay({140, 400, 0})), "elsewhere");
  EXPECT_EQ(HitName(cam->ScreenPointToRay({10, 10, 0})), "");
}

}  // namespace
