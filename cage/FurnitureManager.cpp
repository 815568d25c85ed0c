/*
 * Decides which item a furniture slot shows and where it stands. Init finds the item, from
 * VisitManager's entry in visit mode and otherwise from the player's item rows, and restores its
 * position. ChangeSprite then shows the picture, fits the collider and writes the position back.
 * An itemNo of -1 means the slot is empty.
 */
#include "cage/FurnitureManager.h"

#include "cage/StationaryMove.h"
#include "cage/VisitManager.h"
#include "engine/GameObject.h"
#include "playerdata/SaveData.h"
#include "shops/BuyDiamondWindow.h"

namespace {

ORMAccess* Access() {
  SaveData* save = SaveData::instance.get();
  return save != nullptr ? save->oRMAccess.get() : nullptr;
}

constexpr int32_t kNoPosition = -9999;
constexpr int32_t kRewardOffset = 40;

}  // namespace

void FurnitureManager::Start() {
  // Must come first: it sets itemNo and restores the stored position, which ChangeSprite then
  // saves. The other way round, the scene's position would overwrite the stored one.
  Init();
  ChangeSprite(itemNo);
}

void FurnitureManager::Update() {
  if (!rotFlag) return;
  engine::Vector3 e = transform().localEulerAngles();
  // Added once per Update without regard to frame time, so a rotValue of 2 at 60 updates a second
  // turns 120 degrees.
  e.z += rotValue;
  transform().SetLocalEulerAngles(e);
}

void FurnitureManager::MoveTo(float x, float y) {
  engine::Vector3 p = transform().localPosition();
  p.x = x;
  p.y = y;
  transform().SetLocalPosition(p);
}

void FurnitureManager::Init() {
  if (VisitManager::VisitMode) {
    if (itemType != ORMAccess::CategoryType::Decoration) {
      const std::optional<VisitManager::Item> entry = VisitManager::GetItemInfo(Category());
      if (entry) {
        itemNo = entry->id;
        // kNoPosition on either axis leaves the object where the scene put it.
        if (posUpdateFlag && entry->x != kNoPosition && entry->y != kNoPosition) {
          MoveTo(static_cast<float>(entry->x), static_cast<float>(entry->y));
        }
      } else {
        itemNo = -1;
      }
    }
  } else {
    // A row that is already set is kept and skips the lookup. Otherwise the row in use in Cage1
    // wins, and a row marked LastUse is taken only when there is none.
    if (!useItem) {
      if (ORMAccess* access = Access()) {
        const std::vector<Tbl_User_Item> rows = access->GetDataItemList(Category());
        for (const Tbl_User_Item& row : rows) {
          if (row.use_flag == static_cast<int32_t>(ORMAccess::UseFlagType::Cage1)) {
            useItem = row;
            break;
          }
        }
        if (!useItem) {
          for (const Tbl_User_Item& row : rows) {
            if (row.state05 == static_cast<int32_t>(ORMAccess::State05Type::LastUse)) {
              useItem = row;
              break;
            }
          }
        }
      }
      if (!useItem) itemNo = -1;
    }
    if (useItem) {
      itemNo = useItem->item_id;
      const auto state = static_cast<ORMAccess::State05Type>(useItem->state05);
      if (posUpdateFlag && (state == ORMAccess::State05Type::Use || state == ORMAccess::State05Type::LastUse)) {
        UpdatePositionFromDatabase();
      }
    }
  }
  if (StationaryMove* move = stationaryMove.get()) {
    // Done last, once the position above is settled.
    move->InitWall();
    move->CheckCollisionWall();
  }
}

void FurnitureManager::ShowItem(int32_t number) {
  // A slot marked always cannot be emptied: -1 or 0 becomes item 1, so the hiding below does not
  // apply to it.
  if (always && number <= 0) number = 1;
  itemNo = number;
  if (itemSprite) {
    itemSprite->gameObject()->SetActive(number != -1);
    // The shop's categories for these pictures lie kRewardOffset above the slot's own, so category
    // 3 is asked for as 43.
    itemSprite->SetSpriteName(BuyDiamondWindow::GetItemSpriteName(
        static_cast<BuyDiamondWindow::Category>(Category() + kRewardOffset), number));
    if (panel) panel->gameObject()->SetActive(itemSprite->gameObject()->activeSelf());
  }
}

void FurnitureManager::ApplySpriteSize() {
  if (itemSprite) {
    itemSprite->MakePixelPerfect();
    // Has to follow MakePixelPerfect, so that the collider takes the size of the new picture. Its
    // depth is kept.
    if (colliderSizeAuto && boxCollider) {
      boxCollider->size = {static_cast<float>(itemSprite->width()), static_cast<float>(itemSprite->height()),
                           boxCollider->size.z};
    }
  }
  if (StationaryMove* move = stationaryMove.get()) move->InitWallReset();
}

void FurnitureManager::ChangeSprite(int32_t number) {
  ShowItem(number);
  ApplySpriteSize();
  UpdatePositionDatabase();
}

void FurnitureManager::UpdatePositionFromDatabase() {
  if (!useItem) return;
  MoveTo(static_cast<float>(useItem->state01), static_cast<float>(useItem->state02));
}

void FurnitureManager::UpdatePositionDatabase() {
  // A visited cage's layout must not be written into the player's own rows.
  if (!posUpdateFlag || VisitManager::VisitMode) return;
  ORMAccess* access = Access();
  if (access == nullptr) return;
  const engine::Vector3 p = transform().localPosition();
  access->UpdatePosition(Category(), itemNo, 0, p.x, p.y, static_cast<int32_t>(ORMAccess::State05Type::Use));
}

void FurnitureManager::SetRotate(bool flag, float value) {
  rotFlag = flag;
  rotValue = value;
}

bool FurnitureManager::SpriteShown() const { return itemSprite && itemSprite->gameObject()->activeInHierarchy(); }

bool FurnitureManager::Dragged() const { return stationaryMove && stationaryMove->catchFlag; }

FurnitureManager::FurnitureManager() = default;
FurnitureManager::FurnitureManager(const FurnitureManager& other) = default;
