#pragma once
// Frame time as the game reads it. The runner gives each frame's length (fixed in tests,
// measured in the app); scaled values follow timeScale.

#include <cstdint>

namespace engine {

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float smoothDeltaTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float timeScale();
  static void SetTimeScale(float scale);
  static float time();
  static double timeAsDouble();
  static float unscaledTime();
  static float realtimeSinceStartup();
  static int frameCount();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);

  // Called by the world at the start of each frame and in a reset.
  static void BeginFrame(float unscaledDt);
  static void SetFixedStepTime(float dt);  // deltaTime reads this inside fixed steps
  static void EndFixedSteps();
  static void Reset();
};

}  // namespace engine
