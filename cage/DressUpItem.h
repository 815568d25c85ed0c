#pragma once
// One entry of the dress-up window's item grid: a dress item of the open tab with its owned
// count, a small hamster wearing only that item, the worn mark and the new mark. Tapping an owned
// item puts it on the hamster being dressed, or takes it off.

#include <cstdint>

#include "cage/DressUp.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

class DressUpWindow;
class HamsterAnimation;

class DressUpItem : public engine::Component {
 public:
  engine::Ref<DressUpWindow> dressUpWindow;
  engine::Ref<HamsterAnimation> hamsterAnimation;  // the small preview wearing only this item
  DressUp::Type category = DressUp::Type::head;
  int32_t itemNo = 0;
  engine::Ref<ui::Sprite> itemSprite;  // shown while the item is not owned
  engine::Ref<ui::Label> itemNumLabel;
  engine::Ref<ui::Sprite> checkSprite;  // worn mark
  bool useFlag = false;                 // worn by the hamster being dressed
  bool haveFlag = false;                // owned
  engine::Ref<ui::Sprite> newSprite;
  engine::Ref<ui::Sprite> bodySprite, headSprite, footFrontSprite;

  void Update() override;
  void Click();
  bool NotRemoveItem() const { return false; }
  const engine::MessageTable& Messages() const override;

 private:
  void UpdateFlags(int32_t kind);
};
