#pragma once
// The animated hamster or cat icon of an older ad slot: on its first frame it stays on only when
// the slot's placement is switched on and the player is not visiting another player's cage, and
// that decision holds for the scene. While on, it flips between its two pictures.

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "services/ads/old/AdController.h"
#include "ui/Sprite.h"

class ChangeCat : public engine::Component {
 public:
  int catnum = 1;  // 1 to 5
  float timer = 0;
  engine::Ref<ui::Sprite> cat;
  bool hamster = false;
  std::string spriteName;
  engine::Ref<Quill::Android::Ad::AdController> ad;

  void Start() override;
  void Update() override;
};
