#pragma once
// The cage's animated button for the maker's other hamster app: shown while the remote settings
// allow it and neither hiding object is on screen; a tap opens the server's link.

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/Sprite.h"

class CageHamsterButton : public engine::Component {
 public:
  int catnum = 1;
  float timer = 0;
  engine::Ref<ui::Sprite> cat;
  std::string spriteName;
  bool hamster = true;
  engine::Ref<engine::GameObject> dispObject;
  engine::Ref<engine::GameObject> isHideObject;
  engine::Ref<engine::GameObject> isHideObject2;

  void Click();

  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;
};
