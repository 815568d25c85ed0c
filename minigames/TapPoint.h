#pragma once
// The player's one big race button: a press jumps the hurdle in its stretch, eats faster at the
// food pile, or dashes (costing stamina, or helping an exhausted hamster up); in the go window the
// first press is the start dash. The button shows red while the hamster eats, is exhausted or
// has just missed.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui
class RunSpeed;

class TapPoint : public engine::Component {
 public:
  engine::Ref<RunSpeed> runspeed;
  engine::Ref<engine::GameObject> tweenTarget;
  engine::Ref<ui::Label> animationLabel;
  engine::Ref<ui::Sprite> buttonSprite;
  bool changeSpriteFlag = false;
  bool startDashFlag = false;

  // The UI toolkit's press and release; only the press counts.
  void OnPress(bool down);
  void Press();
  void AnimationDamDam();
  void LateUpdate() override;
  const engine::MessageTable& Messages() const override;

 private:
  void ShowFight();
};
