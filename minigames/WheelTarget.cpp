/*
 * Drives one target each frame: a shot ball climbs and a needle grows until it reaches its
 * recorded height. A trigger contact that counts ends the flight and goes to the wheel game as
 * success or miss.
 */
#include "minigames/WheelTarget.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/physics/SphereCollider.h"
#include "minigames/WheelGame.h"
#include "ui/Sprite.h"

void WheelTarget::StartNeedle() {
  ui::Sprite* picture = needle.get();
  if (picture == nullptr) return;
  // Recorded only while no growth runs, since a restart midway would take the partial height as
  // the full one.
  if (!needleAnime) needleHeight = static_cast<float>(picture->height());
  picture->SetHeight(2);
  picture->gameObject()->SetActive(true);
  needleAnime = true;
}

void WheelTarget::Update() {
  if (shoot) {
    engine::Vector3 at = transform().localPosition();
    at.y += WheelGame::PlayerSpeed * engine::Time::unscaledDeltaTime();
    transform().SetLocalPosition(at);
  }
  if (needleAnime && needle) {
    // A needle of 200 goes 2, 74, 146, then 200, where the cap ends the growth.
    const float height = std::min(static_cast<float>(needle->height()) + NeedleSpeed, needleHeight);
    needle->SetHeight(static_cast<int>(height));
    if (height >= needleHeight) needleAnime = false;
  }
}

void WheelTarget::OnTriggerEnter(engine::Collider* other) {
  if (!ready || !shoot || other == nullptr || !wheelGame) return;
  if (auto* target = other->GetComponent<WheelTarget>(); target != nullptr && target->player && !target->shoot) return;
  // Cleared before the game is told, so a further contact of this ball returns at the first test.
  shoot = false;
  WheelGame& game = *wheelGame;
  game.RemoveTargetPlayer(this);
  if (other == game.wheelCollider.get()) game.Success(this);
  else game.Miss(this);
}

const engine::MessageTable& WheelTarget::Messages() const {
  static const engine::MessageTable table({{"OnTriggerEnter", &WheelTarget::OnTriggerEnter}});
  return table;
}
