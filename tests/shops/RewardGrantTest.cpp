// The game-wide reward grant into the save record (saved on real database files), the reward
// icons and names, and the currency-use log posted to the local server.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "map/WorldManager.h"
#include "shops/BuyDiamondWindow.h"
#include "shops/CoinShop.h"
#include "tests/shops/ShopsFixture.h"
#include "toolkit/device/Global.h"
#include "ui/Sprite.h"

namespace {

using Category = BuyDiamondWindow::Category;
using shopstest::ShopsTest;

// There is no SetUp that starts the game, so each test calls Start itself. One test leaves it out
// on purpose, to see what a grant does without a save record.
class RewardGrantTest : public ShopsTest {
 protected:
  int Grant(Category category, int itemId, int itemNum) {
    return BuyDiamondWindow::GetItem(category, itemId, itemNum, 0, false);
  }
  // Reads the owned rows from the database, not from the record in memory, so a row found here has
  // really been written.
  std::vector<Tbl_User_Item> Rows(ORMAccess::CategoryType category, int item) {
    return access->GetDataItemList(category, item);
  }
};

TEST_F(RewardGrantTest, CounterCategoriesAddReturnTheNewCountAndReachTheDatabase) {
  Start();
  // Each case pairs a category with a pointer to the counter it should raise. One loop can then
  // read, grant and compare, and the same pointers work again on the record loaded after the
  // restart.
  struct Case {
    Category category;
    int32_t SaveData::Data::*field;
  };
  const std::vector<Case> cases = {
      {Category::Coin, &SaveData::Data::coinNum},
      {Category::ContinueTicket, &SaveData::Data::continuePoint},
      {Category::LifeUp, &SaveData::Data::chancePoint},
      {Category::Hammer, &SaveData::Data::hammerPoint},
      {Category::Rainbow, &SaveData::Data::rainbowPoint},
      {Category::Bomb, &SaveData::Data::bombPoint},
      {Category::Cross, &SaveData::Data::crossPoint},
      {Category::Diamond, &SaveData::Data::diamondPoint},
      {Category::EventContinueTicket, &SaveData::Data::eventContinueTicket},
      {Category::MovePlus, &SaveData::Data::movePlus},
      {Category::Shuffle, &SaveData::Data::shuffleNum},
      {Category::WheelGameReStartOne, &SaveData::Data::wheelGameReStartOne},
      {Category::WheelGameSlow, &SaveData::Data::wheelGameSlow},
      {Category::DressCapacity, &SaveData::Data::dressCapacity},
      {Category::CollectionGachaTicket, &SaveData::Data::collectionGachaTicket},
      {Category::DressGachaTicket, &SaveData::Data::dressGachaTicket},
  };
  std::vector<int32_t> expected;
  for (const Case& c : cases) {
    // The count is read before each grant, so the test holds for any starting value in a new
    // record.
    const int32_t before = data().*c.field;
    EXPECT_EQ(Grant(c.category, 0, 3), before + 3) << static_cast<int>(c.category);
    expected.push_back(before + 3);
  }
  // Lives are not capped by the grant; the life maximum raises the lives too.
  data().chancePoint = 5;
  // The grant returns the new life maximum bonus, 0 + 2, not the number of lives, although the
  // lives go up by the same amount: 5 + 2 = 7.
  data().addChance = 0;
  EXPECT_EQ(Grant(Category::LifeLimitPlus, 0, 2), 2);
  EXPECT_EQ(data().chancePoint, 7);

  Restart();
  for (size_t i = 0; i < cases.size(); ++i) {
    // The lives were set again after the loop, so the value expected for this case is out of date.
    // They are checked on their own below.
    if (cases[i].category == Category::LifeUp) continue;
    EXPECT_EQ(data().*cases[i].field, expected[i]) << static_cast<int>(cases[i].category);
  }
  EXPECT_EQ(data().chancePoint, 7);
  EXPECT_EQ(data().addChance, 2);
}

TEST_F(RewardGrantTest, CategoriesWithoutAGrantChangeNothingButStillSave) {
  Start();
  save->Save();  // the save brings the record's list texts up to date
  // This has to be a copy. A reference would follow the record, and the comparison below would
  // hold whatever the grants did.
  const SaveData::Data before = data();
  for (Category category :
       {Category::Slow, Category::CatCapacity, Category::BabyCatCapacity, Category::CouplingShortening,
        Category::TrainingStamina, Category::PlaygroundCatCapacity, Category::Sale, Category::AdFree, Category::None,
        Category::GuildCreate, static_cast<Category>(12345)}) {
    // A number outside the enumeration takes the same path as the categories with no grant: it
    // returns 0 and changes nothing.
    EXPECT_EQ(Grant(category, 0, 3), 0) << static_cast<int>(category);
  }
  EXPECT_TRUE(data() == before);
  data().coinNum = 77;  // an unsaved change reaches the database with the next grant
  Grant(Category::Slow, 0, 1);
  Restart();
  EXPECT_EQ(data().coinNum, 77);
}

TEST_F(RewardGrantTest, StageUnlockRaisesTheFirstStagesAndWritesThemAtOnce) {
  Start();
  WorldManager::worldMode = WorldManager::Mode::Difficult;
  data().stageStars = {1};
  // For this category the item number is the star value to write and the amount is how many stages
  // to cover, counted from the first. One stage with 1 star becomes two with 3, so the list grows
  // as needed.
  EXPECT_EQ(Grant(Category::StageUnlock, 3, 2), 0);
  // The grant switches the world mode to the one whose stages it writes, and it is still switched
  // afterwards. Code that runs after a grant can't count on the mode it had set before.
  EXPECT_EQ(WorldManager::worldMode, WorldManager::Mode::Normal);
  EXPECT_EQ(data().stageStars, (std::vector<int32_t>{3, 3}));
  // Stages are numbered from 1 in the database and from 0 in the list, so stage 1 is the list's
  // first element. The first argument picks the world: 0 for normal, and 1 for difficult further
  // down.
  EXPECT_EQ(access->GetStage(0, 1).Stage_Data, 3);
  EXPECT_EQ(access->GetStage(0, 2).Stage_Data, 3);

  // The gap at the second stage is filled, and the third keeps its 2 because it lies beyond the
  // two stages asked for. An amount of 0 then changes nothing.
  data().stageStars = {3, 0, 2};
  Grant(Category::StageUnlock, 3, 2);
  EXPECT_EQ(data().stageStars, (std::vector<int32_t>{3, 3, 2}));
  Grant(Category::StageUnlock, 3, 0);
  EXPECT_EQ(data().stageStars, (std::vector<int32_t>{3, 3, 2}));

  // The difficult stages have a list of their own, so it is emptied here and filled with three
  // entries while the normal list is left alone.
  save->stageStarsData.difficult = {};
  Grant(Category::DifficultStageUnlock, 2, 3);
  EXPECT_EQ(WorldManager::worldMode, WorldManager::Mode::Difficult);
  EXPECT_EQ(save->stageStarsData.difficult, (std::vector<int32_t>{2, 2, 2}));
  EXPECT_EQ(access->GetStage(1, 3).Stage_Data, 2);
}

TEST_F(RewardGrantTest, StageUnlockRecomputesThePlayerLevel) {
  Start();
  data().stageStars = {};
  Grant(Category::StageUnlock, 3, 60);
  // Sixty stages with 3 stars make 180. The loop keeps the last row that needs no more than that,
  // which is the highest level as long as the table is ordered by stars.
  int32_t expected = 1;
  for (const Mst_Level& row : save->oRMAccessMst->GetMstLevelAll())
    if (row.star <= 180) expected = row.id;
  // Without this check the test would also pass if the level had never been recomputed, since 1 is
  // the value the search starts from.
  EXPECT_GT(expected, 1);
  EXPECT_EQ(data().level, expected);
}

TEST_F(RewardGrantTest, OwnedObjectsGetTheNextCopyNumberAndOutOfRangeGrantsNothing) {
  Start();
  EXPECT_EQ(Grant(Category::Bed, 3, 1), 0);
  EXPECT_EQ(Grant(Category::Bed, 3, 1), 0);
  const auto beds = Rows(ORMAccess::CategoryType::Bed, 3);
  ASSERT_EQ(beds.size(), 2u);
  // The rows may come back in either order, so the sum is checked: copy numbers 0 and 1 add up to
  // 1, while two rows sharing number 0 would give 0.
  EXPECT_EQ(beds[0].state03 + beds[1].state03, 1);  // copies 0 and 1
  // A new copy is stored as waiting first. It becomes owned when the server has answered the
  // report.
  for (const auto& row : beds) EXPECT_EQ(row.use_flag, static_cast<int>(ORMAccess::UseFlagType::Waiting));

  BuyDiamondWindow::GetItem(Category::Cat, 7, 1, 0, false);
  const auto cats = Rows(ORMAccess::CategoryType::Cat, 7);
  ASSERT_EQ(cats.size(), 1u);
  EXPECT_EQ(cats[0].state04, 130);  // the kind's start size

  // These numbers fall outside the range of their kinds. Each is refused with a warning of its own
  // and leaves no row, which is why three warnings are counted below.
  Grant(Category::Bed, 23, 1);
  Grant(Category::Swing, 0, 1);
  Grant(Category::Cat, 53, 1);
  EXPECT_TRUE(Rows(ORMAccess::CategoryType::Bed, 23).empty());
  EXPECT_TRUE(Rows(ORMAccess::CategoryType::Swing, 0).empty());
  EXPECT_TRUE(Rows(ORMAccess::CategoryType::Cat, 53).empty());
  EXPECT_EQ(log.Count(engine::LogType::Warning, "nothing was granted"), 3);
}

// The server's answer to the acquisition report turns the received copy into an owned one.
TEST_F(RewardGrantTest, ReportedCopiesBecomeOwned) {
  Start();
  Global::deviceId = "device-1234";
  Grant(Category::Wheel, 4, 1);
  // The answer arrives some frames after the grant, so the row is read again between steps until
  // its flag changes. Checking once, right after the grant, would still find it waiting.
  ASSERT_TRUE(StepUntilAnswered([&] {
    const auto rows = Rows(ORMAccess::CategoryType::Wheel, 4);
    return rows.size() == 1 && rows[0].use_flag == static_cast<int>(ORMAccess::UseFlagType::Get);
  }));
}

TEST_F(RewardGrantTest, CoinPacksFromTheCoinListAreGrantedWithoutASave) {
  Start();
  data().coinNum = 100;
  // Saving here fixes 100 as the stored balance. The restart below falls back to it, which shows
  // that granting the pack did not save.
  save->Save();
  // The pack adds its own 5250 coins to the 100 and returns the new balance. A caller that grants
  // one of these packs has to save afterwards, or the coins are lost on restart.
  EXPECT_EQ(Grant(Category::CoinPack2, 0, 1), 5350);
  Restart();
  EXPECT_EQ(data().coinNum, 100);

  // A pack the list does not hold grants nothing and saves.
  data().coinNum = 200;
  // Returning 0 means that nothing was granted, not that the balance is 0. The save on this path
  // is what carries the 200 coins over the restart.
  EXPECT_EQ(Grant(Category::CoinPack6, 0, 1), 0);
  Restart();
  EXPECT_EQ(data().coinNum, 200);

  // The list is shortened in place to three packs, so the fourth now lies past its end. The grant
  // has to compare with the current length before it reads the entry.
  CoinShop::coinInfoList().resize(3);
  EXPECT_EQ(Grant(Category::CoinPack4, 0, 1), 0);
  EXPECT_EQ(data().coinNum, 200);
}

TEST_F(RewardGrantTest, CollectionPiecesAndFreePlay) {
  Start();
  ASSERT_FALSE(save->collectionNumList.empty());
  // Pieces are numbered from 1 and stored from index 0, so piece 7 is at index 6. The valid
  // numbers run from 1 to the size of the list, and the two grants below try the values just
  // outside.
  const int before = save->collectionNumList[6];
  Grant(Category::Collection, 7, 1);
  EXPECT_EQ(save->collectionNumList[6], before + 1);
  Grant(Category::Collection, 0, 1);
  Grant(Category::Collection, static_cast<int>(save->collectionNumList.size()) + 1, 1);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "is not in the collection"), 2);

  data().chancePoint = 2;
  Grant(Category::StageFree, 0, 3600);
  // Free play raises the lives to 5 if there are fewer, so 2 becomes 5. A player who already has 7
  // keeps them, as the second grant shows.
  EXPECT_EQ(data().chancePoint, 5);
  EXPECT_FLOAT_EQ(data().stageFreeTimer, 3600.0f);
  data().chancePoint = 7;
  Grant(Category::StageFree, 0, 60);
  EXPECT_EQ(data().chancePoint, 7);
  Grant(Category::StrokeFree, 0, 120);
  EXPECT_FLOAT_EQ(data().strokeFreeTimer, 120.0f);
  Restart();
  EXPECT_EQ(save->collectionNumList[6], before + 1);
  EXPECT_FLOAT_EQ(data().strokeFreeTimer, 120.0f);
}

TEST_F(RewardGrantTest, DressItemFromTheGachaCountsTheCopyAndMarksTheFreeDraw) {
  Start();
  // The grant below is for dress 3, so the list must hold at least three entries.
  ASSERT_GE(save->clothesDressList.size(), 3u);
  data().gachaFree = 0;
  const int before = save->GetDress(1, 3);
  // For a dress the last argument says which one it is, not how many: the count of dress 3 goes up
  // by 1, not by 3.
  EXPECT_EQ(Grant(Category::DressUpGacha, 1, 3), before + 1);
  EXPECT_EQ(data().gachaFree, 1);
  Restart();
  EXPECT_EQ(save->GetDress(1, 3), before + 1);
  EXPECT_EQ(data().gachaFree, 1);
}

TEST_F(RewardGrantTest, WithoutASaveRecordNothingIsGranted) {
  // Start has not been called, so there is no record to write to. The grant returns 0 and leaves
  // one warning instead of failing on the missing record.
  EXPECT_EQ(Grant(Category::Diamond, 0, 5), 0);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "no save record"), 1);
}

TEST_F(RewardGrantTest, RewardIcons) {
  Start();
  atlases->collectionAtlas = ui::Atlas("collection");
  atlases->shopAtlas = ui::Atlas("shop");
  auto* normal = engine::GameObject::Create("normal")->AddComponent<ui::Sprite>();
  normal->SetAtlas(ui::Atlas("common"));
  // Common icons take their atlas from this sprite, so its atlas has to be set before anything is
  // drawn. The diamond below ends up with the atlas named "common".
  atlases->normalSprite = normal;
  auto* sprite = engine::GameObject::Create("icon")->AddComponent<ui::Sprite>();
  const auto draw = [&](Category category, int itemId, bool hide) {
    return BuyDiamondWindow::SetSpriteName(*sprite, category, itemId, hide);
  };
  EXPECT_EQ(draw(Category::Collection, 1, false), "c_1_1");
  EXPECT_EQ(draw(Category::Collection, 8, false), "c_2_4");
  // The first group holds four pieces, so piece 7 is the third of the second group: 7 - 4 = 3.
  EXPECT_EQ(draw(Category::Collection, 7, false), "c_2_3");
  // With hide set, the piece's number no longer matters and every piece gets the same covering
  // icon.
  EXPECT_EQ(draw(Category::Collection, 7, true), "c_roulette_icon");
  EXPECT_EQ(sprite->atlas().name(), "collection");
  EXPECT_EQ(draw(Category::Diamond, 0, false), "diamond");
  EXPECT_EQ(sprite->atlas().name(), "common");
  EXPECT_EQ(draw(Category::CoinPack3, 0, false), "coin");
  // A category with no icon clears the sprite's name as well, so the previous picture does not
  // stay on show.
  EXPECT_EQ(draw(Category::Slow, 0, false), "");
  EXPECT_EQ(sprite->spriteName(), "");

  sprite->SetAtlas(ui::Atlas("before"));
  // A cat has no icon here, and the atlas is left as it was.
  EXPECT_EQ(draw(Category::Cat, 0, false), "");
  EXPECT_EQ(sprite->atlas().name(), "before");

  // The furniture placement moves the sprite back each time; the flattening gives the same scale.
  sprite->transform().SetLocalPosition({0, 0, 0});
  sprite->transform().SetLocalScale({2, 2, 1});
  EXPECT_EQ(BuyDiamondWindow::GetItemSpriteName(*sprite, 5, Category::Decoration), "shop_icon_decorate_5");
  const engine::Vector3 once = sprite->transform().localScale();
  EXPECT_EQ(BuyDiamondWindow::GetItemSpriteName(*sprite, 5, Category::Decoration), "shop_icon_decorate_5");
  EXPECT_FLOAT_EQ(sprite->transform().localPosition().z, -20.0f);
  // The second draw must not flatten the sprite again. The height stays at 2 * 0.761 = 1.522,
  // where multiplying twice would give about 1.158.
  EXPECT_FLOAT_EQ(sprite->transform().localScale().y, once.y);
  EXPECT_FLOAT_EQ(once.y, 2 * 0.761f);
  EXPECT_EQ(sprite->atlas().name(), "shop");
  EXPECT_EQ(BuyDiamondWindow::GetItemSpriteName(*sprite, 33, Category::Decoration), "");
  // Number 33 has no icon, and the sprite keeps the depth it had after the two earlier draws.
  EXPECT_FLOAT_EQ(sprite->transform().localPosition().z, -20.0f);
}

// These lookups are static and need no save record, so the test runs without the fixture.
TEST(RewardVocabulary, KeysCountsAndFirstTypes) {
  EXPECT_EQ(BuyDiamondWindow::GetItemNum(Category::Sale), 9999999);
  EXPECT_EQ(BuyDiamondWindow::GetItemType(Category::Sale), BuyDiamondButton::ItemType::Max);
  EXPECT_EQ(BuyDiamondWindow::GetItemNum(Category::Coin), 0);
  EXPECT_EQ(BuyDiamondWindow::GetItemPost(Category::Decoration), "deco_state");
  EXPECT_EQ(BuyDiamondWindow::GetItemPost(Category::Food), "fd");
  EXPECT_EQ(BuyDiamondWindow::GetItemPost(Category::Coin), "");
  EXPECT_EQ(BuyDiamondWindow::GetItemSpriteName(Category::Wheel, 4), "wheel_4_1");
  EXPECT_EQ(BuyDiamondWindow::GetShopItemSpriteName(Category::Swing, 2), "shop_icon_swing_2_1");
  EXPECT_EQ(BuyDiamondWindow::GetItemSpriteName(Category::Cat, 4), "");
  for (int type = 2; type <= 14; ++type) {
    // Asserted, not just expected, because the next line reads through the pointer. Types 2 to 14
    // have a list, while 1 and 15, just outside, give null, so a caller has to check first.
    ASSERT_NE(BuyDiamondWindow::GetEventItemList(type), nullptr) << type;
    EXPECT_TRUE(BuyDiamondWindow::GetEventItemList(type)->empty());
  }
  // Comparing addresses shows that the caller gets the shared list itself, so whatever is added
  // through the pointer is seen by everyone else who uses it.
  EXPECT_EQ(BuyDiamondWindow::GetEventItemList(6), &BuyDiamondWindow::EventToyList);
  EXPECT_EQ(BuyDiamondWindow::GetEventItemList(1), nullptr);
  EXPECT_EQ(BuyDiamondWindow::GetEventItemList(15), nullptr);
}

TEST_F(RewardGrantTest, CurrencyUseLogReachesTheServerWithItsFieldsInOrder) {
  Start();
  Global::deviceId = "device-1234";
  // The arguments come in a different order from the fields sent: the three states 3, 0, 3 stand
  // before the amounts 700, 1000, 300 here, but after them in the log. They are all plain numbers,
  // so a swap would still compile.
  BuyDiamondWindow::SendUserItemsData(42, 4, 0, 3, 0, 3, 700, 1000, 300);
  ASSERT_TRUE(WaitForUserItemsLogs(1));
  const auto logs = UserItemsLogs();
  ASSERT_EQ(logs.size(), 1u);
  // A list of pairs, not a map, so the comparison covers the order of the fields and would also
  // fail on an extra or missing one.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"device_id", "device-1234"}, {"item_category", "42"}, {"item_id", "4"},      {"coin_type", "0"},
      {"coin_usage", "700"},        {"coin_before", "1000"}, {"coin_after", "300"}, {"user_state01", "3"},
      {"user_state02", "0"},        {"user_state03", "3"},   {"app_ver", "1"}};
  EXPECT_EQ(logs[0].fields, expected);
}

}  // namespace
