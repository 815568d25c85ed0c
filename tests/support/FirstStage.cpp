/*
 * Takes a new player's game through stage 1 and the care tutorial by stepping a started GameRun.
 * PlayTheFirstStageByScript leaves the play to the session's autoplay and listens to its report
 * lines; the other two act on the live scene objects by touch and key. The first ends on the map,
 * where both of the others begin.
 */
#include "tests/support/FirstStage.h"

#include <string>

#include "cage/BowlManager.h"
#include "cage/CageManager.h"
#include "cage/DustManager.h"
#include "engine/World.h"
#include "engine/physics/Camera.h"
#include "map/StageSelectManager.h"
#include "shell/MessageWindow.h"
#include "tests/support/LoginBonusClose.h"
#include "tween/Tween.h"
#include "ui/Button.h"

namespace testsupport {
namespace {

engine::Vector2 FirstStageCagePoint(const CageManager& cage, const engine::GameObject& object) {
  const engine::Vector3 at = cage.catCamera->WorldToScreenPoint(object.transform().position());
  return {at.x, at.y};
}

// Closes a notice of the cage that stands over the tutorial (the dress-up notice a level-up brings)
// by its first shown button; false when none stands.
bool CloseACageNotice(GameRun& game, CageManager& cage) {
  for (auto& notice : cage.messageWindowList) {
    // A window still tweening is passed over; FinishTheCareTutorial looks again 40 frames later.
    if (!notice || !notice->GetWindowActiveInHierarchy() || tween::Tween::IsTweening(notice->window.get())) continue;
    for (ui::Button* button : notice->window->GetComponentsInChildren<ui::Button>()) {
      if (button->gameObject()->activeInHierarchy() && game.TapObject(*button->gameObject())) return true;
    }
  }
  return false;
}

}  // namespace

GameRun::Options FirstStageByScript() {
  GameRun::Options options;
  options.autoplay = true;
  options.autoplayStages = 1;
  return options;
}

bool PlayTheFirstStageByScript(GameRun& game) {
  bool done = false;
  // The callback holds a reference to the local `done`, so it is cleared below before either
  // return. The line is compared whole: a change to the autoplayer's wording would make this wait
  // run out.
  game.session().report = [&done](const std::string& line) {
    done = done || line == "map: stages 1 to 1 have results";
  };
  const bool played = game.StepUntil([&done] { return done; }, 9000);
  game.session().report = nullptr;
  if (!played) return false;
  game.session().StopAutoplay();
  return game.StepUntilNetworkQuiet();
}

bool CloseTheNextStagesReadyWindow(GameRun& game) {
  StageSelectManager* select = engine::FindObjectOfType<StageSelectManager>();
  if (select == nullptr || !select->readyWindow) return false;
  MessageWindow& ready = *select->readyWindow;
  // The result is not used: when no window has opened after 300 frames (5 s of game time), the
  // check below finds nothing to close and returns true.
  game.StepUntil([&] { return ready.GetWindowActiveInHierarchy() && !tween::Tween::IsTweening(ready.window.get()); },
                 300);
  if (!ready.GetWindowActiveInHierarchy()) return true;
  return game.TapObject("UI Root/ReadyWindow/Panel/CloseButton") &&
         game.StepUntil([&] { return !ready.GetWindowActiveInHierarchy(); }, 300);
}

bool FinishTheCareTutorial(GameRun& game, int* droppingTaps) {
  using Finger = CageManager::FingerIndex;
  game.Key(engine::KeyCode::Escape);
  if (!game.RunUntilScene("Cage") || !game.StepUntilNetworkQuiet() || !CloseLoginBonusBoards(game)) return false;
  // At most 30 rounds of 40 frames, about 20 s of game time, plus two frames for each tap. The
  // cage is looked up anew in each round, so no pointer to it is kept across frames.
  for (int tries = 0; tries < 30 && !CageManager::CatTutorialFlag(); ++tries) {
    game.Step(40);
    CageManager* cage = engine::FindObjectOfType<CageManager>();
    if (cage == nullptr) return false;
    // A notice is dealt with before the bowl or a dropping, and closing one uses up a round.
    if (CloseACageNotice(game, *cage)) continue;
    if (cage->fingerIndex == static_cast<int32_t>(Finger::ClickBowl) && cage->bowl) {
      game.Tap(FirstStageCagePoint(*cage, *cage->bowl->gameObject()));
    } else if (cage->fingerIndex == static_cast<int32_t>(Finger::ClickDust) && cage->CheckActiveDust() != nullptr) {
      game.Tap(FirstStageCagePoint(*cage, *cage->CheckActiveDust()->gameObject()));
      // Counts taps sent, not droppings gone: one that needs a second tap counts twice.
      if (droppingTaps != nullptr) ++*droppingTaps;
    }
  }
  return CageManager::CatTutorialFlag();
}

}  // namespace testsupport
