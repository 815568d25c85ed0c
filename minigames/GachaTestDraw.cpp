// The capsule gacha's draw: the groups of one gacha built from the prize table, the two weighted
// stages (group, then member), the grant with its log line, and the prize shown in the capsule.
#include <algorithm>
#include <charconv>
#include <set>

#include "cage/CageManager.h"
#include "cage/DressUp.h"
#include "cage/HamsterAnimation.h"
#include "engine/GameObject.h"
#include "engine/media/Animator.h"
#include "minigames/GachaTest.h"
#include "minigames/RouletteGroups.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/SaveData.h"
#include "shell/MainManager.h"
#include "shops/BuyDiamondButton.h"
#include "shops/BuyDiamondWindow.h"
#include "toolkit/Debug.h"
#include "toolkit/objects/OptionalSlots.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace {

using shops::Category;

// Drops the fraction, so 12.9 counts as 12. Draw and Chance both total the groups this way, which
// keeps the logged chance on the same total as the draw.
int32_t Truncated(float value) { return static_cast<int32_t>(value); }

bool SaveOwnsHamster(const SaveData& save, int32_t kind) {
  return std::any_of(save.tbl_user_catList.begin(), save.tbl_user_catList.end(),
                     [kind](const Tbl_User_Item& row) { return row.item_id == kind; });
}

// Whether a member row may be drawn for this player now.
bool Drawable(const GachaTest::RouletteList& row, int32_t rouletteNum) {
  const SaveData* save = SaveData::instance.get();
  const auto category = static_cast<Category>(row.e_cat);
  if (category == Category::Collection) {
    // Pieces are numbered from 1, so the list's size is itself the last valid number: with 44
    // counts, 44 passes and 45 does not.
    return save == nullptr || row.e_id <= static_cast<int32_t>(save->collectionNumList.size());
  }
  const bool tutorial = CageManager::DressUpTutorialFlag() >= 1;
  if (category == Category::DressUpGacha) {
    if (save == nullptr) return true;
    // For dress-up rows e_id is the dress type and e_vol the item's number within it, not an
    // amount. During the tutorial numbers above 10 are held back.
    if (tutorial && row.e_vol > GachaTest::TutorialLimitNo) return false;
    // A negative type names no dress type either.
    if (row.e_id < 0 || row.e_id > 2) return false;
    // The range check above must come first, because the type is used as an index here.
    return row.e_vol <= DressUp::TypeItemMax[static_cast<size_t>(row.e_id)];
  }
  if (category == Category::Cat) {
    if (tutorial && rouletteNum == GachaTest::GachaIDDressUp) return false;
    // A hamster kind the player already has is not drawn again; without a save record nothing
    // counts as owned.
    return save == nullptr || !SaveOwnsHamster(*save, row.e_id);
  }
  return true;
}

// Any id other than the collection gacha's selects the dress-up row. The enum value serves as the
// index, and a list too short for it gives null, which GetItem handles.
BuyDiamondButton::Item* CatalogueRow(int32_t gachaId) {
  const auto type = gachaId == GachaTest::GachaIDCollection ? BuyDiamondButton::ItemType::CollectionGacha
                                                            : BuyDiamondButton::ItemType::DressUpGacha;
  auto& rows = BuyDiamondButton::itemList();
  const auto index = static_cast<size_t>(type);
  return index < rows.size() ? &rows[index] : nullptr;
}

}  // namespace

void GachaTest::CreateTarget(int32_t rouletteNum) {
  gachaId = rouletteNum;
  // With an empty prize table the groups of the previous call are kept.
  if (!roulette_list.empty()) categoryList.clear();
  const auto ofThisGacha = [rouletteNum](const RouletteList& row) { return row.gacca_id == rouletteNum; };
  // The first test admits rows this player can draw now; the second asks only whether a row
  // belongs to this gacha.
  roulettegroups::AddGroups(
      categoryList, roulette_list,
      [&](const RouletteList& row) { return ofThisGacha(row) && Drawable(row, rouletteNum); }, ofThisGacha);
}

void GachaTest::TouchStart(const std::string& gachaNo) {
  int32_t number = 0;
  const auto [end, error] = std::from_chars(gachaNo.data(), gachaNo.data() + gachaNo.size(), number);
  // The whole text must be a number: "3" is accepted, while "3x" or an empty text is logged and
  // draws nothing.
  if (error != std::errc{} || end != gachaNo.data() + gachaNo.size()) {
    Debug::LogWarning("GachaTest: \"" + gachaNo + "\" is not a gacha number");
    return;
  }
  Draw(number);
}

// Picks a group, then a member, by testing each in turn against a random number below the weight
// still left. With weights 50, 30 and 20 the first wins on 50 of 100, the second on 30 of the
// remaining 50, which is 30 percent overall, and the last on 20 of 20.
void GachaTest::Draw(int32_t gachaNo) {
  CreateTarget(gachaNo);
  int32_t total = 0;
  for (const Category& group : categoryList) total += Truncated(group.percentage);
  // Index 0 also stands when no group wins, as when every weight is 0.
  prizeNo = 0;
  for (size_t i = 0; i < categoryList.size(); ++i) {
    if (categoryList[i].percentage > static_cast<float>(randomRange(total))) {
      prizeNo = static_cast<int32_t>(i);
      break;
    }
    total -= Truncated(categoryList[i].percentage);
  }
  if (categoryList.empty()) return;
  // A reference into categoryList, so nothing called below may rebuild that list before ShowPrize
  // has used it.
  const Category& group = categoryList[static_cast<size_t>(prizeNo)];
  int32_t weights = 0;
  for (int32_t weight : group.p_weight) weights += weight;
  pieceListNo = 0;
  for (size_t i = 0; i < group.p_weight.size(); ++i) {
    if (group.p_weight[i] > randomRange(weights)) {
      pieceListNo = static_cast<int32_t>(i);
      break;
    }
    weights -= group.p_weight[i];
  }
  // Must be set before GetItem, which asks DrawnGroup for the prize and would otherwise grant
  // nothing on the first draw.
  drawn_ = true;
  // Has to run before GetItem: once the prize is granted, a first piece would no longer look new.
  ShowNewMark(group);
  ShowBalls();
  GetItem();
  ShowPrize(group);
  if (gachaAnimator) {
    gachaAnimator->gameObject()->SetActive(true);
    // The object may have played before, so its current state is restarted from time 0.
    const engine::AnimatorStateInfo state = gachaAnimator->GetCurrentAnimatorStateInfo();
    if (!state.name.empty()) gachaAnimator->Play(state.name, 0, 0.0f);
  }
  if (MainManager* main = MainManager::instance.get()) main->PlaySound(MainManager::SoundType::Gacha);
}

const GachaTest::Category* GachaTest::DrawnGroup() const {
  // The range check also covers a later CreateTarget that left fewer groups than the drawn index
  // needs.
  if (!drawn_ || prizeNo < 0 || static_cast<size_t>(prizeNo) >= categoryList.size()) return nullptr;
  return &categoryList[static_cast<size_t>(prizeNo)];
}

void GachaTest::ShowNewMark(const Category& group) {
  SaveData* save = SaveData::instance.get();
  if (save == nullptr || !newSprite) return;
  const auto k = static_cast<size_t>(pieceListNo);
  bool fresh = false;
  if (group.category[k] == shops::Category::Collection) {
    // Piece 7 is counted at index 6. A number outside the list is never marked new.
    const int32_t index = group.itemId[k] - 1;
    fresh = index >= 0 && index < static_cast<int32_t>(save->collectionNumList.size()) &&
            save->collectionNumList[static_cast<size_t>(index)] <= 0;
  } else if (group.category[k] == shops::Category::DressUpGacha) {
    fresh = save->GetDress(group.itemId[k], group.itemNum[k]) == 0;
  }
  newSprite->SetActive(fresh);
}

void GachaTest::ShowBalls() {
  // Collects the rarities found in any group of this gacha, sorted and without duplicates.
  std::set<int32_t> present;
  for (const Category& group : categoryList) {
    for (int32_t rare : group.rare) {
      if (rare >= 1 && rare <= 4) present.insert(rare);
    }
  }
  const std::vector<int32_t> rarities(present.begin(), present.end());
  for (size_t k = 0; k < ballSpriteList.size(); ++k) {
    ui::Sprite* ball = ballSpriteList[k].get();
    if (ball == nullptr) continue;
    int32_t rare = 0;  // no rarity of 1 to 4 at all: the plain capsule
    // With rarities 1 and 3 present, balls 0 and 2 show them and the other balls each take 1 or 3
    // at random, so no ball shows a colour that cannot be drawn.
    if (k < 4 && present.count(static_cast<int32_t>(k) + 1) != 0) {
      rare = static_cast<int32_t>(k) + 1;
    } else if (!rarities.empty()) {
      rare = rarities[static_cast<size_t>(randomRange(static_cast<int32_t>(rarities.size())))];
    }
    ball->SetSpriteName(SetBallSprite(rare));
  }
}

void GachaTest::ShowPrize(const Category& group) {
  const auto k = static_cast<size_t>(pieceListNo);
  const bool dress = group.category[k] == shops::Category::DressUpGacha;
  if (itemSprite) itemSprite->SetAlpha(0);
  if (dress && hamsterAnimation && dressUpItemObject) {
    engine::GameObject* hamster = hamsterAnimation->gameObject();
    // Parent, scale and position are reset on each dress-up draw, so changes made to the hamster
    // since the last one do not carry over.
    hamster->transform().SetParent(&dressUpItemObject->transform(), false);
    hamster->transform().SetLocalScale({1, 1, 1});
    hamster->transform().SetLocalPosition({0, 0, 0});
  }
  toolkit::SetShown(dressUpItemObject, dress);
  toolkit::SetShown(collectionItemObject, !dress);
  if (dress && hamsterAnimation) {
    hamsterAnimation->gameObject()->SetActive(true);
    hamsterAnimation->ChangeMotion(CatManager::MotionType::None);
  }
  if (ballSprite) ballSprite->SetSpriteName(SetBallSprite(group.rare[k]));
  if (collectionItemSprite)
    BuyDiamondWindow::SetSpriteName(*collectionItemSprite, group.category[k], group.itemId[k], false);
  if (itemNumLabel) {
    itemNumLabel->SetText("x" + std::to_string(group.itemNum[k]));
    // For a dress-up prize itemNum is the item's number, so showing it as "x5" would read as an
    // amount.
    itemNumLabel->gameObject()->SetActive(group.itemNum[k] > 0 && !dress);
  }
}

// A group of 25 out of 100 and a member of 1 out of 4 give 0.25 * 0.25 = 0.0625, so 62 per mille
// after the fraction is cut.
int32_t GachaTest::Chance(const Category& group) const {
  int32_t total = 0;
  for (const Category& each : categoryList) total += Truncated(each.percentage);
  int32_t weights = 0;
  for (int32_t weight : group.p_weight) weights += weight;
  // Guards the division below; with no weight at all the chance is reported as 0.
  if (total == 0) return 0;
  double chance = static_cast<double>(group.percentage) / total;
  if (weights > 0) chance *= static_cast<double>(group.p_weight[static_cast<size_t>(pieceListNo)]) / weights;
  return static_cast<int32_t>(chance * 1000);
}

void GachaTest::GetItem() {
  const Category* group = DrawnGroup();
  if (group == nullptr) return;
  const auto k = static_cast<size_t>(pieceListNo);
  // The grant comes first because its result goes into the log line.
  const int32_t result = BuyDiamondWindow::GetItem(group->category[k], group->itemId[k], group->itemNum[k], 0, false);
  // Other gacha ids still grant their prize, but are neither logged nor charged to a ticket or the
  // free draw.
  if (gachaId != GachaIDCollection && gachaId != GachaIDDressUp) return;
  const BuyDiamondButton::Item* row = CatalogueRow(gachaId);
  // A missing catalogue row counts as not coins, so it is logged with code 21 and price 0.
  const bool coins = row != nullptr && row->currency == BuyDiamondButton::CurrencyType::Coin;
  const auto logId = gachaId == GachaIDCollection ? shops::ItemId::CollectionRoulette : shops::ItemId::DressUpGacha;
  BuyDiamondWindow::SendUserItemsData(static_cast<int32_t>(group->category[k]), static_cast<int32_t>(logId),
                                      group->itemId[k], group->itemNum[k], result, coins ? 1 : 21,
                                      group->id + pieceListNo, Chance(*group), row != nullptr ? row->itemPrice : 0);
  SaveData* save = SaveData::instance.get();
  if (save == nullptr) return;
  if (gachaId == GachaIDDressUp) {
    if (TicketUseDress) {
      // The flag is cleared as the ticket is spent, so the next draw does not take another one.
      TicketUseDress = false;
      --save->data.dressGachaTicket;
      save->Save();
    }
    return;
  }
  if (TicketUseCollection) {
    TicketUseCollection = false;
    --save->data.collectionGachaTicket;
    save->Save();
  }
  if (FreeCollection) {
    FreeCollection = false;
    // Taking the free draw restarts its waiting time, and saving at once keeps that across a
    // restart.
    save->data.collectionGachaTimer = static_cast<float>(DiamondShop::CollectionGachaTime.Get());
    save->Save();
  }
}
