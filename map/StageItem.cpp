/*
 * Each frame the slot looks up its count in the live save data, writes it and the booster's price
 * to the labels, and leaves one of the two showing; without save data the count is 0.
 */
#include "map/StageItem.h"

#include "playerdata/SaveData.h"

void StageItem::Update() {
  using Type = BuyDiamondButton::ItemType;
  if (!update || itemType == Type::Max) return;
  const SaveData::Data* data = SaveData::LiveData();
  int32_t owned = 0;
  if (data != nullptr) {
    switch (itemType) {
      case Type::Rainbow:
      case Type::RainbowOne: owned = data->rainbowPoint; break;
      case Type::Slow:
      case Type::SlowOne: owned = data->slowPoint; break;
      case Type::Bomb:
      case Type::BombOne: owned = data->bombPoint; break;
      case Type::Cross:
      case Type::CrossOne: owned = data->crossPoint; break;
      case Type::MovePlus: owned = data->movePlus; break;
      default: break;
    }
  }
  bool numShown = false;
  if (numLabel) {
    numLabel->SetText("x" + std::to_string(owned));
    // A locked slot hides even a held count, except for MovePlus, so the price shows instead.
    numShown = owned > 0 && (!Locked() || itemType == Type::MovePlus);
    numLabel->gameObject()->SetActive(numShown);
  }
  if (price) price->SetActive(!numShown);
  if (priceLabel) priceLabel->SetText("x" + std::to_string(BuyDiamondButton::GetPriceButton(itemType)));
}
