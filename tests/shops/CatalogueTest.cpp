// The item catalogue: its 201 rows checked against the rules as a table, the run-time writes that
// every reader sees, and the reads over the save record.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/GameObject.h"
#include "playerdata/ORMAccessMst.h"
#include "shell/LocalizationCustom.h"
#include "shops/BuyDiamondButton.h"
#include "shops/BuyDiamondWindow.h"
#include "tests/shops/ShopsFixture.h"

namespace {

using shopstest::ShopsTest;
using Item = BuyDiamondButton::Item;
using ItemType = BuyDiamondButton::ItemType;
using Category = BuyDiamondButton::Category;
using Currency = BuyDiamondButton::CurrencyType;

// The row's position is its type's number. at() throws for a type outside the table, so a wrong
// number fails the test and does not read past the end.
const Item& RowOf(ItemType type) { return BuyDiamondButton::itemList().at(static_cast<size_t>(type)); }

// One furniture family: its rows are consecutive, starting at first, and their texts and icons are
// built from name and spriteWord. The two words may differ, as with Ground and "flooring" or Slide
// and "attraction".
struct Family {
  const char* name;
  const char* spriteWord;
  Category category;
  ItemType first;
  int count;
};

// The families in item-type order.
const std::vector<Family> kFamilies = {
    {"Bed", "bed", Category::Bed, ItemType::Bed1, 22},
    {"Bowl", "bowl", Category::Bowl, ItemType::Bowl1, 7},
    {"Pool", "pool", Category::Pool, ItemType::Pool1, 7},
    {"Ground", "flooring", Category::Ground, ItemType::Ground1, 12},
    {"Food", "food", Category::Food, ItemType::Food1, 7},
    {"BackGround", "back_ground", Category::BackGround, ItemType::BackGround1, 8},
    {"Fence", "fence", Category::Fence, ItemType::Fence1, 8},
    {"Decoration", "decoration", Category::Decoration, ItemType::Decoration1, 32},
    {"Wheel", "wheel", Category::Wheel, ItemType::Wheel1, 21},
    {"Hurdle", "hurdle", Category::Hurdle, ItemType::Hurdle1, 5},
    {"Toy", "toy", Category::Toy, ItemType::Toy1, 5},
    {"Slide", "attraction", Category::Slide, ItemType::Slide1, 5},
    {"Swing", "swing", Category::Swing, ItemType::Swing1, 5},
};

// The thirteen counts add up to 144. Starting from type 56 they end just before 200, which is Max,
// and the row of Max itself makes 201.
TEST(CatalogueRows, FurnitureFamiliesFollowTheirRuleAndFillTypes56To199) {
  ASSERT_EQ(BuyDiamondButton::itemList().size(), 201u);
  int next = static_cast<int>(ItemType::Bed1);
  for (const Family& family : kFamilies) {
    // next is the running total of the earlier counts, so a gap or an overlap between families
    // shows here. Bed takes 56 to 77, and Bowl has to begin at 78.
    EXPECT_EQ(static_cast<int>(family.first), next) << family.name;
    // The purchase window holds its own first type and count per category; they must agree with
    // the rows or the shop would list the wrong pieces.
    EXPECT_EQ(BuyDiamondWindow::GetItemType(family.category), family.first) << family.name;
    EXPECT_EQ(BuyDiamondWindow::GetItemNum(family.category), family.count) << family.name;
    for (int n = 1; n <= family.count; ++n) {
      const Item& row = RowOf(static_cast<ItemType>(next + n - 1));
      const std::string name = family.name + std::to_string(n);
      EXPECT_EQ(row.title, "") << name;
      EXPECT_EQ(row.text, name);
      // Ground 3, for example, has the text "Ground3" but the icon "shop_icon_flooring_3".
      EXPECT_EQ(row.itemSpriteName, std::string("shop_icon_") + family.spriteWord + "_" + std::to_string(n));
      EXPECT_EQ(row.itemAtlasName, "Shop") << name;
      EXPECT_EQ(row.currency, Currency::Coin) << name;
      // For furniture addNum is the piece's number within its family, counted from 1, and not an
      // amount to add.
      EXPECT_EQ(row.addNum, n) << name;
      EXPECT_EQ(row.category, family.category) << name;
      EXPECT_EQ(row.unlockLevel, 0) << name;
      EXPECT_EQ(row.unlockTrainingLevel, 0) << name;
      EXPECT_GE(row.itemPrice, 0) << name;
    }
    next += family.count;
  }
  // Ending exactly on Max shows that no type between the last family and Max is left unchecked.
  EXPECT_EQ(next, static_cast<int>(ItemType::Max));
  // The first piece of these families is free; every other piece costs coins.
  const std::set<Category> freeFirst = {Category::Bowl, Category::Ground, Category::Food, Category::BackGround,
                                        Category::Fence};
  for (const Family& family : kFamilies) {
    for (int n = 1; n <= family.count; ++n) {
      const int price = RowOf(static_cast<ItemType>(static_cast<int>(family.first) + n - 1)).itemPrice;
      // Compares two truth values, so it fails both when a free piece has a price and when another
      // piece costs nothing.
      EXPECT_EQ(price == 0, n == 1 && freeFirst.contains(family.category)) << family.name << n << " costs " << price;
    }
  }
  EXPECT_EQ(RowOf(ItemType::Wheel7).itemPrice, 2500);
  EXPECT_EQ(RowOf(ItemType::Wheel7).addNum, 7);
  EXPECT_EQ(RowOf(ItemType::Bed22).itemPrice, 13500);
  EXPECT_EQ(RowOf(ItemType::Decoration21).itemPrice, 750);
  EXPECT_EQ(RowOf(ItemType::Swing5).itemPrice, 9400);
}

// Compares chosen rows field by field, with the type number in the failure message. The values are
// those before any price change, so a test that writes to the catalogue has to reset it.
TEST(CatalogueRows, NamedRowsHoldTheirValues) {
  struct Case {
    ItemType type;
    std::string title, text, sprite, atlas;
    Currency currency;
    int price, addNum;
    Category category;
  };
  // An empty string is an expected value too: MovePlus has no sprite, and GuildCreate has neither
  // texts nor sprite. CatCapacity2 and CatCapacity12 share their texts and differ in price, 10
  // against 240.
  const std::vector<Case> cases = {
      {ItemType::ContinueTicket, "485", "486", "continue", "", Currency::Diamond, 10, 1, Category::ContinueTicket},
      {ItemType::LifeUp, "487", "488", "life", "", Currency::Diamond, 10, 5, Category::LifeUp},
      {ItemType::Hammer, "489", "490", "sword", "", Currency::Diamond, 21, 3, Category::Hammer},
      {ItemType::LifeLimitPlus, "493", "494", "add_life", "", Currency::Diamond, 150, 3, Category::LifeLimitPlus},
      {ItemType::Slow, "495", "496", "block_21_1", "", Currency::Diamond, 15, 3, Category::Slow},
      {ItemType::StagePlayUnlock, "501", "502", "frame_6_lock", "", Currency::Diamond, 10, 1, Category::StageUnlock},
      {ItemType::HammerOne, "505", "506", "sword", "", Currency::Diamond, 8, 1, Category::Hammer},
      {ItemType::CrossOne, "513", "514", "block_14_1", "", Currency::Diamond, 5, 1, Category::Cross},
      {ItemType::MovePlus, "515", "516", "", "", Currency::Diamond, 6, 1, Category::MovePlus},
      {ItemType::TrainingStamina, "521", "522", "ham_level_star", "", Currency::Diamond, 8, 0,
       Category::TrainingStamina},
      {ItemType::CollectionGacha, "523", "524", "c_roulette_icon", "Item", Currency::Coin, 300, 0,
       Category::CollectionGacha},
      {ItemType::DressUpGacha, "", "525", "c_roulette_icon", "Item", Currency::Diamond, 8, 0, Category::DressUpGacha},
      {ItemType::StageFree, "", "526", "life", "", Currency::Diamond, 30, 3600, Category::StageFree},
      {ItemType::StrokeFree, "", "527", "ham_level_star", "", Currency::Diamond, 30, 120, Category::StrokeFree},
      {ItemType::WheelGameHard, "", "", "", "", Currency::Coin, 500, 3, Category::WheelGame},
      {ItemType::WheelGameSlow, "", "529", "", "", Currency::Coin, 50, 1, Category::WheelGameSlow},
      {ItemType::DressCapacity, "530", "531", "ribbon", "Animetion", Currency::Diamond, 10, 1, Category::DressCapacity},
      {ItemType::DiseaseMedicine, "532", "533", "syringe", "Item", Currency::Coin, 3, 1, Category::DiseaseMedicine},
      {ItemType::GuildCreate, "", "", "", "", Currency::Diamond, 10, 1, Category::GuildCreate},
      {ItemType::CatCapacity2, "534", "535", "cat_face", "", Currency::Diamond, 10, 1, Category::CatCapacity},
      {ItemType::CatCapacity12, "534", "535", "cat_face", "", Currency::Diamond, 240, 1, Category::CatCapacity},
      {ItemType::BabyCapacity, "536", "537", "cat_face", "", Currency::Diamond, 10, 5, Category::BabyCatCapacity},
      {ItemType::CouplingShortening, "538", "539", "cat_face", "", Currency::Diamond, 10, 0,
       Category::CouplingShortening},
      {ItemType::PlaygroundCatCapacity, "695", "535", "cat_face", "", Currency::Diamond, 10, 1,
       Category::PlaygroundCatCapacity},
      {ItemType::Cat1, "Hamster16", "Hamster16", "", "", Currency::Diamond, 20, 16, Category::Cat},
      {ItemType::Max, "MAX", "ダミー", "diamond", "", Currency::Diamond, 100, 1, Category::None},
  };
  for (const Case& c : cases) {
    const Item& row = RowOf(c.type);
    const int type = static_cast<int>(c.type);
    EXPECT_EQ(row.title, c.title) << type;
    EXPECT_EQ(row.text, c.text) << type;
    EXPECT_EQ(row.itemSpriteName, c.sprite) << type;
    EXPECT_EQ(row.itemAtlasName, c.atlas) << type;
    EXPECT_EQ(row.currency, c.currency) << type;
    EXPECT_EQ(row.itemPrice, c.price) << type;
    EXPECT_EQ(row.addNum, c.addNum) << type;
    EXPECT_EQ(row.category, c.category) << type;
  }
  // Capacity prices rise with every further place.
  for (int type = static_cast<int>(ItemType::CatCapacity3); type <= static_cast<int>(ItemType::CatCapacity12); ++type)
    EXPECT_GT(RowOf(static_cast<ItemType>(type)).itemPrice, RowOf(static_cast<ItemType>(type - 1)).itemPrice);
  // Only hamster rows carry unlock levels.
  for (int type = 0; type < 201; ++type) {
    const Item& row = RowOf(static_cast<ItemType>(type));
    // Hamster rows are skipped here because they must carry a level; their own test checks which
    // one.
    if (row.category == Category::Cat) continue;
    EXPECT_EQ(row.unlockLevel + row.unlockTrainingLevel, 0) << type;
  }
}

class CatalogueTest : public ShopsTest {};

// The shop hamsters are the master table's kinds bought with diamonds, each behind exactly one of
// the two levels, in the order the shop shows them.
TEST_F(CatalogueTest, HamsterRowsAreTheMastersDiamondKinds) {
  // Start comes first because the master table is read through the save object below.
  Start();
  std::set<int> diamondKinds;
  for (const Mst_Cat& kind : save->oRMAccessMst->GetMstCatAll()) {
    // stage_no doubles as a marker: the special value Diamond stands for a kind sold for diamonds
    // and not for a stage.
    if (kind.stage_no == static_cast<int>(ORMAccessMst::SpecialStageNo::Diamond)) diamondKinds.insert(kind.id);
  }
  std::set<int> rowKinds;
  for (int type = static_cast<int>(ItemType::Cat1); type <= static_cast<int>(ItemType::Cat11); ++type) {
    const Item& row = RowOf(static_cast<ItemType>(type));
    EXPECT_EQ(row.category, Category::Cat) << type;
    // The title is derived from the kind, so kind 16 has to be "Hamster16". The row's type number
    // plays no part in it.
    EXPECT_EQ(row.title, "Hamster" + std::to_string(row.addNum)) << type;
    EXPECT_EQ(row.text, row.title) << type;
    EXPECT_EQ(row.itemPrice, 20) << type;
    // Both sides are truth values, and unequal means exactly one level is set. Two levels or none
    // would both fail.
    EXPECT_NE(row.unlockLevel > 0, row.unlockTrainingLevel > 0) << "type " << type << " needs exactly one level";
    // insert reports false in second when the kind is already in the set, which catches two rows
    // selling the same hamster.
    EXPECT_TRUE(rowKinds.insert(row.addNum).second) << "kind " << row.addNum << " is sold twice";
  }
  // Comparing whole sets works in both directions: a diamond kind without a row fails, and so does
  // a row whose kind is not a diamond kind.
  EXPECT_EQ(rowKinds, diamondKinds);
  // The eleven rows have distinct kinds, so the window's limit must equal their number and has to
  // change along with them.
  EXPECT_EQ(static_cast<int>(rowKinds.size()), BuyDiamondWindow::BuyCatMax);
  EXPECT_EQ(RowOf(ItemType::Cat2).unlockTrainingLevel, 10);
  EXPECT_EQ(RowOf(ItemType::Cat10).unlockLevel, 50);
}

TEST_F(CatalogueTest, ReadsOverTheSaveRecordAndTheTextTable) {
  Start();
  data().addChance = 0;
  data().chancePoint = 4;
  data().crossPoint = 2;
  // addChance is 0 and the answer is still 5, so the life limit has a base of five to which the
  // bonus is added.
  EXPECT_EQ(BuyDiamondButton::GetItemPossession(ItemType::LifeLimitPlus), 5);
  EXPECT_EQ(BuyDiamondButton::GetItemPossession(ItemType::LifeUp), 4);
  EXPECT_EQ(BuyDiamondButton::GetItemPossession(ItemType::Cross), 2);
  // -1 means that the type has no owned amount to show, which differs from owning 0. CrossOne
  // gives -1 although Cross reports the stock of 2.
  EXPECT_EQ(BuyDiamondButton::GetItemPossession(ItemType::Shuffle), -1);
  EXPECT_EQ(BuyDiamondButton::GetItemPossession(ItemType::CrossOne), -1);

  EXPECT_EQ(BuyDiamondButton::GetPrice(ItemType::Max), 100);
  EXPECT_EQ(BuyDiamondButton::GetCurrencyType(ItemType::Max), Currency::Diamond);
  // The caption names the caller's currency, not the row's.
  const auto button = LocalizationCustom::LocalizeType::Button;
  // The Hammer row is priced in diamonds, but Coin is passed in. The number 21 still comes from
  // the row.
  EXPECT_EQ(BuyDiamondButton::GetPriceButtonText(ItemType::Hammer, Currency::Coin),
            "21" + LocalizationCustom::Get("363", button) + LocalizationCustom::Get("85", button) +
                LocalizationCustom::Get("644", button));
}

TEST_F(CatalogueTest, PriceWritesAreSeenByEveryReaderAndNegativePricesAreRefused) {
  // The last argument selects diamonds when true; false switches the row to coins along with the
  // new price.
  BuyDiamondButton::UpdatePrice(ItemType::ContinueTicket, 12, false);
  EXPECT_EQ(BuyDiamondButton::GetPrice(ItemType::ContinueTicket), 12);
  EXPECT_EQ(BuyDiamondButton::GetPriceButton(ItemType::ContinueTicket), 12);
  EXPECT_EQ(BuyDiamondButton::GetCurrencyTypeSpriteName(ItemType::ContinueTicket), "coin");
  // The row itself has changed, so code reading itemList directly sees the new currency as well.
  EXPECT_EQ(RowOf(ItemType::ContinueTicket).currency, Currency::Coin);

  // A refused write leaves the whole row alone: the price stays 10 and one warning is logged.
  BuyDiamondButton::UpdatePrice(ItemType::LifeUp, -5, true);
  EXPECT_EQ(BuyDiamondButton::GetPrice(ItemType::LifeUp), 10);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "negative price"), 1);

  // A type outside the catalogue is refused, not read past the end.
  EXPECT_EQ(BuyDiamondButton::GetPrice(static_cast<ItemType>(201)), 0);
  BuyDiamondButton::UpdatePrice(static_cast<ItemType>(-1), 3, true);
  // One warning comes from the read of 201 and one from the write to -1.
  EXPECT_EQ(log.Count(engine::LogType::Warning, "is not in the catalogue"), 2);

  // The rows are shared by all tests in the process. Left at 12 coins, ContinueTicket would break
  // the named-row test whenever that ran afterwards.
  BuyDiamondButton::ResetCatalogue();
  EXPECT_EQ(BuyDiamondButton::GetPrice(ItemType::ContinueTicket), 10);
}

TEST_F(CatalogueTest, AtlasOfARowIcon) {
  Start();
  atlases->shopAtlas = ui::Atlas("shop");
  atlases->itemAtlas = ui::Atlas("item");
  atlases->animetionAtlas = ui::Atlas("animetion");
  atlases->catAtlasList = {ui::Atlas("cats0"), ui::Atlas("cats1"), ui::Atlas("cats2")};
  auto* normal = engine::GameObject::Create("normal")->AddComponent<ui::Sprite>();
  // Rows that name no atlas take the one of normalSprite, so this is what LifeUp must receive.
  normal->SetAtlas(ui::Atlas("common"));
  atlases->normalSprite = normal;
  auto* sprite = engine::GameObject::Create("icon")->AddComponent<ui::Sprite>();
  const std::vector<std::pair<ItemType, std::string>> cases = {
      {ItemType::Bed3, "shop"},  {ItemType::CollectionGacha, "item"}, {ItemType::DressCapacity, "animetion"},
      {ItemType::Cat1, "cats1"}, {ItemType::Cat2, "cats0"},           {ItemType::LifeUp, "common"}};
  for (const auto& [type, atlas] : cases) {
    // Set afresh on each pass, so a call that changes nothing cannot pass on the previous row's
    // atlas.
    sprite->SetAtlas(ui::Atlas("before"));
    BuyDiamondButton::SetAtlas(RowOf(type), *sprite);
    // Cat1 has an empty atlas name like LifeUp but gets "cats1", so the hamster category is
    // decided ahead of the atlas name, and the kind in addNum, 16 here, picks the entry in the
    // list.
    EXPECT_EQ(sprite->atlas().name(), atlas) << static_cast<int>(type);
  }
  // A hamster kind without an atlas keeps the sprite's atlas.
  atlases->catAtlasList.clear();
  sprite->SetAtlas(ui::Atlas("before"));
  BuyDiamondButton::SetAtlas(RowOf(ItemType::Cat5), *sprite);
  EXPECT_EQ(sprite->atlas().name(), "before");
}

}  // namespace

namespace {

// Every numbered text key the catalogue rows and the purchase window name is in the shipped table.
TEST(CatalogueTexts, NumberedKeysAreInTheShippedTextTable) {
  // Starts with the keys that the window uses in its own code, which no row mentions. A new key
  // there has to be added to this list by hand.
  std::set<std::string> keys = {"49",  "85",  "267", "268", "269", "363", "364",
                                "638", "644", "645", "646", "650", "678"};
  for (const Item& row : BuyDiamondButton::itemList()) {
    for (const std::string& key : {row.title, row.text}) {
      // Keeps texts made of digits alone, such as "485". Names like "Bed1" or "Hamster16" and
      // empty texts are left out, and the set merges keys that several rows share, such as "535".
      if (!key.empty() && key.find_first_not_of("0123456789") == std::string::npos) keys.insert(key);
    }
  }
  // Guards against an empty check: the list above gives only 13 keys, so the rest must have come
  // from the rows.
  EXPECT_GT(keys.size(), 60u);
  for (const std::string& key : keys)
    EXPECT_TRUE(LocalizationCustom::Exists(key, LocalizationCustom::LocalizeType::Normal)) << key;
}

}  // namespace
