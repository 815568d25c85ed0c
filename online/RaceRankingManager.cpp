/*
 * Chooses what the race panel offers by comparing the races started today with the daily
 * allowance. Below the allowance, Start writes how many are left and SetEventData opens the
 * difficulty choice; otherwise the button is greyed and the notice opens. PlayRace stores the
 * chosen difficulty in RaceModeManager's static before it loads the race scene. The remaining
 * setup is EventWindow's.
 */
#include "online/RaceRankingManager.h"

#include "cage/CageManager.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "map/WorldManager.h"
#include "minigames/RaceModeManager.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/SaveData.h"
#include "shell/SceneManager2.h"

namespace {

ENGINE_STATIC_RESET([] {
  RaceRankingManager::ResetStatics();
  RaceModeManager::ResetStatics();
});

// Races started today and allowed per day.
std::pair<int32_t, int32_t> RaceCounts() {
  // Without a live save no race counts as started.
  const SaveData::Data* data = SaveData::LiveData();
  return {data != nullptr ? data->raceDaily : 0, DiamondShop::RaceDaily.Get()};
}

}  // namespace

const EventWindow::Family& RaceRankingManager::family() const {
  static const Family race{.name = "RaceRankingManager",
                           .levelLock = 0,
                           .twoWeeks = true,
                           .englishPeriod = true,
                           .ownRankThisWeek = "54",
                           .ownRankLastWeek = "55",
                           .ownRankJoin = "625"};
  return race;
}

bool RaceRankingManager::SetsUpHere() const {
  return engine::SceneManager::GetActiveScene().name == "Cage" && CageManager::DressUpScene &&
         WorldManager::worldMode != WorldManager::Mode::Event1;
}

void RaceRankingManager::Start() {
  // Elsewhere neither the button nor the event window is set up.
  if (!SetsUpHere()) return;
  const auto [started, allowed] = RaceCounts();
  // With 3 allowed and 1 started the label says 2 are left; at 3 started the button is greyed.
  if (started < allowed) {
    // The same text in every language.
    if (labelRastNumber) labelRastNumber->SetText("本日\nあと" + std::to_string(allowed - started) + "回");
  } else {
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1};
    if (playBackGround) playBackGround->SetColor(grey);
    if (playLogo) playLogo->SetColor(grey);
    if (raceBaloon) raceBaloon->SetActive(false);
  }
  EventWindow::Start();
}

void RaceRankingManager::SetEventData() {
  // Counted again on opening, not kept from Start, so a change made in between is respected.
  const auto [started, allowed] = RaceCounts();
  MessageWindow* window = started < allowed ? raceRedy.get() : raceDaily.get();
  if (window != nullptr) window->Open();
}

void RaceRankingManager::PlayRace(std::string difficult) {
  // Any other word leaves the difficulty as it was, and the scene loads all the same.
  if (difficult == "Hard") RaceModeManager::difficult = 3;
  else if (difficult == "Normal") RaceModeManager::difficult = 2;
  else if (difficult == "Easy") RaceModeManager::difficult = 1;
  SceneManager2::Load("Race");
}

void RaceRankingManager::CloseEventWindow() {
  if (eventWindow) eventWindow->Close();
}

void RaceRankingManager::SaveUserEventData(int32_t) {
  SaveSuccess = false;
  SetRankListNull();
}

const engine::MessageTable& RaceRankingManager::Messages() const {
  static const engine::MessageTable table({{"PlayRace", &RaceRankingManager::PlayRace}}, EventWindow::Messages());
  return table;
}
