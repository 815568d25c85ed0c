// The capsule gacha's draws on a scripted random source: the groups a player may draw from the
// built-in table, the two weighted stages, the grant and the payment's settling.
#include <gtest/gtest.h>

#include <deque>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "minigames/GachaTest.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/SaveData.h"
#include "shops/BuyDiamondButton.h"
#include "tests/support/EngineTest.h"
#include "ui/Sprite.h"

namespace {

using shops::Category;

class GachaDrawTest : public testsupport::EngineTest {
 protected:
  GachaDrawTest() {
    GachaTest::ResetStatics();
    BuyDiamondButton::ResetCatalogue();
    save = engine::GameObject::Create("SaveData")->AddComponent<SaveData>();
    save->collectionNumList.assign(44, 0);
    gacha = engine::GameObject::Create("GachaTest")->AddComponent<GachaTest>();
    // Each draw takes the next scripted number; an empty script draws 0.
    gacha->randomRange = [this](int32_t maxExclusive) {
      drawsAsked.push_back(maxExclusive);
      if (script.empty()) return 0;
      const int32_t r = script.front();
      script.pop_front();
      EXPECT_TRUE(maxExclusive <= 0 ? r == 0 : r < maxExclusive) << "draw " << r << " of " << maxExclusive;
      return r;
    };
  }
  ~GachaDrawTest() override {
    GachaTest::ResetStatics();
    BuyDiamondButton::ResetCatalogue();
  }

  std::vector<int32_t> GroupIds() const {
    std::vector<int32_t> ids;
    for (const auto& group : gacha->categoryList) ids.push_back(group.p_id);
    return ids;
  }
  const GachaTest::Category& Group(int32_t pId) const {
    for (const auto& group : gacha->categoryList) {
      if (group.p_id == pId) return group;
    }
    ADD_FAILURE() << "no group " << pId;
    return gacha->categoryList.front();
  }

  SaveData* save = nullptr;
  GachaTest* gacha = nullptr;
  std::deque<int32_t> script;
  std::vector<int32_t> drawsAsked;
};

TEST_F(GachaDrawTest, TheCollectionGachaDrawsItsGroupsByWeightThenAMemberByWeight) {
  struct Case {
    std::deque<int32_t> draws;
    Category category;
    int32_t itemId;
    int32_t itemNum;
    int32_t chance;
  };
  // Group weights in p_id order: 10, 0, 20, 0, 14, 0, 10, 0, 1, 0, 20, 15, 10 (total 100); each
  // candidate gets a fresh draw against what is left.
  const Case cases[] = {
      {{0, 0}, Category::Collection, 5, 0, 30},                     // group 1, its first piece (30 of 100)
      {{9, 30, 0}, Category::Collection, 6, 0, 25},                 // group 1 again, the first piece passed over
      {{10, 0, 0}, Category::Collection, 15, 0, 30},                // group 1 passed, group 2 weighs 0, group 3
      {{10, 0, 20, 0, 14, 0, 10, 0, 0}, Category::Cat, 38, 0, 10},  // the hamster's 1 in 100
      {{99, 89, 89, 69, 69, 55, 55, 45, 45, 44, 44, 24, 9, 119, 109, 99, 89, 79, 69, 59, 49, 39, 29, 19, 0},
       Category::Collection,
       44,
       0,
       8},  // the last group, down to its last piece (10/100 x 10/120)
  };
  for (const Case& c : cases) {
    save->collectionNumList.assign(44, 0);
    script = c.draws;
    gacha->CollectionGacha();
    const GachaTest::Category* group = gacha->DrawnGroup();
    ASSERT_NE(group, nullptr);
    const auto k = static_cast<size_t>(gacha->pieceListNo);
    EXPECT_EQ(group->category[k], c.category) << c.itemId;
    EXPECT_EQ(group->itemId[k], c.itemId);
    EXPECT_EQ(group->itemNum[k], c.itemNum);
    EXPECT_EQ(gacha->Chance(*group), c.chance) << c.itemId;
    EXPECT_TRUE(script.empty()) << "draws left for " << c.itemId;
    if (c.category == Category::Collection) {
      EXPECT_EQ(save->collectionNumList[static_cast<size_t>(c.itemId - 1)], 1) << "piece " << c.itemId << " granted";
    }
  }
  EXPECT_EQ(save->tbl_user_catList.size(), 0u) << "without a save database no hamster row is written";
}

TEST_F(GachaDrawTest, WhatThePlayerOwnsAndTheAlbumSizeShapeTheGroups) {
  // Nothing owned: the eight picture groups, the hamster and the plain groups that weigh 0.
  gacha->CreateTarget(GachaTest::GachaIDCollection);
  EXPECT_EQ(GroupIds(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
  EXPECT_EQ(Group(9).category, std::vector<Category>{Category::Cat});

  // Hamster 38 owned: its group is the fallback of ten diamonds with the same weight.
  Tbl_User_Item hamster;
  hamster.item_id = 38;
  save->tbl_user_catList.push_back(hamster);
  gacha->CreateTarget(GachaTest::GachaIDCollection);
  EXPECT_EQ(Group(9).category, std::vector<Category>{Category::Diamond});
  EXPECT_EQ(Group(9).itemNum, std::vector<int32_t>{10});
  EXPECT_EQ(Group(9).percentage, 1);

  // An album of four pieces: only group 11 keeps pictures; groups 1, 3, 5 and 7 fall back to
  // diamonds that weigh 0, groups 12 and 13 have no fallback and drop out.
  save->collectionNumList.assign(4, 0);
  gacha->CreateTarget(GachaTest::GachaIDCollection);
  EXPECT_EQ(GroupIds(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  for (int32_t pId : {1, 3, 5, 7}) {
    EXPECT_EQ(Group(pId).category, std::vector<Category>{Category::Diamond}) << pId;
    EXPECT_EQ(Group(pId).percentage, 0) << pId;
  }
  EXPECT_EQ(Group(11).itemId, (std::vector<int32_t>{1, 2, 3, 4}));
}

TEST_F(GachaDrawTest, TheDressUpTutorialOffersOnlyTheFirstTenPartsAndNoHamster) {
  gacha->CreateTarget(GachaTest::GachaIDDressUp);
  EXPECT_EQ(GroupIds(), (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(Group(1).itemNum.size(), 15u);

  engine::Prefs::SetInt("DressTutorialFlagKey", 1);
  gacha->CreateTarget(GachaTest::GachaIDDressUp);
  EXPECT_EQ(GroupIds(), (std::vector<int32_t>{1, 2, 3}));
  for (int32_t type = 0; type < 3; ++type) {
    const auto& group = Group(type + 1);
    EXPECT_EQ(group.itemNum, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10})) << type;
    EXPECT_EQ(group.itemId, std::vector<int32_t>(10, type));
  }
}

TEST_F(GachaDrawTest, ServerRowsFallBackOnceAndOddWeightsStillYieldAMember) {
  auto row = [](int32_t id, int32_t piece, int32_t pieceWeight, int32_t weight, int32_t cat, int32_t item,
                int32_t vol) {
    return GachaTest::RouletteList{id, 7, piece, pieceWeight, "", weight, cat, item, vol, 1};
  };
  GachaTest::roulette_list = {
      row(1, 1, 0, 50, 1, -1, 100),  row(2, 1, 0, 50, 1, -1, 200),  // members weighing 0: the first wins
      row(3, 2, -1, 50, 5, -1, 3),                                  // a lone member of weight -1
      row(4, -1, -1, 50, 21, -1, 9),                                // group 1 kept members: ignored
      row(5, -3, -1, 0, 21, -1, 4),  row(6, -3, -1, 0, 21, -1, 5),  // only the first fallback for 3
  };
  gacha->CreateTarget(7);
  EXPECT_EQ(GroupIds(), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(Group(3).itemNum, std::vector<int32_t>{4});

  script = {0, 0, 0};  // group 1; both members weigh 0
  gacha->TouchStart("7");
  EXPECT_EQ(gacha->prizeNo, 0);
  EXPECT_EQ(gacha->pieceListNo, 0);
  EXPECT_EQ(save->data.coinNum, 100);
  script = {50, 0};  // group 1 passed, group 2: its lone member
  gacha->TouchStart("7");
  EXPECT_EQ(gacha->prizeNo, 1);
  EXPECT_EQ(gacha->pieceListNo, 0);
  EXPECT_EQ(gacha->Chance(gacha->categoryList[1]), 500) << "a member weight below 1 leaves the group's share";

  // No group at all: nothing is drawn.
  GachaTest::roulette_list = {row(1, 0, -1, 300, 1, -1, -1)};
  const int32_t coins = save->data.coinNum;
  drawsAsked.clear();
  gacha->TouchStart("7");
  EXPECT_TRUE(gacha->categoryList.empty());
  EXPECT_EQ(save->data.coinNum, coins);
}

TEST_F(GachaDrawTest, AFreeDrawRestartsTheWaitAndATicketDrawTakesOneTicket) {
  DiamondShop::CollectionGachaTime.Set(7200);
  save->data.collectionGachaTimer = 0;
  save->data.collectionGachaTicket = 2;
  GachaTest::FreeCollection = true;
  gacha->CollectionGacha();
  EXPECT_FALSE(GachaTest::FreeCollection);
  EXPECT_EQ(save->data.collectionGachaTimer, 7200);
  EXPECT_EQ(save->data.collectionGachaTicket, 2);

  GachaTest::TicketUseCollection = true;
  gacha->CollectionGacha();
  EXPECT_FALSE(GachaTest::TicketUseCollection);
  EXPECT_EQ(save->data.collectionGachaTicket, 1);

  save->data.dressGachaTicket = 1;
  GachaTest::TicketUseDress = true;
  gacha->DressUpGacha();
  EXPECT_EQ(save->data.dressGachaTicket, 0);
  EXPECT_EQ(save->data.gachaFree, 1) << "a dress part was granted";
}

TEST_F(GachaDrawTest, CapsuleBallsShowTheRaritiesOfTheGacha) {
  for (int k = 0; k < 5; ++k) {
    auto* ball = engine::GameObject::Create("Ball")->AddComponent<ui::Sprite>();
    gacha->ballSpriteList.emplace_back(ball);
  }
  gacha->CollectionGacha();  // rarities 1, 2 and 4 occur; the fourth and fifth balls pick among them
  std::vector<std::string> names;
  for (const auto& ball : gacha->ballSpriteList) names.push_back(ball->spriteName());
  EXPECT_EQ(names[0], "gacha_4");
  EXPECT_EQ(names[1], "gacha_4_3");
  EXPECT_EQ(names[2], "gacha_4");  // rarity 3 is absent: the pick's first entry (rarity 1)
  EXPECT_EQ(names[3], "gacha_4_1");

  GachaTest::roulette_list = {{1, 9, 1, 1, "", 10, 1, -1, 5, 0}};
  gacha->TouchStart("9");
  for (const auto& ball : gacha->ballSpriteList) EXPECT_EQ(ball->spriteName(), "gacha_4");
}

TEST(GachaCountdown, ReadsHoursMinutesAndSecondsWithUnboundedHours) {
  EXPECT_EQ(GachaTest::CountdownText(3725), "01:02:05");
  EXPECT_EQ(GachaTest::CountdownText(219600), "61:00:00");
  EXPECT_EQ(GachaTest::CountdownText(59.9f), "00:00:59");
}

}  // namespace
