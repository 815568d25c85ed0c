#pragma once
// One pin of the wheel game or one ball of its stack. A shot ball flies straight up; on contact it
// sticks in the wheel (success) or fails the round on a pin or an earlier ball (miss). A pin or a
// stuck ball grows its needle when it appears.

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Collider;
class SphereCollider;
}  // namespace engine
namespace ui {
class Sprite;
}
class WheelGame;

class WheelTarget : public engine::Component {
 public:
  static constexpr float NeedleSpeed = 72;  // pixels per frame

  engine::Ref<WheelGame> wheelGame;
  engine::Ref<ui::Sprite> ball;
  engine::Ref<ui::Sprite> needle;
  engine::Ref<engine::SphereCollider> collider;
  bool ready = false;  // the front ball on its slot
  bool shoot = false;  // in flight
  bool needleAnime = false;
  bool player = false;  // a stack ball
  float needleHeight = 0;

  // Shows the needle from 2 pixels, growing to its full height.
  void StartNeedle();
  void Update() override;
  void OnTriggerEnter(engine::Collider* other);
  const engine::MessageTable& Messages() const override;
};
