/*
 * Scrolls by moving the panel's object and shifting its clip offset the opposite way. Press starts
 * and ends a touch, Drag moves the content and builds up momentum, and LateUpdate spends that
 * momentum after the release. CalculateConstrainOffset compares the content's bounds with the clip
 * region, and RestrictWithinBounds applies the result as a jump or a spring. A spring and momentum
 * would both move the same object, so starting one goes with ending the other.
 */
#include "ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/physics/Camera.h"
#include "ui/SpringPanel.h"
#include "ui/Widget.h"
#include "ui/events/UICamera.h"

namespace ui {
namespace {

constexpr float kSpringStrength = 13;
// Speed falls by exp(-9 t), leaving about 41% after a tenth of a second.
constexpr float kMomentumDamping = 9;  // per second
constexpr float kMomentumStop = 1;     // local units per second

// The shift of the region [rmin, rmax] (its centre moving by s) that brings it within the
// content [cmin, cmax] when the content is larger, or the content within it when smaller.
float RegionShift(float rmin, float rmax, float cmin, float cmax) {
  // Region -150 to 150 over content -100 to 400: the content is larger and the region sticks out
  // on the left, so it shifts by 50. Over content -200 to 0, which is smaller, it shifts by -50 to
  // take the content in.
  if (cmax - cmin > rmax - rmin) {
    if (rmin < cmin) return cmin - rmin;
    if (rmax > cmax) return cmax - rmax;
  } else {
    if (cmin < rmin) return cmin - rmin;
    if (cmax > rmax) return cmax - rmax;
  }
  return 0;
}

}  // namespace

void ScrollView::Start() {
  // ResetPosition returns to the position and clip offset recorded here.
  startPosition_ = transform().localPosition();
  if (const Panel* p = panel()) startClipOffset_ = p->clipOffset;
}

void ScrollView::OnDisable() {
  // Press ignores a release while the view is disabled, so the press must end here; a leftover
  // pressed_ would keep LateUpdate idle.
  pressed_ = false;
  dragStarted_ = false;
  momentum_ = {};
}

engine::Vector3 ScrollView::Allowed(engine::Vector3 v) const {
  if (movement == Movement::Horizontal) v.y = 0;
  if (movement == Movement::Vertical) v.x = 0;
  v.z = 0;
  return v;
}

void ScrollView::MovePanel(engine::GameObject& go, const engine::Vector3& relative) {
  go.transform().SetLocalPosition(go.transform().localPosition() + relative);
  if (Panel* p = go.GetComponent<Panel>()) p->clipOffset -= engine::Vector2{relative.x, relative.y};
}

void ScrollView::MoveRelative(const engine::Vector3& relative) { MovePanel(*gameObject(), relative); }

void ScrollView::StopSpring() {
  if (SpringPanel* sp = GetComponent<SpringPanel>()) sp->SetEnabled(false);
}

void ScrollView::ResetPosition() {
  StopSpring();
  momentum_ = {};
  moving_ = false;
  transform().SetLocalPosition(startPosition_);
  if (Panel* p = panel()) p->clipOffset = startClipOffset_;
}

// Measured in the view's own coordinates, so scrolling leaves the bounds as they are and moves the
// clip region across them. Empty when there is no enabled widget.
std::optional<DrawingRect> ScrollView::bounds() const {
  std::optional<DrawingRect> out;
  for (const Widget* w : gameObject()->GetComponentsInChildren<Widget>()) {
    if (!w->enabled()) continue;
    for (const engine::Vector3& corner : w->worldCorners()) {
      const engine::Vector3 p = transform().InverseTransformPoint(corner);
      if (!out) {
        out = DrawingRect{p.x, p.y, p.x, p.y};
      } else {
        out->left = std::min(out->left, p.x);
        out->right = std::max(out->right, p.x);
        out->bottom = std::min(out->bottom, p.y);
        out->top = std::max(out->top, p.y);
      }
    }
  }
  return out;
}

engine::Vector3 ScrollView::CalculateConstrainOffset() const {
  const Panel* p = panel();
  const auto content = bounds();
  if (p == nullptr || !content) return {};
  const ClipRegion r = p->finalClipRegion();
  const float sx = RegionShift(r.center.x - r.size.x / 2, r.center.x + r.size.x / 2, content->left, content->right);
  const float sy = RegionShift(r.center.y - r.size.y / 2, r.center.y + r.size.y / 2, content->bottom, content->top);
  // Moving the content by d moves the region by −d in the view's coordinates.
  return Allowed({-sx, -sy, 0});
}

bool ScrollView::RestrictWithinBounds(bool instant) {
  const engine::Vector3 offset = CalculateConstrainOffset();
  // An offset shorter than a thousandth of a unit counts as within bounds, so rounding leftovers
  // do not start a correction.
  if (offset.sqrMagnitude() < 1e-6f) return false;
  if (instant) {
    StopSpring();
    MoveRelative(offset);
  } else {
    SpringPanel::Begin(gameObject(), transform().localPosition() + offset, kSpringStrength);
  }
  // True means a correction was needed, even if the spring has only just begun.
  return true;
}

void ScrollView::Press(bool down) {
  if (!isActiveAndEnabled()) return;
  if (down) {
    pressed_ = true;
    dragStarted_ = false;
    momentum_ = {};
    moving_ = false;
    StopSpring();
    return;
  }
  // Read before the flags are cleared, so that a tap without a drag does not report a finished
  // drag.
  const bool wasDragging = isDragging();
  pressed_ = false;
  dragStarted_ = false;
  // Content pulled past its bounds goes back at once (a spring, or a jump without drag effect);
  // otherwise it runs on with its momentum.
  if (restrictWithinPanel && RestrictWithinBounds(dragEffect == DragEffect::None)) momentum_ = {};
  // Momentum zeroed by a correction also keeps moving_ false, which leaves the spring to work
  // alone.
  moving_ = dragEffect != DragEffect::None && momentum_.sqrMagnitude() >= kMomentumStop * kMomentumStop;
  if (wasDragging && onDragFinished) onDragFinished();
}

void ScrollView::Drag(engine::Vector2 screenDelta) {
  if (!isActiveAndEnabled() || !pressed_) return;
  // The drag begins with the first movement, not with the press, so onDragStarted runs once per
  // press at most.
  if (!dragStarted_) {
    dragStarted_ = true;
    if (onDragStarted) onDragStarted();
  }
  // Screen pixels to the view's parent's units, through the camera that sent the drag.
  engine::Vector3 local{screenDelta.x, screenDelta.y, 0};
  const engine::Camera* cam = UICamera::current != nullptr ? UICamera::current->cachedCamera() : nullptr;
  if (cam != nullptr) {
    const engine::Vector2 at = UICamera::currentTouch != nullptr ? UICamera::currentTouch->position : engine::Vector2{};
    // The touch position already includes the delta, so the start point is found by subtracting
    // it. Converting two points and taking their difference cancels the offsets of camera and
    // parent.
    const engine::Vector3 w0 = cam->ScreenToWorldPoint({at.x - screenDelta.x, at.y - screenDelta.y, 0});
    const engine::Vector3 w1 = cam->ScreenToWorldPoint({at.x, at.y, 0});
    const engine::Transform* parent = transform().parent();
    local = parent != nullptr ? parent->InverseTransformPoint(w1) - parent->InverseTransformPoint(w0) : w1 - w0;
  }
  local = Allowed(local);
  // Taken before the move, so that only the overshoot this drag adds is halved.
  const engine::Vector3 before = CalculateConstrainOffset();
  MoveRelative(local);
  if (restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring) {
    // Beyond the bounds the content follows the finger at half the distance.
    const engine::Vector3 after = CalculateConstrainOffset();
    // If the needed correction grows from 0 to -20, then 20 was added and -10 is returned: the
    // content went 20 too far and comes back 10. Movement towards the bounds adds nothing and
    // keeps its full distance.
    const auto pullBack = [](float was, float now) {
      const float added = std::fabs(now) - std::fabs(was);
      return added > 0 ? std::copysign(added * 0.5f, now) : 0.0f;
    };
    const engine::Vector3 back{pullBack(before.x, after.x), pullBack(before.y, after.y), 0};
    MoveRelative(back);
    // Momentum is then built from the distance really moved.
    local += back;
  } else if (restrictWithinPanel) {
    RestrictWithinBounds(true);
  }
  if (dragEffect != DragEffect::None) {
    // The floor keeps a frame of zero length from dividing by zero below.
    const float dt = std::max(engine::Time::unscaledDeltaTime(), 1e-4f);
    // Mixes a third of the old momentum with two thirds of the current speed, which evens out
    // jerky drags. From rest, 10 units in 0.02 s with a momentumAmount of 35 give 335 units per
    // second.
    momentum_ = momentum_ * 0.33f + local * (0.67f / dt) * (momentumAmount / 35.0f);
  }
}

void ScrollView::StopMoving() {
  momentum_ = {};
  moving_ = false;
  // Runs last, when the view is already at rest.
  if (onStoppedMoving) onStoppedMoving();
}

void ScrollView::LateUpdate() {
  if (pressed_ || !moving_) return;
  const float dt = engine::Time::unscaledDeltaTime();
  MoveRelative(momentum_ * dt);
  // The exponential makes the slowdown the same over equal time, whatever the frame rate.
  momentum_ *= std::exp(-kMomentumDamping * dt);
  // Reaching the bounds ends the momentum in either case: with MomentumAndSpring a spring takes
  // over, otherwise the content jumps back.
  if (restrictWithinPanel && RestrictWithinBounds(dragEffect != DragEffect::MomentumAndSpring)) {
    StopMoving();
  } else if (momentum_.sqrMagnitude() < kMomentumStop * kMomentumStop) {
    StopMoving();
  }
}

}  // namespace ui
