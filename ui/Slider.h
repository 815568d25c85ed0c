#pragma once
// A progress bar the player drags: pressing or dragging on it sets the value from where the
// pointer is along the foreground sprite (left edge 0, right edge 1), through the camera that
// sent the event. An optional thumb object follows the value.

#include "engine/GameObject.h"
#include "ui/ProgressBar.h"

namespace ui {

class Slider : public ProgressBar {
 public:
  engine::Ref<engine::GameObject> thumb;

  // Sets the value from a world point over the foreground sprite.
  void SetValueFromWorldPoint(const engine::Vector3& world);

  void OnPress(bool down);
  void OnDrag();
  void LateUpdate() override;
  const engine::MessageTable& Messages() const override;

 private:
  void FollowPointer();
};

}  // namespace ui
