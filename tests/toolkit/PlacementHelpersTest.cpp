// Integer points, vector conversions and the per-axis placement helpers of two generations.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/GameObject.h"
#include "tests/support/EngineTest.h"
#include "toolkit/placement/Point.h"
#include "toolkit/placement/QuillPoint.h"
#include "toolkit/placement/Transform.h"
#include "toolkit/placement/TransformCustom.h"
#include "toolkit/placement/Vector.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class Placement : public testsupport::EngineTest {};

// Compares axis by axis with a tolerance, for values that went through the parent's rotation and
// scale and so carry rounding errors.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Both point types behave alike: truncation, text form, equality and hash.
template <class P>
class Points : public testsupport::EngineTest {};
using PointTypes = ::testing::Types<Quillmarsh::Basic::Point, Quill::Point>;
// Runs every Points test once for each of the two types, so a difference in behaviour between them
// shows up as a failure of one.
TYPED_TEST_SUITE(Points, PointTypes);

// One point type has accessor methods and the other plain fields. These overloads let the typed
// tests read both in the same way.
int32_t X(const Quillmarsh::Basic::Point& p) { return p.x(); }
int32_t X(const Quill::Point& p) { return p.x; }
int32_t Y(const Quillmarsh::Basic::Point& p) { return p.y(); }
int32_t Y(const Quill::Point& p) { return p.y; }

TYPED_TEST(Points, FloatsTruncateTowardZeroAndTextHashAndEqualityFollowTheCoordinates) {
  TypeParam p;
  // Truncation drops the fraction: -2.9 becomes -2, where rounding down would give -3.
  p.Set(2.9f, -2.9f);
  EXPECT_EQ(X(p), 2);
  EXPECT_EQ(Y(p), -2);
  p.Set(3, -4);
  EXPECT_EQ(p.ToString(), "(3, -4)");

  TypeParam copy;
  copy.Set(p);
  EXPECT_TRUE(copy == p);
  EXPECT_TRUE(copy.Equals(p));
  // A text that equals the point's own text form is still not equal to the point, because the
  // types differ.
  EXPECT_FALSE(copy.Equals(std::string("(3, -4)")));
  EXPECT_FALSE((TypeParam(3, 4) == p));

  // The hash is (x + y) ^ (x - y). For (1, 2) that is 3 ^ -1 and for (2, 1) it is 3 ^ 1, so
  // swapped coordinates differ. For two maximum values the sum wraps to 0xFFFFFFFE and the
  // difference is 0.
  EXPECT_EQ(TypeParam(1, 2).GetHashCode(), 3 ^ -1);
  EXPECT_EQ(TypeParam(2, 1).GetHashCode(), 3 ^ 1);
  EXPECT_EQ(TypeParam(0, 0).GetHashCode(), 0);
  // Wrap-around, not overflow, at the ends of the range.
  const int32_t big = std::numeric_limits<int32_t>::max();
  EXPECT_EQ(TypeParam(big, big).GetHashCode(), static_cast<int32_t>(0xFFFFFFFEu));
  EXPECT_EQ(X(TypeParam::One), 1);
  EXPECT_EQ(Y(TypeParam::One), 1);
}

TYPED_TEST(Points, FloatsOutsideTheIntegerRangeAreClampedWithAWarning) {
  TypeParam p;
  p.Set(std::numeric_limits<float>::quiet_NaN(), 1e20f);
  EXPECT_EQ(X(p), 0);
  EXPECT_EQ(Y(p), std::numeric_limits<int32_t>::max());
  // -2147483520 is the closest float above the lowest integer, so it converts exactly and without
  // a warning. The three warnings come from the NaN and the two huge values.
  p.Set(-1e20f, -2147483520.0f);
  EXPECT_EQ(X(p), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(Y(p), -2147483520);
  EXPECT_EQ(this->log.Count(engine::LogType::Warning, "Point:"), 3);
}

TEST_F(Placement, MiddlePointTakesVectorsAndClones) {
  Quill::Point p;
  p.Set(Vector2{-0.5f, 7.99f});
  EXPECT_EQ(p, Quill::Point(0, 7));
  Quill::Point clone = p.Clone();
  // Changing the clone must not reach the original, whose x is still 0 below.
  clone.x = 5;
  EXPECT_EQ(clone, Quill::Point(5, 7));
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(Quill::Point::Zero, Quill::Point(0, 0));
}

TEST_F(Placement, VectorConversionsCarryDepthThroughTheRectangleWidth) {
  using Quillmarsh::Basic::Vector;
  const Vector3 v{1.5f, -2, 7};
  // The depth goes into the width and the height stays 0, so a conversion there and back loses
  // nothing. A two-dimensional vector leaves the width at 0 as well.
  const engine::Rect r = Vector::ToRect(v);
  EXPECT_EQ(r, (engine::Rect{1.5f, -2, 7, 0}));
  EXPECT_EQ(Vector::ToVector3(r), v);
  EXPECT_EQ(Vector::ToRect(Vector2{3, 4}), (engine::Rect{3, 4, 0, 0}));
  EXPECT_EQ(Vector::ToVector2(engine::Rect{5, 6, 7, 8}), (Vector2{5, 6}));
  EXPECT_EQ(Vector::ToVector3(Quillmarsh::Basic::Point(2, -3)), (Vector3{2, -3, 0}));
  EXPECT_EQ(Vector::ToPoint(Vector2{-2.9f, 2.9f}), Quillmarsh::Basic::Point(-2, 2));
  EXPECT_EQ(Vector::Clone(v), v);
}

// A child under a moved, rotated and scaled parent, so local and world values differ.
struct Rig {
  // The parent is declared first because members are initialised in this order and the child needs
  // it.
  engine::GameObject* parent = engine::GameObject::Create("Parent");
  engine::GameObject* child = engine::GameObject::Create("Child", parent);
  Rig() {
    parent->transform().SetLocalPosition({10, 20, 30});
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    parent->transform().SetLocalScale({2, 2, 2});
    child->transform().SetLocalPosition({1, 2, 3});
    child->transform().SetLocalScale({3, 4, 5});
  }
};

// Each setter replaces one axis and has to leave the other two as they were, so the expected
// vectors carry the earlier changes along.
TEST_F(Placement, OldestGenerationChangesLocalValuesOneAxisAtATime) {
  using T = Quillmarsh::Basic::Transform;
  Rig rig;
  engine::Transform& t = rig.child->transform();
  T::SetPositionX(t, 9);
  EXPECT_EQ(t.localPosition(), (Vector3{9, 2, 3}));
  T::SetPositionY(t, 8);
  T::SetPositionZ(t, 7);
  EXPECT_EQ(t.localPosition(), (Vector3{9, 8, 7}));
  T::SetScaleY(t, 0.5f);
  EXPECT_EQ(t.localScale(), (Vector3{3, 0.5f, 5}));
  T::SetScaleX(t, 1);
  T::SetScaleZ(t, 2);
  EXPECT_EQ(t.localScale(), (Vector3{1, 0.5f, 2}));
  T::SetPosition(t, 1, 1, 1);
  EXPECT_EQ(t.localPosition(), (Vector3{1, 1, 1}));
  T::SetPositionZero(t);
  T::ScaleZero(t);
  EXPECT_EQ(t.localPosition(), Vector3::zero());
  EXPECT_EQ(t.localScale(), Vector3::zero());
}

TEST_F(Placement, MiddleGenerationWorksInTheSpaceItsNameSays) {
  using T = Quill::TransformCustom;
  Rig rig;
  engine::Transform& t = rig.child->transform();
  const Vector3 world = t.position();
  // The parent is turned by 90 degrees, so moving along the world's x axis changes the child's
  // local y. Its local x stays near 1, which is what the check for a value other than 100 relies
  // on.
  T::SetPositionX(t, 100);
  ExpectNear(t.position(), {100, world.y, world.z});
  EXPECT_NE(t.localPosition().x, 100);

  T::AddLocalPosition(t, 1, 0, -1);
  // Read after the first addition, so the next check measures the step of 2 on y alone.
  const Vector3 local = t.localPosition();
  T::AddLocalPositionY(t, 2);
  ExpectNear(t.localPosition(), {local.x, local.y + 2, local.z});
  T::SetLocalPositionZ(t, 0);
  EXPECT_EQ(t.localPosition().z, 0);

  T::AddLocalScaleY(t, 1);
  EXPECT_EQ(t.localScale(), (Vector3{3, 5, 5}));
  T::SetLocalScale(t, 1, 2, 3);
  EXPECT_EQ(t.localScale(), (Vector3{1, 2, 3}));

  const Vector3 moved = t.position();
  T::AddPosition(t, 1, 1, 1);
  ExpectNear(t.position(), {moved.x + 1, moved.y + 1, moved.z + 1});
}

TEST_F(Placement, OneWorldEulerAngleChangesUnderARotatedParent) {
  using T = Quill::TransformCustom;
  Rig rig;
  engine::Transform& t = rig.child->transform();
  t.SetLocalEulerAngles({10, 20, 0});
  const Vector3 before = t.eulerAngles();
  // Sets one world angle and has to keep the other two, although the parent's 90 degrees mean that
  // the local angles differ from the world ones.
  T::SetEulerAnglesX(t, 30);
  const Vector3 after = t.eulerAngles();
  EXPECT_NEAR(after.x, 30, 1e-3f);
  EXPECT_NEAR(after.y, before.y, 1e-3f);
  EXPECT_NEAR(after.z, before.z, 1e-3f);

  T::SetLocalEulerAngles(t, 0, 0, 0);
  // The local 45 degrees and the parent's 90 add up to the 135 expected for the world z angle. The
  // 10 degrees on y are then added in world space.
  T::AddLocalEulerAnglesZ(t, 45);
  ExpectNear(t.localEulerAngles(), {0, 0, 45});
  T::AddEulerAnglesY(t, 10);
  ExpectNear(t.eulerAngles(), {0, 10, 135});
}

}  // namespace
