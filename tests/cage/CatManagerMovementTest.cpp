// Walking inside the cage: walls, depth, facing, the walk to a touched point, looking about,
// sizes and the frozen position.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/cage/CageBox.h"

namespace {

using M = CatManager::MotionType;

// The fixture takes everything from CageBox. Each test opens a scene, makes a hamster with
// MakeHamster, sets its public state directly and then runs frames or a single method, so the
// expected numbers follow from that state alone.
class CatMovementTest : public cagetest::CageBox {};

// The hamster's centre is held inside the walls by a margin that depends on its size. From scale 1
// to 0.8 the half width falls from 50 to 40, so the side limit widens from 190 to 200 and the
// bottom limit from 250 to 260. The top limit goes the other way, from 250 down to 234. The row
// starting at exactly 190, 250 shows that a hamster on the limit is not moved.
TEST_F(CatMovementTest, CageWallsKeepTheHamsterInside) {
  OpenScene("Cage");
  struct Case {
    float scale;
    engine::Vector3 from;
    engine::Vector2 to;
  };
  const Case cases[] = {
      {1, {300, 0, 0}, {190, 0}},
      {1, {-300, 0, 0}, {-190, 0}},
      {1, {0, -400, 0}, {0, -250}},
      {1, {0, 400, 0}, {0, 250}},
      {1, {190, 250, 0}, {190, 250}},
      {0.8f, {300, 400, 0}, {200, 234}},
      {0.8f, {-300, -400, 0}, {-200, -260}},
  };
  for (const Case& c : cases) {
    CatManager* cat = MakeHamster({}, [&](CatManager& h) { h.scale(c.scale); });
    cat->transform().SetLocalPosition(c.from);
    cat->CheckCollisionWall();
    EXPECT_FLOAT_EQ(cat->transform().localPosition().x, c.to.x) << c.scale << " " << c.from.x;
    EXPECT_FLOAT_EQ(cat->transform().localPosition().y, c.to.y) << c.scale << " " << c.from.y;
    // Each case gets a hamster of its own, so no size or position carries over to the next row.
    engine::GameObject::DestroyImmediate(cat->gameObject());
  }
}

TEST_F(CatMovementTest, WallsOutsideTheCageComeFromTheCaller) {
  OpenScene("StageSelect000");
  CatManager* cat = MakeHamster();
  EXPECT_EQ(cat->wallX, 0.0f) << "the cage walls apply only in the cage scene";
  // With nonWall set the check leaves even a far position alone. The hamster is still at 1000,
  // 1000 when the walls are switched on below, and that is what the clamp then works on.
  cat->nonWall = true;
  cat->transform().SetLocalPosition({1000, 1000, 0});
  cat->CheckCollisionWall();
  EXPECT_EQ(cat->transform().localPosition(), (engine::Vector3{1000, 1000, 0}));

  cat->nonWall = false;
  cat->scale(0.5f);
  cat->InitWall(300, 500, 40, 0);
  EXPECT_EQ(cat->wallYTopGap, 56.0f) << "a baby's top gap grows by 16";
  cat->CheckCollisionWall();
  EXPECT_FLOAT_EQ(cat->transform().localPosition().x, 275);  // 300 - 25
  EXPECT_FLOAT_EQ(cat->transform().localPosition().y, 394);  // 500 - 50 - 56
  // The top gap also changes what is taken off for the body: with a gap the limit lost 50 and the
  // gap, without one it loses only the half width of 25.
  cat->InitWall(300, 500, 0, 0);
  EXPECT_EQ(cat->wallYTopGap, 0.0f) << "no top gap stays none";
  cat->transform().SetLocalPosition({0, 1000, 0});
  cat->CheckCollisionWall();
  EXPECT_FLOAT_EQ(cat->transform().localPosition().y, 475);  // 500 - 25
}

// Depth is worked out from height on every frame and starts from the z the hamster was made with,
// here -10. At y 250 it is -10 - 18.75 = -28.75, at y 0 it is -60 and at y -250 it is -91.25, so a
// lower hamster has a smaller z. The z of 0 written by the loop does not replace the base of -10.
TEST_F(CatMovementTest, DepthFollowsHeight) {
  OpenScene();
  CatManager* cat = MakeHamster({0, 0, -10});
  cat->ChangeMotion(M::Scratch);
  for (float y : {250.0f, 0.0f, -250.0f}) {
    cat->transform().SetLocalPosition({0, y, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(cat->transform().localPosition().z, -10 + (y - 400) / 800 * 100) << y;
  }
}

// The distance picks the motion: 300 is still walked and 301 is run. The targets lie at x 150, 151
// and -30, all short of the wall limit of 190, so the hamster must stop on the point itself.
TEST_F(CatMovementTest, TouchedPointIsReachedExactlyWalkingOrRunning) {
  OpenScene();
  struct Case {
    float distance;
    M motion;
  };
  for (const Case& c : {Case{300, M::TouchWalk}, Case{301, M::TouchRun}, Case{120, M::TouchWalk}}) {
    CatManager* cat = MakeHamster({-150, 0, 0});
    cat->ChangeMotion(M::Scratch);
    Frames(1);  // the depth of the hamster is set from its height
    const engine::Vector3 start = cat->transform().localPosition();
    // Taking y and z from the settled start makes the target differ in x alone, which keeps the
    // distance exactly on the 300 and 301 boundary.
    const engine::Vector3 target{start.x + c.distance, start.y, start.z};
    cat->SetTouchVelocity(target, false);
    EXPECT_EQ(cat->motionType, c.motion) << c.distance;
    EXPECT_TRUE(cat->FacingRight());
    FramesWhile(*cat, c.motion);
    EXPECT_EQ(cat->motionType, M::Stroke);
    EXPECT_NEAR(cat->transform().localPosition().x, std::min(target.x, 190.0f), 1e-3) << c.distance;
    engine::GameObject::DestroyImmediate(cat->gameObject());
  }
}

// The motion that follows TouchWalk is kept in the motion table and is rewritten only when
// SetTouchVelocity is called with true. Later walks read whatever the table holds, even after the
// love counts have changed.
TEST_F(CatMovementTest, LoveDecidesTheStrokeAtTheTouchedPoint) {
  OpenScene();
  CatManager* cat = MakeHamster();
  cat->ChangeInfo(10, 5, 10, 5);
  ASSERT_TRUE(cat->loveMax);
  cat->SetTouchVelocity({50, 0, 0}, true);
  EXPECT_EQ(cat->CatMotion()[static_cast<size_t>(M::TouchWalk)].nextMotionType, M::StrokeStomach);
  FramesWhile(*cat, M::TouchWalk);
  EXPECT_EQ(cat->motionType, M::StrokeStomach);
  // The 9 is now one short of the 10 it is measured against, yet the next call passes false and
  // leaves the table as it was.
  cat->ChangeInfo(9, 5, 10, 5);
  cat->SetTouchVelocity({0, 0, 0}, false);
  FramesWhile(*cat, M::TouchWalk);
  EXPECT_EQ(cat->motionType, M::StrokeStomach) << "without the check the row keeps its last follower";
}

// At scale 0.5 a walking axis moves at 12.5 to 25 and a running one at 50 to 100. The velocity is
// picked anew on every ChangeMotion, so a hundred rounds are tried to cover many picks.
TEST_F(CatMovementTest, WalkingSpeedsAndFacing) {
  OpenScene();
  CatManager* cat = MakeHamster({}, [](CatManager& h) { h.scale(0.5f); });
  for (int i = 0; i < 100; ++i) {
    cat->ChangeMotion(i % 2 == 0 ? M::Walk : M::Run);
    const float multiple = i % 2 == 0 ? 1.0f : 4.0f;
    for (float v : {cat->velocity.x, cat->velocity.y}) {
      // An axis may stand still, and zero lies outside the speed range.
      if (v == 0) continue;
      EXPECT_GE(std::fabs(v), 25 * 0.5f * multiple);
      EXPECT_LE(std::fabs(v), 50 * 0.5f * multiple);
    }
    EXPECT_EQ(cat->FacingRight(), cat->velocity.x > 0);
    // The picture is drawn facing left, so facing right means an x scale of -1. A hamster with no
    // sideways speed counts as facing left.
    EXPECT_EQ(cat->catSprite->transform().localScale().x, cat->velocity.x > 0 ? -1.0f : 1.0f);
  }
}

TEST_F(CatMovementTest, WalkMovesByVelocityAndStopsAtTheEndOfItsRun) {
  OpenScene();
  CatManager* cat = MakeHamster();
  cat->ChangeMotion(M::Walk);
  // This must come after ChangeMotion, which picks a velocity of its own.
  cat->velocity = {10, 10, 0};
  // The last frame may count only for the part that lies inside the run. 10 * 1.0078125 gives
  // 10.078125, and moving for the whole last frame would overshoot it.
  const float run = 1.0f + 1.0f / 128;  // ends between two frames
  cat->motionTime = run;
  const engine::Vector3 start = cat->transform().localPosition();
  FramesWhile(*cat, M::Walk);
  EXPECT_FLOAT_EQ(cat->transform().localPosition().x - start.x, 10 * run);
  EXPECT_FLOAT_EQ(cat->transform().localPosition().y - start.y, 10 * run);
}

// Flips are counted by comparing the facing of successive frames, including the frame in which the
// look ends. Four flips bring the hamster back to the side it started on.
TEST_F(CatMovementTest, LookingTurnsFourTimesPerRun) {
  OpenScene();
  CatManager* cat = MakeHamster();
  cat->SetDirection(false);
  cat->ChangeMotion(M::Look);
  cat->motionTime = 2;
  int turns = 0;
  bool facing = cat->FacingRight();
  while (cat->motionType == M::Look) {
    Frames(1);
    if (cat->FacingRight() != facing) ++turns;
    facing = cat->FacingRight();
  }
  EXPECT_EQ(turns, 4);
}

// Facing is the sign of the scale object's x, and its size of 2 is kept. The normal object is a
// child of it, so its own x of -1 cancels the mirroring: -2 * -1 is positive again. The child is
// corrected during a frame, not by SetDirection, so a frame has to run before it is read.
TEST_F(CatMovementTest, AnimatedModelFacesWithItsScaleObjectAndKeepsItsNormalObjectUnmirrored) {
  OpenScene();
  engine::GameObject* scaled = engine::GameObject::Create("Model");
  engine::GameObject* normal = engine::GameObject::Create("Normal", scaled);
  scaled->transform().SetLocalScale({2, 2, 1});
  CatManager* cat = MakeHamster({}, [&](CatManager& h) {
    h.animationFlag = true;
    h.animationScaleObject = scaled;
    h.animationNormalObject = normal;
  });
  cat->SetDirection(5.0f);
  EXPECT_EQ(scaled->transform().localScale().x, -2.0f);
  EXPECT_EQ(cat->catSprite->transform().localScale().x, 1.0f) << "the picture is left alone";
  Frames(1);
  EXPECT_EQ(normal->transform().localScale(), (engine::Vector3{-1, 1, 1}));
  cat->SetDirection(-5.0f);
  Frames(1);
  EXPECT_EQ(scaled->transform().localScale().x, 2.0f);
  EXPECT_EQ(normal->transform().localScale(), (engine::Vector3{1, 1, 1}));
}

// The motion still runs out and ends in None while the position is held. The whole vector is
// compared, so the depth must not move either.
TEST_F(CatMovementTest, FrozenHamsterStaysPutButChangesMotion) {
  OpenScene();
  CatManager* cat = MakeHamster({20, 30, 0}, [](CatManager& h) { h.posStopFlag = true; });
  cat->ChangeMotion(M::Run);
  const engine::Vector3 start = cat->transform().localPosition();
  FramesWhile(*cat, M::Run);
  EXPECT_EQ(cat->transform().localPosition(), start);
  EXPECT_EQ(cat->motionType, M::None);
}

// Only the object given as catScale is resized, and the hamster's own transform stays at one. The
// half width is 50 * 0.6 = 30, and the scale gap is what is missing from the full 50, here 20.
TEST_F(CatMovementTest, SizeScalesTheSizedObjectAndTheHalfWidth) {
  OpenScene();
  engine::GameObject* body = engine::GameObject::Create("Body");
  CatManager* cat = MakeHamster({}, [&](CatManager& h) { h.catScale = body; });
  cat->scale(0.6f);
  EXPECT_EQ(body->transform().localScale(), (engine::Vector3{0.6f, 0.6f, 0.6f}));
  EXPECT_EQ(cat->transform().localScale(), engine::Vector3::one());
  EXPECT_FLOAT_EQ(cat->catScaleHalf, 30);
  EXPECT_FLOAT_EQ(cat->GetScaleGap(), 20);
  // SetItemPos adds to the position instead of setting it, so two calls with 5 end at 10.
  cat->SetItemPos({5, -5, 0});
  cat->SetItemPos({5, -5, 0});
  EXPECT_EQ(cat->transform().localPosition().x, 10.0f);
}

// Here one object carries both the size and the facing. Resizing has to keep the sign of x, giving
// -0.8; writing a plain 0.8 would turn the hamster round.
TEST_F(CatMovementTest, MirroredPictureOnTheSizedObjectStaysMirroredWhenResized) {
  OpenScene();
  CatManager* cat = MakeHamster();
  cat->catScale = cat->catSprite->gameObject();
  cat->SetDirection(true);
  cat->scale(0.8f);
  EXPECT_TRUE(cat->FacingRight());
  EXPECT_FLOAT_EQ(cat->catSprite->transform().localScale().x, -0.8f);
  EXPECT_FLOAT_EQ(cat->GetScaleGap(), 10);
}

// Positions are centres and sizes are full widths, so two rectangles of 10 meet at a distance of 5
// + 5 = 10. Touching edges or corners count as overlap and 10.5 does not. A small rectangle wholly
// inside a large one overlaps too.
TEST(CatCollisionRect, OverlapOfCentredRectangles) {
  struct Case {
    engine::Vector2 p1, s1, p2, s2;
    bool overlap;
  };
  const Case cases[] = {
      {{0, 0}, {10, 10}, {5, 5}, {10, 10}, true},      {{0, 0}, {10, 10}, {10, 0}, {10, 10}, true},
      {{0, 0}, {10, 10}, {10.5f, 0}, {10, 10}, false}, {{0, 0}, {10, 10}, {0, -11}, {10, 10}, false},
      {{0, 0}, {100, 100}, {0, 0}, {1, 1}, true},      {{0, 0}, {10, 10}, {-10, 10}, {10, 10}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CatManager::CheckCollisionRect(c.p1, c.s1, c.p2, c.s2), c.overlap) << c.p2.x << "," << c.p2.y;
    // Swapping the two rectangles must not change the answer.
    EXPECT_EQ(CatManager::CheckCollisionRect(c.p2, c.s2, c.p1, c.s1), c.overlap);
  }
}

}  // namespace
