#pragma once
// The normal event (requests under "/battle/", PascalCase container keys): its reply records, the
// statics the stage flow and the other screens read, the read requests of the event window and
// the two score uploads the stage flow calls after an event stage.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "online/EventWindow.h"
#include "engine/json/Record.h"
#include "online/EventRecords.h"
#include "online/EventRequest.h"

class EventRankingManager : public EventWindow {
 public:
  struct EventInformation {
    struct EventInfoDto {
      int32_t eventId = 0;
      std::string eventName;
      int32_t rankingType01 = 0;
      int32_t rankingType02 = 0;  // 0 best score, 1 map event, 2 accumulation
      int32_t rankingType03 = 0;  // map event: number of stages
      int32_t eventState01 = 9;   // endless board height; map event: its stage table
      int32_t eventState02 = 9;   // endless board width
      int32_t eventState03 = 60;  // time limit of the endless stage
      int32_t eventState04 = 5;   // block colours of the endless stage
      std::string eventStartDatetime;
      std::string eventEndDatetime;
      std::string ttlStartDatetime;
      std::string ttlEndDatetime;
      std::string description01;
      std::string description02;
      std::string description03;
      int32_t rewardFlag = 0;
      int32_t activeFlag = 0;
      std::string eventNameEn;
      std::string description01En;
      std::string description02En;
      std::string description03En;
    };
    std::optional<EventInfoDto> EventInfoBean;
    std::optional<EventInfoDto> EventInfoBean2;
    int32_t eventUserValue01 = 0;
    int32_t isTtlStart = 0;
    std::string marketURL;
    std::string marketURLiOS;
  };

  struct RankListEvent {
    using SelfRank = EventRankRow;
    using EventUserRankList = EventRankRow;
    std::optional<SelfRank> SelfUserRankDto;
    // Null rows stay empty entries, so a row's position is its place.
    std::vector<std::optional<EventUserRankList>> EventUserRankDtoList;
  };

  struct EventReward {
    using EventRewardDto = EventRewardRow;
    std::optional<std::vector<std::optional<EventRewardDto>>> EventRewardBeanList;
  };

  using Operation = EventRequest::Operation;
  using Callback = EventRequest::Callback;

  // -1 while no event is known.
  static inline int32_t EventId = -1;
  static inline int32_t EventIdTemp = -1;
  static constexpr const char* EventBaloonFlagKey = "EventBaloonFlagKey";
  // Written true by a play, which stores EventId under EventBaloonFlagKey; false does nothing.
  static void EventBaloonFlag(bool value) { WriteBaloonFlag(value, EventBaloonFlagKey, EventId); }
  // The player's score as the server holds it.
  static inline int32_t CurrentScore = 0;
  static inline std::shared_ptr<RankListEvent> eventRankList;
  static inline std::shared_ptr<EventReward> eventReward;
  static inline std::string MarketURL;
  // False from the start of a score upload until its reply; run-long, not stored.
  static inline bool SaveSuccess = true;
  static inline bool SaveSuccessOldMap = false;
  static inline engine::DateTime successTime;  // of the last ranking load
  // Set while an accumulation total is sent and cleared by its success, so a total that did not
  // reach the server is sent again at a later run's event check.
  static constexpr const char* UnsentTotalKey = "EventUnsentTotalKey";

  // The last event-check reply.
  std::shared_ptr<EventInformation> eventInfoCheck;
  // The event-window form of the normal family's record.
  static EventRecord ToRecord(const EventInformation::EventInfoDto& dto);

  // The event the check reply names (EventInfoBean, else EventInfoBean2), or none when neither
  // is there or the record is not active. The kind is the window's to judge.
  static const EventInformation::EventInfoDto* ActiveEvent(const EventInformation& info);

  // The read requests, unstarted (null without a request manager).
  static Operation CreateEventCheck(Callback success, Callback failure, Callback finally = nullptr);
  static Operation CreateRanking(Callback success, Callback failure, Callback finally = nullptr);
  static Operation CreateRewards(Callback success, Callback failure, Callback finally = nullptr);

  // Score upload after a normal event stage. A best-score event sends only a score above
  // CurrentScore; an accumulation event (StageModeManager::AccumulationEventFlag) always sends.
  // Drops the cached ranking once sent. Returns the started request, or null when nothing went.
  static Operation SaveUserEventData(int32_t score);
  // The map event's stars: their sum over the event map and the number of its stages with a
  // result, sent without condition.
  static Operation SaveUserOldEventStarsNum();

  static void SaveUserEventDataSuccess(Quillmarsh::Json::JsonOperation& jo);
  static void SaveUserOldEventStarsNumSuccess(Quillmarsh::Json::JsonOperation& jo);

  static void ResetStatics();

 protected:
  const Family& family() const override;
  Statics statics() override { return {EventId, EventIdTemp, CurrentScore, SaveSuccess, successTime}; }
  bool* startOpenFlag() override;
  Operation RequestCheck(Callback success, Callback failure) override;
  Operation RequestRanking(bool week, Callback success, Callback failure) override;
  Operation RequestRewards(Callback success, Callback failure) override;
  std::optional<CheckReply> ReadCheck(JsonOperation& jo) override;
  bool AcceptsKind(int32_t kind) const override { return kind >= 0 && kind <= 2; }
  void ApplyEvent(const CheckReply& reply) override;
  std::shared_ptr<const Rows> CachedRows(bool week) const override;
  std::optional<Row> CachedSelf(bool week) const override;
  bool StoreRanking(bool week, JsonOperation& jo) override;
  void DropRankings() override { eventRankList.reset(); }
  std::shared_ptr<const RewardRows> CachedRewards() const override;
  bool StoreRewards(JsonOperation& jo) override;
  void DropRewards() override { eventReward.reset(); }
  void SetKindFlags() override;
};

HAMSTER_RECORD(EventRankingManager::EventInformation::EventInfoDto, eventId, eventName, rankingType01, rankingType02,
               rankingType03, eventState01, eventState02, eventState03, eventState04, eventStartDatetime,
               eventEndDatetime, ttlStartDatetime, ttlEndDatetime, description01, description02, description03,
               rewardFlag, activeFlag, eventNameEn, description01En, description02En, description03En)
HAMSTER_RECORD(EventRankingManager::EventInformation, EventInfoBean, EventInfoBean2, eventUserValue01, isTtlStart,
               marketURL, marketURLiOS)
HAMSTER_RECORD(EventRankingManager::RankListEvent, SelfUserRankDto, EventUserRankDtoList)
HAMSTER_RECORD(EventRankingManager::EventReward, EventRewardBeanList)
