/*
 * Checks the tick conversions against a fixed local clock, and a duration and distance pair that
 * yields speeds and ranges symmetric about zero. An empty range is filled by its first non-zero
 * value, so the order of the range calls matters.
 */
#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "toolkit/SpeedPerTime.h"
#include "toolkit/TimeCustom.h"
#include "tests/support/EngineTest.h"

namespace {

class TimeAndSpeed : public testsupport::EngineTest {};

TEST_F(TimeAndSpeed, TicksFollowTheLocalClockAndConvertBack) {
  clock->SetLocal(engine::DateTime::FromCivil(2026, 3, 4, 5, 6, 7));
  const int64_t now = Quill::TimeCustom::NowTicks();
  EXPECT_EQ(now, engine::DateTime::FromCivil(2026, 3, 4, 5, 6, 7).ticks);
  const engine::DateTime back = Quill::TimeCustom::TicksToDateTime(now);
  EXPECT_EQ(back.Format("yyyy-MM-dd HH:mm:ss"), "2026-03-04 05:06:07");
}

TEST_F(TimeAndSpeed, ConstructedRangesIncludeTheirBoundsUnlessAskedNotTo) {
  Quill::SpeedPerTime speed(2, 10);
  // Distance × time step ÷ duration: 10 × 0.5 / 2 = 2.5.
  EXPECT_FLOAT_EQ(speed.Speed(0.5f), 2.5f);
  EXPECT_TRUE(speed.RangeDistance(-10));
  EXPECT_FALSE(speed.RangeDistance(-10, false));
  EXPECT_FALSE(speed.RangeDistance(10.5f));
  EXPECT_TRUE(speed.RangeTime(-2));
  EXPECT_FALSE(speed.RangeTime(2.5f));
}

TEST_F(TimeAndSpeed, AnEmptyRangeTakesItsSizeFromTheFirstNonZeroValue) {
  Quill::SpeedPerTime speed;
  EXPECT_TRUE(speed.RangeDistance(0));  // zero leaves the range empty
  EXPECT_EQ(speed.topDistance, 0.0f);
  EXPECT_TRUE(speed.RangeDistance(3));
  // The 3 fixed the range at -3 to 3, so the 4 that follows is outside instead of widening it.
  EXPECT_EQ(speed.bottomDistance, -3.0f);
  EXPECT_FALSE(speed.RangeDistance(4));
  EXPECT_TRUE(speed.RangeTime(-7));
  EXPECT_FALSE(speed.RangeTime(8));
}

TEST_F(TimeAndSpeed, PerFrameSpeedUsesTheFrameTimeAndAZeroDurationMovesNothing) {
  Step(1, 0.25f);
  Quill::SpeedPerTime speed(2, 10);
  // The step's 0.25 s stands in for the argument: 10 × 0.25 / 2 = 1.25.
  EXPECT_FLOAT_EQ(speed.Speed(), 1.25f);
  Quill::SpeedPerTime still(0, 10);
  EXPECT_EQ(still.Speed(), 0.0f);
  EXPECT_EQ(still.Speed(1.0f), 0.0f);
  // Both forms of the call give 0 instead of dividing by zero, and each one warns.
  EXPECT_EQ(log.Count(engine::LogType::Warning, "no time"), 2);
}

}  // namespace
