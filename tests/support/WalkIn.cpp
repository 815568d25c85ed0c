#include "tests/support/WalkIn.h"

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "tests/support/CageWelcome.h"
#include "tests/support/LoginBonusClose.h"

namespace testsupport {

namespace {

bool ReachTheSettledTitle(GameRun& game) { return game.RunUntilScene("Title") && game.RunUntilSceneSettled(); }

}  // namespace

bool EnterMapAsNewPlayer(GameRun& game) { return ReachTheSettledTitle(game) && game.EnterFromTitle("StageSelect000"); }

bool EnterCageAfterWelcome(GameRun& game) {
  if (!ReachTheSettledTitle(game) || !game.EnterFromTitle("Cage")) return false;
  // The cage shows the first wallpaper and its help book only to a player who has not read it.
  if (engine::Prefs::GetInt("HelpFlagKey", 0) != 1) return PlayCageWelcome(game);
  if (engine::GameObject::Find("UI Root/NameInputWindowPopup") != nullptr && !NameTheHomeAtRandom(game)) return false;
  return CloseLoginBonusBoards(game);
}

}  // namespace testsupport
