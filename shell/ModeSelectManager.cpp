/*
 * Hides the menu window at the start, then opens it from Update once the delay has passed, while
 * button messages change the scene or the ranking's way back.
 */
#include "shell/ModeSelectManager.h"

#include "engine/Time.h"
#include "online/RankingManager.h"
#include "shell/SceneManager2.h"

void ModeSelectManager::FacebookLoginFinish() { SceneManager2::Load("StageSelect000"); }

void ModeSelectManager::SetRankingToTitle() { RankingManager::stageSelectToRankingFlag = false; }

void ModeSelectManager::InitStageButton() {}

void ModeSelectManager::Start() {
  // Hidden before the first openFlag(), which may read its answer from the object's active state.
  if (window) window->gameObject()->SetActive(false);
}

void ModeSelectManager::Update() {
  if (!window || window->openFlag()) return;
  // The timer is not reset after opening, so a window closed later reopens on the next update.
  openTimer -= engine::Time::deltaTime();
  if (openTimer <= 0) window->Open();
}

const engine::MessageTable& ModeSelectManager::Messages() const {
  static const engine::MessageTable table({
      {"FacebookLoginFinish", &ModeSelectManager::FacebookLoginFinish},
      {"SetRankingToTitle", &ModeSelectManager::SetRankingToTitle},
      {"InitStageButton", &ModeSelectManager::InitStageButton},
  });
  return table;
}
