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

class RaceRankingManager : public TwoWeekRanking<RaceRankingManager> {
 public:
  using EventInformation = WeeklyEventRankingManager::EventInformation;
  // RankListEvent and EventReward, the statics and the two weeks' caches are TwoWeekRanking's;
  // EventId stays -1: the panel knows no ranked race.

  engine::Ref<ui::Label> labelRastNumber;  // races left, on the play button
  engine::Ref<ui::Sprite> playBackGround;
  engine::Ref<ui::Sprite> playLogo;
  engine::Ref<engine::GameObject> raceBaloon;
  engine::Ref<MessageWindow> raceRedy;   // the difficulty choice
  engine::Ref<MessageWindow> raceDaily;  // today's races are used up

  // The race's points of the finishing place: nothing is sent; SaveSuccess := false and the
  // cached lists (both weeks and the leaderboards' badge board) are dropped.
  static void SaveUserEventData(int32_t score);

  void Start() override;
  void SetEventData() override;
  void CloseEventWindow() override;
  void PlayRace(std::string difficult);
  const engine::MessageTable& Messages() const override;

 protected:
  const Family& family() const override;
  bool SetsUpHere() const override;
  bool MakesCheck() const override { return false; }
  Operation RequestCheck(Callback, Callback) override { return nullptr; }
  Operation RequestRanking(bool, Callback, Callback) override { return nullptr; }
  Operation RequestRewards(Callback, Callback) override { return nullptr; }
  std::optional<CheckReply> ReadCheck(JsonOperation&) override { return std::nullopt; }
  bool AcceptsKind(int32_t) const override { return false; }
  void ApplyEvent(const CheckReply&) override {}
  void SetKindFlags() override {}
};
