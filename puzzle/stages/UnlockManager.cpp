#include "puzzle/stages/UnlockManager.h"

#include <string>

#include "toolkit/Debug.h"

void UnlockManager::UnlockAchieve(shops::Category category, int32_t itemId, int32_t itemNum) {
  lastCategory = category;
  lastItemId = itemId;
  lastItemNum = itemNum;
  Debug::Log("UnlockManager: reward notice " + std::to_string(static_cast<int32_t>(category)) + " " +
             std::to_string(itemId) + " x" + std::to_string(itemNum));
}
