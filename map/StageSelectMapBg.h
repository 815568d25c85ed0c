#pragma once
// One background piece of the map: the picture of one page, and on every 16th page the marker of
// a new loop of 400 stages.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Atlas.h"
#include "ui/Sprite.h"

class StageSelectMapBg : public engine::Component {
 public:
  static inline int32_t SpriteChangeNum = 9;  // the first picture taken from the second atlas

  int32_t bgNo = 1;
  int32_t stageNo = 0;
  std::string bgName;
  engine::Ref<ui::Sprite> sprite;
  std::vector<ui::Atlas> mapAtlasList;
  engine::Ref<ui::Sprite> stageOneSprite;

  void SetSprite();
  void Update() override;
};

// The map's decoration sprites, by world.
class StageSelectObjects : public engine::Component {
 public:
  engine::Ref<ui::Sprite> cloud1;
  engine::Ref<ui::Sprite> cloud2;
  bool lateInitFinish = false;

  void Start() override;
  void Update() override;
  void InitFriendIcons() {}
};
