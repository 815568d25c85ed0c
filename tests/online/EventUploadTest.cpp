// The score uploads of the three event families against the local server: when they go out, the
// fields in their order, the upload state, the dropped caches, and the stored scores read back
// in the rankings.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "online/BattleEventRankingManager.h"
#include "online/EventRankingManager.h"
#include "online/RankingManager.h"
#include "online/WeeklyEventRankingManager.h"
#include "playerdata/SaveData.h"
#include "puzzle/stages/StageModeManager.h"
#include "tests/online/OnlineServerFixture.h"
#include "toolkit/device/Global.h"

namespace {

using Strings = std::vector<std::string>;

// Scores are uploaded through each family's SaveUserEventData and then read back from the server.
// The save call itself clears the success flag, drops the cached rankings and returns the
// operation; Finish runs that operation to its end, and a successful one sets the flag again.
// Reading a ranking back takes a fixed order: the event check names the active event, its id goes
// into the family's static EventId, and only then is the ranking requested. The current
// Global::deviceId decides whose score is sent and whose row counts as the own one.
class EventUpload : public onlinetest::OnlineServerFixture {
 protected:
  // The fields of an upload with its login_datetime checked for form and then left out.
  static Strings UploadFields(const Quillmarsh::Json::JsonOperation& op) {
    Strings fields = Fields(op);
    EXPECT_FALSE(fields.empty());
    // EXPECT_FALSE records the failure but does not stop the test, and calling back() on an empty
    // vector is undefined, so the helper leaves here.
    if (fields.empty()) return fields;
    // The time differs from run to run, so only its form can be checked. The pattern must match
    // the whole field, which also proves that login_datetime is the last one.
    EXPECT_TRUE(std::regex_match(fields.back(), std::regex(R"(login_datetime=\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")))
        << fields.back();
    fields.pop_back();
    return fields;
  }

  // The device's own row of the normal event's ranking after its event check named the event.
  std::shared_ptr<EventRankingManager::RankListEvent> NormalRanking() {
    auto info = Fetch<EventRankingManager::EventInformation>(EventRankingManager::CreateEventCheck(nullptr, nullptr));
    // Null stands for a failed check as well as for a server without an active event, so callers
    // must test the result.
    if (!info || !EventRankingManager::ActiveEvent(*info)) return nullptr;
    // The ranking request carries this id, so it must be stored before CreateRanking is called.
    EventRankingManager::EventId = EventRankingManager::ActiveEvent(*info)->eventId;
    return Fetch<EventRankingManager::RankListEvent>(EventRankingManager::CreateRanking(nullptr, nullptr));
  }
};

TEST_F(EventUpload, ABestScoreEventSendsOnlyABetterScoreAndTheServerRanksIt) {
  // An equal score is not a better one: 1200 against 1200 yields no operation at all, while 1201
  // below does.
  EventRankingManager::CurrentScore = 1200;
  EventRankingManager::eventRankList = std::make_shared<EventRankingManager::RankListEvent>();
  EXPECT_EQ(EventRankingManager::SaveUserEventData(1200), nullptr);
  EXPECT_TRUE(EventRankingManager::SaveSuccess);
  EXPECT_NE(EventRankingManager::eventRankList, nullptr) << "nothing sent, nothing dropped";

  auto op = EventRankingManager::SaveUserEventData(1201);
  ASSERT_NE(op, nullptr);
  // The flag is already false before the operation has run, so it reads as unsaved for as long as
  // the upload is under way.
  EXPECT_FALSE(EventRankingManager::SaveSuccess);
  EXPECT_EQ(EventRankingManager::eventRankList, nullptr);
  EXPECT_EQ(op->url(), server.Url("/battle/insertEventUserScore"));
  EXPECT_EQ(UploadFields(*op), (Strings{"device_id=QM-EVENT-DEVICE-0001", "user_value01=1201", "user_value02=0",
                                        "user_value03=0", "user_value04=0", "user_value05=0"}));
  ASSERT_TRUE(Finish(op));
  EXPECT_TRUE(EventRankingManager::SaveSuccess);

  // A second player with a higher score comes first; the own row keeps its place and value.
  Global::deviceId = "QM-EVENT-DEVICE-0002";
  // CurrentScore is static and not kept per device, so it is lowered by hand to make 5000 count as
  // better for the second player.
  EventRankingManager::CurrentScore = 0;
  ASSERT_TRUE(Finish(EventRankingManager::SaveUserEventData(5000)));
  // The first device must be current again before the ranking is requested, or the own row would
  // be the second player's.
  Global::deviceId = kDeviceId;
  auto ranking = NormalRanking();
  ASSERT_NE(ranking, nullptr);
  ASSERT_TRUE(ranking->SelfUserRankDto);
  // 5000 stands above 1201, which puts the own score in second place.
  EXPECT_EQ(ranking->SelfUserRankDto->userRank, 2);
  EXPECT_EQ(ranking->SelfUserRankDto->userValue, 1201);
  EXPECT_EQ(ranking->SelfUserRankDto->deviceId, kDeviceId);
  ASSERT_EQ(ranking->EventUserRankDtoList.size(), 2u);
  ASSERT_TRUE(ranking->EventUserRankDtoList[0] && ranking->EventUserRankDtoList[1]);
  EXPECT_EQ(ranking->EventUserRankDtoList[0]->userValue, 5000);
  EXPECT_EQ(ranking->EventUserRankDtoList[0]->deviceId, "****0002") << "another player's id is not sent whole";
  EXPECT_FALSE(ranking->EventUserRankDtoList[0]->userName.empty());
  EXPECT_EQ(ranking->EventUserRankDtoList[1]->userValue, 1201);
}

TEST_F(EventUpload, AnAccumulationEventAlwaysSendsEvenALowerTotal) {
  // With this flag set the comparison with the current score is skipped. Without it the normal
  // family would return null for 300 against 900.
  StageModeManager::AccumulationEventFlag = true;
  EventRankingManager::CurrentScore = 900;
  auto normal = EventRankingManager::SaveUserEventData(300);
  ASSERT_NE(normal, nullptr);
  // The device id is field 0, so the score is field 1.
  EXPECT_EQ(Fields(*normal)[1], "user_value01=300");
  WeeklyEventRankingManager::CurrentScore = 900;
  auto weekly = WeeklyEventRankingManager::SaveUserEventData(300);
  ASSERT_NE(weekly, nullptr);
  EXPECT_EQ(weekly->url(), server.Url("/battle_w/insertUserScore"));
  // Both operations were created before either one ran. Each family has its own success flag, so
  // both are checked.
  ASSERT_TRUE(Finish(normal) && Finish(weekly));
  EXPECT_TRUE(EventRankingManager::SaveSuccess && WeeklyEventRankingManager::SaveSuccess);
}

TEST_F(EventUpload, AWeeklyUploadDropsBothWeeksAndTheBadgeBoardBeforeTheReply) {
  // The caches are filled beforehand, so that null afterwards shows they were dropped.
  WeeklyEventRankingManager::eventRankList = std::make_shared<WeeklyEventRankingManager::RankListEvent>();
  WeeklyEventRankingManager::eventRankListLastWeek = std::make_shared<WeeklyEventRankingManager::RankListEvent>();
  RankingManager::badgeRankList = std::make_shared<RankingManager::RankList>();
  WeeklyEventRankingManager::CurrentScore = 100;
  auto op = WeeklyEventRankingManager::SaveUserEventData(4321);
  ASSERT_NE(op, nullptr);
  // The operation has not finished yet, which proves that the drops checked below come from the
  // save call and not from the server's reply.
  EXPECT_FALSE(op->isComplete());
  EXPECT_EQ(WeeklyEventRankingManager::eventRankList, nullptr);
  EXPECT_EQ(WeeklyEventRankingManager::eventRankListLastWeek, nullptr);
  EXPECT_EQ(RankingManager::badgeRankList, nullptr);
  EXPECT_FALSE(WeeklyEventRankingManager::SaveSuccess);
  EXPECT_EQ(UploadFields(*op), (Strings{"device_id=QM-EVENT-DEVICE-0001", "user_value01=4321", "user_value02=0",
                                        "user_value03=0", "user_value04=0", "user_value05=0"}));
  ASSERT_TRUE(Finish(op));
  EXPECT_TRUE(WeeklyEventRankingManager::SaveSuccess);

  auto info =
      Fetch<WeeklyEventRankingManager::EventInformation>(WeeklyEventRankingManager::CreateEventCheck(nullptr, nullptr));
  ASSERT_NE(info, nullptr);
  // The event check also returns the device's own best score, so the upload can be confirmed
  // without a ranking.
  EXPECT_EQ(info->maxScore, 4321);
  ASSERT_NE(WeeklyEventRankingManager::ActiveEvent(*info), nullptr);
  // Both ranking requests below send this id.
  WeeklyEventRankingManager::EventId = WeeklyEventRankingManager::ActiveEvent(*info)->eventId;
  auto thisWeek = Fetch<WeeklyEventRankingManager::RankListEvent>(
      WeeklyEventRankingManager::CreateRanking(false, nullptr, nullptr));
  ASSERT_NE(thisWeek, nullptr);
  ASSERT_EQ(thisWeek->eventRankList.size(), 1u);
  EXPECT_EQ(thisWeek->eventRankList[0]->userValue, 4321);
  ASSERT_TRUE(thisWeek->selfRankDto);
  EXPECT_EQ(thisWeek->selfRankDto->userRank, 1);

  auto rankingOp = WeeklyEventRankingManager::CreateRanking(true, nullptr, nullptr);
  ASSERT_NE(rankingOp, nullptr);
  // The first argument of CreateRanking chooses the week: true asks for last week and sends
  // type_id=1.
  EXPECT_EQ(Fields(*rankingOp),
            (Strings{"device_id=QM-EVENT-DEVICE-0001", "event_id=" + std::to_string(WeeklyEventRankingManager::EventId),
                     "type_id=1"}));
  auto lastWeek = Fetch<WeeklyEventRankingManager::RankListEvent>(rankingOp);
  ASSERT_NE(lastWeek, nullptr);
  EXPECT_TRUE(lastWeek->eventRankList.empty()) << "this week's score is not last week's";
  ASSERT_TRUE(lastWeek->selfRankDto);
  // The server sends an own row even when the player has no score in that week, so a row alone
  // does not mean a place. A rank of 0 or less marks the unranked player.
  EXPECT_LE(lastWeek->selfRankDto->userRank, 0);
}

TEST_F(EventUpload, ALostBattleSendsTheFlagTheScoreAndTheRivalAndIsCountedByWins) {
  BattleEventRankingManager::eventRankList = std::make_shared<BattleEventRankingManager::RankListEvent>();
  BattleEventRankingManager::eventRankListLastWeek = std::make_shared<BattleEventRankingManager::RankListEvent>();
  RankingManager::badgeRankList = std::make_shared<RankingManager::RankList>();
  // The rival is not passed to the save call but read from this static, so it must be set before;
  // it appears below as battle_user_id.
  StageModeManager::EnemyId = -3;  // a made-up rival
  auto lost = BattleEventRankingManager::SaveUserEventData(800, false);
  ASSERT_NE(lost, nullptr);
  EXPECT_FALSE(BattleEventRankingManager::SaveSuccess);
  EXPECT_EQ(BattleEventRankingManager::eventRankList, nullptr);
  EXPECT_EQ(BattleEventRankingManager::eventRankListLastWeek, nullptr);
  EXPECT_EQ(RankingManager::badgeRankList, nullptr);
  EXPECT_EQ(lost->url(), server.Url("/battle_3/insertUserScore"));
  // A battle fills the values differently from the other families: user_value01 is the win flag,
  // here 0 for a loss, and the score moves to user_value02.
  EXPECT_EQ(UploadFields(*lost), (Strings{"device_id=QM-EVENT-DEVICE-0001", "user_value01=0", "user_value02=800",
                                          "user_value03=0", "user_value04=0", "user_value05=0", "battle_user_id=-3"}));
  ASSERT_TRUE(Finish(lost));
  EXPECT_TRUE(BattleEventRankingManager::SaveSuccess);
  // Sent even when no better: two wins with lower scores.
  ASSERT_TRUE(Finish(BattleEventRankingManager::SaveUserEventData(500, true)));
  ASSERT_TRUE(Finish(BattleEventRankingManager::SaveUserEventData(600, true)));

  auto info =
      Fetch<BattleEventRankingManager::EventInformation>(BattleEventRankingManager::CreateEventCheck(nullptr, nullptr));
  ASSERT_NE(info, nullptr);
  // The three uploads were 800 lost, 500 won and 600 won. The best score comes from the lost
  // battle, so a loss still counts here, while only the two wins go into maxScore.
  EXPECT_EQ(info->maxScore2, 800) << "the best score";
  EXPECT_EQ(info->maxScore, 2) << "the wins";
  ASSERT_NE(BattleEventRankingManager::ActiveEvent(*info), nullptr);
  BattleEventRankingManager::EventId = BattleEventRankingManager::ActiveEvent(*info)->eventId;
  auto ranking = Fetch<BattleEventRankingManager::RankListEvent>(
      BattleEventRankingManager::CreateRanking(false, nullptr, nullptr));
  ASSERT_NE(ranking, nullptr);
  ASSERT_EQ(ranking->eventRankList.size(), 1u);
  // The battle ranking lists wins, so the value is 2 and not the best score of 800.
  EXPECT_EQ(ranking->eventRankList[0]->userValue, 2);
}

TEST_F(EventUpload, TheMapEventStarsGoOutWithoutConditionAndMarkTheirSuccess) {
  // The map event has its own success flag, which starts out false and is separate from
  // SaveSuccess.
  EXPECT_FALSE(EventRankingManager::SaveSuccessOldMap);
  auto op = EventRankingManager::SaveUserOldEventStarsNum();
  ASSERT_NE(op, nullptr);
  // No save record in this scene: no stars, no stages.
  EXPECT_EQ(UploadFields(*op), (Strings{"device_id=QM-EVENT-DEVICE-0001", "user_value01=0", "user_value02=0",
                                        "user_value03=0", "user_value04=0", "user_value05=0"}));
  ASSERT_TRUE(Finish(op));
  EXPECT_TRUE(EventRankingManager::SaveSuccessOldMap);
}

TEST_F(EventUpload, TheMapEventStarsAreTheSumAndCountOfTheEventMapsStarList) {
  // Adding the component makes it the shared instance, and the star upload reads its lists from
  // there.
  SaveData* save = engine::GameObject::Create("SaveData")->AddComponent<SaveData>();
  ASSERT_EQ(SaveData::instance.get(), save);
  // The device id is set again after the save record has been created, so the upload surely
  // carries the id the server knows.
  Global::deviceId = kDeviceId;
  // The stars add up to 3 + 0 + 2 + 1 = 6 for user_value01. The list has four entries, so
  // user_value02 is 4: a stage with no stars is still counted.
  save->stageStarsData.eventStage1 = {3, 0, 2, 1};
  save->data.stageStars = {3, 3, 3};  // the normal world's stars are not the event map's
  auto op = EventRankingManager::SaveUserOldEventStarsNum();
  ASSERT_NE(op, nullptr);
  EXPECT_EQ(UploadFields(*op), (Strings{"device_id=QM-EVENT-DEVICE-0001", "user_value01=6", "user_value02=4",
                                        "user_value03=0", "user_value04=0", "user_value05=0"}));
  ASSERT_TRUE(Finish(op));
  EXPECT_TRUE(EventRankingManager::SaveSuccessOldMap);
  auto info = Fetch<EventRankingManager::EventInformation>(EventRankingManager::CreateEventCheck(nullptr, nullptr));
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->eventUserValue01, 6) << "the server holds the star total";
}

TEST_F(EventUpload, AnUploadTheServerRefusesOrThatFailsLeavesTheStateUnsaved) {
  // A refused upload (a device the server does not know) is still a JSON object: the reply is not
  // read, so it counts as success.
  Global::deviceId = "QM-EVENT-DEVICE-UNKNOWN";
  auto refused = EventRankingManager::SaveUserEventData(10);
  ASSERT_TRUE(Finish(refused));
  // The flag therefore means that the exchange succeeded, not that the server has stored the
  // score.
  EXPECT_TRUE(EventRankingManager::SaveSuccess);

  // No server: the upload fails and the flag stays false until a later upload succeeds.
  Global::deviceId = kDeviceId;
  // The server has to be stopped before the upload is created, so that the request finds nobody to
  // answer it.
  server.server().Stop();
  auto lost = WeeklyEventRankingManager::SaveUserEventData(10);
  // Finish is true for a failed operation as well, because it only tells that the operation has
  // ended; the mode tells how it ended.
  ASSERT_TRUE(Finish(lost));
  EXPECT_EQ(lost->mode(), Quillmarsh::Json::JsonOperation::Mode::Failure);
  EXPECT_FALSE(WeeklyEventRankingManager::SaveSuccess);
}

}  // namespace
