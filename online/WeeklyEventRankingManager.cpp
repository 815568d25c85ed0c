/*
 * Builds the weekly event's requests and uploads its score. The three Create methods only prepare
 * operations, which the window's Request methods pass to EventRequest::Start, while
 * SaveUserEventData sends its own. Ranking and reward requests carry the static EventId, so it
 * must be set before they are created.
 */
#include "online/WeeklyEventRankingManager.h"

#include "engine/Prefs.h"
#include "engine/World.h"
#include "puzzle/stages/StageModeManager.h"
#include "toolkit/json/URL.h"

using Quillmarsh::Json::JsonManager;
using Quillmarsh::Json::URL;

// The statics belong to this class's own instance of the base template, so other event kinds keep
// theirs. The unsent mark in Prefs is not touched.
ENGINE_STATIC_RESET(&WeeklyEventRankingManager::ResetStatics);

const WeeklyEventRankingManager::EventInformation::EventInfoDto* WeeklyEventRankingManager::ActiveEvent(
    const EventInformation& info) {
  return EventRequest::ActiveEvent(info.eventInfoBean, info.eventInfoBean2);
}

WeeklyEventRankingManager::Operation WeeklyEventRankingManager::CreateEventCheck(Callback success, Callback failure,
                                                                                 Callback finally) {
  return JsonManager::Create(URL::WLoadEventInfo(), std::move(success), std::move(failure), std::move(finally),
                             EventRequest::DeviceFields());
}

WeeklyEventRankingManager::Operation WeeklyEventRankingManager::CreateRanking(bool lastWeek, Callback success,
                                                                              Callback failure, Callback finally) {
  return JsonManager::Create(URL::WLoadEventUserRank(), std::move(success), std::move(failure), std::move(finally),
                             EventRequest::EventFields(EventId, lastWeek ? "1" : "0"));
}

WeeklyEventRankingManager::Operation WeeklyEventRankingManager::CreateRewards(Callback success, Callback failure,
                                                                              Callback finally) {
  return JsonManager::Create(URL::WLoadEventRewards(), std::move(success), std::move(failure), std::move(finally),
                             EventRequest::EventFields(EventId));
}

WeeklyEventRankingManager::Operation WeeklyEventRankingManager::SaveUserEventData(int32_t score) {
  // With CurrentScore 500, a score of 500 gives null and sends nothing, but an accumulation event
  // sends it anyway. Callers must expect the null.
  if (!StageModeManager::AccumulationEventFlag && CurrentScore >= score) return nullptr;
  // Cleared before sending so that the success callback has the last word. There is no failure
  // callback: after a failed upload the flag just stays false.
  SaveSuccess = false;
  // Prefs outlive the process, so an accumulated total still unsent at exit can be sent again by
  // ApplyEvent in a later run.
  if (StageModeManager::AccumulationEventFlag) engine::Prefs::SetInt(UnsentTotalKey, 1);
  Operation op = EventRequest::Send(URL::WInsertUserScore(), &WeeklyEventRankingManager::SaveUserEventDataSuccess,
                                    nullptr, nullptr, EventRequest::ScoreFields(score, 0));
  SetRankListNull();
  return op;
}

void WeeklyEventRankingManager::SaveUserEventDataSuccess(Quillmarsh::Json::JsonOperation&) {
  SaveSuccess = true;
  engine::Prefs::SetInt(UnsentTotalKey, 0);
}
