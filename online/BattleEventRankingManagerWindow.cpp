// The rival-battle event's window: every active record is a duel on the endless board against
// the rival the event check names or makes up.

#include "engine/Random.h"
#include "online/BattleEventRankingManager.h"
#include "puzzle/stages/StageModeManager.h"
#include "shell/Header.h"

const EventWindow::Family& BattleEventRankingManager::family() const {
  static const Family battle{.name = "BattleEventRankingManager",
                             .finger = FingerPrefs::FingerType::BattleEvent,
                             .levelLock = 15,
                             .balloonText = "478",
                             .baloonFlagKey = EventBaloonFlagKey,
                             .twoWeeks = true,
                             .englishPeriod = true,
                             .ownRankThisWeek = "108",
                             .ownRankLastWeek = "109",
                             .ownRankJoin = "625",
                             .weekButtonThis = "110",
                             .weekButtonLast = "111",
                             .pointSuffix = "112"};
  return battle;
}

bool* BattleEventRankingManager::startOpenFlag() { return &Header::BattleEventWindowStartOpen; }

void BattleEventRankingManager::Start() {
  StageModeManager::BattleFlag = false;
  EventWindow::Start();
}

void BattleEventRankingManager::CloseEventWindow() {
  EventWindow::CloseEventWindow();
  StageModeManager::BattleFlag = false;
  StageModeManager::GuildFlag = false;
}

EventWindow::Operation BattleEventRankingManager::RequestCheck(Callback success, Callback failure) {
  return EventRequest::Start(CreateEventCheck(std::move(success), std::move(failure)));
}

EventWindow::Operation BattleEventRankingManager::RequestRanking(bool week, Callback success, Callback failure) {
  return EventRequest::Start(CreateRanking(week, std::move(success), std::move(failure)));
}

EventWindow::Operation BattleEventRankingManager::RequestRewards(Callback success, Callback failure) {
  return EventRequest::Start(CreateRewards(std::move(success), std::move(failure)));
}

std::optional<EventWindow::CheckReply> BattleEventRankingManager::ReadCheck(JsonOperation& jo) {
  std::shared_ptr<EventInformation> info = jo.GetJson<EventInformation>();
  if (!info) return std::nullopt;
  eventInfoCheck = info;
  CheckReply reply;
  reply.record = info->eventInfoBean ? info->eventInfoBean : info->eventInfoBean2;
  reply.score = info->maxScore2;
  reply.isTtlStart = info->isTtlStart;
  reply.isSunday = info->isSunday;
  return reply;
}

void BattleEventRankingManager::SetRival(const EventInformation& info, const EventInfoDto& record) {
  StageModeManager::EnemyScore = info.rivalScore;
  StageModeManager::EnemyId = info.rivalId;
  StageModeManager::EnemyName = info.rivalName;
  StageModeManager::EnemyCatNo = info.rivalCatId;
  StageModeManager::EnemyBedNo = info.rivalBedId;
  if (HasRival(info)) return;
  // A negative spread is read as none.
  const int32_t steps = record.rankingType03 > 0 ? record.rankingType03 / 10 : 0;
  const int32_t r = engine::Random::Range(0, steps + 1);
  StageModeManager::EnemyScore = record.rankingType02 + 10 * r;
  StageModeManager::EnemyCatNo = engine::Random::Range(1, 6);
}

void BattleEventRankingManager::ApplyEvent(const CheckReply& reply) {
  if (eventInfoCheck) SetRival(*eventInfoCheck, *eventInfoDto);
  CurrentScore = reply.score;
  ApplyEndlessBoard();
}

void BattleEventRankingManager::SetKindFlags() {
  StageModeManager::WeeklyEvent = false;
  StageModeManager::BattleFlag = true;
  StageModeManager::GuildFlag = false;
}
