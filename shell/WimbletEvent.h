#pragma once
// A relay for scene events: shows or hides its own object and plays a tweener forward or back.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Tweener.h"

class WimbletEvent : public engine::Component {
 public:
  engine::Ref<ui::Tweener> tweener;  // optional

  void ActiveSwitch();
  void ActiveTrue();
  void ActiveFalse();
  void TweenPlayForward();
  void TweenPlayReverse();

  const engine::MessageTable& Messages() const override;
};
