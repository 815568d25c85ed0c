#pragma once
// A tappable widget. The UI camera tells it "OnClick", "OnPress" (bool), "OnHover" (bool) and
// "OnDragOut"; a tap runs the on-click delegates while Button::current names the button. While
// pressed, hovered or disabled the sprite on the tween target shows the matching picture when
// one is named, else the normal one. Disabling a button switches its collider off (or, without
// a collider, the button itself), so the camera no longer finds it.

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "ui/EventDelegate.h"

namespace ui {

class Button : public engine::Component {
 public:
  enum class State { Normal, Hover, Pressed, Disabled };

  // The object whose sprite shows the state; the button's own object when not set.
  engine::Ref<engine::GameObject> tweenTarget;
  // Taken from the target's sprite at start when left empty.
  std::string normalSprite;
  std::string hoverSprite;
  std::string pressedSprite;
  std::string disabledSprite;
  EventDelegateList onClick;

  // The button whose on-click delegates are running.
  static engine::Ref<Button> current;

  bool isEnabled() const;
  void SetIsEnabled(bool on);
  State state() const { return state_; }
  // Sets the picture of the normal state and shows it when the button is in that state.
  void SetNormalSprite(std::string name);

  void OnClick();
  void OnPress(bool down);
  void OnHover(bool over);
  void OnDragOut();

  void Awake() override;
  void Start() override;
  const engine::MessageTable& Messages() const override;

 private:
  void SetState(State s);
  engine::GameObject* target() const;

  State state_ = State::Normal;
};

}  // namespace ui
