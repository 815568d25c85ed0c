#pragma once
// The shop vocabulary shared by the item catalogue and the purchase window: the catalogue's row
// index and currency, the reward category of every reward table, present and purchase, and the
// item id of the currency-use log. BuyDiamondButton and BuyDiamondWindow name them as their own
// nested types (BuyDiamondButton::ItemType, BuyDiamondWindow::Category, ...).

#include <cstdint>

namespace shops {

enum class CurrencyType : int32_t { Diamond = 0, Coin = 1 };

// Row n of the catalogue is item type n; 56 to 199 are the furniture families.
enum class ItemType : int32_t {
  // clang-format off
  ContinueTicket = 0, LifeUp, Hammer, Rainbow, LifeLimitPlus, Slow, Bomb, Cross, StagePlayUnlock,
  EventContinueTicket, HammerOne, RainbowOne, SlowOne, BombOne, CrossOne, MovePlus, Shuffle, Skill,
  TrainingStamina, CollectionGacha, DressUpGacha, StageFree, StrokeFree, WheelGameEasy, WheelGameNormal,
  WheelGameHard, WheelGameReStartOne, WheelGameSlow, DressCapacity, DiseaseMedicine, GuildCreate, CatCapacity2,
  CatCapacity3, CatCapacity4, CatCapacity5, CatCapacity6, CatCapacity7, CatCapacity8, CatCapacity9, CatCapacity10,
  CatCapacity11, CatCapacity12, BabyCapacity, CouplingShortening, PlaygroundCatCapacity, Cat1, Cat2, Cat3, Cat4,
  Cat5, Cat6, Cat7, Cat8, Cat9, Cat10, Cat11, Bed1 = 56, Bed2, Bed3, Bed4, Bed5, Bed6, Bed7, Bed8, Bed9, Bed10,
  Bed11, Bed12, Bed13, Bed14, Bed15, Bed16, Bed17, Bed18, Bed19, Bed20, Bed21, Bed22, Bowl1, Bowl2, Bowl3, Bowl4,
  Bowl5, Bowl6, Bowl7, Pool1, Pool2, Pool3, Pool4, Pool5, Pool6, Pool7, Ground1, Ground2, Ground3, Ground4,
  Ground5, Ground6, Ground7, Ground8, Ground9, Ground10, Ground11, Ground12, Food1, Food2, Food3, Food4, Food5,
  Food6, Food7, BackGround1, BackGround2, BackGround3, BackGround4, BackGround5, BackGround6, BackGround7,
  BackGround8, Fence1, Fence2, Fence3, Fence4, Fence5, Fence6, Fence7, Fence8, Decoration1, Decoration2,
  Decoration3, Decoration4, Decoration5, Decoration6, Decoration7, Decoration8, Decoration9, Decoration10,
  Decoration11, Decoration12, Decoration13, Decoration14, Decoration15, Decoration16, Decoration17, Decoration18,
  Decoration19, Decoration20, Decoration21, Decoration22, Decoration23, Decoration24, Decoration25, Decoration26,
  Decoration27, Decoration28, Decoration29, Decoration30, Decoration31, Decoration32, Wheel1, Wheel2, Wheel3,
  Wheel4, Wheel5, Wheel6, Wheel7, Wheel8, Wheel9, Wheel10, Wheel11, Wheel12, Wheel13, Wheel14, Wheel15, Wheel16,
  Wheel17, Wheel18, Wheel19, Wheel20, Wheel21, Hurdle1, Hurdle2, Hurdle3, Hurdle4, Hurdle5, Toy1, Toy2, Toy3, Toy4,
  Toy5, Slide1, Slide2, Slide3, Slide4, Slide5, Swing1, Swing2, Swing3, Swing4, Swing5, Max = 200
};

enum class Category : int32_t {
  None = -1, AdFree = 0, Coin = 1, Cash = 2, ContinueTicket = 3, GachaTicket = 4, LifeUp = 5, Hammer = 11,
  Rainbow = 12, LifeLimitPlus = 13, Slow = 14, Bomb = 15, Cross = 16, StagePlayUnlock = 17, CatCapacity = 18,
  BabyCatCapacity = 19, ItemPack = 20, Diamond = 21, Diamond_2 = 22, Diamond_3 = 23, Diamond_4 = 24,
  Diamond_5 = 25, Diamond_6 = 26, StageUnlock = 31, DifficultStageUnlock = 32, EventContinueTicket = 33,
  Badge = 34, MovePlus = 35, Shuffle = 36, Skill = 37, SkillUnlock = 38, Cat = 41, Bed = 42, Bowl = 43, Pool = 44,
  Ground = 45, Toy = 46, Food = 47, BackGround = 48, Fence = 49, Hurdle = 50, Decoration = 51, Wheel = 52,
  Slide = 53, Swing = 54, FurnitureMax = 69, CouplingShortening = 71, TrainingStamina = 72, Collection = 73,
  CollectionGacha = 74, DressUpGacha = 75, StageFree = 76, StrokeFree = 77, WheelGame = 78,
  WheelGameReStartOne = 79, WheelGameSlow = 80, DressCapacity = 81, DiseaseMedicine = 82,
  CollectionGachaTicket = 83, DressGachaTicket = 84, Sale = 85, PlaygroundCatCapacity = 86, CoinPack1 = 10001,
  CoinPack2 = 10002, CoinPack3 = 10003, CoinPack4 = 10004, CoinPack5 = 10005, CoinPack6 = 10006,
  // clang-format on
  GuildCreate = 100085
};

// The item_id of the currency-use log.
enum class ItemId : int32_t {
  // clang-format off
  Buy = 0, Use = 1, Get = 2, Roulette = 3, BuyCoin = 4, CollectionRoulette = 5, DressUpGacha = 6, WheelGame = 7
  // clang-format on
};

}  // namespace shops
