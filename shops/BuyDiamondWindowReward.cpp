// The game-wide reward grant, the reward icons and names, and the currency-use log.

#include <string>

#include "cage/CatAtlasList.h"
#include "cage/CatManager.h"
#include "engine/SceneManager.h"
#include "map/WorldManager.h"
#include "playerdata/SaveData.h"
#include "playerdata/ServerItemStrings.h"
#include "shell/LocalizationCustom.h"
#include "shell/MainManager.h"
#include "shell/SceneManager2.h"
#include "shops/BuyDiamondWindow.h"
#include "shops/CoinShop.h"
#include "toolkit/Debug.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/DeviceIdPosts.h"
#include "toolkit/json/Post.h"
#include "toolkit/json/URL.h"

namespace {

using Category = BuyDiamondWindow::Category;
using ItemType = BuyDiamondButton::ItemType;

int32_t CategoryNumber(Category category) { return static_cast<int32_t>(category); }

// A range test, so it relies on the enum keeping the owned-object categories together between Cat
// and Swing.
bool IsOwnedObject(Category category) { return category >= Category::Cat && category <= Category::Swing; }

// The normal (0) or difficult (1) star list raised to `stars` over its first `count` stages, each
// stage written at once.
void RaiseStars(SaveData& save, std::vector<int32_t>& list, int32_t gameMode, int32_t stars, int32_t count) {
  // Stars are raised but never lowered: a list of {3, 1} with stars 2 and count 4 becomes {3, 2,
  // 2, 2}. Because i grows by one, an index past the end is exactly the list's size, so push_back
  // lands on the right stage. A count of zero or less does nothing.
  for (int32_t i = 0; i < count; ++i) {
    const size_t at = static_cast<size_t>(i);
    if (at < list.size()) {
      if (list[at] < stars) list[at] = stars;
    } else {
      list.push_back(stars);
    }
    // Stages are numbered from 1 while the list starts at 0. The call is made for unchanged stages
    // as well.
    save.StageSave(gameMode, i + 1, list[at]);
  }
}

// Covers rewards whose icon depends on the category alone. A category with no fixed icon gives "",
// which SetSpriteName then sets on the sprite as its name.
std::string FixedSpriteName(Category category) {
  switch (category) {
    case Category::Coin: return "coin";
    case Category::ContinueTicket: return "continue";
    case Category::LifeUp: return "life";
    case Category::Hammer: return "sword";
    case Category::Rainbow: return "block_19_1";
    case Category::LifeLimitPlus: return "add_life";
    case Category::Bomb: return "block_16_1";
    case Category::Cross: return "block_14_1";
    case Category::Diamond: return "diamond";
    case Category::StageUnlock: return "frame_6_1";
    case Category::DifficultStageUnlock: return "frame_6_6";
    case Category::EventContinueTicket: return "continue_event";
    case Category::Badge: return "event_badge";
    case Category::MovePlus: return "move_plus";
    case Category::Shuffle: return "shuffle";
    case Category::CollectionGachaTicket: return "ticket_collection";
    case Category::DressGachaTicket: return "ticket_dress";
    default:
      if (category >= Category::CoinPack1 && category <= Category::CoinPack6) return "coin";
      return "";
  }
}

void MoveBack(ui::Sprite& sprite) {
  engine::Vector3 at = sprite.transform().localPosition();
  // The shift is relative to the current position, so a second call on the same sprite moves it
  // another 10 units.
  at.z -= 10.0f;
  sprite.transform().SetLocalPosition(at);
}

// One more owned copy of a hamster kind or furniture piece through the app manager's gift rule;
// a kind or number outside its category is refused with a warning.
void GrantOwnedCopy(int32_t categoryType, int32_t itemNo, int32_t scale) {
  const auto type = static_cast<ORMAccess::CategoryType>(categoryType);
  // Item numbers start at 1 and the category's count is itself a valid number. The test comes
  // before the gift call, so a refused number changes nothing.
  if (itemNo < 1 || itemNo > ServerItemStrings::ItemCount(type)) {
    Debug::LogWarning("BuyDiamondWindow: item " + std::to_string(itemNo) + " is not in category " +
                      std::to_string(categoryType) + "; nothing was granted");
    return;
  }
  ServerItemStrings::GetCatGift(type, itemNo, scale);
}

}  // namespace

bool BuyDiamondWindow::GrantReloadsScene(Category category) {
  return category == Category::StageUnlock || category == Category::DifficultStageUnlock || IsOwnedObject(category);
}

// Each case changes the record in memory; the common tail then reloads the scene if asked and
// saves. The meaning of itemId and itemNum depends on the category, so check the case before
// adding a caller.
int32_t BuyDiamondWindow::GetItem(Category category, int32_t itemId, int32_t itemNum, int32_t scale, bool reloadScene) {
  SaveData* save = SaveData::instance.get();
  if (save == nullptr) {
    Debug::LogWarning("BuyDiamondWindow: no save record; reward " + std::to_string(CategoryNumber(category)) +
                      " was not granted");
    return 0;
  }
  SaveData::Data& data = save->data;
  int32_t result = 0;
  // Raises the counter and keeps the new total as the result: 120 coins plus 30 leave both at 150.
  // Cases that don't use it return 0 unless they set the result themselves.
  const auto add = [&](int32_t& counter) { result = counter += itemNum; };
  switch (category) {
    case Category::Coin: add(data.coinNum); break;
    case Category::ContinueTicket: add(data.continuePoint); break;
    case Category::LifeUp: add(data.chancePoint); break;
    case Category::Hammer: add(data.hammerPoint); break;
    case Category::Rainbow: add(data.rainbowPoint); break;
    // The amount goes to both chancePoint and addChance, but the result is the new addChance. From
    // 5 and 0, an amount of 1 gives 6 and 1, and 1 is returned.
    case Category::LifeLimitPlus:
      data.chancePoint += itemNum;
      add(data.addChance);
      break;
    case Category::Bomb: add(data.bombPoint); break;
    case Category::Cross: add(data.crossPoint); break;
    case Category::Diamond: add(data.diamondPoint); break;
    case Category::EventContinueTicket: add(data.eventContinueTicket); break;
    case Category::MovePlus: add(data.movePlus); break;
    case Category::Shuffle: add(data.shuffleNum); break;
    case Category::WheelGameReStartOne: add(data.wheelGameReStartOne); break;
    case Category::WheelGameSlow: add(data.wheelGameSlow); break;
    case Category::DressCapacity: add(data.dressCapacity); break;
    case Category::CollectionGachaTicket: add(data.collectionGachaTicket); break;
    case Category::DressGachaTicket: add(data.dressGachaTicket); break;
    // Here itemId is the number of stars and itemNum the number of stages counted from the first:
    // itemId 3 with itemNum 20 brings stages 1 to 20 up to at least 3 stars. The level is set from
    // the stars afterwards, so it must follow RaiseStars.
    case Category::StageUnlock:
      WorldManager::worldMode = WorldManager::Mode::Normal;
      RaiseStars(*save, data.stageStars, 0, itemId, itemNum);
      save->SetLevelFromStar(true);
      break;
    // Same meaning of the arguments as the normal unlock, but on the separate difficult list,
    // saved under mode 1 and without setting the level.
    case Category::DifficultStageUnlock:
      WorldManager::worldMode = WorldManager::Mode::Difficult;
      RaiseStars(*save, save->stageStarsData.difficult, 1, itemId, itemNum);
      break;
    case Category::Collection:
      // Pieces are numbered from 1, so piece 1 is entry 0. One copy is added whatever itemNum
      // says.
      if (itemId >= 1 && itemId <= static_cast<int32_t>(save->collectionNumList.size())) {
        save->collectionNumList[static_cast<size_t>(itemId - 1)] += 1;
      } else {
        Debug::LogWarning("BuyDiamondWindow: collection piece " + std::to_string(itemId) +
                          " is not in the collection; nothing was granted");
      }
      break;
    case Category::DressUpGacha:
      save->GetDressItem(itemId, itemNum);
      data.gachaFree = 1;
      // Read after the grant so that the result reflects it.
      result = save->GetDress(itemId, itemNum);
      break;
    case Category::StageFree:
      // Tops chancePoint up to 5 without taking any away: 3 becomes 5, while 5 or 8 stays as it
      // is.
      if (data.chancePoint <= 4) data.chancePoint = 5;
      // The timer is replaced, not extended, so a new grant discards whatever time was left.
      // StrokeFree below does the same.
      data.stageFreeTimer = static_cast<float>(itemNum);
      break;
    case Category::StrokeFree: data.strokeFreeTimer = static_cast<float>(itemNum); break;
    default:
      if (IsOwnedObject(category)) {
        // Owned-object categories lie 40 above the category types used by the gift code, so
        // category 42 becomes type 2. Both enums have to keep this distance.
        GrantOwnedCopy(CategoryNumber(category) - 40, itemId, scale);
        // Needed for hamsters alone, and after the gift, so that the new one is there to be
        // loaded.
        if (category == Category::Cat) save->LoadUserCat();
      } else if (category >= Category::CoinPack1 && category <= Category::CoinPack6) {
        // A pack that isn't in the coin list adds nothing and falls through to the common tail,
        // returning 0.
        if (const DiamondShop::DiamondInfo* pack = CoinShop::Pack(CategoryNumber(category))) {
          // A found coin pack is the one grant that leaves the saving to a later save.
          return data.coinNum += pack->num;
        }
      }
      break;
  }
  // The category is tested as well, so a caller may pass reloadScene as true for any reward:
  // coins, for instance, never cause a reload.
  if (reloadScene && GrantReloadsScene(category)) SceneManager2::Load(engine::SceneManager::GetActiveScene().name);
  // Refused items and unhandled categories get here too, so the record is saved even when nothing
  // was granted.
  save->Save();
  return result;
}

void BuyDiamondWindow::SendUserItemsData(int32_t itemCategory, int32_t itemId, int32_t stageNumber, int32_t itemNum,
                                         int32_t itemBefore, int32_t itemAfter, int32_t diamondValue,
                                         int32_t diamondBefore, int32_t diamondAfter) {
  using Quillmarsh::Json::Post;
  const auto text = [](int32_t value) { return std::to_string(value); };
  // The list alternates key and value, so entries must be added in pairs. The keys are general log
  // fields whose names don't match the arguments: the stage number travels as CoinType, the
  // diamond figures as CoinUsage, CoinBefore and CoinAfter, and the item's amount, before and
  // after as UserState1 to UserState3.
  Quillmarsh::Json::DeviceIdPosts::Send(Quillmarsh::Json::URL::InsertUserItems(),
                                        {Post::DeviceID,   Global::deviceId,   Post::ItemCategory, text(itemCategory),
                                         Post::ItemId,     text(itemId),       Post::CoinType,     text(stageNumber),
                                         Post::CoinUsage,  text(diamondValue), Post::CoinBefore,   text(diamondBefore),
                                         Post::CoinAfter,  text(diamondAfter), Post::UserState1,   text(itemNum),
                                         Post::UserState2, text(itemBefore),   Post::UserState3,   text(itemAfter),
                                         Post::AppVerStr,  Post::AppVer});
}

// The codes can't be derived from the category or sprite names: Ground gives "f", Toy gives "d",
// and Decoration has a whole word. Categories that aren't owned objects give "".
std::string BuyDiamondWindow::GetItemPost(Category category) {
  switch (category) {
    case Category::Cat: return "c";
    case Category::Bed: return "h";
    case Category::Bowl: return "b";
    case Category::Pool: return "t";
    case Category::Ground: return "f";
    case Category::Toy: return "d";
    case Category::Food: return "fd";
    case Category::BackGround: return "w";
    case Category::Fence: return "wd";
    case Category::Hurdle: return "m";
    case Category::Decoration: return "deco_state";
    case Category::Wheel: return "wh";
    case Category::Slide: return "s";
    case Category::Swing: return "sw";
    default: return "";
  }
}

// Since numbering starts at 1, the count is also the highest valid item number, and
// GetItemSpriteName uses it as its upper bound. The default of 0 therefore makes that check reject
// every number.
int32_t BuyDiamondWindow::GetItemNum(Category category) {
  switch (category) {
    case Category::Cat: return BuyCatMax;
    case Category::Bed: return BedMax;
    case Category::Bowl: return BowlMax;
    case Category::Pool: return PoolMax;
    case Category::Ground: return GroundMax;
    case Category::Toy: return ToyMax;
    case Category::Food: return FoodMax;
    case Category::BackGround: return BackGroundMax;
    case Category::Fence: return FenceMax;
    case Category::Hurdle: return HurdleMax;
    case Category::Decoration: return DecorationMax;
    case Category::Wheel: return WheelMax;
    case Category::Slide: return SlideMax;
    case Category::Swing: return SwingMax;
    case Category::Sale: return Infinite;
    default: return 0;
  }
}

// Gives the first catalogue type of the category, the starting point for its numbered items; Max
// means the category has none.
BuyDiamondButton::ItemType BuyDiamondWindow::GetItemType(Category category) {
  switch (category) {
    case Category::Cat: return ItemType::Cat1;
    case Category::Bed: return ItemType::Bed1;
    case Category::Bowl: return ItemType::Bowl1;
    case Category::Pool: return ItemType::Pool1;
    case Category::Ground: return ItemType::Ground1;
    case Category::Toy: return ItemType::Toy1;
    case Category::Food: return ItemType::Food1;
    case Category::BackGround: return ItemType::BackGround1;
    case Category::Fence: return ItemType::Fence1;
    case Category::Hurdle: return ItemType::Hurdle1;
    case Category::Decoration: return ItemType::Decoration1;
    case Category::Wheel: return ItemType::Wheel1;
    case Category::Slide: return ItemType::Slide1;
    case Category::Swing: return ItemType::Swing1;
    default: return ItemType::Max;
  }
}

// Builds the name without checking the number, so callers that need a valid item must test the
// range themselves. Cat gives "" because hamster images are named by CatManager.
std::string BuyDiamondWindow::GetItemSpriteName(Category category, int32_t itemId) {
  const std::string n = std::to_string(itemId);
  switch (category) {
    case Category::Bed: return "bed_" + n;
    case Category::Bowl: return "bowl_" + n;
    case Category::Pool: return "pool_" + n;
    case Category::Ground: return "flooring_" + n;
    case Category::Toy: return "toy_" + n;
    case Category::Food: return "food_" + n;
    case Category::BackGround: return "back_ground_" + n;
    case Category::Fence: return "fence_" + n;
    case Category::Hurdle: return "hurdle_" + n;
    case Category::Decoration: return "decorate_" + n;
    // Wheels and swings carry an extra "_1" after the number, so wheel 3 is "wheel_3_1" while bed
    // 3 is just "bed_3".
    case Category::Wheel: return "wheel_" + n + "_1";
    case Category::Slide: return "attraction_" + n;
    case Category::Swing: return "swing_" + n + "_1";
    default: return "";
  }
}

std::string BuyDiamondWindow::GetShopItemSpriteName(Category category, int32_t itemId) {
  // The prefix is added even when the inner name is empty, so a category without sprites gives
  // "shop_icon_" and not "".
  return "shop_icon_" + GetItemSpriteName(category, itemId);
}

std::string BuyDiamondWindow::GetItemSpriteName(ui::Sprite& sprite, int32_t itemId, Category category) {
  // Tested before the sprite is touched, so an invalid number leaves its atlas, position and scale
  // as they were.
  if (itemId < 1 || itemId > GetItemNum(category)) return "";
  if (CatAtlasList* atlases = CatAtlasList::OfMainManager()) sprite.SetAtlas(atlases->shopAtlas);
  MoveBack(sprite);
  const engine::Vector3 scale = sprite.transform().localScale();
  // The height is worked out from the width, so repeated calls give the same shape: a scale of
  // (100, 100, 1) becomes (100, 76.1, 1) and stays there.
  sprite.transform().SetLocalScale({scale.x, scale.x * 0.761f, scale.z});
  return GetShopItemSpriteName(category, itemId);
}

// Picks atlas and name by kind of reward: hamsters, furniture, collection pieces, then everything
// with a fixed icon. The hide flag affects hamsters and collection pieces and is ignored for the
// others.
std::string BuyDiamondWindow::SetSpriteName(ui::Sprite& sprite, Category category, int32_t itemId, bool hide) {
  CatAtlasList* atlases = CatAtlasList::OfMainManager();
  std::string name;
  if (category == Category::Cat) {
    SaveData* save = SaveData::instance.get();
    // Without a save record there are no known kinds, so any hamster number fails the test below
    // and the name stays empty.
    const int32_t kinds = save != nullptr ? static_cast<int32_t>(save->mst_catList.size()) : 0;
    if (itemId >= 1 && itemId <= kinds) {
      if (atlases != nullptr) {
        if (auto atlas = atlases->GetAtlas(itemId)) sprite.SetAtlas(*atlas);
      }
      MoveBack(sprite);
      name = CatManager::GetImageName(itemId, 1);
      // Opaque black turns the image into a silhouette. The colour isn't set back when hide is
      // false, so a sprite that was darkened before stays dark unless its owner resets it.
      if (hide) sprite.SetColor(engine::Color{0, 0, 0, 1});
    }
  } else if (category >= Category::Bed && category <= Category::Swing) {
    name = GetItemSpriteName(sprite, itemId, category);
  } else if (category == Category::Collection) {
    if (atlases != nullptr) sprite.SetAtlas(atlases->collectionAtlas);
    // Pieces come in groups of four, both numbers starting at 1: piece 4 is "c_1_4", piece 5 is
    // "c_2_1" and piece 7 is "c_2_3". A hidden piece shows one common icon, whatever its number.
    name = hide ? "c_roulette_icon"
                : "c_" + std::to_string((itemId - 1) / 4 + 1) + "_" + std::to_string((itemId - 1) % 4 + 1);
  } else {
    name = FixedSpriteName(category);
    // A sprite used before for furniture or a hamster may still hold another atlas, so it is put
    // back on the normal one. The names are compared first, so a sprite already on that atlas
    // isn't assigned again.
    if (atlases != nullptr) {
      if (ui::Sprite* normal = atlases->normalSprite.get();
          normal != nullptr && sprite.atlas().name() != normal->atlas().name())
        sprite.SetAtlas(normal->atlas());
    }
  }
  // Comes after any atlas change above, so name and atlas belong together. An unknown item reaches
  // this with "" as well.
  sprite.SetSpriteName(name);
  return name;
}

// The name depends on the category alone. Categories without a text here, the owned objects among
// them, give "".
std::string BuyDiamondWindow::GetItemNameCity(Category category, int32_t /*itemNo*/) {
  const auto normal = LocalizationCustom::LocalizeType::Normal;
  const auto key = [&](const char* k) { return LocalizationCustom::Get(k, normal); };
  switch (category) {
    case Category::Coin: return key("85");
    case Category::ContinueTicket: return key("485");
    case Category::LifeUp: return key("84");
    case Category::Hammer: return key("90");
    case Category::Rainbow: return key("438");
    case Category::Bomb: return key("440");
    case Category::Cross: return key("442");
    case Category::Diamond: return key("49");
    case Category::EventContinueTicket: return key("503");
    case Category::Shuffle: return key("517");
    case Category::CollectionGachaTicket: return key("683");
    case Category::DressGachaTicket: return key("684");
    default:
      if (category >= Category::CoinPack1 && category <= Category::CoinPack6) {
        // Pack categories are numbered from 10001, so subtracting 10000 gives the pack's number:
        // category 10002 holding 500 coins ends in "2 (x500)". A pack missing from the coin list
        // keeps its number but shows no amount.
        std::string name = key("678") + std::to_string(CategoryNumber(category) - 10000);
        if (const DiamondShop::DiamondInfo* pack = CoinShop::Pack(CategoryNumber(category)))
          name += " (x" + std::to_string(pack->num) + ")";
        return name;
      }
      return "";
  }
}

void BuyDiamondWindow::NotSupport(ui::Sprite& iconSprite, ui::Label& itemNameLabel) {
  itemNameLabel.SetText(LocalizationCustom::Get("364", LocalizationCustom::LocalizeType::Normal));
  // Just the name is set, so the sprite's present atlas must contain this icon.
  iconSprite.SetSpriteName("block_24_1");
}

// Takes a category type, not a Category, so the numbers are those left after GetItem subtracts 40.
// The pointer leads to the shared static list itself, so changes made through it are seen by all
// users.
std::vector<BuyDiamondButton::ItemType>* BuyDiamondWindow::GetEventItemList(int32_t categoryType) {
  switch (static_cast<ORMAccess::CategoryType>(categoryType)) {
    case ORMAccess::CategoryType::Bed: return &EventBedList;
    case ORMAccess::CategoryType::Bowl: return &EventBowlList;
    case ORMAccess::CategoryType::Pool: return &EventPoolList;
    case ORMAccess::CategoryType::Ground: return &EventGroundList;
    case ORMAccess::CategoryType::Toy: return &EventToyList;
    case ORMAccess::CategoryType::Food: return &EventFoodList;
    case ORMAccess::CategoryType::BackGround: return &EventBackGroundList;
    case ORMAccess::CategoryType::Fence: return &EventFenceList;
    case ORMAccess::CategoryType::Hurdle: return &EventHurdleList;
    case ORMAccess::CategoryType::Decoration: return &EventDecorationList;
    case ORMAccess::CategoryType::Wheel: return &EventWheelList;
    case ORMAccess::CategoryType::Slide: return &EventSlideList;
    case ORMAccess::CategoryType::Swing: return &EventSwingList;
    default: return nullptr;
  }
}

void BuyDiamondWindow::ResetStatics() {
  // The result is used without a null check, so the loop's bounds must match the types that have a
  // list in GetEventItemList. The lists are emptied but the list objects stay, so pointers to them
  // remain valid.
  for (int32_t type = 2; type <= 14; ++type) GetEventItemList(type)->clear();
}
