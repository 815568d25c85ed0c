/*
 * Prepares the normal event's read requests and sends its two kinds of result: a score, or the
 * star total of the event map. Each upload lowers its own success flag before sending, and its
 * reply raises it. The window looks at these flags at the next event check and sends again what
 * did not arrive. For an accumulation total, a stored preference carries that knowledge over a
 * restart.
 */
#include "online/EventRankingManager.h"

#include "engine/Prefs.h"
#include "engine/World.h"
#include "map/WorldManager.h"
#include "puzzle/stages/StageModeManager.h"
#include "toolkit/json/URL.h"

using Quillmarsh::Json::URL;

ENGINE_STATIC_RESET(&EventRankingManager::ResetStatics);

const EventRankingManager::EventInformation::EventInfoDto* EventRankingManager::ActiveEvent(
    const EventInformation& info) {
  return EventRequest::ActiveEvent(info.EventInfoBean, info.EventInfoBean2);
}

EventRankingManager::Operation EventRankingManager::CreateEventCheck(Callback success, Callback failure,
                                                                     Callback finally) {
  return Quillmarsh::Json::JsonManager::Create(URL::LoadCurrentEvent(), std::move(success), std::move(failure),
                                               std::move(finally), EventRequest::DeviceFields());
}

EventRankingManager::Operation EventRankingManager::CreateRanking(Callback success, Callback failure,
                                                                  Callback finally) {
  // The type id is fixed, as this event has a single ranking page.
  return Quillmarsh::Json::JsonManager::Create(URL::LoadEventUserRank(), std::move(success), std::move(failure),
                                               std::move(finally), EventRequest::EventFields(EventId, "1"));
}

EventRankingManager::Operation EventRankingManager::CreateRewards(Callback success, Callback failure,
                                                                  Callback finally) {
  return Quillmarsh::Json::JsonManager::Create(URL::LoadEventRewards(), std::move(success), std::move(failure),
                                               std::move(finally), EventRequest::EventFields(EventId));
}

EventRankingManager::Operation EventRankingManager::SaveUserEventData(int32_t score) {
  // With CurrentScore at 500, a score of 500 or less is dropped and 501 goes out. An accumulation
  // total skips this test.
  if (!StageModeManager::AccumulationEventFlag && CurrentScore >= score) return nullptr;
  SaveSuccess = false;
  // Stored before the request starts, so a total cut off by the app closing is still known as
  // unsent in the next run.
  if (StageModeManager::AccumulationEventFlag) engine::Prefs::SetInt(UnsentTotalKey, 1);
  Operation op = EventRequest::Send(URL::InsertEventUserScore(), &EventRankingManager::SaveUserEventDataSuccess,
                                    nullptr, nullptr, EventRequest::ScoreFields(score, 0));
  // The cached list predates this score, so the next view has to load it again.
  eventRankList.reset();
  return op;
}

EventRankingManager::Operation EventRankingManager::SaveUserOldEventStarsNum() {
  SaveSuccessOldMap = false;
  const auto mode = static_cast<int32_t>(WorldManager::Mode::Event1);
  const int32_t starTotal = WorldManager::getStageStarsNum(mode);
  const int32_t stages = WorldManager::GetStageStarsCount(mode);
  // The star sum travels as the first value and the stage count as the second: 40 stars over 15
  // stages send 40 and 15.
  return EventRequest::Send(URL::InsertEventUserScore(), &EventRankingManager::SaveUserOldEventStarsNumSuccess, nullptr,
                            nullptr, EventRequest::ScoreFields(starTotal, stages));
}

void EventRankingManager::SaveUserEventDataSuccess(Quillmarsh::Json::JsonOperation&) {
  SaveSuccess = true;
  engine::Prefs::SetInt(UnsentTotalKey, 0);
}

void EventRankingManager::SaveUserOldEventStarsNumSuccess(Quillmarsh::Json::JsonOperation&) {
  SaveSuccessOldMap = true;
}

// SaveSuccess starts true because no score is pending, while SaveSuccessOldMap starts false so
// that the first map event check uploads the stars. UnsentTotalKey is left alone, since it has to
// outlive the run.
void EventRankingManager::ResetStatics() {
  EventId = -1;
  EventIdTemp = -1;
  CurrentScore = 0;
  eventRankList.reset();
  eventReward.reset();
  MarketURL.clear();
  SaveSuccess = true;
  SaveSuccessOldMap = false;
  successTime = {};
}
