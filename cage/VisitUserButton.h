#pragma once
// One entry of the visit list: the player's name, a hamster of theirs drawn as an icon and their
// bed. A tap downloads that player's cage.

#include <cstdint>

#include "cage/CatManager.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

class VisitManager;  // complete in VisitManager.h, which includes this

class VisitUserButton : public engine::Component {
 public:
  engine::Ref<VisitManager> visitManager;
  engine::Ref<CatManager> cat;
  engine::Ref<ui::Sprite> bed;
  engine::Ref<ui::Label> userName;
  int32_t userId = 0;
  int32_t catId = 1;
  int32_t bedId = 1;

  void Start() override;
  void OnClick();
  const engine::MessageTable& Messages() const override;
};
