/*
 * Turns a hamster's database row into what is shown in the cage: the row gives the kind, the copy
 * number and the size, and the kind picks the atlas the sprite draws from. SetCat validates the
 * row and fills the fields, then ChangeAtlas swaps the picture. Both ChangeCatCage overloads keep
 * that order, because they pass ChangeAtlas the fields SetCat has just filled.
 */
#include "cage/CatAtlasList.h"
#include "cage/CatManager.h"
#include "cage/CageManager.h"
#include "engine/Random.h"
#include "shell/MainManager.h"

namespace {

// The hamster atlases of the run, kept with the app manager.
CatAtlasList* RunAtlasList() {
  MainManager* main = MainManager::instance.get();
  return main != nullptr ? main->GetComponent<CatAtlasList>() : nullptr;
}

}  // namespace

void CatManager::SetCat(const std::optional<Tbl_User_Item>& row, bool change) {
  if (!row) {
    engine::Log::Warning("CatManager: no hamster row to show; the picture stays as it was");
    return;
  }
  if (row->item_id < 1 || row->item_id > CatMax) {
    engine::Log::Warning("CatManager: hamster kind " + std::to_string(row->item_id) +
                         " has no master row; the picture stays as it was");
    return;
  }
  catNo = row->item_id;
  identityNo = row->state03;
  // The column holds a percentage: 150 gives 1.5, and zero or less counts as full size, so an
  // unset value cannot shrink the hamster to nothing.
  Scale = row->state04 <= 0 ? 1.0f : static_cast<float>(row->state04) / 100.0f;
  SetDefaultScale();
  if (change) {
    ChangeAtlas(catNo, identityNo);
    SetDefaultScale();
  }
}

void CatManager::ChangeAtlas(int32_t kind, int32_t copy) {
  catNo = kind;
  identityNo = copy;
  if (catSprite) {
    if (CatAtlasList* list = RunAtlasList()) {
      if (std::optional<ui::Atlas> atlas = list->GetAtlas(kind)) catSprite->SetAtlas(*atlas);
    }
  }
  RedrawFrame();
}

void CatManager::ChangeInfo(int32_t strokeNum, int32_t eatNum, int32_t needStrokeNum, int32_t needEatNum) {
  thisStrokeNum = strokeNum;
  thisEatNum = eatNum;
  strokeLoveNum = needStrokeNum;
  eatLoveNum = needEatNum;
  // Worked out afresh from the given counts, so it can also drop back to false. Nothing is counted
  // or paid here; that happens in CheckLove when the goal is reached during care.
  loveMax = eatNum >= needEatNum && strokeNum >= needStrokeNum;
}

bool CatManager::ChangeCatCage() {
  scale(1);
  const std::vector<Tbl_User_Item> rows = CageManager::GetCageCats(0);
  if (rows.empty()) {
    ChangeAtlas(1, 0);
    return false;
  }
  const Tbl_User_Item& row = rows[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(rows.size())))];
  SetCat(row, false);
  ChangeAtlas(catNo, identityNo);
  return true;
}

bool CatManager::ChangeCatCage(const std::optional<Tbl_User_Item>& row) {
  if (!row) return false;
  SetCat(row, false);
  ChangeAtlas(catNo, identityNo);
  return true;
}

std::string CatManager::GetImageName(int32_t kind, int32_t imageNo) {
  return ImageName + std::to_string(kind) + "_" + std::to_string(imageNo);
}
