#pragma once
// The caches and statics of the event kinds whose ranking has this week's and last week's pages
// (weekly, rival battle, guild, race): the manager class M keeps eventRankList (this week),
// eventRankListLastWeek and eventReward in the weekly family's record shapes, and the event
// window's statics (EventId, EventIdTemp, CurrentScore, SaveSuccess, successTime).

#include <memory>
#include <optional>

#include "online/EventWindow.h"
#include "online/RankingManager.h"

template <class M>
struct TwoWeekRanking {
  using Rows = EventWindow::Rows;
  using RewardRows = EventWindow::RewardRows;

  static std::shared_ptr<typename M::RankListEvent>& Cache(bool lastWeek) {
    return lastWeek ? M::eventRankListLastWeek : M::eventRankList;
  }
  static std::shared_ptr<const Rows> CachedRows(bool lastWeek) {
    const auto& cache = Cache(lastWeek);
    if (!cache) return nullptr;
    return {cache, &cache->eventRankList};
  }
  static std::optional<EventWindow::Row> CachedSelf(bool lastWeek) {
    const auto& cache = Cache(lastWeek);
    if (!cache) return std::nullopt;
    return cache->selfRankDto;
  }
  static bool StoreRanking(bool lastWeek, Quillmarsh::Json::JsonOperation& jo) {
    auto ranking = jo.GetJson<typename M::RankListEvent>();
    if (!ranking) return false;
    Cache(lastWeek) = std::move(ranking);
    return true;
  }
  static std::shared_ptr<const RewardRows> CachedRewards() {
    if (!M::eventReward) return nullptr;
    return {M::eventReward, &M::eventReward->eventRewardList};
  }
  static bool StoreRewards(Quillmarsh::Json::JsonOperation& jo) {
    auto table = jo.GetJson<typename M::EventReward>();
    if (!table) return false;
    M::eventReward = std::move(table);
    return true;
  }
  // Drops both weeks' rankings and the leaderboards' badge board.
  static void DropRankLists() {
    M::eventRankList.reset();
    M::eventRankListLastWeek.reset();
    RankingManager::badgeRankList.reset();
  }
  // The statics as a new run starts them: no event, nothing cached, the last upload saved.
  static void ResetStatics() {
    M::EventId = -1;
    M::EventIdTemp = -1;
    M::CurrentScore = 0;
    M::eventRankList.reset();
    M::eventRankListLastWeek.reset();
    M::eventReward.reset();
    M::SaveSuccess = true;
    M::successTime = {};
  }
};

// The overrides of a two-week kind's caches, for the class body of M.
#define HAMSTER_TWO_WEEK_CACHES(M)                                                                                \
  std::shared_ptr<const Rows> CachedRows(bool week) const override { return TwoWeekRanking<M>::CachedRows(week); } \
  std::optional<Row> CachedSelf(bool week) const override { return TwoWeekRanking<M>::CachedSelf(week); }          \
  bool StoreRanking(bool week, JsonOperation& jo) override { return TwoWeekRanking<M>::StoreRanking(week, jo); }   \
  void DropRankings() override { SetRankListNull(); }                                                             \
  std::shared_ptr<const RewardRows> CachedRewards() const override { return TwoWeekRanking<M>::CachedRewards(); } \
  bool StoreRewards(JsonOperation& jo) override { return TwoWeekRanking<M>::StoreRewards(jo); }                   \
  void DropRewards() override { eventReward.reset(); }
