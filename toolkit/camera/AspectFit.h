#pragma once
// Fitting a design aspect ratio into the screen: a camera's viewport becomes the largest centred
// rectangle of the design's ratio, leaving bars on two opposite sides. Every toolkit generation's
// aspect helper applies this rule.

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/physics/Camera.h"

namespace toolkit::camera {

// The viewport (fractions of the screen) for a design of width × height on a screen of
// screenWidth × screenHeight pixels. Single-precision arithmetic, left to right.
engine::Rect FitViewport(int screenWidth, int screenHeight, float width, float height);

// The static helpers' overloads, shared by the generations: with a camera
// ("cameraが設定されていません。" when there is none) or with an object (the same line when there
// is none, "gameObjectにCameraのComponentが付いていません。" when it has no camera); 9 × 16 unless
// told otherwise.
struct AspectHelpers {
  static constexpr float Width = 9.0f;
  static constexpr float Height = 16.0f;

  static void AdjustAspect(engine::Camera* camera, float width, float height);
  static void AdjustAspect(engine::Camera* camera) { AdjustAspect(camera, Width, Height); }
  static void AdjustAspect(engine::GameObject* gameObject, float width, float height);
  static void AdjustAspect(engine::GameObject* gameObject) { AdjustAspect(gameObject, Width, Height); }
};

}  // namespace toolkit::camera
