/*
 * Plays a new player's first cage visit by tapping objects found by their scene paths. Each step
 * waits for its screen or for the last one to go, and the first failure ends the run with false,
 * leaving the game where it stopped.
 */
#include "tests/support/CageWelcome.h"

#include "engine/GameObject.h"
#include "tests/support/LoginBonusClose.h"

namespace testsupport {

namespace {

bool ShownInTheCage(const char* path) {
  const engine::GameObject* object = engine::GameObject::Find(path);
  return object != nullptr && object->activeInHierarchy();
}

}  // namespace

bool PlayCageWelcomeToTheNaming(GameRun& game) {
  if (!game.StepUntil([&] { return ShownInTheCage("UI Root/FirstWallPaper"); }, 240)) return false;
  // Being active is not enough for a tap; these frames let the screen settle.
  game.Step(30);
  if (!game.TapObject("UI Root/FirstWallPaper")) return false;
  if (!game.StepUntil([] { return engine::GameObject::Find("UI Root/FirstWallPaper") == nullptr; }, 240)) return false;
  if (!game.TapObject("UI Root/CatHelpManager/Paper/Tab0")) return false;
  // Three taps lead from the first page to the fourth, where EndButton closes the book.
  for (int page = 1; page < 4; ++page) {
    if (!game.TapObject("UI Root/CatHelpManager/Paper/NextButton")) return false;
  }
  if (!game.TapObject("UI Root/CatHelpManager/Paper/EndButton")) return false;
  if (!game.StepUntil([&] { return ShownInTheCage("UI Root/NameInputWindowPopup/RandomButton"); }, 240)) return false;
  game.Step(40);
  return true;
}

bool NameTheHomeAtRandom(GameRun& game) {
  if (!game.TapObject("UI Root/NameInputWindowPopup/RandomButton")) return false;
  if (!game.TapObject("UI Root/NameInputWindowPopup/OkButton")) return false;
  return game.StepUntil([] { return engine::GameObject::Find("UI Root/NameInputWindowPopup") == nullptr; }, 240);
}

bool PlayCageWelcome(GameRun& game) {
  // The order matters: each part starts from the screen the previous one leaves.
  return PlayCageWelcomeToTheNaming(game) && NameTheHomeAtRandom(game) && CloseLoginBonusBoards(game);
}

}  // namespace testsupport
