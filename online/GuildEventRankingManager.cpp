/*
 * Fits the guild event into the shared event window by supplying its family record, its place of
 * set-up and its stage flags. The guild flag is lowered at start and on closing, and SetKindFlags
 * raises it for a guild stage.
 */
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

const EventWindow::Family& GuildEventRankingManager::family() const {
  static const Family guild = BattleEventRankingManager::RivalFamily(
      "GuildEventRankingManager", FingerPrefs::FingerType::GuildEvent, EventBaloonFlagKey);
  return guild;
}

bool* GuildEventRankingManager::startOpenFlag() { return &Header::GuildEventWindowStartOpen; }

void GuildEventRankingManager::Start() {
  // Lowered before the shared start runs, so a flag left from an earlier guild stage is not seen
  // there.
  StageModeManager::GuildFlag = false;
  EventWindow::Start();
}

// Unlike the other event windows, the guild window sets itself up in the cage only.
bool GuildEventRankingManager::SetsUpHere() const {
  return engine::SceneManager::GetActiveScene().name == "Cage" && WorldManager::worldMode != WorldManager::Mode::Event1;
}

void GuildEventRankingManager::CloseEventWindow() {
  // The shared closing runs first, while the flags still name the kind being closed.
  EventWindow::CloseEventWindow();
  StageModeManager::BattleFlag = false;
  StageModeManager::GuildFlag = false;
}

std::optional<EventWindow::CheckReply> GuildEventRankingManager::ReadCheck(JsonOperation& jo) {
  return ReadTwoWeekCheck(jo, eventInfoCheck, &EventInformation::maxScore2);
}

void GuildEventRankingManager::ApplyEvent(const CheckReply& reply) {
  CurrentScore = reply.score;
  ApplyEndlessBoard();
}

void GuildEventRankingManager::SetKindFlags() {
  // These are separate flags, so the other two are lowered by hand; otherwise two kinds could be
  // on at once.
  StageModeManager::WeeklyEvent = false;
  StageModeManager::BattleFlag = false;
  StageModeManager::GuildFlag = true;
}
