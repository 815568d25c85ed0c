#pragma once
// The rival-battle event (requests under "/battle_3/", lower camel case container keys): its
// reply records (the event record, ranking and reward rows are the weekly family's), statics,
// read requests and score upload. The event check names the rival, or none (rivalId below 1).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "online/EventWindow.h"
#include "engine/json/Record.h"
#include "online/EventRequest.h"
#include "online/TwoWeekRanking.h"
#include "online/WeeklyEventRankingManager.h"

class BattleEventRankingManager : public TwoWeekRanking<BattleEventRankingManager> {
 public:
  struct EventInformation {
    // rankingType02 and rankingType03 are the base and spread of a made-up rival's score here.
    using EventInfoDto = WeeklyEventRankingManager::EventInformation::EventInfoDto;
    std::optional<EventInfoDto> eventInfoBean;
    std::optional<EventInfoDto> eventInfoBean2;
    int32_t maxScore2 = 0;  // the player's best score in this event
    int32_t maxScore = 0;
    int32_t isTtlStart = 0;
    int32_t isSunday = 0;
    int32_t rivalId = 0;
    int32_t rivalScore = 0;
    std::string rivalName;
    int32_t rivalCatId = 0;
    int32_t rivalBedId = 0;
  };
  using EventInfoDto = EventInformation::EventInfoDto;
  // RankListEvent and EventReward, the statics and the two weeks' caches are TwoWeekRanking's.

  using Operation = EventRequest::Operation;
  using Callback = EventRequest::Callback;

  static constexpr const char* EventBaloonFlagKey = "BattleEventBaloonFlagKey";
  // Written true by a play, which stores EventId under EventBaloonFlagKey; false does nothing.
  static void EventBaloonFlag(bool value) { WriteBaloonFlag(value, EventBaloonFlagKey, EventId); }

  std::shared_ptr<EventInformation> eventInfoCheck;

  // Hands the rival to the stage flow: the server's, or one made up from the record's base score
  // (rankingType02) and spread (rankingType03) when the server named none.
  static void SetRival(const EventInformation& info, const EventInfoDto& record);

  static const EventInformation::EventInfoDto* ActiveEvent(const EventInformation& info);
  // The server chose a rival.
  static bool HasRival(const EventInformation& info) { return info.rivalId >= 1; }

  static Operation CreateEventCheck(Callback success, Callback failure, Callback finally = nullptr);
  static Operation CreateRanking(bool lastWeek, Callback success, Callback failure, Callback finally = nullptr);
  static Operation CreateRewards(Callback success, Callback failure, Callback finally = nullptr);

  // Always sent: the win flag, the score and the rival's id (StageModeManager::EnemyId); then
  // both weeks' rankings and the leaderboards' badge board are dropped.
  static Operation SaveUserEventData(int32_t score, bool win);
  static void SaveUserEventDataSuccess(Quillmarsh::Json::JsonOperation& jo);

  // The rival-battle window's family under a kind's own name and finger (this window's, the
  // guild window's).
  static Family RivalFamily(const char* name, FingerPrefs::FingerType finger, const char* baloonFlagKey);

  void Start() override;
  void CloseEventWindow() override;

 protected:
  const Family& family() const override;
  bool* startOpenFlag() override;
  Operation RequestCheck(Callback success, Callback failure) override;
  Operation RequestRanking(bool week, Callback success, Callback failure) override;
  Operation RequestRewards(Callback success, Callback failure) override;
  std::optional<CheckReply> ReadCheck(JsonOperation& jo) override;
  bool AcceptsKind(int32_t) const override { return true; }
  void ApplyEvent(const CheckReply& reply) override;
  void SetKindFlags() override;
};

HAMSTER_RECORD(BattleEventRankingManager::EventInformation, eventInfoBean, eventInfoBean2, maxScore2, maxScore,
               isTtlStart, isSunday, rivalId, rivalScore, rivalName, rivalCatId, rivalBedId)
