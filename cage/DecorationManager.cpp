/*
 * Fills decorationList with copies of one template, placed from a visited layout or from the
 * player's save rows. In the player's cage the index is tied to the decoration number; in a visit
 * the list follows the layout's order. The dress-up scene gets no copies and leaves the list
 * empty.
 */
#include "cage/DecorationManager.h"

#include "cage/CageManager.h"
#include "cage/VisitManager.h"
#include "engine/GameObject.h"
#include "playerdata/SaveData.h"

namespace {

// The copy joins the template's parent, so local positions mean the same for both.
FurnitureManager* Copy(FurnitureManager& base, const std::string& name) {
  engine::GameObject& source = *base.gameObject();
  engine::GameObject* copy = engine::GameObject::Instantiate(source, source.parent(), name);
  copy->transform().SetLocalScale(engine::Vector3::one());
  return copy->GetComponent<FurnitureManager>();
}

}  // namespace

// The copies are made when the scene wakes so that each woken copy starts like a plain piece in
// the scene's first frame, restoring its saved position.
void DecorationManager::Awake() {
  decorationList.clear();
  FurnitureManager* base = decorationBase.get();
  if (base == nullptr || CageManager::DressUpScene) return;
  if (VisitManager::VisitMode) {
    if (VisitManager::userOuchiInfo && VisitManager::userOuchiInfo->decoration) {
      const engine::Vector3 p = base->transform().localPosition();
      for (const VisitManager::Item& entry : *VisitManager::userOuchiInfo->decoration) {
        FurnitureManager* piece = Copy(*base, "Decoration" + std::to_string(entry.id));
        // The layout stores only x and y; depth comes from the template.
        piece->transform().SetLocalPosition({static_cast<float>(entry.x), static_cast<float>(entry.y), p.z});
        piece->itemNo = entry.id;
        piece->gameObject()->SetActive(true);
        decorationList.push_back(piece);
      }
    }
  } else {
    for (int32_t n = 1; n <= DecorationNum; ++n) {
      FurnitureManager* piece = Copy(*base, "Decoration" + std::to_string(n));
      piece->itemNo = n;
      decorationList.push_back(piece);
    }
    SaveData* save = SaveData::instance.get();
    if (save != nullptr && save->oRMAccess) {
      for (const Tbl_User_Item& row :
           save->oRMAccess->GetDataItemList(static_cast<int32_t>(ORMAccess::CategoryType::Decoration))) {
        // Guards the index below: number 1 sits at 0 and number 32 at 31.
        if (row.item_id < 1 || row.item_id > DecorationNum) continue;
        FurnitureManager* piece = decorationList[static_cast<size_t>(row.item_id - 1)].get();
        // The row is attached even when the piece is not placed; only pieces flagged Cage1 are
        // shown.
        piece->useItem = row;
        if (row.use_flag == static_cast<int32_t>(ORMAccess::UseFlagType::Cage1)) {
          piece->gameObject()->SetActive(true);
          piece->ChangeSprite(row.item_id);
        }
      }
    }
  }
  base->gameObject()->SetActive(false);
}
