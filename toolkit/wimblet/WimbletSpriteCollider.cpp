/*
 * Copies the centre and size of a sprite's drawn rectangle onto a box collider. Update and
 * OnValidate both end in Fit, which does nothing until both references are set, whether by hand or
 * by Start at edit time.
 */
#include "toolkit/wimblet/WimbletSpriteCollider.h"

#include "engine/GameObject.h"
#include "toolkit/wimblet/EditTime.h"

namespace Quill {

void WimbletSpriteCollider::Start() {
  if (!IsEditTime()) return;
  if (!sprite) sprite = GetComponent<ui::Sprite>();
  if (!collider) collider = GetComponent<engine::BoxCollider>();
}

void WimbletSpriteCollider::Update() {
  if (!editor) Fit();
}

void WimbletSpriteCollider::OnValidate() {
  if (!editor) Fit();
}

void WimbletSpriteCollider::Fit() {
  if (!sprite || !collider) return;
  const ui::DrawingRect drawn = sprite->drawingDimensions();
  const engine::Vector2 size = drawn.size();
  if (sprite->pivot() == oldPivot && collider->size.x == size.x && collider->size.y == size.y && rate == oldRate)
    return;
  const engine::Vector2 centre = drawn.center();
  collider->center = {centre.x, centre.y, 0};
  // The box's depth is kept; a drawn 100 by 40 with rate (0.5, 2) gives 50 by 80.
  collider->size = {size.x * rate.x, size.y * rate.y, collider->size.z};
  oldRate = rate;
  oldPivot = sprite->pivot();
}

}  // namespace Quill
