/*
 * Works out the centred viewport for a design ratio and assigns it to a camera. The object
 * overload finds the camera and passes it to the camera overload, which reads the screen size at
 * that moment, so a resize needs another call.
 */
#include "toolkit/camera/AspectFit.h"

#include "engine/Input.h"
#include "toolkit/Debug.h"

namespace toolkit::camera {

engine::Rect FitViewport(int screenWidth, int screenHeight, float width, float height) {
  // A screen or design without a size (a window being made or minimised) has no aspect: the whole
  // screen is used, with one warning until the sizes are sound again.
  static bool warned = false;
  // The negated comparisons also send a NaN design size here.
  if (screenWidth <= 0 || screenHeight <= 0 || !(width > 0.0f) || !(height > 0.0f)) {
    if (!warned)
      Debug::LogWarning("AspectFit: a screen or design without a size has no aspect; the whole screen is used");
    warned = true;
    return {0.0f, 0.0f, 1.0f, 1.0f};
  }
  warned = false;
  const float sw = static_cast<float>(screenWidth);
  const float sh = static_cast<float>(screenHeight);
  // Both ratios are short side over long side, so 9 × 16 and 16 × 9 each give 0.5625 and the
  // branches below settle the orientation.
  const float design = width > height ? height / width : width / height;
  const float screen = sw > sh ? sh / sw : sw / sh;
  float vx = 1.0f;
  float vy = 1.0f;
  if (design > screen) {
    if (sw > sh) {
      vx = sh / height * width / sw;
    } else {
      // A 9 × 16 design on 1080 × 2400 has 0.5625 > 0.45, so vy = 1080 / 9 * 16 / 2400 = 0.8,
      // leaving bars of 0.1 above and below.
      vy = sw / width * height / sh;
    }
  } else if (width > height) {
    vy = sw / width * height / sh;
  } else if (width < height) {
    vx = sh / height * width / sw;
  }
  return {(1.0f - vx) * 0.5f, (1.0f - vy) * 0.5f, vx, vy};
}

void AspectHelpers::AdjustAspect(engine::Camera* camera, float width, float height) {
  if (camera == nullptr) {
    Debug::Log("cameraが設定されていません。");
    return;
  }
  camera->rect = FitViewport(engine::Screen::width(), engine::Screen::height(), width, height);
}

void AspectHelpers::AdjustAspect(engine::GameObject* gameObject, float width, float height) {
  if (gameObject == nullptr) {
    Debug::Log("cameraが設定されていません。");
    return;
  }
  auto* camera = gameObject->GetComponent<engine::Camera>();
  if (camera == nullptr) {
    Debug::Log("gameObjectにCameraのComponentが付いていません。");
    return;
  }
  AdjustAspect(camera, width, height);
}

}  // namespace toolkit::camera
