#pragma once
// An orthographic camera. It looks along its object's forward axis (+z unrotated) from its
// world position; orthographicSize is half the height of the view in world units; rect is the
// viewport as fractions of the screen (x, y of the lower-left corner, width, height). Screen
// points are pixels with the origin at the bottom left and z the distance along the view axis.
// The camera object's scale does not change the view.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/Ray.h"

namespace engine {

class Camera : public Component {
 public:
  float orthographicSize = 5.0f;
  Rect rect{0, 0, 1, 1};
  float depth = 0;             // cameras draw (and take touches) in depth order, higher on top
  float nearClipPlane = 0.3f;  // may be negative, as UI cameras use
  float farClipPlane = 1000.0f;
  int cullingMask = -1;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};

  // The first enabled camera on an active object tagged "MainCamera"; null when there is none.
  static Camera* main();
  // Enabled cameras on active objects, lowest depth first (creation order among equals).
  static std::vector<Camera*> allCameras();

  // The viewport in pixels, clipped to the screen.
  Rect pixelRect() const;
  float pixelWidth() const { return pixelRect().width; }
  float pixelHeight() const { return pixelRect().height; }
  float aspect() const;

  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  // From the near plane through the screen point, along the view axis.
  Ray ScreenPointToRay(const Vector3& screen) const;

 private:
  float WorldPerPixel() const;  // 0 for an empty viewport
};

}  // namespace engine
