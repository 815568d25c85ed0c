/*
 * Finds cameras and converts points between screen, viewport and world for an orthographic view.
 * Both directions between screen and world use pixelRect and WorldPerPixel, so a change to one
 * must be matched in the other. The conversions between viewport and world go by way of screen
 * pixels.
 */
#include "engine/physics/Camera.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"

namespace engine {

Camera* Camera::main() {
  for (Camera* c : FindObjectsOfType<Camera>()) {
    if (c->enabled() && c->gameObject()->tag() == "MainCamera") return c;
  }
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : FindObjectsOfType<Camera>()) {
    if (c->enabled()) out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

Rect Camera::pixelRect() const {
  const float x0 = math::Clamp01(rect.x), y0 = math::Clamp01(rect.y);
  // The corners are clamped before the size is taken, so a viewport over the edge loses only its
  // outer part: x -0.25 with width 0.5 runs from 0 to 0.25.
  const float x1 = math::Clamp01(rect.x + rect.width), y1 = math::Clamp01(rect.y + rect.height);
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

float Camera::aspect() const {
  const Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

float Camera::WorldPerPixel() const {
  const float h = pixelRect().height;
  // The view is twice orthographicSize high: size 5 over 1000 pixels gives 0.01 units per pixel.
  // The same factor serves the width.
  return h > 0 ? 2.0f * orthographicSize / h : 0.0f;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  const Rect r = pixelRect();
  const float unit = WorldPerPixel();
  // Offsets count from the viewport's centre, where the camera's own position appears; z is
  // already in world units and is not scaled.
  const Vector3 view{(screen.x - r.x - r.width * 0.5f) * unit, (screen.y - r.y - r.height * 0.5f) * unit, screen.z};
  const Transform& t = transform();
  return t.position() + t.rotation() * view;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Rect r = pixelRect();
  const Transform& t = transform();
  const Vector3 view = t.rotation().Inverse() * (world - t.position());
  const float unit = WorldPerPixel();
  // With an empty viewport or a zero orthographicSize, every point lands on the viewport's centre
  // instead of dividing by zero.
  const float pixels = unit != 0 ? 1.0f / unit : 0.0f;
  return {r.x + r.width * 0.5f + view.x * pixels, r.y + r.height * 0.5f + view.y * pixels, view.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
  const Rect r = pixelRect();
  return {r.width > 0 ? (screen.x - r.x) / r.width : 0.0f, r.height > 0 ? (screen.y - r.y) / r.height : 0.0f, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
  const Rect r = pixelRect();
  return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
  // The direction is the same for every screen point; only the origin shifts.
  return Ray(ScreenToWorldPoint({screen.x, screen.y, nearClipPlane}), transform().forward());
}

}  // namespace engine
