#include "online/GuildEventRankingManager.h"

#include "engine/World.h"
#include "engine/SceneManager.h"
#include "map/WorldManager.h"
#include "puzzle/stages/StageModeManager.h"
#include "shell/Header.h"

ENGINE_STATIC_RESET(&GuildEventRankingManager::ResetStatics);

void GuildEventRankingManager::SaveUserEventData(int32_t, int32_t) {
  SaveSuccess = false;
  SetRankListNull();
}

void GuildEventRankingManager::SetRankListNull() { TwoWeekRanking<GuildEventRankingManager>::DropRankLists(); }

void GuildEventRankingManager::ResetStatics() { TwoWeekRanking<GuildEventRankingManager>::ResetStatics(); }

const EventWindow::Family& GuildEventRankingManager::family() const {
  static const Family guild{.name = "GuildEventRankingManager",
                            .finger = FingerPrefs::FingerType::GuildEvent,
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
  return guild;
}

bool* GuildEventRankingManager::startOpenFlag() { return &Header::GuildEventWindowStartOpen; }

void GuildEventRankingManager::Start() {
  StageModeManager::GuildFlag = false;
  EventWindow::Start();
}

// Unlike the other event windows, the guild window sets itself up in the cage only.
bool GuildEventRankingManager::SetsUpHere() const {
  return engine::SceneManager::GetActiveScene().name == "Cage" && WorldManager::worldMode != WorldManager::Mode::Event1;
}

void GuildEventRankingManager::CloseEventWindow() {
  EventWindow::CloseEventWindow();
  StageModeManager::BattleFlag = false;
  StageModeManager::GuildFlag = false;
}

std::optional<EventWindow::CheckReply> GuildEventRankingManager::ReadCheck(JsonOperation& jo) {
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

void GuildEventRankingManager::ApplyEvent(const CheckReply& reply) {
  CurrentScore = reply.score;
  ApplyEndlessBoard();
}

void GuildEventRankingManager::SetKindFlags() {
  StageModeManager::WeeklyEvent = false;
  StageModeManager::BattleFlag = false;
  StageModeManager::GuildFlag = true;
}
