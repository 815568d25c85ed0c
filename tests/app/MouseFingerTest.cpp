// The desktop mouse as the phone's finger: a click between two frames is still a tap of two
// frames, a drag moves the finger each frame, and a lifted finger gives no touches.

#include <gtest/gtest.h>

#include "app/MouseFinger.h"

namespace {

using engine::TouchPhase;

TEST(MouseFinger, AQuickClickIsAFrameDownAndAFrameUp) {
  app::MouseFinger finger;
  EXPECT_TRUE(finger.NextFrame().empty());
  finger.Press({100, 200});
  finger.Release({100, 200});
  auto first = finger.NextFrame();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].phase, TouchPhase::Began);
  EXPECT_EQ(first[0].position, (engine::Vector2{100, 200}));
  auto second = finger.NextFrame();
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(finger.NextFrame().empty());
  EXPECT_FALSE(finger.down());
}

TEST(MouseFinger, AHeldButtonFollowsTheMouseWithItsMovement) {
  app::MouseFinger finger;
  finger.Press({10, 10});
  EXPECT_EQ(finger.NextFrame()[0].phase, TouchPhase::Began);
  EXPECT_EQ(finger.NextFrame()[0].phase, TouchPhase::Stationary);
  finger.Move({30, 15});
  finger.Move({40, 20});
  auto moved = finger.NextFrame();
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].phase, TouchPhase::Moved);
  EXPECT_EQ(moved[0].position, (engine::Vector2{40, 20}));
  EXPECT_EQ(moved[0].deltaPosition, (engine::Vector2{30, 10}));
  finger.Release({50, 20});
  auto lifted = finger.NextFrame();
  EXPECT_EQ(lifted[0].phase, TouchPhase::Ended);
  EXPECT_EQ(lifted[0].position, (engine::Vector2{50, 20}));
  // Moving with the button up is no touch.
  finger.Move({70, 70});
  EXPECT_TRUE(finger.NextFrame().empty());
}

}  // namespace
