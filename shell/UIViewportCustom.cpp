/*
 * Recomputes the camera's viewport and zoom each frame from the two anchors' screen positions,
 * writing a property only when it changed.
 */
#include "shell/UIViewportCustom.h"

#include "engine/Input.h"

void UIViewportCustom::Start() {
  mCam = gameObject()->GetComponent<engine::Camera>();
  if (!sourceCamera) sourceCamera = engine::Camera::main();
}

void UIViewportCustom::LateUpdate() {
  if (!topLeft || !bottomRight || !sourceCamera || !mCam) return;
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  if (w <= 0 || h <= 0) return;
  const engine::Vector3 tl = sourceCamera->WorldToScreenPoint(topLeft->transform().position());
  const engine::Vector3 br = sourceCamera->WorldToScreenPoint(bottomRight->transform().position());
  // Screen y grows upward, so the rect starts at the lower anchor.
  const engine::Rect rect{tl.x / w, br.y / h, (br.x - tl.x) / w, (tl.y - br.y) / h};
  if (rect != mCam->rect) mCam->rect = rect;
  const engine::Rect& source = sourceCamera->rect;
  const float fullHeight = source.height > source.width ? h : source.height * h;
  if (fullHeight <= 0) return;
  // With a 1 by 1 source rect, a 720-pixel screen and anchors 360 pixels apart, size is half of
  // fullSize.
  const float size = fullSize * (tl.y - br.y) / fullHeight;
  if (size != mCam->orthographicSize) mCam->orthographicSize = size;
}
