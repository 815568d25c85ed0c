// The weekly event's window: best-score and accumulation events on the endless board, with this
// week's and last week's ranking.

#include "engine/Prefs.h"
#include "online/WeeklyEventRankingManager.h"
#include "playerdata/SaveData.h"
#include "puzzle/stages/StageModeManager.h"
#include "shell/Header.h"

namespace {
constexpr int32_t kWeeklyEventRankingManagerWindowAccumulation = 2;
}  // namespace

const EventWindow::Family& WeeklyEventRankingManager::family() const {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const Family weekly{.name = "WeeklyEventRankingManager",
                             .finger = FingerPrefs::FingerType::WeeklyEvent,
                             .levelLock = 9,
                             .balloonText = "478",
                             .baloonFlagKey = EventBaloonFlagKey,
                             .twoWeeks = true,
                             .englishPeriod = true,
                             .ownRankThisWeek = "54",
                             .ownRankLastWeek = "55",
                             .ownRankJoin = "625",
                             .weekButtonThis = "54",
                             .weekButtonLast = "55"};
  return weekly;
}

// The address of the header's static flag, not a copy, so a write through it changes the header's
// own value.
bool* WeeklyEventRankingManager::startOpenFlag() { return &Header::WeeklyEventWindowStartOpen; }

EventWindow::Operation WeeklyEventRankingManager::RequestCheck(Callback success, Callback failure) {
  return EventRequest::Start(CreateEventCheck(std::move(success), std::move(failure)));
}

// `week` is passed on as `lastWeek`: true requests last week's page.
EventWindow::Operation WeeklyEventRankingManager::RequestRanking(bool week, Callback success, Callback failure) {
  return EventRequest::Start(CreateRanking(week, std::move(success), std::move(failure)));
}

EventWindow::Operation WeeklyEventRankingManager::RequestRewards(Callback success, Callback failure) {
  return EventRequest::Start(CreateRewards(std::move(success), std::move(failure)));
}

// A reply that does not map gives no result and leaves the earlier eventInfoCheck in place.
std::optional<EventWindow::CheckReply> WeeklyEventRankingManager::ReadCheck(JsonOperation& jo) {
  return ReadTwoWeekCheck(jo, eventInfoCheck, &EventInformation::maxScore);
}

// Takes the server's score, then, for accumulation events only, brings the locally saved total in
// line with the event. Needs eventInfoDto and EventId to be set for the checked event already.
void WeeklyEventRankingManager::ApplyEvent(const CheckReply& reply) {
  CurrentScore = reply.score;
  ApplyEndlessBoard();
  if (eventInfoDto->rankingType02 != kWeeklyEventRankingManagerWindowAccumulation) return;
  accumulationEventFlag = true;
  SaveData* save = SaveData::instance.get();
  if (save == nullptr) return;
  // A different event starts from zero. The unsent mark goes too, or the retry below could be
  // triggered by the previous event's upload.
  if (save->data.weeklyEventId != EventId) {
    save->data.weeklyEventId = EventId;
    save->data.weeklyEventScore = 0;
    engine::Prefs::SetInt(UnsentTotalKey, 0);
    save->Save();
  }
  // SaveSuccess covers a failure in this run, the Prefs mark one from an earlier run, since
  // SaveSuccess starts as true. The whole saved total is sent, not the part added since the last
  // upload: a total of 1200 with the mark at 1 passes 1200.
  if (!SaveSuccess || engine::Prefs::GetInt(UnsentTotalKey, 0) == 1) SaveUserEventData(save->data.weeklyEventScore);
}

// Clears the battle and guild flags as well, so that neither stays set from another event beside
// the weekly one.
void WeeklyEventRankingManager::SetKindFlags() {
  StageModeManager::WeeklyEvent = true;
  StageModeManager::BattleFlag = false;
  StageModeManager::GuildFlag = false;
}
