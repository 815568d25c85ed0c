/*
 * Holds a food bowl's portion count and turns it into pictures. Start reads the food kind from the
 * visited home or the player's save, then ChangeSprite sets up both pictures. Taps and meals alter
 * foodCount directly and then call ChangeFoodSprite, which brings the count back into 0 to
 * FoodCountMax before drawing.
 */
#include "cage/BowlManager.h"

#include "cage/CageManager.h"
#include "cage/VisitManager.h"
#include "engine/GameObject.h"
#include "playerdata/SaveData.h"
#include "shell/MainManager.h"

void BowlManager::Start() {
  Init();
  // -1 stays when the visit or the save names no food.
  foodNo = -1;
  if (VisitManager::VisitMode) {
    if (auto entry = VisitManager::GetItemInfo(static_cast<int32_t>(ORMAccess::CategoryType::Food))) foodNo = entry->id;
  } else if (SaveData* save = SaveData::instance.get(); save != nullptr && save->oRMAccess) {
    if (auto row = save->oRMAccess->GetDataItemOne(static_cast<int32_t>(ORMAccess::CategoryType::Food),
                                                   ORMAccess::UseFlagType::Cage1)) {
      foodNo = row->item_id;
    }
  }
  ChangeSprite(itemNo);
}

const engine::MessageTable& BowlManager::Messages() const {
  static const engine::MessageTable table({{"TouchEventDown", &BowlManager::TouchEventDown}},
                                          FurnitureManager::Messages());
  return table;
}

void BowlManager::ChangeSprite(int32_t number) {
  itemNo = number;
  if (bowlObject) bowlObject->SetActive(number != -1);
  if (itemSprite) itemSprite->SetSpriteName("bowl_" + std::to_string(number));
  ChangeFoodSprite(foodNo);
  UpdatePositionDatabase();
}

void BowlManager::ChangeFoodSprite(int32_t number) {
  foodNo = number;
  if (foodCount > FoodCountMax) {
    foodCount = FoodCountMax;
  } else if (foodCount <= 0) {
    foodCount = 0;
  }
  if (!foodSprite) return;
  if (foodCount == 0) {
    foodSprite->SetAlpha(0);
    return;
  }
  foodSprite->SetAlpha(1);
  // The last number falls as the bowl fills: 3 portions give 4 - 3 = 1, one portion gives 3.
  foodSprite->SetSpriteName("food_" + std::to_string(foodNo) + "_" + std::to_string(4 - foodCount));
}

void BowlManager::EatFood() {
  // From 0 this gives -1, which ChangeFoodSprite lifts back to 0.
  --foodCount;
  ChangeFoodSprite(foodNo);
}

void BowlManager::TouchEventDown() {
  if (cageManager && cageManager->CheckWindowOpen()) return;
  if (foodCount <= 2) {
    if (MainManager* main = MainManager::instance.get()) main->PlaySound(MainManager::SoundType::SetFood);
  }
  // From 2 portions this makes 4, which ChangeFoodSprite cuts to 3.
  foodCount += 2;
  ChangeFoodSprite(foodNo);
  if (cageManager) cageManager->ClickBowl();
}

BowlManager::BowlManager() = default;
BowlManager::BowlManager(const BowlManager& other) = default;
