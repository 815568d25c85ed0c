// The ready window: the stage, its best stars, its treasure or hamster, the play lock and five
// booster slots; play spends a life (or free play), pays the chosen boosters and starts the heart
// that loads "Stage".

#include <algorithm>

#include "map/Heart.h"
#include "map/StageIcon.h"
#include "map/StageSelectManager.h"
#include "puzzle/stages/UnlockManager.h"
#include "map/WorldManager.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/NumberText.h"
#include "playerdata/SaveData.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/stages/UserStage.h"
#include "shell/LocalizationCustom.h"
#include "shell/LocalizedText.h"
#include "shell/SceneManager2.h"
#include "toolkit/Debug.h"
#include "toolkit/objects/OptionalSlots.h"

namespace {

using Mode = WorldManager::Mode;

// Takes out all entries of the type and does nothing if there are none, so callers need not check
// first.
void RemoveBooster(BlockType type) {
  auto& list = BlockManager::startCreateBlocks;
  list.erase(std::remove(list.begin(), list.end(), type), list.end());
}

}  // namespace

// Ties a slot's member pointer to its block type and the stage that opens it. UseItem and Play
// both work through this table, so a booster added here is chosen and paid by the same code.
const std::array<StageSelectManager::Booster, 5>& StageSelectManager::Boosters() {
  // The order in which Play pays them.
  static const std::array<Booster, 5> boosters{{
      {&StageSelectManager::rainbowBlock, BlockType::SameColorRelease, UNLOCK_RAINBOW_BLOCK},
      {&StageSelectManager::bombBlock, BlockType::Bomb, UNLOCK_BOMB_BLOCK},
      {&StageSelectManager::crossBlock, BlockType::CrossRelease, UNLOCK_CROSS_BLOCK},
      {&StageSelectManager::slowBlock, BlockType::Slow, UNLOCK_SLOW_BLOCK},
      {&StageSelectManager::movePlus, BlockType::AddTime, UNLOCK_MOVE_PLUS},
  }};
  return boosters;
}

// Gives null for a block type that is no booster, such as the Total that UseItem starts from.
const StageSelectManager::Booster* StageSelectManager::FindBooster(BlockType type) const {
  for (const Booster& booster : Boosters()) {
    if (booster.type == type) return &booster;
  }
  return nullptr;
}

// The stock of one booster in the live save. Missing save data counts as owning none, and so does
// a type without a booster.
int32_t StageSelectManager::Owned(BlockType type) {
  const SaveData::Data* data = SaveData::LiveData();
  if (data == nullptr) return 0;
  switch (type) {
    case BlockType::SameColorRelease: return data->rainbowPoint;
    case BlockType::Bomb: return data->bombPoint;
    case BlockType::CrossRelease: return data->crossPoint;
    case BlockType::AddTime: return data->movePlus;
    case BlockType::Slow: return data->slowPoint;
    default: return 0;
  }
}

// Stage locks hold in the normal world alone. For a lock stage of 10, a count of 8 stays locked (9
// < 10) and a count of 9 opens it, as stage 10 is then the next to play. A negative count is taken
// as 0.
bool StageSelectManager::LockedByStage(int32_t lockStage) {
  if (WorldManager::worldMode != Mode::Normal) return false;
  const int32_t played = std::max(WorldManager::GetStageStarsCount(0), 0);
  return played + 1 < lockStage;
}

// Tells whether extra moves make sense here: not in an event, and not on a stage without a
// positive TouchTotal. Text that does not parse counts as 0 and so refuses. Slots of another item
// type pass.
bool StageSelectManager::MovePlusCheck(const StageItem& stageItem) const {
  if (stageItem.itemType != ItemType::MovePlus) return true;
  if (StageModeManager::CheckEvent()) return false;
  // Stage numbers start at 1 while the stage data is read from 0, hence the minus one below.
  const int32_t stage = WorldManager::GetStageNumber();
  const auto limit = playerdata::ParseInt32(
      WorldManager::GetStageData(stage - 1, static_cast<int32_t>(StageData::DataOffset::TouchTotal)));
  return limit.value_or(0) > 0;
}

// The same test that checkItemLock draws, asked again at the tap, so a slot shown as locked cannot
// be chosen through UseItem.
bool StageSelectManager::BoosterLocked(const Booster& booster) const {
  if (LockedByStage(booster.lockStage)) return true;
  const StageItem* item = (this->*booster.slot).get();
  return booster.type == BlockType::AddTime && item != nullptr && !MovePlusCheck(*item);
}

// Draws one slot as locked or open for the current stage and applies a waiting default choice to
// it.
void StageSelectManager::checkItemLock(StageItem& stageItem, int32_t unlockStageNum, int32_t itemNum,
                                       BlockType itemNo) {
  const bool locked = LockedByStage(unlockStageNum) || (itemNo == BlockType::AddTime && !MovePlusCheck(stageItem));
  if (locked) {
    if (stageItem.numLabel) stageItem.numLabel->SetText(" ");
    if (stageItem.itemSprite) stageItem.itemSprite->SetAlpha(0.3f);
    if (stageItem.lockSprite) stageItem.lockSprite->gameObject()->SetActive(true);
    // A choice made for an earlier stage must not follow the player into one where the booster is
    // locked, so both the start list and the slot's mark are dropped.
    RemoveBooster(itemNo);
    stageItem.SetChosen(false);
  } else {
    if (stageItem.numLabel) stageItem.numLabel->SetText("x" + std::to_string(itemNum));
    if (stageItem.itemSprite) stageItem.itemSprite->SetAlpha(1);
    if (stageItem.lockSprite) stageItem.lockSprite->gameObject()->SetActive(false);
  }
  // UseItem must run while ItemDefaultUseNo still names this type: that is what makes it choose
  // the slot even if it was chosen already. Resetting to Total afterwards turns later taps back
  // into toggles.
  if (itemNo == ItemDefaultUseNo) {
    UseItem(BlockTypeName(static_cast<int32_t>(itemNo)));
    ItemDefaultUseNo = BlockType::Total;
  }
}

void StageSelectManager::ShowNotEnough(shops::CurrencyType currency) {
  if (!buyCheckWindow) return;
  buyCheckWindow->SetCurrencyType(currency);
  if (buyCheckWindow->messageWindow) buyCheckWindow->messageWindow->Open();
}

void StageSelectManager::OpenLifeWindowWhenShown() {
  if (lifePointBuyButton && lifePointBuyButton->gameObject()->activeInHierarchy()) lifePointBuyButton->OpenBuyWindow();
}

// Handles a slot's tap, or the default choice from checkItemLock: finds the booster by its block
// type name, then toggles its choice. An owned booster is chosen freely; one not owned has its
// price reserved, and Play does the real payment.
void StageSelectManager::UseItem(const std::string& itemName) {
  BlockType type = BlockType::Total;
  for (int32_t i = 0; i < kBlockTypeCount; ++i) {
    if (itemName == BlockTypeName(i)) {
      type = static_cast<BlockType>(i);
      break;
    }
  }
  const Booster* booster = FindBooster(type);
  if (booster == nullptr) return;
  StageItem* item = (this->*booster->slot).get();
  if (item == nullptr || BoosterLocked(*booster)) return;
  const int32_t owned = Owned(type);
  // The buy button's type wins because it names what is sold: the bomb slot shows Bomb but sells
  // BombOne, and price and description must match the sale.
  const ItemType rowType = item->buyButton ? item->buyButton->itemType : item->itemType;
  const int32_t price = BuyDiamondButton::GetPriceButton(rowType);
  if (itemHelpLabel) itemHelpLabel->SetText(BuyDiamondButton::GetDescriptionTextNonNewLine(rowType));
  currentItemType = rowType;
  const SaveData::Data* data = SaveData::LiveData();
  if (owned <= 0) {
    // Without lives the stage could not start, so a tap on an unowned booster offers lives
    // instead. Returning here leaves the choice as it was.
    if (data != nullptr && data->chancePoint <= 0 && lifePointBuyButton &&
        lifePointBuyButton->gameObject()->activeInHierarchy()) {
      lifePointBuyButton->OpenBuyWindow();
      return;
    }
    const int32_t diamonds = data ? data->diamondPoint : 0;
    // The balance matters just for a new choice; taking one back has to work even with no diamonds
    // left.
    if (!item->Chosen() && diamonds - Reserved() < price) {
      ShowNotEnough(BuyDiamondButton::GetCurrencyType(rowType));
      return;
    }
  }
  // Removing before the push below keeps the type in the start list at most once, even when a
  // default choice hits a slot already chosen.
  RemoveBooster(type);
  const bool wasChosen = item->Chosen();
  // An ordinary tap on a chosen slot clears it. While a default choice is pending the result is
  // true either way, so it cannot switch the slot off.
  const bool choose = !(wasChosen && ItemDefaultUseNo == BlockType::Total);
  item->SetChosen(choose);
  if (choose) BlockManager::startCreateBlocks.push_back(type);
  // Moves the reservation when the state really changed: at a price of 5, choosing adds 5 and
  // clearing takes 5 back, while choosing again adds nothing. Owned boosters reserve nothing.
  if (owned <= 0 && choose != wasChosen && header) header->diamondDummy += choose ? price : -price;
}

// Fills the window for a map stage, given its icon, or for a user-made one, given no icon and a
// userStage. The icon wins if both are passed; with neither, the title stays "STAGE" and no star
// is lit.
void StageSelectManager::OpenReadyWindow(StageIcon* icon, UserStage* userStage) {
  if (icon != nullptr) icon->SetStageData();
  if (readyWindow) readyWindow->SetOpenFlag(true);
  const int32_t n = WorldManager::GetStageNumber();
  int32_t s = 0;
  std::string title = "STAGE";
  if (icon == nullptr && userStage != nullptr) {
    StageModeManager::CreateFlag = true;
    StageModeManager::ProducerName = userStage->userName;
    StageModeManager::Psid = std::to_string(userStage->id);
    SaveData* save = SaveData::instance.get();
    ORMAccess* access = save ? save->SaveDatabase() : nullptr;
    // Without a database or a row for this id the stage counts as unplayed, and s stays 0.
    if (access != nullptr) {
      if (const auto row = access->LoadStageCreate(userStage->id)) s = row->Stage_Data;
    }
    StageData::SetCreateStageData(userStage->data);
    title = "CREATE:" + userStage->userName;
  } else if (icon != nullptr) {
    const std::vector<int32_t>* stars = WorldManager::GetStageStars();
    // Stage n has its stars at index n - 1. The bounds test leaves s at 0 for a stage the list
    // does not reach.
    if (stars && n >= 1 && static_cast<size_t>(n) <= stars->size()) s = (*stars)[static_cast<size_t>(n - 1)];
    title = "STAGE:" + std::to_string(n);
  }
  if (stageNumLabel) stageNumLabel->SetText(title);
  for (size_t i = 0; i < readyStars.size(); ++i) {
    ui::Sprite* star = readyStars[i].get();
    if (star == nullptr) continue;
    // With s at 2, indexes 0 and 1 are drawn lit at size 110 and index 2 stays unlit at 100.
    const bool earned = static_cast<int32_t>(i) < s;
    star->SetSpriteName(earned ? "result_star_1" : "result_star_2");
    star->SetDimensions(earned ? 110 : 100, earned ? 110 : 100);
  }
  if (itemHelpLabel) {
    // Max stands for no item picked yet and brings up the general note; otherwise the last tapped
    // item's description stays.
    itemHelpLabel->SetText(currentItemType == ItemType::Max
                               ? LocalizedText("414")
                               : BuyDiamondButton::GetDescriptionTextNonNewLine(currentItemType));
  }
  const SaveData::Data* data = SaveData::LiveData();
  // The slow slot is not refreshed here.
  struct Refresh {
    engine::Ref<StageItem> StageSelectManager::*slot;
    int32_t lock;
    int32_t owned;
    BlockType type;
  };
  const Refresh refresh[] = {
      {&StageSelectManager::rainbowBlock, UNLOCK_RAINBOW_BLOCK, data ? data->rainbowPoint : 0,
       BlockType::SameColorRelease},
      {&StageSelectManager::bombBlock, UNLOCK_BOMB_BLOCK, data ? data->bombPoint : 0, BlockType::Bomb},
      {&StageSelectManager::crossBlock, UNLOCK_CROSS_BLOCK, data ? data->crossPoint : 0, BlockType::CrossRelease},
      {&StageSelectManager::movePlus, UNLOCK_MOVE_PLUS, data ? data->movePlus : 0, BlockType::AddTime}};
  // This can do more than draw: checkItemLock may call UseItem for the default booster, which
  // chooses it and reserves its price.
  for (const Refresh& r : refresh) {
    if (StageItem* item = (this->*r.slot).get()) checkItemLock(*item, r.lock, r.owned, r.type);
  }
  ApplyPlayLock(n, userStage != nullptr && icon == nullptr);

  // Cleared first, so a treasure from the stage opened before cannot remain set when this one has
  // none or has already given it.
  StageModeManager::stageTreasureItem.reset();
  if (icon != nullptr && icon->treasureFlag) {
    // On a hamster stage the treasure panel stays hidden, yet the treasure is still recorded below
    // for a first clear.
    toolkit::SetShown(treasureWindow, !icon->catFlag);
    if (!icon->catFlag) {
      if (treasureItem) BuyDiamondWindow::SetSpriteName(*treasureItem, icon->treasureCategory, 1, false);
      if (treasureNum) treasureNum->SetText("x" + std::to_string(icon->treasureNum));
    }
    // No star means the stage is not yet beaten and its treasure is still to be won. From one star
    // on, the check mark shows it as taken and nothing is recorded.
    if (s < 1) {
      toolkit::SetShown(treasureCheck, false);
      StageModeManager::stageTreasureItem = StageModeManager::StageTreasureItem{
          static_cast<int32_t>(icon->treasureCategory), icon->treasureId, icon->treasureNum};
    } else {
      toolkit::SetShown(treasureCheck, true);
    }
  } else {
    toolkit::SetShown(treasureWindow, false);
  }

  if (icon != nullptr && icon->catFlag) {
    if (catSprite) {
      // The position is kept across SetSpriteName and put back, so changing the picture cannot
      // shift the sprite in the panel.
      const engine::Vector3 at = catSprite->transform().localPosition();
      BuyDiamondWindow::SetSpriteName(*catSprite, shops::Category::Cat, icon->catNo, false);
      catSprite->transform().SetLocalPosition(at);
      // A hamster not yet opened appears as a black shape, except at stage index 1.
      const bool dark = !icon->openFlag && icon->stageIndex != 1;
      catSprite->SetColor(dark ? engine::Color::black() : engine::Color::white());
    }
    if (descriptionLabel) descriptionLabel->SetText(icon->openFlag ? LocalizedText("636") : icon->GetDescriptionText());
    toolkit::SetShown(descriptionWindow, n != 1);
  } else {
    toolkit::SetShown(descriptionWindow, false);
  }
}

// Checks everything before changing anything: first the price of all the boosters, then the lives.
// Once both pass, the heart animation starts and the boosters are paid.
void StageSelectManager::Play() {
  SaveData* save = SaveData::instance.get();
  if (save == nullptr) return;
  SaveData::Data& data = save->data;
  // Chosen boosters that are not owned are bought now. The reservation only holds the price back
  // on the map: the balance is checked again here, and a play that cannot pay buys nothing and
  // does not start.
  int32_t cost = 0;
  // Adds up the whole price first, so payment is all or nothing: boosters at 3 and 4 with 6
  // diamonds make 7 > 6, and neither is bought.
  for (const Booster& booster : Boosters()) {
    const StageItem* item = (this->*booster.slot).get();
    if (item && item->Chosen() && Owned(booster.type) <= 0 && item->buyButton) {
      cost += BuyDiamondButton::GetPriceButton(item->buyButton->itemType);
    }
  }
  if (cost > data.diamondPoint) {
    ShowNotEnough(shops::CurrencyType::Diamond);
    return;
  }
  // Two things make a play free: the difficult world while its stages are free, or a running
  // stageFreeTimer. Either one lets the play start without lives.
  bool free = WorldManager::worldMode == Mode::Difficult && DiamondShop::DifficultStageFree;
  if (data.stageFreeTimer > 0) {
    SaveData::StageFreePlay = true;
    free = true;
  }
  if (data.chancePoint <= 0 && !free) {
    OpenLifeWindowWhenShown();
    return;
  }
  if (heart) {
    heart->PlayAnimation(gameObject(), "PlayStage", playButton.get(), free);
  }
  // These blockers take the touches during the animation, so a second tap cannot reach the play
  // button and pay again.
  if (readyWindow && readyWindow->endMyFillter) readyWindow->endMyFillter->SetActive(true);
  toolkit::SetShown(animeFilter, true);
  for (const Booster& booster : Boosters()) {
    StageItem* item = (this->*booster.slot).get();
    // The slots skipped here are the ones left out of the sum above, so the amount taken equals
    // the amount checked.
    if (!item || !item->Chosen() || Owned(booster.type) > 0 || !item->buyButton) continue;
    data.diamondPoint -= BuyDiamondButton::GetPriceButton(item->buyButton->itemType);
    item->buyButton->BuySccessItem();
  }
  if (header) {
    // The real price has just been taken, so the reservation has to go or it would be counted
    // twice.
    header->diamondDummy = 0;
    header->diamondDummyNow = 0;
  }
  for (const Booster& booster : Boosters()) {
    if (StageItem* item = (this->*booster.slot).get()) item->update = false;
  }
  // Without a lives display there is no flight to wait for.
  if (!heart) PlayStage();
}

void StageSelectManager::PlayStage() { SceneManager2::Load("Stage"); }

// Lifts the touch blocker and brings up the unlock notice and a waiting sale before the ready
// window is filled for the manager's current stageIcon.
void StageSelectManager::SetNextStageReadyWindow() {
  toolkit::SetShown(animeFilter, false);
  if (UnlockManager* notice = unlockManager.get()) notice->CheckUnlockItem();
  if (header && header->saleWindowOpenFlag && header->saleWindow) header->saleWindow->Open();
  OpenReadyWindow(stageIcon.get(), nullptr);
}
