#pragma once
// The guild event: the rival-battle window's records and steps without a server family. No step
// sends a request, so the window stays without an event for the whole run: its set-up (in the
// cage only) locks the button and shows the level lock, and the stage flow's upload after a guild
// stage only marks the upload unsaved and drops the cached rankings.

#include <cstdint>
#include <memory>

#include "online/BattleEventRankingManager.h"
#include "online/EventWindow.h"
#include "online/TwoWeekRanking.h"
#include "online/WeeklyEventRankingManager.h"

class GuildEventRankingManager : public TwoWeekRanking<GuildEventRankingManager> {
 public:
  using EventInformation = BattleEventRankingManager::EventInformation;
  // RankListEvent and EventReward, the statics and the two weeks' caches are TwoWeekRanking's.

  static constexpr const char* EventBaloonFlagKey = "GuildEventBaloonFlagKey";
  // Written true by a play, which stores EventId under EventBaloonFlagKey; false does nothing.
  static void EventBaloonFlag(bool value) { WriteBaloonFlag(value, EventBaloonFlagKey, EventId); }

  std::shared_ptr<EventInformation> eventInfoCheck;

  // Sends nothing: SaveSuccess := false, and both weeks' rankings and the leaderboards' badge
  // board are dropped.
  static void SaveUserEventData(int32_t point01, int32_t point02);

  void Start() override;
  void CloseEventWindow() override;

 protected:
  const Family& family() const override;
  bool* startOpenFlag() override;
  bool SetsUpHere() const override;
  bool MakesCheck() const override { return false; }
  Operation RequestCheck(Callback, Callback) override { return nullptr; }
  Operation RequestRanking(bool, Callback, Callback) override { return nullptr; }
  Operation RequestRewards(Callback, Callback) override { return nullptr; }
  std::optional<CheckReply> ReadCheck(JsonOperation& jo) override;
  bool AcceptsKind(int32_t) const override { return true; }
  void ApplyEvent(const CheckReply& reply) override;
  void SetKindFlags() override;
};
