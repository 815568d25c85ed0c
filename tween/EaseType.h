#pragma once
// The named easing curves of the tween library, with their stored numbers.
//
// Game data stores an ease type as its number (a board cell's shrink, grow and spin eases are
// 1, 27 and 21: ease-out quad, ease-out back and linear), so the numbering is fixed:
//
//    0 easeInQuad     1 easeOutQuad     2 easeInOutQuad
//    3 easeInCubic    4 easeOutCubic    5 easeInOutCubic
//    6 easeInQuart    7 easeOutQuart    8 easeInOutQuart
//    9 easeInQuint   10 easeOutQuint   11 easeInOutQuint
//   12 easeInSine    13 easeOutSine    14 easeInOutSine
//   15 easeInExpo    16 easeOutExpo    17 easeInOutExpo
//   18 easeInCirc    19 easeOutCirc    20 easeInOutCirc
//   21 linear        22 spring
//   23 easeInBounce  24 easeOutBounce  25 easeInOutBounce
//   26 easeInBack    27 easeOutBack    28 easeInOutBack
//   29 easeInElastic 30 easeOutElastic 31 easeInOutElastic
//   32 punch
//
// Each curve maps progress t in [0, 1] to a factor that starts at 0 and ends at 1 (back, elastic
// and spring overshoot on the way; punch swings about 0 and ends back at 0). The polynomial,
// sine, exponential, circular, back, bounce and elastic curves are Penner's (back with
// overshoot 1.70158, in-out back 1.70158 × 1.525; elastic with period 0.3, in-out 0.45;
// exponential pinned to exactly 0 and 1 at the ends). Spring and punch are this library's own:
//   spring(t) = 1 − (1 − t)³ · cos(3πt)
//   punch(t)  = (1 − t) · sin(4πt)

#include <cstdint>
#include <optional>
#include <string_view>

namespace tween {

enum class EaseType : int32_t {
  easeInQuad = 0,
  easeOutQuad,
  easeInOutQuad,
  easeInCubic,
  easeOutCubic,
  easeInOutCubic,
  easeInQuart,
  easeOutQuart,
  easeInOutQuart,
  easeInQuint,
  easeOutQuint,
  easeInOutQuint,
  easeInSine,
  easeOutSine,
  easeInOutSine,
  easeInExpo,
  easeOutExpo,
  easeInOutExpo,
  easeInCirc,
  easeOutCirc,
  easeInOutCirc,
  linear,
  spring,
  easeInBounce,
  easeOutBounce,
  easeInOutBounce,
  easeInBack,
  easeOutBack,
  easeInOutBack,
  easeInElastic,
  easeOutElastic,
  easeInOutElastic,
  punch,
};

inline constexpr int32_t kEaseTypeCount = 33;

// What a tween uses when its options name no ease type, and how long it runs when they name no
// time.
inline constexpr EaseType kDefaultEase = EaseType::easeOutExpo;
inline constexpr float kDefaultTime = 1.0f;

// The factor of the curve at progress t (clamped to [0, 1]).
float Ease(EaseType type, float t);

// "easeOutBack", "linear", …
std::string_view EaseName(EaseType type);
// By name, ignoring case ("easeOutBack", "EaseOutBack" and "easeoutback" are the same).
std::optional<EaseType> EaseFromName(std::string_view name);
// By stored number; a number outside 0 … 32 is no ease type.
std::optional<EaseType> EaseFromNumber(int32_t number);

}  // namespace tween
