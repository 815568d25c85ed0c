#pragma once
// The event kinds whose ranking has this week's and last week's pages (weekly, rival battle,
// guild, race): their ranking and reward replies (lower camel case container keys), and the base
// of such a kind's manager class M, which keeps the event window's statics (EventId, EventIdTemp,
// CurrentScore, SaveSuccess, successTime) and the caches eventRankList (this week),
// eventRankListLastWeek and eventReward, one set for each M.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Clock.h"
#include "engine/json/Record.h"
#include "online/EventRecords.h"
#include "online/EventWindow.h"
#include "online/RankingManager.h"

struct TwoWeekRankListEvent {
  using SelfRank = EventRankRow;
  using EventUserRankList = EventRankRow;
  std::optional<SelfRank> selfRankDto;
  // Null rows stay empty entries, so a row's position is its place.
  std::vector<std::optional<EventUserRankList>> eventRankList;
};

struct TwoWeekEventReward {
  using EventRewardDto = EventRewardRow;
  std::optional<std::vector<std::optional<EventRewardDto>>> eventRewardList;
};

HAMSTER_RECORD(TwoWeekRankListEvent, selfRankDto, eventRankList)
HAMSTER_RECORD(TwoWeekEventReward, eventRewardList)

template <class M>
class TwoWeekRanking : public EventWindow {
 public:
  using RankListEvent = TwoWeekRankListEvent;
  using EventReward = TwoWeekEventReward;

  static inline int32_t EventId = -1;
  static inline int32_t EventIdTemp = -1;
  static inline int32_t CurrentScore = 0;
  static inline std::shared_ptr<RankListEvent> eventRankList;  // this week
  static inline std::shared_ptr<RankListEvent> eventRankListLastWeek;
  static inline std::shared_ptr<EventReward> eventReward;
  static inline bool SaveSuccess = true;
  static inline engine::DateTime successTime;  // of the last ranking load of either week

  // Drops this week's and last week's rankings and the leaderboards' badge board.
  static void SetRankListNull() {
    eventRankList.reset();
    eventRankListLastWeek.reset();
    RankingManager::badgeRankList.reset();
  }
  // The statics as a new run starts them: no event, nothing cached, the last upload saved.
  static void ResetStatics() {
    EventId = -1;
    EventIdTemp = -1;
    CurrentScore = 0;
    eventRankList.reset();
    eventRankListLastWeek.reset();
    eventReward.reset();
    SaveSuccess = true;
    successTime = {};
  }

 protected:
  Statics statics() override { return {EventId, EventIdTemp, CurrentScore, SaveSuccess, successTime}; }

  std::shared_ptr<const Rows> CachedRows(bool lastWeek) const override {
    const auto& cache = Cache(lastWeek);
    if (!cache) return nullptr;
    return {cache, &cache->eventRankList};
  }
  std::optional<Row> CachedSelf(bool lastWeek) const override {
    const auto& cache = Cache(lastWeek);
    if (!cache) return std::nullopt;
    return cache->selfRankDto;
  }
  bool StoreRanking(bool lastWeek, JsonOperation& jo) override {
    auto ranking = jo.GetJson<RankListEvent>();
    if (!ranking) return false;
    Cache(lastWeek) = std::move(ranking);
    return true;
  }
  void DropRankings() override { SetRankListNull(); }
  std::shared_ptr<const RewardRows> CachedRewards() const override {
    if (!eventReward) return nullptr;
    return {eventReward, &eventReward->eventRewardList};
  }
  bool StoreRewards(JsonOperation& jo) override {
    auto table = jo.GetJson<EventReward>();
    if (!table) return false;
    eventReward = std::move(table);
    return true;
  }
  void DropRewards() override { eventReward.reset(); }

  // The event check of these families: eventInfoBean, else eventInfoBean2, and the kind's score
  // member of the reply; a reply that maps is kept in held.
  template <class Info>
  static std::optional<CheckReply> ReadTwoWeekCheck(JsonOperation& jo, std::shared_ptr<Info>& held,
                                                    int32_t Info::*score) {
    std::shared_ptr<Info> info = jo.GetJson<Info>();
    if (!info) return std::nullopt;
    held = info;
    CheckReply reply;
    reply.record = info->eventInfoBean ? info->eventInfoBean : info->eventInfoBean2;
    reply.score = (*info).*score;
    reply.isTtlStart = info->isTtlStart;
    reply.isSunday = info->isSunday;
    return reply;
  }

 private:
  static std::shared_ptr<RankListEvent>& Cache(bool lastWeek) {
    return lastWeek ? eventRankListLastWeek : eventRankList;
  }
};
