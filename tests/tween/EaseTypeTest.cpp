/*
 * Checks the easing curves and the lookups that number and name them. One test compares Ease with
 * points worked out by hand, one walks the whole enum for its end values and clamping, and one
 * maps stored numbers and names to curves. The tests share only constant data, so their order does
 * not matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tween/EaseType.h"

namespace {

using tween::Ease;
using tween::EaseType;

struct Point {
  EaseType type;
  float t;
  double expected;
};

// Values worked out by hand from the curves' definitions.
const Point kPoints[] = {
    {EaseType::linear, 0.25f, 0.25},
    {EaseType::easeInQuad, 0.5f, 0.25},
    {EaseType::easeOutQuad, 0.5f, 0.75},
    {EaseType::easeInOutQuad, 0.25f, 0.125},
    {EaseType::easeInOutQuad, 0.75f, 0.875},
    {EaseType::easeInCubic, 0.5f, 0.125},
    {EaseType::easeOutCubic, 0.5f, 0.875},
    {EaseType::easeInOutCubic, 0.25f, 0.0625},
    {EaseType::easeInOutCubic, 0.75f, 0.9375},
    {EaseType::easeInQuart, 0.5f, 0.0625},
    {EaseType::easeOutQuart, 0.5f, 0.9375},
    {EaseType::easeInOutQuart, 0.25f, 0.03125},
    {EaseType::easeInQuint, 0.5f, 0.03125},
    {EaseType::easeOutQuint, 0.5f, 0.96875},
    {EaseType::easeInOutQuint, 0.75f, 0.984375},
    {EaseType::easeInSine, 0.5f, 1.0 - std::sqrt(0.5)},
    {EaseType::easeOutSine, 0.5f, std::sqrt(0.5)},
    {EaseType::easeInOutSine, 0.25f, 0.5 - 0.5 * std::sqrt(0.5)},
    {EaseType::easeInExpo, 0.5f, 0.03125},
    {EaseType::easeOutExpo, 0.5f, 0.96875},
    {EaseType::easeInOutExpo, 0.25f, 0.015625},
    {EaseType::easeInOutExpo, 0.75f, 0.984375},
    {EaseType::easeInCirc, 0.5f, 1.0 - std::sqrt(0.75)},
    {EaseType::easeOutCirc, 0.5f, std::sqrt(0.75)},
    {EaseType::easeInOutCirc, 0.25f, 0.5 - 0.5 * std::sqrt(0.75)},
    {EaseType::easeInBack, 0.5f, 0.25 * (2.70158 * 0.5 - 1.70158)},
    {EaseType::easeOutBack, 0.5f, 1.0 + 0.25 * (-2.70158 * 0.5 + 1.70158)},
    {EaseType::easeInOutBack, 0.25f, 0.125 * ((1.70158 * 1.525 + 1) * 0.5 - 1.70158 * 1.525)},
    {EaseType::easeOutBounce, 0.2f, 7.5625 * 0.04},
    {EaseType::easeOutBounce, 0.5f, 0.765625},
    {EaseType::easeInBounce, 0.5f, 0.234375},
    {EaseType::easeInOutBounce, 0.25f, 0.1171875},
    {EaseType::easeOutElastic, 0.5f, 1.015625},
    {EaseType::easeInElastic, 0.5f, -0.015625},
    {EaseType::spring, 1.0f / 3.0f, 1.0 + 8.0 / 27.0},
    {EaseType::punch, 0.125f, 0.875},
};

TEST(EaseType, CurvesMatchReferenceValues) {
  for (const Point& p : kPoints) {
    // The tolerance absorbs float rounding, as 0.2f is not exactly 0.2. Worked example:
    // easeInOutQuad at 0.75 is in its second half, 1 - 2 * 0.25 * 0.25 = 0.875.
    EXPECT_NEAR(Ease(p.type, p.t), p.expected, 2e-6) << tween::EaseName(p.type) << " at " << p.t;
  }
}

TEST(EaseType, EveryCurveStartsAtZeroAndEndsExactlyAtOneOrBackAtZeroForPunch) {
  for (int32_t n = 0; n < tween::kEaseTypeCount; ++n) {
    // The cast relies on the curves being numbered from 0 to kEaseTypeCount - 1 without gaps.
    const auto type = static_cast<EaseType>(n);
    EXPECT_EQ(Ease(type, 0.0f), 0.0f) << tween::EaseName(type);
    EXPECT_NEAR(Ease(type, 1.0f), type == EaseType::punch ? 0.0f : 1.0f, 1e-6f) << tween::EaseName(type);
    // Progress outside 0 … 1 (and NaN) is clamped.
    EXPECT_EQ(Ease(type, -3.0f), Ease(type, 0.0f));
    EXPECT_EQ(Ease(type, 7.0f), Ease(type, 1.0f));
    // NaN compares false with every number, so a clamp made only of less-than and greater-than
    // tests would let it through. It has to count as progress 0.
    EXPECT_EQ(Ease(type, std::nanf("")), Ease(type, 0.0f));
  }
}

TEST(EaseType, StoredNumbersAndNamesMapBothWays) {
  // The numbers a board cell stores for its shrink, grow and spin.
  EXPECT_EQ(tween::EaseFromNumber(1), EaseType::easeOutQuad);
  EXPECT_EQ(tween::EaseFromNumber(27), EaseType::easeOutBack);
  EXPECT_EQ(tween::EaseFromNumber(21), EaseType::linear);
  // A number that belongs to no curve gives an empty optional instead of a cast to an enum value
  // that does not exist.
  EXPECT_EQ(tween::EaseFromNumber(-1), std::nullopt);
  EXPECT_EQ(tween::EaseFromNumber(33), std::nullopt);
  for (int32_t n = 0; n < tween::kEaseTypeCount; ++n) {
    const auto type = static_cast<EaseType>(n);
    // Two curves sharing a name would fail here, because the name can lead back to only one of
    // them.
    EXPECT_EQ(tween::EaseFromName(tween::EaseName(type)), type);
  }
  // Letter case is ignored, but the whole name must match: the shortened easeOutBac below finds
  // nothing.
  EXPECT_EQ(tween::EaseFromName("EaseOutBack"), EaseType::easeOutBack);
  EXPECT_EQ(tween::EaseFromName("easeoutbounce"), EaseType::easeOutBounce);
  EXPECT_EQ(tween::EaseFromName("easeOutBac"), std::nullopt);
  EXPECT_EQ(tween::EaseFromName(""), std::nullopt);
}

}  // namespace
