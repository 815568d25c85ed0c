/*
 * Redraws a league row from its ids and amounts on every Update, so setting the fields is enough
 * to change what it shows. Start records where the three sprites stand, and Update places them
 * from those records, not from their current positions, so the shift of a row without a cup does
 * not add up from frame to frame. Sprites therefore have to be assigned before Start runs.
 */
#include "online/PrizeInfo.h"

#include <string>

#include "shops/BuyDiamondWindow.h"

namespace {

// Draws a prize's icon; whether it is shown (a category and an icon name).
bool ShowPrize(const engine::Ref<ui::Sprite>& sprite, shops::Category category, int32_t itemId) {
  if (!sprite) return false;
  bool shown = false;
  if (category != shops::Category::None) {
    shown = !BuyDiamondWindow::SetSpriteName(*sprite, category, itemId, false).empty();
  }
  sprite->gameObject()->SetActive(shown);
  return shown;
}

// An amount of zero or less leaves the label empty.
void SetAmount(const engine::Ref<ui::Label>& label, int32_t amount) {
  if (label) label->SetText(amount > 0 ? std::to_string(amount) : std::string());
}

void MoveTo(const engine::Ref<ui::Sprite>& sprite, const engine::Vector3& position) {
  if (sprite) sprite->transform().SetLocalPosition(position);
}

}  // namespace

const char* PrizeInfo::CupSpriteName(int32_t cup) {
  static constexpr const char* kNames[] = {"trophy_wood", "trophy_iron", "trophy_copper", "trophy_silver",
                                           "trophy_gold"};
  return cup >= 1 && cup <= 5 ? kNames[cup - 1] : "";
}

void PrizeInfo::Start() {
  if (cupSprite) cupSpriteStartPos = cupSprite->transform().localPosition();
  if (prize1Sprite) prize1SpriteStartPos = prize1Sprite->transform().localPosition();
  if (prize2Sprite) prize2SpriteStartPos = prize2Sprite->transform().localPosition();
}

void PrizeInfo::Update() {
  const std::string cupName = CupSpriteName(cupId);
  if (cupSprite) {
    cupSprite->SetSpriteName(cupName);
    cupSprite->gameObject()->SetActive(!cupName.empty());
  }
  const bool prize1 = ShowPrize(prize1Sprite, prize1Category, prize1ItemId);
  SetAmount(prize1NumLabel, prize1Num);
  // The second prize counts only beside a shown first one. ShowPrize may already have switched its
  // sprite on, so the next line sets the final state.
  const bool prize2 = ShowPrize(prize2Sprite, prize2Category, prize2ItemId) && prize1;
  if (prize2Sprite) prize2Sprite->gameObject()->SetActive(prize2);
  SetAmount(prize2NumLabel, prize2Num);
  if (cupName.empty()) {
    MoveTo(prize1Sprite, cupSpriteStartPos);
    // Keeps the distance between the prizes. With the cup at x -100 and the prizes at 0 and 80,
    // the first goes to -100 and the second to 80 - 100 - 0 = -20, still 80 apart.
    MoveTo(prize2Sprite, prize2SpriteStartPos + cupSpriteStartPos - prize1SpriteStartPos);
  } else {
    MoveTo(cupSprite, cupSpriteStartPos);
    MoveTo(prize1Sprite, prize1SpriteStartPos);
    MoveTo(prize2Sprite, prize2SpriteStartPos);
  }
  if (cupPlusLabel) cupPlusLabel->gameObject()->SetActive(prize1 || prize2);
}
