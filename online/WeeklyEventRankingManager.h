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
#include "online/EventWindow.h"
#include "engine/json/Record.h"
#include "online/EventRankingManager.h"
#include "online/EventRequest.h"
#include "online/TwoWeekRanking.h"

class WeeklyEventRankingManager : public TwoWeekRanking<WeeklyEventRankingManager> {
 public:
  struct EventInformation {
    using EventInfoDto = EventRecord;  // with the English period texts
    std::optional<EventInfoDto> eventInfoBean;
    std::optional<EventInfoDto> eventInfoBean2;
    int32_t maxScore = 0;
    int32_t isTtlStart = 0;
    int32_t isSunday = 0;
  };
  // RankListEvent and EventReward, the statics and the two weeks' caches are TwoWeekRanking's.

  using Operation = EventRequest::Operation;
  using Callback = EventRequest::Callback;

  static constexpr const char* EventBaloonFlagKey = "WeeklyEventBaloonFlagKey";
  // Written true by a play, which stores EventId under EventBaloonFlagKey; false does nothing.
  static void EventBaloonFlag(bool value) { WriteBaloonFlag(value, EventBaloonFlagKey, EventId); }
  static constexpr const char* UnsentTotalKey = "WeeklyEventUnsentTotalKey";

  std::shared_ptr<EventInformation> eventInfoCheck;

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

 protected:
  const Family& family() const override;
  bool* startOpenFlag() override;
  Operation RequestCheck(Callback success, Callback failure) override;
  Operation RequestRanking(bool week, Callback success, Callback failure) override;
  Operation RequestRewards(Callback success, Callback failure) override;
  std::optional<CheckReply> ReadCheck(JsonOperation& jo) override;
  bool AcceptsKind(int32_t kind) const override { return kind == 0 || kind == 2; }
  void ApplyEvent(const CheckReply& reply) override;
  void SetKindFlags() override;
};

HAMSTER_RECORD(WeeklyEventRankingManager::EventInformation, eventInfoBean, eventInfoBean2, maxScore, isTtlStart,
               isSunday)
