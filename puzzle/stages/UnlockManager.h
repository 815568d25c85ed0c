#pragma once
// The unlock notice window of the stage flow and the cage. This part carries the reward notice
// the cage asks for when an achievement is reached; the notice's window comes with the stage's
// unlock notices.

#include <cstdint>

#include "engine/Component.h"
#include "shops/ShopEnums.h"

class UnlockManager : public engine::Component {
 public:
  // Opens the unlock notice for a reward (icon by its category, texts "452" and "453").
  void UnlockAchieve(shops::Category category, int32_t itemId, int32_t itemNum);

  // The last reward asked for (category, item, amount); read by tests until the window stands.
  shops::Category lastCategory = shops::Category::None;
  int32_t lastItemId = 0;
  int32_t lastItemNum = 0;
};
