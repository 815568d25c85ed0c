#pragma once
// A tappable helper beside a UI button: a tap runs its callbacks in order (no argument, then
// intValue, then stringValue, each when set) and then its deferred call when that names a target.
// Off() greys the background and label and switches the box off; On() undoes it.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "toolkit/CallMethod.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace Quill {

class WimbletButton : public engine::Component {
 public:
  engine::Ref<ui::Label> label;
  engine::Ref<ui::Sprite> background;
  engine::Ref<engine::BoxCollider> targetCollider;
  std::function<void()> clickAction;
  std::function<void(int32_t)> clickActionInt;
  std::function<void(std::string)> clickActionString;
  CallMethod clickCallMethod;
  int32_t intValue = 0;
  std::string stringValue;

  void OnClick();
  void On();
  void Off();

  const engine::MessageTable& Messages() const override;

 private:
  void Tint(const engine::Color& color, bool colliderOn);
};

}  // namespace Quill
