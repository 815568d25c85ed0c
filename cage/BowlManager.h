#pragma once
// The food bowl: a tap adds two portions (at most three), hamsters eat one portion per meal. The
// portions are not stored: the bowl is empty whenever the cage starts.

#include <cstdint>

#include "cage/FurnitureManager.h"

class CageManager;

class BowlManager : public FurnitureManager {
 public:
  BowlManager();
  // Copies for Instantiate; defined where the referenced types are complete.
  BowlManager(const BowlManager& other);

  static constexpr int32_t FoodCountMax = 3;

  engine::Ref<CageManager> cageManager;
  engine::Ref<ui::Sprite> foodSprite;
  engine::Ref<engine::GameObject> bowlObject;
  int32_t foodNo = 1;
  int32_t foodCount = 0;

  void Start() override;
  const engine::MessageTable& Messages() const override;

  void ChangeSprite(int32_t itemNo);
  void ChangeFoodSprite(int32_t foodNo);
  void EatFood();
  bool CanEat() const { return foodCount > 0; }
  void TouchEventDown();
};
