// The built-in catalogue: the values every run starts with.

#include <string>
#include <vector>

#include "minigames/CollectionRoulette.h"
#include "shops/BuyDiamondButton.h"

namespace {

using Item = BuyDiamondButton::Item;
using Currency = BuyDiamondButton::CurrencyType;
using Category = BuyDiamondButton::Category;

// Strings come in by value and are moved on into the row. Both unlock levels stay 0, meaning no
// level is demanded, unless the caller fills them in as Hamster does.
Item MakeRow(std::string title, std::string text, std::string sprite, std::string atlas, Currency currency,
             int32_t price, int32_t addNum, Category category) {
  Item item;
  item.title = std::move(title);
  item.text = std::move(text);
  item.itemSpriteName = std::move(sprite);
  item.itemAtlasName = std::move(atlas);
  item.currency = currency;
  item.itemPrice = price;
  item.addNum = addNum;
  item.category = category;
  return item;
}

Item DiamondItem(std::string title, std::string text, std::string sprite, int32_t price, int32_t addNum,
                 Category category) {
  return MakeRow(std::move(title), std::move(text), std::move(sprite), "", Currency::Diamond, price, addNum, category);
}

// A hamster sold in the shop: kind `kind`, behind a player level or a cage level.
Item Hamster(int32_t kind, int32_t level, int32_t cageLevel) {
  // One name serves as the text key for title and description. The kind goes into addNum, where
  // AddItem reads it as the item to insert and SetAtlas as the atlas to use. The price is 20
  // diamonds for every kind.
  const std::string name = "Hamster" + std::to_string(kind);
  Item item = DiamondItem(name, name, "", 20, kind, Category::Cat);
  item.unlockLevel = level;
  item.unlockTrainingLevel = cageLevel;
  return item;
}

// One run of furniture rows. The name builds the text and spriteWord the icon; they are separate
// because they can differ, as with Ground and "flooring" or Slide and "attraction".
struct Family {
  const char* name;
  const char* spriteWord;
  Category category;
  std::vector<int32_t> prices;  // one per piece, piece n at n - 1
};

// In item-type order (which is not the order of the category numbers).
const std::vector<Family>& Families() {
  // The order and the number of prices decide the item types: Bed's 22 prices fill 56 to 77, so
  // Bowl starts at 78. A price added to one family moves all rows after it, and the item type
  // values would have to move along.
  static const std::vector<Family> families = {
      {"Bed", "bed", Category::Bed, {100,  300,  700,  1200, 1600, 2000, 2500, 3000,  3600,  4200,  4800,
                                     5500, 6200, 6900, 7000, 7800, 8600, 9400, 10200, 11000, 12000, 13500}},
      {"Bowl", "bowl", Category::Bowl, {0, 300, 700, 1200, 1600, 2000, 2500}},
      {"Pool", "pool", Category::Pool, {200, 500, 800, 1200, 1600, 2000, 2500}},
      {"Ground", "flooring", Category::Ground, {0, 300, 700, 1200, 1600, 2000, 2500, 3000, 3600, 4200, 4800, 5500}},
      {"Food", "food", Category::Food, {0, 300, 700, 1200, 1600, 2000, 2500}},
      {"BackGround", "back_ground", Category::BackGround, {0, 300, 700, 1200, 1600, 2000, 2500, 3000}},
      {"Fence", "fence", Category::Fence, {0, 300, 700, 1200, 1600, 2000, 2500, 3000}},
      {"Decoration", "decoration", Category::Decoration, {100, 100, 100, 150, 150, 150, 300, 300, 300,  300, 300,
                                                          300, 400, 400, 400, 400, 400, 600, 600, 600,  750, 600,
                                                          600, 600, 750, 750, 600, 900, 900, 900, 1000, 1000}},
      {"Wheel", "wheel", Category::Wheel, {150,  300,  700,  1200, 1600, 2000, 2500, 3000,  3600,  4200, 4800,
                                           5500, 6200, 6900, 7000, 7800, 8600, 9400, 10200, 11000, 12000}},
      {"Hurdle", "hurdle", Category::Hurdle, {1200, 2600, 4400, 6800, 8500}},
      {"Toy", "toy", Category::Toy, {800, 1600, 3200, 5000, 7500}},
      {"Slide", "attraction", Category::Slide, {2400, 4500, 7000, 9500, 12000}},
      {"Swing", "swing", Category::Swing, {1500, 2600, 4200, 6800, 9400}},
  };
  return families;
}

}  // namespace

// Returns a new list on each call and leaves the live one alone. Rows are appended in item-type
// order, since Row() uses the type as the index; a row put in the middle would give every later
// type the wrong goods and price.
std::vector<BuyDiamondButton::Item> BuyDiamondButton::BuildCatalogue() {
  std::vector<Item> rows;
  rows.reserve(kRowCount);
  // 0 to 30: puzzle items, lives, tickets and timed free play.
  rows.push_back(DiamondItem("485", "486", "continue", 10, 1, Category::ContinueTicket));
  rows.push_back(DiamondItem("487", "488", "life", 10, 5, Category::LifeUp));
  rows.push_back(DiamondItem("489", "490", "sword", 21, 3, Category::Hammer));
  rows.push_back(DiamondItem("491", "492", "block_19_1", 18, 3, Category::Rainbow));
  rows.push_back(DiamondItem("493", "494", "add_life", 150, 3, Category::LifeLimitPlus));
  rows.push_back(DiamondItem("495", "496", "block_21_1", 15, 3, Category::Slow));
  rows.push_back(DiamondItem("497", "498", "block_16_1", 15, 3, Category::Bomb));
  rows.push_back(DiamondItem("499", "500", "block_14_1", 15, 3, Category::Cross));
  rows.push_back(DiamondItem("501", "502", "frame_6_lock", 10, 1, Category::StageUnlock));
  rows.push_back(DiamondItem("503", "504", "continue_event", 10, 1, Category::EventContinueTicket));
  // Rows 10 to 14 sell singly what rows 2, 3, 5, 6 and 7 sell in threes. Only the hammer is
  // cheaper in a pack, at 7 apiece against 8; the others cost the same either way.
  rows.push_back(DiamondItem("505", "506", "sword", 8, 1, Category::Hammer));
  rows.push_back(DiamondItem("507", "508", "block_19_1", 6, 1, Category::Rainbow));
  rows.push_back(DiamondItem("509", "510", "block_21_1", 5, 1, Category::Slow));
  rows.push_back(DiamondItem("511", "512", "block_16_1", 5, 1, Category::Bomb));
  rows.push_back(DiamondItem("513", "514", "block_14_1", 5, 1, Category::Cross));
  rows.push_back(DiamondItem("515", "516", "", 6, 1, Category::MovePlus));
  rows.push_back(DiamondItem("517", "518", "shuffle", 5, 1, Category::Shuffle));
  rows.push_back(DiamondItem("519", "520", "cat_face", 10, 1, Category::Skill));
  // An addNum of 0 marks goods with no counter to raise.
  rows.push_back(DiamondItem("521", "522", "ham_level_star", 8, 0, Category::TrainingStamina));
  // The price is copied from the roulette when the catalogue is built; later changes go through
  // UpdatePrice.
  rows.push_back(MakeRow("523", "524", "c_roulette_icon", "Item", Currency::Coin, CollectionRoulette::RoulettePrice, 0,
                         Category::CollectionGacha));
  rows.push_back(MakeRow("", "525", "c_roulette_icon", "Item", Currency::Diamond, 8, 0, Category::DressUpGacha));
  // For the two free-play rows addNum is a time in seconds, which AddItem writes to the timer:
  // 3600 is one hour here, 120 two minutes below.
  rows.push_back(DiamondItem("", "526", "life", 30, 3600, Category::StageFree));
  rows.push_back(DiamondItem("", "527", "ham_level_star", 30, 120, Category::StrokeFree));
  rows.push_back(MakeRow("", "", "", "", Currency::Coin, 100, 1, Category::WheelGame));
  rows.push_back(MakeRow("", "", "", "", Currency::Coin, 300, 2, Category::WheelGame));
  rows.push_back(MakeRow("", "", "", "", Currency::Coin, 500, 3, Category::WheelGame));
  rows.push_back(MakeRow("", "528", "", "", Currency::Coin, 50, 1, Category::WheelGameReStartOne));
  rows.push_back(MakeRow("", "529", "", "", Currency::Coin, 50, 1, Category::WheelGameSlow));
  rows.push_back(MakeRow("530", "531", "ribbon", "Animetion", Currency::Diamond, 10, 1, Category::DressCapacity));
  rows.push_back(MakeRow("532", "533", "syringe", "Item", Currency::Coin, 3, 1, Category::DiseaseMedicine));
  rows.push_back(DiamondItem("", "", "", 10, 1, Category::GuildCreate));
  // 31 to 44: capacities and the breeding shortening.
  for (int32_t price : {10, 15, 20, 25, 30, 40, 60, 90, 130, 180, 240})
    rows.push_back(DiamondItem("534", "535", "cat_face", price, 1, Category::CatCapacity));
  // Adds five places per purchase. The cat capacity rows before it, 31 to 41, add one each and
  // differ in price alone, from 10 up to 240.
  rows.push_back(DiamondItem("536", "537", "cat_face", 10, 5, Category::BabyCatCapacity));
  // The amount is unused: AddItem hands this category to BuySuccessCoupling.
  rows.push_back(DiamondItem("538", "539", "cat_face", 10, 0, Category::CouplingShortening));
  rows.push_back(DiamondItem("695", "535", "cat_face", 10, 1, Category::PlaygroundCatCapacity));
  // 45 to 55: hamsters of the shop.
  rows.push_back(Hamster(16, 10, 0));
  // Each hamster has one condition, either a player level (second argument) or a cage level
  // (third); the other stays 0.
  rows.push_back(Hamster(33, 0, 10));
  rows.push_back(Hamster(17, 15, 0));
  rows.push_back(Hamster(34, 0, 20));
  rows.push_back(Hamster(18, 20, 0));
  rows.push_back(Hamster(35, 0, 30));
  rows.push_back(Hamster(19, 25, 0));
  rows.push_back(Hamster(36, 0, 40));
  rows.push_back(Hamster(47, 35, 0));
  rows.push_back(Hamster(48, 50, 0));
  rows.push_back(Hamster(49, 0, 60));
  // 56 to 199: furniture, bought with coins.
  for (const Family& family : Families()) {
    for (size_t i = 0; i < family.prices.size(); ++i) {
      // Pieces count from 1 and prices from 0. The fourth bowl has i = 3: price 1200, text
      // "Bowl4", icon "shop_icon_bowl_4", addNum 4, item type 78 + 3 = 81. A first price of 0, as
      // for Bowl or Fence, makes that piece free.
      const std::string n = std::to_string(i + 1);
      rows.push_back(MakeRow("", family.name + n, std::string("shop_icon_") + family.spriteWord + "_" + n, "Shop",
                             Currency::Coin, family.prices[i], static_cast<int32_t>(i + 1), family.category));
    }
  }
  // 200: the placeholder no shop offers.
  rows.push_back(MakeRow("MAX", "ダミー", "diamond", "", Currency::Diamond, 100, 1, Category::None));
  // 31 + 14 + 11 + 144 + 1 rows make the 201 of kRowCount. That constant just reserves space here,
  // so it has to be changed by hand along with the rows.
  return rows;
}
