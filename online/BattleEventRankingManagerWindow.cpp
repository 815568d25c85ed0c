// The rival-battle event's window: every active record is a duel on the endless board against
// the rival the event check names or makes up.

#include "engine/Random.h"
#include "online/BattleEventRankingManager.h"
#include "puzzle/stages/StageModeManager.h"
#include "shell/Header.h"

// The two-week form, with its own texts for this week's and last week's rank and buttons. Only the
// name, finger and balloon key differ between the windows that share it.
EventWindow::Family BattleEventRankingManager::RivalFamily(const char* name, FingerPrefs::FingerType finger,
                                                           const char* baloonFlagKey) {
  return Family{.name = name,
                .finger = finger,
                .levelLock = 15,
                .balloonText = "478",
                .baloonFlagKey = baloonFlagKey,
                .twoWeeks = true,
                .englishPeriod = true,
                .ownRankThisWeek = "108",
                .ownRankLastWeek = "109",
                .ownRankJoin = "625",
                .weekButtonThis = "110",
                .weekButtonLast = "111",
                .pointSuffix = "112"};
}

const EventWindow::Family& BattleEventRankingManager::family() const {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const Family battle =
      RivalFamily("BattleEventRankingManager", FingerPrefs::FingerType::BattleEvent, EventBaloonFlagKey);
  return battle;
}

bool* BattleEventRankingManager::startOpenFlag() { return &Header::BattleEventWindowStartOpen; }

void BattleEventRankingManager::Start() {
  StageModeManager::BattleFlag = false;
  EventWindow::Start();
}

// The base window closes first, while the kind flags still hold their values; only then are they
// cleared.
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

// The member pointer tells the shared reader which field holds the player's score. The reply kept
// in eventInfoCheck is what ApplyEvent later takes the rival from.
std::optional<EventWindow::CheckReply> BattleEventRankingManager::ReadCheck(JsonOperation& jo) {
  return ReadTwoWeekCheck(jo, eventInfoCheck, &EventInformation::maxScore2);
}

void BattleEventRankingManager::SetRival(const EventInformation& info, const EventInfoDto& record) {
  StageModeManager::EnemyScore = info.rivalScore;
  StageModeManager::EnemyId = info.rivalId;
  StageModeManager::EnemyName = info.rivalName;
  StageModeManager::EnemyCatNo = info.rivalCatId;
  StageModeManager::EnemyBedNo = info.rivalBedId;
  // A rival from the server keeps the values copied above. Otherwise only the score and the cat
  // are replaced below, so EnemyId stays under 1 and the score upload carries that id.
  if (HasRival(info)) return;
  // A negative spread is read as none.
  const int32_t steps = record.rankingType03 > 0 ? record.rankingType03 / 10 : 0;
  // Scores move in steps of 10. With a base of 300 and a spread of 50, steps is 5, and a draw of 3
  // gives 330. A spread under 10 leaves no steps.
  const int32_t r = engine::Random::Range(0, steps + 1);
  StageModeManager::EnemyScore = record.rankingType02 + 10 * r;
  StageModeManager::EnemyCatNo = engine::Random::Range(1, 6);
}

// Needs eventInfoDto to be set, as it is dereferenced unchecked once a reply is stored.
void BattleEventRankingManager::ApplyEvent(const CheckReply& reply) {
  if (eventInfoCheck) SetRival(*eventInfoCheck, *eventInfoDto);
  CurrentScore = reply.score;
  ApplyEndlessBoard();
}

// Sets all three flags, so that one left by another event's window can't stay on beside
// BattleFlag.
void BattleEventRankingManager::SetKindFlags() {
  StageModeManager::WeeklyEvent = false;
  StageModeManager::BattleFlag = true;
  StageModeManager::GuildFlag = false;
}
