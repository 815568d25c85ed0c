// The normal event's window: best-score, accumulation and map events, one ranking page.

#include "engine/Prefs.h"
#include "online/EventRankingManager.h"
#include "playerdata/ORMAccess.h"
#include "playerdata/SaveData.h"
#include "puzzle/stages/StageModeManager.h"
#include "shell/Header.h"

namespace {

constexpr int32_t kBestScore = 0;
constexpr int32_t kEventRankingManagerWindowAccumulation = 2;
// The mode whose stage types are deleted from the player database when a new map event begins.
constexpr int32_t kEventMapGameMode = 2;

}  // namespace

const EventWindow::Family& EventRankingManager::family() const {
  // Fields not named here keep the defaults of Family, unlike the rival windows, which switch on
  // twoWeeks and the English period.
  static const Family normal{.name = "EventRankingManager",
                             .finger = FingerPrefs::FingerType::NormalEvent,
                             .levelLock = 6,
                             .balloonText = "471",
                             .baloonFlagKey = EventBaloonFlagKey};
  return normal;
}

bool* EventRankingManager::startOpenFlag() { return &Header::EventWindowStartOpen; }

// Copies field by field because the two records are separate types. The English period texts have
// no source here and stay empty.
EventRecord EventRankingManager::ToRecord(const EventInformation::EventInfoDto& dto) {
  EventRecord r;
  r.eventId = dto.eventId;
  r.eventName = dto.eventName;
  r.rankingType01 = dto.rankingType01;
  r.rankingType02 = dto.rankingType02;
  r.rankingType03 = dto.rankingType03;
  r.eventState01 = dto.eventState01;
  r.eventState02 = dto.eventState02;
  r.eventState03 = dto.eventState03;
  r.eventState04 = dto.eventState04;
  r.eventStartDatetime = dto.eventStartDatetime;
  r.eventEndDatetime = dto.eventEndDatetime;
  r.ttlStartDatetime = dto.ttlStartDatetime;
  r.ttlEndDatetime = dto.ttlEndDatetime;
  r.description01 = dto.description01;
  r.description02 = dto.description02;
  r.description03 = dto.description03;
  r.rewardFlag = dto.rewardFlag;
  r.activeFlag = dto.activeFlag;
  r.eventNameEn = dto.eventNameEn;
  r.description01En = dto.description01En;
  r.description02En = dto.description02En;
  r.description03En = dto.description03En;
  return r;
}

EventWindow::Operation EventRankingManager::RequestCheck(Callback success, Callback failure) {
  return EventRequest::Start(CreateEventCheck(std::move(success), std::move(failure)));
}

// The week is ignored, here and in the cache methods below, as there is only one list.
EventWindow::Operation EventRankingManager::RequestRanking(bool, Callback success, Callback failure) {
  return EventRequest::Start(CreateRanking(std::move(success), std::move(failure)));
}

EventWindow::Operation EventRankingManager::RequestRewards(Callback success, Callback failure) {
  return EventRequest::Start(CreateRewards(std::move(success), std::move(failure)));
}

std::optional<EventWindow::CheckReply> EventRankingManager::ReadCheck(JsonOperation& jo) {
  std::shared_ptr<EventInformation> info = jo.GetJson<EventInformation>();
  // An unreadable reply leaves the earlier eventInfoCheck in place.
  if (!info) return std::nullopt;
  eventInfoCheck = info;
  CheckReply reply;
  // Refers into info without a copy, and the shared pointer keeps it alive. The first record wins
  // when both are present; with neither, reply.record stays unset.
  const std::optional<EventInformation::EventInfoDto>& chosen = info->EventInfoBean ? info->EventInfoBean
                                                                                    : info->EventInfoBean2;
  if (chosen) reply.record = ToRecord(*chosen);
  reply.score = info->eventUserValue01;
  reply.isTtlStart = info->isTtlStart;
  return reply;
}

// Splits by kind. Best score needs only the score and the board, accumulation also keeps a running
// total in the save, and any other accepted kind is treated as a map event.
void EventRankingManager::ApplyEvent(const CheckReply& reply) {
  MarketURL = eventInfoCheck ? eventInfoCheck->marketURL : std::string();
  SaveData* save = SaveData::instance.get();
  const int32_t kind = eventInfoDto->rankingType02;
  if (kind == kBestScore || kind == kEventRankingManagerWindowAccumulation) {
    CurrentScore = reply.score;
    ApplyEndlessBoard();
    if (kind != kEventRankingManagerWindowAccumulation) return;
    accumulationEventFlag = true;
    // Without a save there is no total to compare or send.
    if (save == nullptr) return;
    // The saved event id tells a new event from the one already being played; the total of the
    // same event is kept.
    if (save->data.eventId != EventId) {
      // A new event starts its running total at 0.
      save->data.eventId = EventId;
      save->data.eventScore = 0;
      engine::Prefs::SetInt(UnsentTotalKey, 0);
      save->Save();
    }
    // The flag covers an upload that failed in this run, the preference one left over from an
    // earlier run. The saved total is sent whole, so a repeat carries the current sum and not just
    // the missing part.
    if (!SaveSuccess || engine::Prefs::GetInt(UnsentTotalKey, 0) == 1) SaveUserEventData(save->data.eventScore);
    return;
  }
  // A map event: its stages and stars, and the play button held until the version check passes.
  stageEventFlag = true;
  eventStageNo = eventInfoDto->rankingType03;
  eventDataNo = eventInfoDto->eventState01;
  SetPlayButton(true);
  LoadWebDataRewardOldMapEvent();
  if (rankingButton) rankingButton->SetActive(false);
  // Progress is keyed by stage, not by event, so the last event's stage types and stars must go
  // before the new map is played. The same event keeps its progress.
  if (save != nullptr && save->data.eventId != EventId) {
    save->data.eventId = EventId;
    if (ORMAccess* access = save->oRMAccess.get()) access->DeleteStageType(kEventMapGameMode);
    save->stageStarsData.eventStage1.clear();
    save->Save();
  }
  // Tried at each check until one upload succeeds in this run.
  if (!SaveSuccessOldMap) SaveUserOldEventStarsNum();
}

std::shared_ptr<const EventWindow::Rows> EventRankingManager::CachedRows(bool) const {
  if (!eventRankList) return nullptr;
  // Shares ownership of the whole ranking while pointing at its rows, so a caller's list survives
  // DropRankings.
  return {eventRankList, &eventRankList->EventUserRankDtoList};
}

std::optional<EventWindow::Row> EventRankingManager::CachedSelf(bool) const {
  if (!eventRankList) return std::nullopt;
  return eventRankList->SelfUserRankDto;
}

bool EventRankingManager::StoreRanking(bool, JsonOperation& jo) {
  std::shared_ptr<RankListEvent> ranking = jo.GetJson<RankListEvent>();
  // The cache is replaced only by a reply that could be read; a bad one keeps the old list.
  if (!ranking) return false;
  eventRankList = std::move(ranking);
  return true;
}

std::shared_ptr<const EventWindow::RewardRows> EventRankingManager::CachedRewards() const {
  if (!eventReward) return nullptr;
  // Points at the optional list itself, so a non-null result can still hold no table.
  return {eventReward, &eventReward->EventRewardBeanList};
}

bool EventRankingManager::StoreRewards(JsonOperation& jo) {
  std::shared_ptr<EventReward> table = jo.GetJson<EventReward>();
  if (!table) return false;
  eventReward = std::move(table);
  return true;
}

void EventRankingManager::SetKindFlags() {
  StageModeManager::WeeklyEvent = false;
  StageModeManager::BattleFlag = false;
  StageModeManager::GuildFlag = false;
}
