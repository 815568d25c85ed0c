/*
 * Resizes a label to follow a sprite, writing to it only when the sizes differ. Both measured
 * sizes stay in the component's fields.
 */
#include "toolkit/wimblet/WimbletLabelDimensionsWithSprite.h"

#include "engine/GameObject.h"
#include "toolkit/placement/PointMath.h"
#include "toolkit/wimblet/EditTime.h"
#include "toolkit/wimblet/WimbletUtility.h"

namespace Quill {

void WimbletLabelDimensionsWithSprite::Start() {
  if (!IsEditTime()) return;
  if (!label) label = GetComponent<ui::Label>();
  if (!sprite) sprite = GetComponent<ui::Sprite>();
}

void WimbletLabelDimensionsWithSprite::Update() {
  if (!IsEditTime() || !label || !sprite) return;
  // The comparison is made at the sprite's scale: with rate (1.5, 0.5), a 150 × 20 label counts as
  // 100 × 40 and matches a sprite of that size.
  labelSize = WimbletUtility::DivideByRate(WimbletUtility::DrawingSize(label.get()), rate);
  spriteSize = WimbletUtility::DrawingSize(sprite.get());
  if (WimbletUtility::SameSize(labelSize, spriteSize)) return;
  label->SetDimensions(toolkit::point::Truncate(spriteSize.x * rate.x),
                       toolkit::point::Truncate(spriteSize.y * rate.y));
}

}  // namespace Quill
