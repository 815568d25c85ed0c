// The leaderboards screen on the local server: boards cached for ten minutes, a hundred rows on
// twenty recycled widgets, the map event's star board read in its own format, rows with a
// negative value left empty, and the stroke boards' periods.

#include <gtest/gtest.h>

#include "map/WorldManager.h"
#include "online/EventRankingManager.h"
#include "online/RankingManager.h"
#include "online/RankingScene.h"
#include "playerdata/SaveData.h"
#include "tests/online/OnlineServerFixture.h"
#include "tests/support/StartSceneObjects.h"
#include "ui/ScrollView.h"

namespace {

using Localize = LocalizationCustom::LocalizeType;

class Leaderboard : public onlinetest::OnlineServerFixture {
 protected:
  Leaderboard() {
    WorldManager::worldMode = WorldManager::Mode::Normal;
    ranking = online::BuildRankingWindow(engine::GameObject::Create("UI Root"));
    Step();
    // The screen's start sends the world's star total once; it counts as sent once answered.
    EXPECT_TRUE(Wait([] { return RankingManager::NormalStarSave; }));
  }
  ~Leaderboard() override { WorldManager::worldMode = WorldManager::Mode::Normal; }

  static RankingManager::Board Board(int rows) {
    auto board = std::make_shared<RankingManager::RankList>();
    for (int i = 0; i < rows; ++i) {
      board->rankList.push_back(RankingManager::RankList::Rank{.rankNo = 99,
                                                               .point = 500 - i,
                                                               .point2 = 10,
                                                               .userName = "P" + std::to_string(i),
                                                               .countryCode = "tw"});
    }
    board->selfRank = 4;
    return board;
  }
  std::string Text(const char* key) { return LocalizationCustom::Get(key, Localize::Normal); }

  RankingManager* ranking = nullptr;
};

TEST_F(Leaderboard, AHundredRowsShowOnTwentyWidgetsCountedByRowPositionAndScrollBackToTheTop) {
  RankingManager::normalRankList = Board(100);
  RankingManager::successTime = engine::Clocks::LocalNow();
  ranking->SetRanking();
  Step(30);
  ASSERT_EQ(ranking->indexList.size(), 20u);
  EXPECT_EQ(ranking->indexList[2]->rank->text(), "3th");  // the place is the row's, not rankNo
  EXPECT_EQ(ranking->indexList[2]->point->text(), "★498");
  EXPECT_EQ(ranking->indexList[2]->stage->text(), "10 STAGE");
  EXPECT_EQ(ranking->indexList[0]->countrySprite->spriteName(), "TW");
  engine::GameObject* list = ranking->panel->gameObject();
  list->GetComponent<ui::ScrollView>()->SetEnabled(false);  // the test moves the list itself
  auto scroll = [&](float dy, int frames) {
    for (int i = 0; i < frames; ++i) {
      engine::Vector3 p = list->transform().localPosition();
      p.y += dy;
      list->transform().SetLocalPosition(p);
      Step();
    }
  };
  scroll(45, 120);
  EXPECT_GT(ranking->topIndex, 40);
  EXPECT_LE(ranking->topIndex, 80);
  scroll(-45, 160);
  EXPECT_EQ(ranking->topIndex, 0);
}

TEST_F(Leaderboard, ABoardIsKeptTenMinutesThenEveryBoardIsAskedAgain) {
  const std::string path = "/battle/loadUserRank2";
  ranking->SetRanking();
  ASSERT_TRUE(Wait([&] { return !ranking->touchFlag; }));
  EXPECT_EQ(Requests(path), 1);
  ASSERT_NE(RankingManager::normalRankList, nullptr);
  RankingManager::CageLevelRankList = Board(3);
  clock->ShiftWall(600);
  ranking->SetRanking();
  EXPECT_EQ(Requests(path), 1);
  clock->ShiftWall(1);
  ranking->SetRanking();
  EXPECT_EQ(RankingManager::CageLevelRankList, nullptr);  // dropped with the rest
  ASSERT_TRUE(Wait([&] { return !ranking->touchFlag; }));
  EXPECT_EQ(Requests(path), 2);
}

TEST_F(Leaderboard, TheMapEventsBoardComesInTheEventFormatAndAnEmptyOneIsANetworkError) {
  WorldManager::worldMode = WorldManager::Mode::Event1;
  ranking->touchFlag = true;
  ranking->LoadWebDataSuccess(
      *Replied(R"({"SelfUserRankDto":null,"EventUserRankDtoList":[)"
               R"({"userRank":1,"userName":"Sunny","countryCode":"us","userValue":21,"userValue2":7},)"
               R"(null]})"),
      true);
  ASSERT_NE(RankingManager::eventRankList, nullptr);
  EXPECT_EQ(RankingManager::eventRankList->selfRank, -1);  // no own row: unranked
  EXPECT_EQ(RankingManager::eventRankList->rankList.size(), 2u);
  EXPECT_EQ(ranking->indexList[0]->point->text(), "★21");
  EXPECT_NE(ranking->selfRankLabel->text().find(Text("466")), std::string::npos);

  RankingManager::eventRankList.reset();
  ranking->LoadWebDataSuccess(*Replied(R"({"SelfUserRankDto":null,"EventUserRankDtoList":[]})"), true);
  EXPECT_EQ(RankingManager::eventRankList, nullptr);
  EXPECT_TRUE(ranking->messageWindow->activeSelf());
  EXPECT_EQ(ranking->messageText->text(), "Network error");
  EXPECT_FALSE(ranking->touchFillter->activeSelf());
  // Without a map event there is nothing to ask for.
  EventRankingManager::EventId = -1;
  ranking->SetRanking();
  EXPECT_EQ(Requests("/battle/LoadEventUserRank"), 0);
  EXPECT_EQ(ranking->messageText->text(), "Network error");
}

TEST_F(Leaderboard, ARowWithANegativeValueIsLeftEmpty) {
  RankingManager::CageLevelRankList = Board(3);
  RankingManager::CageLevelRankList->rankList[1]->point = -5;
  RankingManager::successTime = engine::Clocks::LocalNow();
  ranking->SetCageLevelRanking();
  ASSERT_EQ(ranking->indexList.size(), 3u);
  EXPECT_EQ(ranking->indexList[1]->point->text(), "");
  EXPECT_EQ(ranking->indexList[2]->point->text(), "★498");
  EXPECT_EQ(ranking->indexList[2]->stage->alpha(), 0.0f);  // stages are shown on star boards only
}

TEST_F(Leaderboard, TheStrokeBoardsPeriodsWrapAndTheirLabelsShowTheNeighbours) {
  using D = RankingManager::DateType;
  struct Step {
    bool next;
    D expected;
  } steps[] = {{true, D::Yesterday}, {true, D::OneWeek}, {true, D::Today}, {false, D::OneWeek}, {false, D::Yesterday}};
  for (const Step& step : steps) {
    if (step.next) ranking->SetRankingNext();
    else ranking->SetRankingPrev();
    EXPECT_EQ(RankingManager::dateType, step.expected);
    ranking->touchFlag = false;  // the request is not what this looks at
  }
  ranking->CloseMessageWindow();  // the loading message of the last request
  RankingManager::strokeRankList[1][0] = Board(2);
  RankingManager::successTime = engine::Clocks::LocalNow();
  RankingManager::dateType = D::Yesterday;
  ranking->SetStrokeRanking();
  EXPECT_EQ(ranking->prevLabel->text(), RankingManager::GetDateText(D::Today, Localize::Button));
  EXPECT_EQ(ranking->nextLabel->text(), RankingManager::GetDateText(D::OneWeek, Localize::Button));
  EXPECT_EQ(ranking->indexList[0]->point->text(), "500" + ranking->GetStrokeTypeText(0));
  EXPECT_TRUE(ranking->strokeRankingButton->activeSelf());
}

}  // namespace

namespace {

// The badge board raises the stored badge count to the player's own value, never lowers it and
// never takes a value past the badges there are.
TEST_F(Leaderboard, TheBadgeCountIsOnlyRaisedAndNeverPastTheBadgesThereAre) {
  const testsupport::StartSceneObjects objects = testsupport::BuildStartSceneObjects(false, false);
  ASSERT_NE(objects.save, nullptr);
  Step();
  SaveData::Data& data = objects.save->data;
  data.badgeNum = 5;
  ranking->badgeFlag = true;
  struct Case {
    int32_t own;
    int32_t stored;
  };
  const Case cases[] = {{3, 5},
                        {12, 12},
                        {RankingManager::BadgeMax + 1, 12},
                        {RankingManager::BadgeMax, RankingManager::BadgeMax}};
  for (const Case& c : cases) {
    RankingManager::badgeRankList = Board(1);
    RankingManager::badgeRankList->selfScore = c.own;
    ranking->SetRankingData();
    EXPECT_EQ(data.badgeNum, c.stored) << c.own;
    EXPECT_EQ(ranking->selfScoreLabel->text(), std::to_string(c.own));
  }
}

}  // namespace
