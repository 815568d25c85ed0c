/*
 * Answers from the save rows whether a hamster lives in a cage, judges full love from counts
 * handed in, and resets the shared counters.
 */
#include "cage/CatManager.h"

#include "engine/World.h"
#include "playerdata/SaveData.h"

ENGINE_STATIC_RESET([] { CatManager::ResetStatics(); });

bool CatManager::CheckCageCat(int32_t cageNo, int32_t catNo, int32_t identityNo) {
  SaveData* save = SaveData::instance.get();
  if (save == nullptr) return false;
  for (const Tbl_User_Item& row : save->tbl_user_catList) {
    if (row.use_flag == cageNo && row.item_id == catNo && row.state03 == identityNo) return true;
  }
  return false;
}

bool CatManager::CheckLoveMax(int32_t strokeNum, int32_t eatNum, int32_t /*catNo*/, int32_t /*identityNo*/,
                              int32_t loveNeedStrokeNum, int32_t loveNeedEatNum) {
  return eatNum >= loveNeedEatNum && strokeNum >= loveNeedStrokeNum;
}

void CatManager::ResetStatics() {
  StrokeNum = 0;
  EatNum = 0;
  LoveMaxNum = 0;
  // Back to 2, its declared start, and not to zero: it counts down the hints left.
  CheckHaveItemCount = 2;
}
