// The event window on the local server: the states a check reply leads to, the endless board's
// clamps, the map event's version check, the ranking cache on a fake clock, the recycled ranking
// rows and the rival the rival-battle window hands to the stage.

#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "engine/Prefs.h"
#include "engine/World.h"
#include "online/BattleEventRankingManager.h"
#include "online/EventRankingManager.h"
#include "online/EventWindowPrefab.h"
#include "online/WeeklyEventRankingManager.h"
#include "playerdata/SaveData.h"
#include "puzzle/stages/StageModeManager.h"
#include "server/EventSettings.h"
#include "shell/Header.h"
#include "shell/LocalizationCustom.h"
#include "tests/online/OnlineServerFixture.h"
#include "tests/support/StartSceneObjects.h"
#include "ui/ScrollView.h"

namespace {

using Quillmarsh::Json::JsonManager;
using Quillmarsh::Json::JsonOperation;

class EventWindowTest : public onlinetest::OnlineServerFixture {
 protected:
  EventWindowTest() {
    root = engine::GameObject::Create("UI Root");
    button = engine::GameObject::Create("EventButton", root);
    Header::EventWindowStartOpen = false;
    Header::WeeklyEventWindowStartOpen = false;
  }
  ~EventWindowTest() override {
    Header::EventWindowStartOpen = false;
    Header::WeeklyEventWindowStartOpen = false;
  }

  template <class T>
  T* Place() {
    T* window = online::PlaceEventWindow<T>("Window", root, button, nullptr, "");
    Step();  // the set-up and its event check go out
    return window;
  }
  engine::GameObject* root = nullptr;
  engine::GameObject* button = nullptr;
};

TEST(EventBoard, TheRecordsBoardIsClampedToOneThatCanBePlayed) {
  struct Case {
    int32_t height, width, time, colours;
    EventWindow::Board expected;
  } cases[] = {
      {2, 1, 60, 5, {3, 3, 60, 5}},     // both 2 or less: 3 x 3
      {0, 2, 60, 5, {2, 9, 60, 5}},     // a height out of range is 9; the width stays
      {9, 9, 1, 6, {9, 9, 60, 5}},      // a time below 2 is 60; colours above 5 are 5
      {10, 3, 999, 2, {3, 9, 999, 5}},  // no upper bound on the time; too few colours are 5
  };
  for (const Case& c : cases) {
    EventRecord record;
    record.eventState01 = c.height;
    record.eventState02 = c.width;
    record.eventState03 = c.time;
    record.eventState04 = c.colours;
    const EventWindow::Board b = EventWindow::ClampBoard(record);
    EXPECT_EQ(std::tie(b.width, b.height, b.time, b.colours),
              std::tie(c.expected.width, c.expected.height, c.expected.time, c.expected.colours))
        << c.height << " x " << c.width;
  }
}

TEST(EventBoard, AMapEventIsShownOnlyWithKnownRewardsAndAtMostSevenStages) {
  auto rows = [](std::vector<std::optional<EventRewardRow>> list) { return EventWindow::RewardRows(std::move(list)); };
  EventRewardRow hamster52{.presentCatId = 41, .presentId = 52};
  EventRewardRow hamster53{.presentCatId = 41, .presentId = 53};
  EventRewardRow idZero{.presentCatId = 21, .presentId = 0};
  EXPECT_TRUE(EventWindow::MapEventSupported(rows({hamster52, std::nullopt}), 7));
  EXPECT_FALSE(EventWindow::MapEventSupported(rows({hamster52}), 8));
  EXPECT_FALSE(EventWindow::MapEventSupported(rows({hamster53}), 5));
  EXPECT_FALSE(EventWindow::MapEventSupported(rows({idZero}), 5));
  EXPECT_TRUE(EventWindow::MapEventSupported(rows({}), 7));
  EXPECT_FALSE(EventWindow::MapEventSupported(std::nullopt, 1));
}

TEST_F(EventWindowTest, TheCheckReplyLeadsToNoEventAPlayLockedOrAPlayableEvent) {
  auto* window = Place<EventRankingManager>();
  const std::string active = R"({"eventId":41,"activeFlag":1,"rankingType02":0})";
  struct Case {
    std::string reply;
    int32_t eventId;
    bool playLock;
  } cases[] = {
      {R"({"EventInfoBean":null,"EventInfoBean2":null,"isTtlStart":1})", -1, true},
      {R"({"EventInfoBean":{"eventId":41,"activeFlag":0},"isTtlStart":1})", -1, true},
      {R"({"EventInfoBean":{"eventId":41,"activeFlag":1,"rankingType02":3},"isTtlStart":1})", -1, true},
      {R"({"EventInfoBean":null,"EventInfoBean2":)" + active + R"(,"isTtlStart":1})", 41, false},
      {R"({"EventInfoBean":)" + active + R"(,"isTtlStart":0})", 41, true},
  };
  for (const Case& c : cases) {
    Header::EventWindowStartOpen = true;
    window->CheckEventSuccess(*Replied(c.reply));
    EXPECT_EQ(EventRankingManager::EventId, c.eventId) << c.reply;
    EXPECT_EQ(window->eventButtonCollider, c.eventId != -1) << c.reply;
    EXPECT_EQ(window->eventPlayLock, c.playLock) << c.reply;
    EXPECT_EQ(window->eventButtonLockSprite->activeSelf(), c.eventId == -1) << c.reply;
    if (c.eventId != -1) {
      EXPECT_EQ(window->playEventButtonLock->activeSelf(), c.playLock) << c.reply;
    }
    // A reply that names no usable event keeps a pending opening waiting for one.
    EXPECT_TRUE(Header::EventWindowStartOpen) << c.reply;
  }
  // Only a failed request drops it.
  window->CheckEventFailure(Replied("not json").get());
  EXPECT_FALSE(Header::EventWindowStartOpen);
}

TEST_F(EventWindowTest, EachKindAcceptsItsOwnEventKinds) {
  auto* weekly = Place<WeeklyEventRankingManager>();
  const std::string kinds[] = {"0", "1", "2"};
  const int32_t expected[] = {9, -1, 9};
  for (int i = 0; i < 3; ++i) {
    weekly->CheckEventSuccess(*Replied(R"({"eventInfoBean":{"eventId":9,"activeFlag":1,"rankingType02":)" + kinds[i] +
                                       R"(},"isTtlStart":1,"isSunday":0})"));
    EXPECT_EQ(WeeklyEventRankingManager::EventId, expected[i]) << "kind " << kinds[i];
  }
  // The weekly window's accumulation event is flagged for the stage; a best-score one is not.
  EXPECT_TRUE(weekly->accumulationEventFlag);
  auto* battle = Place<BattleEventRankingManager>();
  battle->CheckEventSuccess(
      *Replied(R"({"eventInfoBean":{"eventId":5,"activeFlag":1,"rankingType02":1},"isTtlStart":1})"));
  EXPECT_EQ(BattleEventRankingManager::EventId, 5);
  EXPECT_FALSE(battle->stageEventFlag);
}

TEST_F(EventWindowTest, TheServersEventUnlocksTheWindowWithItsRewardsAndTheMapEventLocksPlay) {
  auto* window = Place<EventRankingManager>();
  ASSERT_TRUE(Wait([&] { return window->rewardIndexList.size() == 5; }));
  EXPECT_GE(EventRankingManager::EventId, 202601);
  EXPECT_FALSE(window->eventPlayLock);
  using Localize = LocalizationCustom::LocalizeType;
  const std::string place = LocalizationCustom::Get("465", Localize::Normal);
  EXPECT_EQ(window->rewardIndexList[1]->getRankLabel->text(),
            LocalizationCustom::Get("626", Localize::Normal) + "2" + place + " ～ 10" + place);
  EXPECT_EQ(window->rewardIndexList[3]->getCountLabel->text(), "3000");

  // The same window on a map event of eight stages: the play button stays locked.
  server::EventSettings::Set(server.server().database(), server::EventSettings::NormalKind, 1);
  server::EventSettings::Set(server.server().database(), server::EventSettings::MapStages, 8);
  window->CheckEvent();
  ASSERT_TRUE(Wait([&] { return window->stageEventFlag && window->versionUpFlag; }));
  EXPECT_EQ(window->eventStageNo, 8);
  EXPECT_TRUE(window->playEventButtonLock->activeSelf());
  EXPECT_FALSE(window->rankingButton->activeSelf());
  // The version-up popup waits for the window and opens with it, once.
  EXPECT_FALSE(window->versionUpWindow->openFlag());
  window->eventWindow->Open();
  Step(2);
  EXPECT_TRUE(window->versionUpWindow->openFlag());
  EXPECT_EQ(window->versionUpWindow->text(), LocalizationCustom::Get("467", Localize::Normal));
  EXPECT_FALSE(window->versionUpFlag);
}

TEST_F(EventWindowTest, TheRankingIsKeptTenMinutesAndOneLoadRunsAtATime) {
  auto* window = Place<EventRankingManager>();
  ASSERT_TRUE(Wait([] { return EventRankingManager::EventId >= 0; }));
  const std::string path = "/battle/LoadEventUserRank";
  window->SetRanking();
  window->SetRanking();  // pressed twice: one request
  ASSERT_TRUE(Wait([&] { return !window->touchFlag; }));
  EXPECT_EQ(Requests(path), 1);
  EXPECT_TRUE(window->rankingWindow->openFlag());
  clock->ShiftWall(600);
  window->SetRanking();
  EXPECT_FALSE(window->touchFlag);
  EXPECT_EQ(Requests(path), 1);
  clock->ShiftWall(1);
  window->SetRanking();
  ASSERT_TRUE(Wait([&] { return !window->touchFlag; }));
  EXPECT_EQ(Requests(path), 2);
}

// A cached ranking of `count` rows, the last `zeros` of them without a value.
void CacheRanking(int count, int zeros) {
  auto ranking = std::make_shared<EventRankingManager::RankListEvent>();
  for (int i = 0; i < count; ++i) {
    ranking->EventUserRankDtoList.push_back(EventRankRow{.userRank = i + 1,
                                                         .userName = "P" + std::to_string(i),
                                                         .countryCode = "jp",
                                                         .userValue = i < count - zeros ? 10000 - i : 0});
  }
  ranking->SelfUserRankDto = EventRankRow{.userRank = 0};
  EventRankingManager::eventRankList = ranking;
  EventRankingManager::successTime = engine::Clocks::LocalNow();
}

TEST_F(EventWindowTest, RowsWithoutAValueEndTheListAndTheOwnRankReadsUnranked) {
  auto* window = Place<EventRankingManager>();
  ASSERT_TRUE(Wait([&] { return window->rewardIndexList.size() == 5; }));  // the set-up's requests are answered
  CacheRanking(30, 12);
  window->SetRanking();
  EXPECT_EQ(window->indexList.size(), 18u);
  EXPECT_EQ(window->indexList[17]->rank->text(), "18th");
  const std::string unranked = LocalizationCustom::Get("466", LocalizationCustom::LocalizeType::Normal);
  EXPECT_NE(window->selfRankLabel->text().find(unranked), std::string::npos);
}

TEST_F(EventWindowTest, TwentyWidgetsShowAHundredRowsAndScrollBackToTheTop) {
  auto* window = Place<EventRankingManager>();
  ASSERT_TRUE(Wait([&] { return window->rewardIndexList.size() == 5; }));  // the set-up's requests are answered
  CacheRanking(100, 0);
  window->SetRanking();
  Step(30);  // the popup's opening
  ASSERT_EQ(window->indexList.size(), 20u);
  engine::GameObject* panel = window->panel.get();
  panel->GetComponent<ui::ScrollView>()->SetEnabled(false);  // the test moves the list itself
  auto scroll = [&](float dy, int frames) {
    for (int i = 0; i < frames; ++i) {
      engine::Vector3 p = panel->transform().localPosition();
      p.y += dy;
      panel->transform().SetLocalPosition(p);
      Step();
    }
  };
  scroll(45, 100);  // 4500 units down the list
  EXPECT_GT(window->topIndex, 30);
  auto topRow = [&] {
    RankingIndex* top = nullptr;
    for (auto& index : window->indexList) {
      if (!top || index->gameObject()->transform().localPosition().y > top->gameObject()->transform().localPosition().y)
        top = index.get();
    }
    return top->rank->text();
  };
  EXPECT_EQ(topRow(), std::to_string(window->topIndex + 1) + "th");
  scroll(-45, 140);
  EXPECT_EQ(window->topIndex, 0);
  EXPECT_EQ(topRow(), "1th");
}

TEST_F(EventWindowTest, AMadeUpRivalScoresTheBaseOrTensAboveWithinTheSpread) {
  auto* battle = Place<BattleEventRankingManager>();
  std::set<int32_t> scores;
  std::set<int32_t> cats;
  const auto reply = Replied(R"({"eventInfoBean":{"eventId":5,"activeFlag":1,"rankingType02":5000,"rankingType03":25},)"
                             R"("isTtlStart":1,"rivalId":0,"rivalName":"Sunny"})");
  for (int i = 0; i < 60; ++i) {
    battle->CheckEventSuccess(*reply);
    scores.insert(StageModeManager::EnemyScore);
    cats.insert(StageModeManager::EnemyCatNo);
  }
  EXPECT_EQ(scores, (std::set<int32_t>{5000, 5010, 5020}));
  EXPECT_EQ(cats, (std::set<int32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(StageModeManager::EnemyName, "Sunny");
  // A rival the server names is used as it is.
  battle->CheckEventSuccess(
      *Replied(R"({"eventInfoBean":{"eventId":5,"activeFlag":1,"rankingType02":5000,"rankingType03":25},)"
               R"("isTtlStart":1,"rivalId":7,"rivalScore":1234,"rivalCatId":33,"rivalName":"Hazel"})"));
  EXPECT_EQ(std::tie(StageModeManager::EnemyScore, StageModeManager::EnemyCatNo, StageModeManager::EnemyId),
            std::make_tuple(1234, 33, 7));
  // Play hands the battle to the stage; closing takes it back.
  battle->SetEventData();
  EXPECT_TRUE(StageModeManager::BattleFlag);
  battle->CloseEventWindow();
  EXPECT_FALSE(StageModeManager::BattleFlag);
  EXPECT_FALSE(StageModeManager::GuildFlag);
}

}  // namespace

namespace {

// A running total whose upload was never answered is marked in the stored settings and goes out
// at a later run's event check; a new event starts the total afresh and clears the mark.
TEST_F(EventWindowTest, AnUnansweredAccumulationTotalIsSentAgainAtTheNextRunsCheck) {
  const testsupport::StartSceneObjects objects = testsupport::BuildStartSceneObjects(false, false);
  ASSERT_NE(objects.save, nullptr);
  SaveData::Data& data = objects.save->data;
  data.eventId = 41;
  data.eventScore = 777;
  engine::Prefs::SetInt(EventRankingManager::UnsentTotalKey, 1);  // the last run's upload got no reply
  auto* window = Place<EventRankingManager>();
  const int before = Requests("/battle/insertEventUserScore");
  window->CheckEventSuccess(
      *Replied(R"({"EventInfoBean":{"eventId":41,"activeFlag":1,"rankingType02":2},"isTtlStart":1})"));
  EXPECT_EQ(Requests("/battle/insertEventUserScore"), before) << "sent, not yet arrived";
  ASSERT_TRUE(
      Wait([&] { return Requests("/battle/insertEventUserScore") == before + 1 && EventRankingManager::SaveSuccess; }));
  EXPECT_EQ(engine::Prefs::GetInt(EventRankingManager::UnsentTotalKey, -1), 0);
  EXPECT_EQ(data.eventScore, 777);

  engine::Prefs::SetInt(EventRankingManager::UnsentTotalKey, 1);
  window->CheckEventSuccess(
      *Replied(R"({"EventInfoBean":{"eventId":42,"activeFlag":1,"rankingType02":2},"isTtlStart":1})"));
  EXPECT_EQ(data.eventId, 42);
  EXPECT_EQ(data.eventScore, 0) << "a new event starts its total afresh";
  EXPECT_EQ(engine::Prefs::GetInt(EventRankingManager::UnsentTotalKey, -1), 0);
  StepAnswered(30);
  EXPECT_EQ(Requests("/battle/insertEventUserScore"), before + 1) << "nothing is owed to the new event";
}

}  // namespace
