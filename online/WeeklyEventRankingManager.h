#pragma once
// The weekly event (requests under "/battle_w/", lower camel case container keys): its reply
// records, statics, read requests and score upload. Its ranking comes in two pages, this week's
// and last week's, cached apart.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "online/EventWindowBase.h"
#include "engine/json/Record.h"
#include "online/EventRankingManager.h"
#include "online/EventRequest.h"

class WeeklyEventRankingManager : public EventWindowBase {
 public:
  struct EventInformation {
    // The normal event's record with the English period texts after ttlEndDatetime.
    struct EventInfoDto {
      int32_t eventId = 0;
      std::string eventName;
      int32_t rankingType01 = 0;
      int32_t rankingType02 = 0;
      int32_t rankingType03 = 0;
      int32_t eventState01 = 9;
      int32_t eventState02 = 9;
      int32_t eventState03 = 60;
      int32_t eventState04 = 5;
      std::string eventStartDatetime;
      std::string eventEndDatetime;
      std::string ttlStartDatetime;
      std::string ttlEndDatetime;
      std::string ttlStartDatetimeEn;
      std::string ttlEndDatetimeEn;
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
    std::optional<EventInfoDto> eventInfoBean;
    std::optional<EventInfoDto> eventInfoBean2;
    int32_t maxScore = 0;
    int32_t isTtlStart = 0;
    int32_t isSunday = 0;
  };

  struct RankListEvent {
    using SelfRank = EventRankingManager::RankListEvent::SelfRank;
    using EventUserRankList = EventRankingManager::RankListEvent::EventUserRankList;
    std::optional<SelfRank> selfRankDto;
    std::vector<std::optional<EventUserRankList>> eventRankList;
  };

  struct EventReward {
    using EventRewardDto = EventRankingManager::EventReward::EventRewardDto;
    std::optional<std::vector<std::optional<EventRewardDto>>> eventRewardList;
  };

  using Operation = EventRequest::Operation;
  using Callback = EventRequest::Callback;

  static inline int32_t EventId = -1;
  static inline int32_t EventIdTemp = -1;
  static inline int32_t CurrentScore = 0;
  static inline std::shared_ptr<RankListEvent> eventRankList;  // this week
  static inline std::shared_ptr<RankListEvent> eventRankListLastWeek;
  static inline std::shared_ptr<EventReward> eventReward;
  static inline bool SaveSuccess = true;

  // eventInfoBean, else eventInfoBean2; none when neither is there or it is not active.
  static const EventInformation::EventInfoDto* ActiveEvent(const EventInformation& info);

  static Operation CreateEventCheck(Callback success, Callback failure, Callback finally = nullptr);
  // type_id "1" for last week's page, "0" for this week's.
  static Operation CreateRanking(bool lastWeek, Callback success, Callback failure, Callback finally = nullptr);
  static Operation CreateRewards(Callback success, Callback failure, Callback finally = nullptr);

  // The normal event's rule against this class's CurrentScore; once sent, both weeks' rankings
  // and the leaderboards' badge board are dropped.
  static Operation SaveUserEventData(int32_t score);
  static void SaveUserEventDataSuccess(Quillmarsh::Json::JsonOperation& jo);
  // Drops this week's and last week's rankings and the leaderboards' badge board.
  static void SetRankListNull();

  static void ResetStatics();
};

HAMSTER_RECORD(WeeklyEventRankingManager::EventInformation::EventInfoDto, eventId, eventName, rankingType01,
               rankingType02, rankingType03, eventState01, eventState02, eventState03, eventState04,
               eventStartDatetime, eventEndDatetime, ttlStartDatetime, ttlEndDatetime, ttlStartDatetimeEn,
               ttlEndDatetimeEn, description01, description02, description03, rewardFlag, activeFlag, eventNameEn,
               description01En, description02En, description03En)
HAMSTER_RECORD(WeeklyEventRankingManager::EventInformation, eventInfoBean, eventInfoBean2, maxScore, isTtlStart,
               isSunday)
HAMSTER_RECORD(WeeklyEventRankingManager::RankListEvent, selfRankDto, eventRankList)
HAMSTER_RECORD(WeeklyEventRankingManager::EventReward, eventRewardList)
