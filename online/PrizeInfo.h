#pragma once
// One row of the league list: the cup and up to two prizes with their amounts. A row without a
// cup moves its prizes left into the cup's place.

#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "shops/ShopEnums.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

class PrizeInfo : public engine::Component {
 public:
  int32_t cupId = -1;
  shops::Category prize1Category = shops::Category::None;
  int32_t prize1ItemId = -1;
  shops::Category prize2Category = shops::Category::None;
  int32_t prize2ItemId = -1;
  int32_t prize1Num = 0;
  int32_t prize2Num = 0;
  engine::Ref<ui::Sprite> cupSprite, prize1Sprite, prize2Sprite;
  engine::Ref<ui::Label> prize1NumLabel, prize2NumLabel, cupPlusLabel;
  engine::Vector3 cupSpriteStartPos, prize1SpriteStartPos, prize2SpriteStartPos;

  // The cup's picture: "trophy_wood" … "trophy_gold" for cups 1 to 5, else "".
  static const char* CupSpriteName(int32_t cupId);

  void Start() override;
  void Update() override;
};
