/*
 * Shows one item type's icon, set once at start, and its owned count, which Update rewrites each
 * frame from BuyDiamondButton; an unknown type gets no icon.
 */
#include "shops/PossessionItem.h"

#include <string>

#include "shops/BuyDiamondButton.h"

void PossessionItem::Start() {
  const BuyDiamondButton::Item* row = BuyDiamondButton::Row(itemType);
  if (row == nullptr) return;
  if (ui::Sprite* sprite = itemSprite.get()) sprite->SetSpriteName(row->itemSpriteName);
  gameObject()->SetName(row->itemSpriteName);
  Update();
}

void PossessionItem::Update() {
  if (ui::Label* label = possessionLabel.get()) {
    label->SetText("x" + std::to_string(BuyDiamondButton::GetItemPossession(itemType)));
  }
}
