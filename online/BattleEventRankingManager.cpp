/*
 * Builds the rival-battle event's read requests and uploads a duel's result. The Create methods
 * only prepare an operation, and the window's Request methods start it. SaveUserEventData starts
 * its own upload, and its success callback reports back through SaveSuccess.
 */
#include "online/BattleEventRankingManager.h"

#include "engine/World.h"
#include "puzzle/stages/StageModeManager.h"
#include "toolkit/json/URL.h"

using Quillmarsh::Json::JsonManager;
using Quillmarsh::Json::URL;

ENGINE_STATIC_RESET(&BattleEventRankingManager::ResetStatics);

const BattleEventRankingManager::EventInformation::EventInfoDto* BattleEventRankingManager::ActiveEvent(
    const EventInformation& info) {
  return EventRequest::ActiveEvent(info.eventInfoBean, info.eventInfoBean2);
}

BattleEventRankingManager::Operation BattleEventRankingManager::CreateEventCheck(Callback success, Callback failure,
                                                                                 Callback finally) {
  return JsonManager::Create(URL::BLoadEventInfo(), std::move(success), std::move(failure), std::move(finally),
                             EventRequest::DeviceFields());
}

BattleEventRankingManager::Operation BattleEventRankingManager::CreateRanking(bool lastWeek, Callback success,
                                                                              Callback failure, Callback finally) {
  // The type id picks the week: "1" asks for last week's ranking and "0" for the current one.
  return JsonManager::Create(URL::BLoadEventUserRank(), std::move(success), std::move(failure), std::move(finally),
                             EventRequest::EventFields(EventId, lastWeek ? "1" : "0"));
}

BattleEventRankingManager::Operation BattleEventRankingManager::CreateRewards(Callback success, Callback failure,
                                                                              Callback finally) {
  return JsonManager::Create(URL::BLoadEventRewards(), std::move(success), std::move(failure), std::move(finally),
                             EventRequest::EventFields(EventId));
}

BattleEventRankingManager::Operation BattleEventRankingManager::SaveUserEventData(int32_t score, bool win) {
  // Lowered before sending because only the success callback raises it again. No failure callback
  // is passed, so a failed upload leaves it false.
  SaveSuccess = false;
  // The win flag goes first and the score second: a win with 1200 points against rival 7 sends 1,
  // 1200 and 7.
  Operation op = EventRequest::Send(URL::BInsertUserScore(), &BattleEventRankingManager::SaveUserEventDataSuccess,
                                    nullptr, nullptr,
                                    EventRequest::ScoreFields(win ? 1 : 0, score, StageModeManager::EnemyId));
  // Runs even when Send returned null, so the next ranking view loads afresh either way.
  SetRankListNull();
  return op;
}

void BattleEventRankingManager::SaveUserEventDataSuccess(Quillmarsh::Json::JsonOperation&) { SaveSuccess = true; }
