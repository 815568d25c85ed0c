#pragma once
// Scrolls the content of a clipping panel: dragging moves the panel's object and shifts its clip
// offset the other way, so the view stays on screen while the content slides under it. Drags
// reach it through DragScrollView components on the content. After release the content runs on
// with its momentum, and a view restricted to its panel springs back until the content covers
// the clip region again (or, when the content is smaller, lies inside it).

#include <functional>
#include <optional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "ui/Panel.h"
#include "ui/Widget.h"

namespace ui {

class ScrollView : public engine::Component {
 public:
  enum class Movement { Horizontal, Vertical, Unrestricted };
  enum class DragEffect { None, Momentum, MomentumAndSpring };

  Movement movement = Movement::Horizontal;
  DragEffect dragEffect = DragEffect::MomentumAndSpring;
  bool restrictWithinPanel = true;
  float momentumAmount = 35;
  std::function<void()> onDragStarted;
  std::function<void()> onDragFinished;
  std::function<void()> onStoppedMoving;

  Panel* panel() const { return GetComponent<Panel>(); }
  bool isDragging() const { return pressed_ && dragStarted_; }
  const engine::Vector3& currentMomentum() const { return momentum_; }

  // Moves the content by a local offset (the clip region stays on screen).
  void MoveRelative(const engine::Vector3& relative);
  // Moves an object's panel by a local offset, shifting its clip offset the other way.
  static void MovePanel(engine::GameObject& go, const engine::Vector3& relative);
  // Back to where the view stood when it started: position and clip offset; momentum and any
  // spring stop.
  void ResetPosition();

  // The content's bounds in the view's own coordinates: every active widget below it.
  std::optional<DrawingRect> bounds() const;
  // How far the content has to move to sit within the clip region again.
  engine::Vector3 CalculateConstrainOffset() const;
  // Moves the content back within the clip region, at once or with a spring; false when it
  // already was.
  bool RestrictWithinBounds(bool instant);

  // From the drag forwarders.
  void Press(bool down);
  void Drag(engine::Vector2 screenDelta);

  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  engine::Vector3 Allowed(engine::Vector3 v) const;
  void StopSpring();
  void StopMoving();

  engine::Vector3 startPosition_;
  engine::Vector2 startClipOffset_;
  engine::Vector3 momentum_;  // local units per second
  bool pressed_ = false;
  bool dragStarted_ = false;
  bool moving_ = false;
};

}  // namespace ui
