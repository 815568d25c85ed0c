/*
 * Computes easing factors from a curve type and a progress value, and converts curve types to and
 * from names and stored numbers. Ease clamps the progress once, then picks a formula; most in-out
 * forms are built from the ease-in helpers by mirroring. The functions keep no state, and the name
 * table shares its order with the enum.
 */
#include "tween/EaseType.h"

#include <array>
#include <cmath>

namespace tween {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;

// The position is the enum's number, used in both directions, so a new curve must take the same
// place here and in the enum. A name too few still compiles and leaves an empty last entry.
constexpr std::array<std::string_view, kEaseTypeCount> kNames = {
    "easeInQuad",     "easeOutQuad",      "easeInOutQuad",  "easeInCubic", "easeOutCubic",  "easeInOutCubic",
    "easeInQuart",    "easeOutQuart",     "easeInOutQuart", "easeInQuint", "easeOutQuint",  "easeInOutQuint",
    "easeInSine",     "easeOutSine",      "easeInOutSine",  "easeInExpo",  "easeOutExpo",   "easeInOutExpo",
    "easeInCirc",     "easeOutCirc",      "easeInOutCirc",  "linear",      "spring",        "easeInBounce",
    "easeOutBounce",  "easeInOutBounce",  "easeInBack",     "easeOutBack", "easeInOutBack", "easeInElastic",
    "easeOutElastic", "easeInOutElastic", "punch",
};

// Four parabolas that meet at 1, with low points at 0.75, 0.9375 and 0.984375 after the first. For
// t = 0.5 the second applies: t becomes about -0.045 and the result is 0.765625.
float OutBounce(float t) {
  constexpr float k = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return k * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return k * t * t + 0.984375f;
}

// Penner's elastic pieces for t strictly inside (0, 1).
float ElasticWave(float u, float period) {
  // The quarter-period shift makes the wave -1 at u = 0, which lets the elastic curves meet their
  // end values.
  const float s = period / 4.0f;
  return std::sin((u - s) * (2.0f * kPi) / period);
}

// The second half is the first turned about (0.5, 0.5), so `in` must give 0 at 0 and 1 at 1. With
// InQuad, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOut(float t, float (*in)(float)) { return t < 0.5f ? 0.5f * in(2.0f * t) : 1.0f - 0.5f * in(2.0f - 2.0f * t); }

float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuart(float t) { return t * t * t * t; }
float InQuint(float t) { return t * t * t * t * t; }
float InCirc(float t) { return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t)); }

}  // namespace

float Ease(EaseType type, float t) {
  if (!(t > 0.0f)) t = 0.0f;  // also catches NaN
  // Clamping yields exactly 0 or 1, which the equality tests below depend on.
  if (t > 1.0f) t = 1.0f;
  switch (type) {
    case EaseType::easeInQuad: return InQuad(t);
    // Ease-out runs the ease-in backwards from the end: t = 0.25 gives 1 - 0.5625 = 0.4375.
    case EaseType::easeOutQuad: return 1.0f - InQuad(1.0f - t);
    case EaseType::easeInOutQuad: return InOut(t, InQuad);
    case EaseType::easeInCubic: return InCubic(t);
    case EaseType::easeOutCubic: return 1.0f - InCubic(1.0f - t);
    case EaseType::easeInOutCubic: return InOut(t, InCubic);
    case EaseType::easeInQuart: return InQuart(t);
    case EaseType::easeOutQuart: return 1.0f - InQuart(1.0f - t);
    case EaseType::easeInOutQuart: return InOut(t, InQuart);
    case EaseType::easeInQuint: return InQuint(t);
    case EaseType::easeOutQuint: return 1.0f - InQuint(1.0f - t);
    case EaseType::easeInOutQuint: return InOut(t, InQuint);
    case EaseType::easeInSine: return 1.0f - std::cos(t * kPi / 2.0f);
    case EaseType::easeOutSine: return std::sin(t * kPi / 2.0f);
    case EaseType::easeInOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
    // The power alone would give about 0.001 at t = 0, hence the separate case.
    case EaseType::easeInExpo: return t == 0.0f ? 0.0f : std::exp2(10.0f * (t - 1.0f));
    case EaseType::easeOutExpo: return t == 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
    case EaseType::easeInOutExpo:
      if (t == 0.0f || t == 1.0f) return t;
      return t < 0.5f ? 0.5f * std::exp2(20.0f * t - 10.0f) : 1.0f - 0.5f * std::exp2(-20.0f * t + 10.0f);
    case EaseType::easeInCirc: return InCirc(t);
    case EaseType::easeOutCirc: return 1.0f - InCirc(1.0f - t);
    case EaseType::easeInOutCirc: return InOut(t, InCirc);
    case EaseType::linear: return t;
    case EaseType::spring: {
      const float r = 1.0f - t;
      return 1.0f - r * r * r * std::cos(3.0f * kPi * t);
    }
    case EaseType::easeInBounce: return 1.0f - OutBounce(1.0f - t);
    case EaseType::easeOutBounce: return OutBounce(t);
    case EaseType::easeInOutBounce:
      return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t)) : 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
    // Negative until t is about 0.63, which is the pull back before the start.
    case EaseType::easeInBack: return t * t * ((kBack + 1.0f) * t - kBack);
    case EaseType::easeOutBack: {
      const float u = t - 1.0f;
      return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
    }
    case EaseType::easeInOutBack: {
      const float s = kBack * 1.525f;
      float u = 2.0f * t;
      // Both halves give 0.5 where they meet, at u = 1 here and u = -1 after the shift.
      if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
      u -= 2.0f;
      return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
    }
    case EaseType::easeInElastic: {
      if (t == 0.0f || t == 1.0f) return t;
      const float u = t - 1.0f;
      return -std::exp2(10.0f * u) * ElasticWave(u, 0.3f);
    }
    case EaseType::easeOutElastic:
      if (t == 0.0f || t == 1.0f) return t;
      return std::exp2(-10.0f * t) * ElasticWave(t, 0.3f) + 1.0f;
    case EaseType::easeInOutElastic: {
      if (t == 0.0f || t == 1.0f) return t;
      constexpr float p = 0.3f * 1.5f;
      const float u = 2.0f * t - 1.0f;
      // The wave is -1 at u = 0, so both branches approach 0.5 in the middle.
      if (u < 0.0f) return -0.5f * std::exp2(10.0f * u) * ElasticWave(u, p);
      return 0.5f * std::exp2(-10.0f * u) * ElasticWave(u, p) + 1.0f;
    }
    // Two full sine swings, shrinking linearly to nothing.
    case EaseType::punch: return (1.0f - t) * std::sin(4.0f * kPi * t);
  }
  // Reached only by a value outside the enum, which then eases linearly, in line with the fallback
  // in EaseName.
  return t;
}

std::string_view EaseName(EaseType type) {
  const auto i = static_cast<int32_t>(type);
  return i >= 0 && i < kEaseTypeCount ? kNames[static_cast<size_t>(i)] : std::string_view("linear");
}

std::optional<EaseType> EaseFromName(std::string_view name) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (size_t i = 0; i < kNames.size(); ++i) {
    const std::string_view known = kNames[i];
    // Equal lengths keep the index k inside both strings below.
    if (known.size() != name.size()) continue;
    bool same = true;
    for (size_t k = 0; k < known.size() && same; ++k) same = lower(known[k]) == lower(name[k]);
    if (same) return static_cast<EaseType>(i);
  }
  return std::nullopt;
}

std::optional<EaseType> EaseFromNumber(int32_t number) {
  if (number < 0 || number >= kEaseTypeCount) return std::nullopt;
  return static_cast<EaseType>(number);
}

}  // namespace tween
