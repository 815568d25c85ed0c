#include "toolkit/wimblet/WimbletLabelCollider.h"

namespace Quill {
namespace {

// -1 for the left column (or top row), 0 for the middle, +1 for the right column (bottom row).
int Column(ui::Pivot p) {
  switch (p) {
    case ui::Pivot::TopLeft:
    case ui::Pivot::Left:
    case ui::Pivot::BottomLeft: return -1;
    case ui::Pivot::TopRight:
    case ui::Pivot::Right:
    case ui::Pivot::BottomRight: return 1;
    default: return 0;
  }
}

int Row(ui::Pivot p) {
  switch (p) {
    case ui::Pivot::TopLeft:
    case ui::Pivot::Top:
    case ui::Pivot::TopRight: return -1;
    case ui::Pivot::BottomLeft:
    case ui::Pivot::Bottom:
    case ui::Pivot::BottomRight: return 1;
    default: return 0;
  }
}

}  // namespace

void WimbletLabelCollider::Update() {
  if (targetLabel && (targetLabel->text() != oldText || targetLabel->pivot() != oldPivot)) Set();
}

void WimbletLabelCollider::Set() {
  if (!targetLabel || !targetCollider) return;
  oldText = targetLabel->text();
  oldPivot = targetLabel->pivot();
  const engine::Vector2 printed = targetLabel->printedSize();
  const float depth = targetCollider->size.z;
  targetCollider->size = {printed.x, printed.y, depth};
  // The object sits at the pivot, so the box's centre lies half a size away from it.
  targetCollider->center = {-Column(oldPivot) * printed.x / 2, Row(oldPivot) * printed.y / 2, depth};
}

}  // namespace Quill
