#pragma once
// A two-way slide: one animation opens and closes a panel, played forward or backward through
// the animator's speed parameter, reversing mid-way when tapped again.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/media/Animator.h"

class InterchangeButton : public engine::Component {
 public:
  static constexpr const char* SpeedParamName = "MovementSpeed";

  engine::Ref<engine::Animator> animator;

  // Bound to a button.
  void OpenInterchange();

  const engine::MessageTable& Messages() const override;
};
