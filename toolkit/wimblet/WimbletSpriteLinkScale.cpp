/*
 * Measures both sprites as drawn each frame and resizes the target only when its size, divided by
 * the rate, differs from the origin's.
 */
#include "toolkit/wimblet/WimbletSpriteLinkScale.h"

#include "engine/GameObject.h"
#include "toolkit/placement/PointMath.h"
#include "toolkit/wimblet/EditTime.h"
#include "toolkit/wimblet/WimbletUtility.h"

namespace Quill {

void WimbletSpriteLinkScale::Start() {
  if (IsEditTime() && !target) target = GetComponent<ui::Sprite>();
}

void WimbletSpriteLinkScale::LateUpdate() {
  if ((editor && !IsEditTime()) || !origin || !target) return;
  originSize = WimbletUtility::DrawingSize(origin.get());
  // Dividing undoes the scaling: origin 100 by 50, rate (2, 1) and target 200 by 50 compare as
  // equal, so nothing is written.
  targetSize = WimbletUtility::DivideByRate(WimbletUtility::DrawingSize(target.get()), rate);
  if (WimbletUtility::SameSize(originSize, targetSize)) return;
  target->SetDimensions(toolkit::point::Truncate(rate.x * originSize.x),
                        toolkit::point::Truncate(rate.y * originSize.y));
  size.Set(originSize);
  originOldScale = size;
  targetOldScale = size;
}

}  // namespace Quill
