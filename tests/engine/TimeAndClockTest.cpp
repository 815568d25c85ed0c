/*
 * Checks game time, calendar dates, the replaceable clock and the random source. The fixture
 * supplies a clock that moves only when told to or when Step runs frames of 1/60 s, so the
 * expected times can be calculated instead of measured.
 */
#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "tests/support/EngineTest.h"

namespace {

class TimeAndClock : public testsupport::EngineTest {};

TEST_F(TimeAndClock, ScaledAndUnscaledTimeFollowTheFrames) {
  engine::Time::SetTimeScale(0.5f);
  Step(60);
  // 60 frames of 1/60 s at half speed give 0.5 s scaled and 1 s unscaled; one scaled frame is
  // 1/120 s.
  EXPECT_NEAR(engine::Time::time(), 0.5f, 1e-4f);
  EXPECT_NEAR(engine::Time::unscaledTime(), 1.0f, 1e-4f);
  EXPECT_NEAR(engine::Time::deltaTime(), 1.0f / 120.0f, 1e-6f);
  EXPECT_EQ(engine::Time::frameCount(), 60);
}

TEST_F(TimeAndClock, TicksAndFormatsAreTheGamesOwn) {
  const engine::DateTime t = engine::DateTime::FromCivil(2026, 12, 26, 7, 5, 9);
  EXPECT_EQ(t.Format("yyyy-MM-dd HH:mm:ss"), "2026-12-26 07:05:09");
  EXPECT_EQ(t.Format("yyyy-MM-dd-HH-mm-ss"), "2026-12-26-07-05-09");
  // Ticks count from the first day of year 1, so that date is zero.
  EXPECT_EQ(engine::DateTime::FromCivil(1, 1, 1).ticks, 0);
  EXPECT_EQ(engine::DateTime::FromCivil(1970, 1, 1).ticks, 621355968000000000LL);  // the .NET epoch offset
  EXPECT_EQ(t.dayOfWeek(), engine::DayOfWeek::Saturday);
  engine::DateTime parsed;
  ASSERT_TRUE(engine::DateTime::TryParse("2026-12-26 07:05:09", parsed));
  EXPECT_EQ(parsed, t);
  // The text has the right shape, but February has no day 30; parsing checks the calendar too.
  EXPECT_FALSE(engine::DateTime::TryParse("2026-02-30 00:00:00", parsed));
  EXPECT_FALSE(engine::DateTime::TryParse("yesterday", parsed));
}

TEST_F(TimeAndClock, AReplacedClockMovesByDaysAndWithFrames) {
  const engine::DateTime start = engine::Clocks::LocalNow();
  clock->Advance(3 * 86400.0);
  EXPECT_EQ(engine::Clocks::LocalNow().TotalSecondsSince(start), 3 * 86400.0);
  const double mono = engine::Clocks::Monotonic();
  Step(60);
  EXPECT_NEAR(engine::Clocks::Monotonic() - mono, 1.0, 1e-4);
  // The fixture's local time is nine hours ahead of UTC, hence the negative difference.
  EXPECT_EQ(engine::Clocks::UtcNow().TotalSecondsSince(engine::Clocks::LocalNow()), -9 * 3600.0);
}

TEST_F(TimeAndClock, RandomRangesAndSeeds) {
  engine::Random::InitState(42);
  const int a = engine::Random::Range(0, 1000);
  engine::Random::InitState(42);
  EXPECT_EQ(engine::Random::Range(0, 1000), a);
  for (int i = 0; i < 2000; ++i) {
    const int n = engine::Random::Range(3, 6);
    // The integer range leaves out its upper end, while the float check below allows it.
    ASSERT_TRUE(n >= 3 && n < 6);
    const float f = engine::Random::Range(1.0f, 2.0f);
    ASSERT_TRUE(f >= 1.0f && f <= 2.0f);
  }
  EXPECT_EQ(engine::Random::Range(5, 5), 5);
  // An empty or reversed range gives its first argument.
  EXPECT_EQ(engine::Random::Range(5, 2), 5);
  engine::RandomSource own(7);
  engine::RandomSource same(7);
  EXPECT_EQ(own.NextUInt(), same.NextUInt());
}

}  // namespace
