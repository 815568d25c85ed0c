/*
 * Finds the lowest milestone that the owned pieces have reached and pays its hamster when the
 * player taps. GetItemCheckAll walks the table through GetItemCheck, which leaves the index found
 * in giveItemId and shows the milestone button. The tap comes back by name to
 * OpenHamsterGetWindow, which records the payment in the preferences, grants the hamster and opens
 * the prize window. The piece counts are read from the save at each call and not kept here.
 */
#include "minigames/CollectionManager.h"

#include <algorithm>

#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "minigames/CollectionItem.h"
#include "playerdata/SaveData.h"
#include "shell/LocalizationCustom.h"
#include "shell/SceneManager2.h"
#include "shops/BuyDiamondWindow.h"
#include "toolkit/objects/OptionalSlots.h"

namespace {

bool HasHamster(int32_t kind) {
  const SaveData* save = SaveData::instance.get();
  return save != nullptr && std::any_of(save->tbl_user_catList.begin(), save->tbl_user_catList.end(),
                                        [kind](const Tbl_User_Item& row) { return row.item_id == kind; });
}

}  // namespace

CollectionManager::CollectionManager() {
  using enum GiveItemType;
  // A row's position is its milestone index and its bit in the paid record, so reordering rows
  // would attach past payments to other hamsters. The rising counts let the scan meet the lowest
  // due milestone first.
  itemGetInfoList = {{Hamster, 25, 5, "hamster_25_1"},
                     {Hamster, 26, 10, "hamster_26_1"},
                     {Hamster, 27, 20, "hamster_27_1"},
                     {Hamster, 51, 30, "hamster_51_1"},
                     {Hamster, 52, 40, "hamster_52_1"}};
}

void CollectionManager::Start() {
  toolkit::SetShown(hamsterButton, false);
  toolkit::SetShown(helpButton, true);
}

// Counts different pieces, not copies: counts of 3, 0 and 1 give 2.
int32_t CollectionManager::HaveCollectionNum() const {
  const SaveData* save = SaveData::instance.get();
  if (save == nullptr) return 0;
  return static_cast<int32_t>(
      std::count_if(save->collectionNumList.begin(), save->collectionNumList.end(), [](int32_t n) { return n > 0; }));
}

bool CollectionManager::MilestonePaid(int32_t id) {
  // The shift stays within bits 0 to 30, clear of the sign bit; an index outside that range reads
  // as unpaid.
  return id >= 0 && id < 31 && (engine::Prefs::GetInt(PaidMilestoneKey, 0) & (1 << id)) != 0;
}

// More than a test: a due milestone also swaps the two buttons and is stored in giveItemId for the
// tap. An index already waiting there is not replaced.
bool CollectionManager::GetItemCheck(int32_t id) {
  if (id < 0 || id >= static_cast<int32_t>(itemGetInfoList.size())) return false;
  const ItemGetInfo& info = itemGetInfoList[static_cast<size_t>(id)];
  if (HaveCollectionNum() < info.collectionNum || info.getItem != GiveItemType::Hamster) return false;
  if (HasHamster(info.id) || MilestonePaid(id)) return false;
  toolkit::SetShown(hamsterButton, true);
  toolkit::SetShown(helpButton, false);
  if (giveItemId == -1) giveItemId = id;
  return true;
}

void CollectionManager::GetItemCheckAll() {
  for (int32_t id = 0; id < static_cast<int32_t>(itemGetInfoList.size()); ++id) {
    // With 12 pieces and index 0 paid, index 0 is refused, index 1 (10 pieces) is offered and the
    // scan ends.
    if (GetItemCheck(id)) return;
  }
  toolkit::SetShown(hamsterButton, false);
  SaveData* save = SaveData::instance.get();
  // Reached only when nothing is due. The help button goes once the save's own figure is 40 or
  // more; a missing save counts as 0.
  toolkit::SetShown(helpButton, (save != nullptr ? save->GetHaveCollection() : 0) < GetItemNeedMax);
}

void CollectionManager::OpenHamsterGetWindow() {
  if (giveItemId == -1) return;
  const int32_t id = giveItemId;
  // Adds one bit and keeps the others: with index 0 paid, paying index 1 stores 1 | 2 = 3.
  engine::Prefs::SetInt(PaidMilestoneKey, engine::Prefs::GetInt(PaidMilestoneKey, 0) | (1 << id));
  BuyDiamondWindow::GetItem(shops::Category::Cat, itemGetInfoList[static_cast<size_t>(id)].id, 1, 0, false);
  SetItemGetWindow(id);
  // Once this is cleared, another tap pays nothing until GetItemCheck finds a milestone due again.
  giveItemId = -1;
}

void CollectionManager::SetItemGetWindow(int32_t id) {
  if (id < 0 || id >= static_cast<int32_t>(itemGetInfoList.size())) return;
  const ItemGetInfo& info = itemGetInfoList[static_cast<size_t>(id)];
  if (itemGetSprite) BuyDiamondWindow::SetSpriteName(*itemGetSprite, shops::Category::Cat, info.id, false);
  if (!itemGetWindow) return;
  itemGetWindow->Open();
  if (itemGetWindow->titleLabel)
    itemGetWindow->titleLabel->SetText(std::to_string(info.collectionNum) +
                                       LocalizationCustom::Get("643", LocalizationCustom::LocalizeType::Normal));
}

void CollectionManager::GetHamsterCloseButton() { SceneManager2::Load(engine::SceneManager::GetActiveScene().name); }

// A missing save or a type outside the list reads as not owned.
bool CollectionManager::GetCollectionNum(int32_t type, Condition) const {
  const SaveData* save = SaveData::instance.get();
  return save != nullptr && type >= 0 && type < static_cast<int32_t>(save->collectionNumList.size()) &&
         save->collectionNumList[static_cast<size_t>(type)] > 0;
}

void CollectionManager::SetMessageWindow(int32_t type) {
  // An open window keeps its picture; only a closed one is given the next.
  if (!messageWindow || messageWindow->openFlag() || !messageSprite) return;
  messageSprite->SetSpriteName(CollectionItem::SpriteName(type));
}

int32_t CollectionManager::SetNumType(int32_t, bool) { return 0; }

void CollectionManager::SetNumConditionAll() {
  const SaveData* save = SaveData::instance.get();
  if (save == nullptr) return;
  for (size_t t = 0; t < save->mst_collectionList.size(); ++t) {
    if (save->mst_collectionList[t].condition_value != -1) SetNumType(static_cast<int32_t>(t), false);
  }
}

void CollectionManager::SetNumConditionTypeAll(Condition condition) {
  const SaveData* save = SaveData::instance.get();
  if (save == nullptr) return;
  for (size_t t = 0; t < save->mst_collectionList.size(); ++t) {
    const Mst_Collection& row = save->mst_collectionList[t];
    if (row.condition_value != -1 && row.condition == static_cast<int32_t>(condition))
      SetNumType(static_cast<int32_t>(t), false);
  }
}

const engine::MessageTable& CollectionManager::Messages() const {
  static const engine::MessageTable table(
      {
          {"OpenHamsterGetWindow", &CollectionManager::OpenHamsterGetWindow},
          {"GetHamsterCloseButton", &CollectionManager::GetHamsterCloseButton},
      },
      Component::Messages());
  return table;
}
