#pragma once
// The race entry panel in the cage's dress-up view: how many races are left today, the play
// button answered by the difficulty choice or the notice that today's races are used up, and
// the start of the scene "Race" with the chosen difficulty. It is built on the event window in
// its two-week form, but its ranking half never makes a request and stays without an event;
// the race's score upload after a race sends nothing.

#include <cstdint>
#include <memory>

#include "online/EventWindow.h"
#include "online/TwoWeekRanking.h"
#include "online/WeeklyEventRankingManager.h"

class RaceRankingManager : public EventWindow {
 public:
  using EventInformation = WeeklyEventRankingManager::EventInformation;
  using RankListEvent = WeeklyEventRankingManager::RankListEvent;
  using EventReward = WeeklyEventRankingManager::EventReward;

  static inline int32_t EventId = -1;  // stays -1: the panel knows no ranked race
  static inline int32_t EventIdTemp = -1;
  static inline int32_t CurrentScore = 0;
  static inline std::shared_ptr<RankListEvent> eventRankList;
  static inline std::shared_ptr<RankListEvent> eventRankListLastWeek;
  static inline std::shared_ptr<EventReward> eventReward;
  static inline bool SaveSuccess = true;
  static inline engine::DateTime successTime;

  engine::Ref<ui::Label> labelRastNumber;  // races left, on the play button
  engine::Ref<ui::Sprite> playBackGround;
  engine::Ref<ui::Sprite> playLogo;
  engine::Ref<engine::GameObject> raceBaloon;
  engine::Ref<MessageWindow> raceRedy;   // the difficulty choice
  engine::Ref<MessageWindow> raceDaily;  // today's races are used up

  // The race's points of the finishing place: nothing is sent; SaveSuccess := false and the
  // cached lists (both weeks and the leaderboards' badge board) are dropped.
  static void SaveUserEventData(int32_t score);
  static void SetRankListNull();
  static void ResetStatics();

  void Start() override;
  void SetEventData() override;
  void CloseEventWindow() override;
  void PlayRace(std::string difficult);
  const engine::MessageTable& Messages() const override;

 protected:
  const Family& family() const override;
  Statics statics() override { return {EventId, EventIdTemp, CurrentScore, SaveSuccess, successTime}; }
  bool SetsUpHere() const override;
  bool MakesCheck() const override { return false; }
  Operation RequestCheck(Callback, Callback) override { return nullptr; }
  Operation RequestRanking(bool, Callback, Callback) override { return nullptr; }
  Operation RequestRewards(Callback, Callback) override { return nullptr; }
  std::optional<CheckReply> ReadCheck(JsonOperation&) override { return std::nullopt; }
  bool AcceptsKind(int32_t) const override { return false; }
  void ApplyEvent(const CheckReply&) override {}
  void SetKindFlags() override {}
  HAMSTER_TWO_WEEK_CACHES(RaceRankingManager)
};
