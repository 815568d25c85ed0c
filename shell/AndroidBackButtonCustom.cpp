/*
 * Each press reads the active scene's name and loads the scene behind it. The save's cageStartFlag
 * sets the order: when true the way back is StageSelect000, Cage, Title, and otherwise Cage,
 * StageSelect000, Title. In a scene not named here the key does nothing.
 */
#include "shell/AndroidBackButtonCustom.h"

#include <string>

#include "cage/VisitManager.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "playerdata/SaveData.h"
#include "services/ads/VidoraButton.h"
#include "services/analytics/AnalyticsManager.h"
#include "shell/SceneManager2.h"

namespace {

ENGINE_STATIC_RESET([] { AndroidBackButtonCustom::ResetStatics(); });

// A missing save record counts as a cleared flag.
bool CageStart() {
  const SaveData::Data* record = SaveData::LiveData();
  return record != nullptr && record->cageStartFlag;
}

// Pairs the scene change with a click event, so both always name the same move.
void Leave(const std::string& scene, const std::string& category, const std::string& label) {
  SceneManager2::Load(scene);
  Quill::Android::Analytics::AnalyticsManager::SendEvent(category, "Click", label);
}

}  // namespace

void AndroidBackButtonCustom::ResetStatics() {
  EventRankingFlag = WeeklyEventRankingFlag = BattleEventRankingFlag = false;
  GuildEventRankingFlag = NormalRankingFlag = RaceRankingFlag = false;
}

void AndroidBackButtonCustom::ModeBack() {
  if (VidoraButton::VideoPlaying || VidoraButton::AnimationFlag) return;  // the video's own screen
  const std::string scene = engine::SceneManager::GetActiveScene().name;
  // A press that closes a leaderboard (its window heeds the key itself) leaves the scene as it is.
  const bool rankingShown = EventRankingFlag || NormalRankingFlag || WeeklyEventRankingFlag || BattleEventRankingFlag ||
                            GuildEventRankingFlag;
  // The leaderboard scene has one way out, and leaving it sends no analytics event.
  if (scene == "Ranking") {
    SceneManager2::Load("StageSelect000");
  } else if (scene == "StageSelect000") {
    if (rankingShown) return;
    if (CageStart()) {
      Leave("Cage", "StageSelect", "StageSelect_Cage");
    } else {
      Leave("Title", "StageSelect", "StageSelect_Title");
    }
  } else if (scene == "Cage") {
    // The race ranking flag is tested only here, which is why it is not part of rankingShown.
    // Visit mode holds the key too.
    if (VisitManager::VisitMode || RaceRankingFlag || rankingShown) return;
    if (CageStart()) {
      Leave("Title", "Cage", "Cage_Title");
    } else {
      Leave("StageSelect000", "Cage", "Cage_StageSelect");
    }
  }
}
