// The event-check, ranking and reward replies of the three families: mapped from the local
// server, and the failure rules of the records (null records, inactive events, missing keys,
// replies that are not objects).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/JsonMapper.h"
#include "online/BattleEventRankingManager.h"
#include "online/EventRankingManager.h"
#include "online/WeeklyEventRankingManager.h"
#include "server/ServerTime.h"
#include "tests/online/OnlineServerFixture.h"
#include "toolkit/device/Global.h"

namespace {

using Strings = std::vector<std::string>;
using Normal = EventRankingManager;
using Weekly = WeeklyEventRankingManager;
using Battle = BattleEventRankingManager;

// The first group of tests builds requests with the Create methods, checks their address and
// fields, and lets Fetch run them against the local server and map the reply to a record. Requests
// take the device and the event from static fields, so Global::deviceId and a family's EventId
// must be set before the request is created. The EventRecords tests need no server: they hand JSON
// text straight to the mapper to pin down how missing, null and wrongly typed values end up in the
// records.
class EventReplies : public onlinetest::OnlineServerFixture {};

// The event period holds the server's now.
template <class Dto>
void ExpectCurrent(const Dto& dto) {
  // The dates are compared as text, which gives the order in time only as long as both sides use
  // the same zero-padded form with the year first.
  const std::string now = server::ServerTime::NowText();
  EXPECT_LE(dto.ttlStartDatetime, now);
  EXPECT_GE(dto.ttlEndDatetime, now);
  EXPECT_EQ(dto.activeFlag, 1);
  EXPECT_FALSE(dto.eventName.empty());
  EXPECT_FALSE(dto.eventNameEn.empty());
}

TEST_F(EventReplies, EachFamilyNamesAnActiveEventOfTheServersNowFromItsOwnPath) {
  auto check = Normal::CreateEventCheck(nullptr, nullptr);
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(check->url(), server.Url("/battle/LoadCurrentEvent"));
  EXPECT_EQ(Fields(*check), Strings{"device_id=QM-EVENT-DEVICE-0001"});
  auto normal = Fetch<Normal::EventInformation>(check);
  ASSERT_NE(normal, nullptr);
  const auto* event = Normal::ActiveEvent(*normal);
  // ActiveEvent returns null when no event counts, so the pointer has to be checked before it is
  // read.
  ASSERT_NE(event, nullptr);
  ExpectCurrent(*event);
  EXPECT_EQ(event->rankingType02, 0) << "a best-score event";
  EXPECT_EQ(normal->isTtlStart, 1);
  EXPECT_FALSE(normal->marketURL.empty());

  auto weeklyCheck = Weekly::CreateEventCheck(nullptr, nullptr);
  ASSERT_NE(weeklyCheck, nullptr);
  EXPECT_EQ(weeklyCheck->url(), server.Url("/battle_w/loadEventInfo"));
  auto weekly = Fetch<Weekly::EventInformation>(weeklyCheck);
  ASSERT_NE(weekly, nullptr);
  const auto* week = Weekly::ActiveEvent(*weekly);
  ASSERT_NE(week, nullptr);
  ExpectCurrent(*week);
  EXPECT_FALSE(week->ttlStartDatetimeEn.empty());
  EXPECT_FALSE(week->ttlEndDatetimeEn.empty());

  auto battleCheck = Battle::CreateEventCheck(nullptr, nullptr);
  ASSERT_NE(battleCheck, nullptr);
  EXPECT_EQ(battleCheck->url(), server.Url("/battle_3/loadEventInfo"));
  auto battle = Fetch<Battle::EventInformation>(battleCheck);
  ASSERT_NE(battle, nullptr);
  const auto* duel = Battle::ActiveEvent(*battle);
  ASSERT_NE(duel, nullptr);
  ExpectCurrent(*duel);
  EXPECT_GT(duel->rankingType02, 0) << "the base of a made-up rival's score";
  EXPECT_FALSE(Battle::HasRival(*battle)) << "nobody else has played";
  // An id of 0 goes together with having no rival.
  EXPECT_EQ(battle->rivalId, 0);
}

TEST_F(EventReplies, ThePlayerNearestInScoreBecomesTheRival) {
  // The player's own score will be 2000, so the distances are 1700, 100 and 7000 and the middle
  // player has to be chosen. A rule that took the highest or the first score would give 9000 or
  // 300 instead.
  const struct {
    const char* device;
    int32_t score;
  } players[] = {{"QM-RIVAL-A", 300}, {"QM-RIVAL-B", 2100}, {"QM-RIVAL-C", 9000}};
  for (const auto& player : players) {
    // The upload is sent in the name of the current device id, so switching it before each save
    // makes three separate players on the server.
    Global::deviceId = player.device;
    ASSERT_TRUE(Finish(Battle::SaveUserEventData(player.score, true)));
  }
  Global::deviceId = kDeviceId;
  // The player's own score is needed before the check, since the rival is picked by its distance
  // from it. It is sent as a lost battle and still counts as the best score, which comes back in
  // maxScore2.
  ASSERT_TRUE(Finish(Battle::SaveUserEventData(2000, false)));
  auto info = Fetch<Battle::EventInformation>(Battle::CreateEventCheck(nullptr, nullptr));
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(Battle::HasRival(*info));
  EXPECT_EQ(info->rivalScore, 2100);
  EXPECT_FALSE(info->rivalName.empty());
  EXPECT_GE(info->rivalCatId, 1);
  EXPECT_LE(info->rivalCatId, 52);
  EXPECT_EQ(info->maxScore2, 2000);
}

TEST_F(EventReplies, TheRewardLaddersComeInPlaceOrderUnderEachFamilysKey) {
  // No event check runs in this test, so the ids are set by hand; each rewards request carries the
  // id its family holds at that moment.
  Normal::EventId = 202612;
  Weekly::EventId = 2920;
  Battle::EventId = 2920;
  auto normalOp = Normal::CreateRewards(nullptr, nullptr);
  ASSERT_NE(normalOp, nullptr);
  EXPECT_EQ(Fields(*normalOp), (Strings{"device_id=QM-EVENT-DEVICE-0001", "event_id=202612"}));
  auto normal = Fetch<Normal::EventReward>(normalOp);
  auto weekly = Fetch<Weekly::EventReward>(Weekly::CreateRewards(nullptr, nullptr));
  auto battle = Fetch<Battle::EventReward>(Battle::CreateRewards(nullptr, nullptr));
  // The lists are optional and the loop below dereferences them, so each must be known to exist
  // first. The normal family keeps its list under a different key from the other two.
  ASSERT_TRUE(normal && normal->EventRewardBeanList);
  ASSERT_TRUE(weekly && weekly->eventRewardList);
  ASSERT_TRUE(battle && battle->eventRewardList);
  for (const auto* list : {&*normal->EventRewardBeanList, &*weekly->eventRewardList, &*battle->eventRewardList}) {
    ASSERT_FALSE(list->empty());
    // The ladder must start at place 1 and leave no gap or overlap: if a row covers places up to
    // 3, the next one has to start at 4. A row for a single place has equal start and end.
    int32_t next = 1;
    for (const auto& row : *list) {
      ASSERT_TRUE(row);
      EXPECT_EQ(row->ptNeededStart, next);
      EXPECT_GE(row->ptNeededEnd, row->ptNeededStart);
      EXPECT_GE(row->presentId, 1);
      EXPECT_GT(row->presentVolume, 0);
      EXPECT_FALSE(row->description.empty());
      next = row->ptNeededEnd + 1;
    }
  }
  EXPECT_EQ((*normal->EventRewardBeanList)[0]->eventId, "202612");
}

TEST(EventRecords, TheEventRecordFallsBackToTheSecondAndCountsOnlyWhenActive) {
  struct Case {
    const char* name;
    const char* reply;
    int32_t eventId;  // -1: no event
  };
  // The first record that is present and not null is chosen, and only then is its active flag
  // looked at. An inactive first record therefore gives no event even if the second is active. A
  // flag of 2 counts like 1, while 0 or a missing flag does not count.
  const Case cases[] = {
      {"first", R"({"EventInfoBean":{"eventId":7,"activeFlag":1},"EventInfoBean2":{"eventId":8,"activeFlag":1}})", 7},
      {"first null", R"({"EventInfoBean":null,"EventInfoBean2":{"eventId":8,"activeFlag":1}})", 8},
      {"first missing", R"({"EventInfoBean2":{"eventId":8,"activeFlag":2}})", 8},
      {"both null", R"({"EventInfoBean":null,"EventInfoBean2":null})", -1},
      {"inactive", R"({"EventInfoBean":{"eventId":7,"activeFlag":0}})", -1},
      {"no active key", R"({"EventInfoBean":{"eventId":7}})", -1},
      {"inactive first is not passed over",
       R"({"EventInfoBean":{"eventId":7},"EventInfoBean2":{"eventId":8,"activeFlag":1}})", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto mapped = engine::json::FromJson<Normal::EventInformation>(c.reply);
    ASSERT_TRUE(mapped) << mapped.error;
    const auto* event = Normal::ActiveEvent(mapped.value);
    // A null result is turned into -1, so one comparison covers both the chosen event and the
    // cases without any.
    EXPECT_EQ(event ? event->eventId : -1, c.eventId);
  }
  // The weekly record reads keys that start with a small letter. Its first record is null, so
  // event 3 from the second is taken, and the capitalised key with event 9 is ignored.
  const auto weekly = engine::json::FromJson<Weekly::EventInformation>(
      R"({"eventInfoBean":null,"eventInfoBean2":{"eventId":3,"activeFlag":1},"EventInfoBean":{"eventId":9,"activeFlag":1}})");
  ASSERT_TRUE(weekly);
  ASSERT_NE(Weekly::ActiveEvent(weekly.value), nullptr);
  EXPECT_EQ(Weekly::ActiveEvent(weekly.value)->eventId, 3) << "keys are matched by exact case";
}

TEST(EventRecords, MissingKeysKeepTheRecordDefaultsAndNullsKeepEmptyEntries) {
  // The four eventState fields are absent here and must keep the record's own defaults, 9, 9, 60
  // and 5. A null name becomes an empty string, and the unknown key "extra" is skipped without
  // failing the mapping.
  const auto info = engine::json::FromJson<Battle::EventInformation>(
      R"({"eventInfoBean":{"eventId":4,"activeFlag":1,"eventName":null},"rivalId":0,"rivalName":null,"extra":[1]})");
  ASSERT_TRUE(info) << info.error;
  const auto* event = Battle::ActiveEvent(info.value);
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event->eventState01, 9);
  EXPECT_EQ(event->eventState02, 9);
  EXPECT_EQ(event->eventState03, 60);
  EXPECT_EQ(event->eventState04, 5);
  EXPECT_EQ(event->eventName, "");
  EXPECT_FALSE(Battle::HasRival(info.value));

  // A null entry keeps its place, so the list has three entries and the third player stays at
  // index 2. Code that walks such a list has to test each entry before reading it. The third entry
  // has no userValue and gets 0.
  const auto ranking = engine::json::FromJson<Normal::RankListEvent>(
      R"({"EventUserRankDtoList":[{"userRank":1,"userValue":50},null,{"userRank":3}]})");
  ASSERT_TRUE(ranking) << ranking.error;
  EXPECT_FALSE(ranking.value.SelfUserRankDto);
  ASSERT_EQ(ranking.value.EventUserRankDtoList.size(), 3u);
  EXPECT_FALSE(ranking.value.EventUserRankDtoList[1]);
  EXPECT_EQ(ranking.value.EventUserRankDtoList[2]->userValue, 0);

  const auto rewards = engine::json::FromJson<Weekly::EventReward>(R"({"eventRewardList":[]})");
  // A mapped reply says nothing about the list inside it, so a reader has to test the list itself
  // before asking for its size.
  ASSERT_TRUE(rewards);
  ASSERT_TRUE(rewards.value.eventRewardList);
  EXPECT_TRUE(rewards.value.eventRewardList->empty());
  const auto noRewards = engine::json::FromJson<Weekly::EventReward>(R"({"eventRewardList":null})");
  ASSERT_TRUE(noRewards);
  EXPECT_FALSE(noRewards.value.eventRewardList) << "a missing table is not an empty one";
}

TEST(EventRecords, AReplyThatIsNotAnObjectOrOfTheWrongKindMapsToNothing) {
  // One bad value fails the whole reply, even deep inside a record. Text is not converted to a
  // number ("12"), and 3000000000 is refused because it exceeds the 32-bit maximum of 2147483647.
  // A bare null fails too, although a null record inside an object is accepted.
  const char* replies[] = {"[]",
                           "null",
                           "\"text\"",
                           R"({"EventInfoBean":"soon"})",
                           R"({"eventUserValue01":"12"})",
                           R"({"EventInfoBean":{"eventId":3000000000}})"};
  for (const char* reply : replies) {
    SCOPED_TRACE(reply);
    EXPECT_FALSE(engine::json::FromJson<Normal::EventInformation>(reply));
  }
}

TEST_F(EventReplies, TheServerRefusesARankingOfNoEventAndAnswersEmpty) {
  // With -1 as the event the reply still maps to a record, so a non-null result does not mean
  // there is a ranking: the own row is missing and the list is empty.
  Normal::EventId = -1;
  auto none = Fetch<Normal::RankListEvent>(Normal::CreateRanking(nullptr, nullptr));
  ASSERT_NE(none, nullptr);
  EXPECT_FALSE(none->SelfUserRankDto);
  EXPECT_TRUE(none->EventUserRankDtoList.empty());
}

}  // namespace
