#include "cage/CageManager.h"

#include "engine/Prefs.h"
#include "engine/World.h"
#include "playerdata/SaveData.h"

namespace {
const bool kResetRegistered = (engine::World::AddStaticReset(&CageManager::ResetStatics), true);
}

bool CageManager::CatTutorialFlag() { return engine::Prefs::GetInt(CatTutorialFlagKey, 0) == 1; }

void CageManager::SetCatTutorialFlag(bool value) { engine::Prefs::SetInt(CatTutorialFlagKey, value ? 1 : 0); }

void CageManager::ResetStatics() {
  (void)kResetRegistered;
  catNum = 0;
  DressUpScene = false;
}

std::vector<Tbl_User_Item> CageManager::GetCageCats(int32_t cageNo) {
  std::vector<Tbl_User_Item> rows;
  SaveData* save = SaveData::instance.get();
  if (save == nullptr) return rows;
  for (const Tbl_User_Item& row : save->tbl_user_catList) {
    if (row.use_flag != cageNo) continue;
    rows.push_back(row);
    if (static_cast<int32_t>(rows.size()) >= CreateCatMax) break;
  }
  return rows;
}
