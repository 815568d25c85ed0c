#include "cage/CageManager.h"

#include "playerdata/SaveData.h"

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
