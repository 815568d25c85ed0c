#include "app/StageStep.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "map/WorldManager.h"
#include "puzzle/stages/StageAutoPlayer.h"
#include "puzzle/stages/StageModeManager.h"
#include "puzzle/stages/Tutorial.h"
#include "puzzle/stages/UnlockManager.h"
#include "tween/Tween.h"

namespace app {

namespace {

// States of one visit: playing (0, as every visit starts), then the result reported.
constexpr int kReported = 1;

StageModeManager* Stage() {
  engine::GameObject* object = engine::GameObject::Find("StageModeManager");
  return object != nullptr ? object->GetComponent<StageModeManager>() : nullptr;
}

bool WindowOpen(const engine::Ref<MessageWindow>& ref) {
  const MessageWindow* window = ref.get();
  return window != nullptr && window->GetWindowActiveInHierarchy() && !tween::Tween::IsTweening(window->window.get());
}

// The lesson's message window, when it is open.
MessageWindow* OpenLessonMessage(const StageModeManager& stage) {
  engine::GameObject* object = stage.tutorial.get();
  Tutorial* lesson = object != nullptr ? object->GetComponent<Tutorial>() : nullptr;
  return lesson != nullptr && WindowOpen(lesson->messageWindow) ? lesson->messageWindow.get() : nullptr;
}

// The swap chooser's draws start over with every run, so a second run in one process plays the
// same as the first.
StageAutoPlayer& stageMoveChooser() {
  static StageAutoPlayer chooser(1);
  return chooser;
}

ENGINE_STATIC_RESET([] { stageMoveChooser() = StageAutoPlayer(1); });

}  // namespace

void StageStep(AutoPlayer::Hands& hands) {
  StageAutoPlayer& chooser = stageMoveChooser();
  StageModeManager* stage = Stage();
  if (stage == nullptr || !stage->restTouchInit) return;
  // A notice over the result (a hamster won, a booster unlocked) holds the taps until it is closed.
  if (const UnlockManager* notice = stage->unlockManager.get();
      notice != nullptr && WindowOpen(notice->unlockWindow) && notice->okButton) {
    hands.TapObject(*notice->okButton);
    return;
  }
  // A clear ends with its star and level sequence (endFlag), a game over with its result's end step.
  if (stage->endFlag || stage->allEndDone) {
    if (hands.state() != kReported) {
      const int32_t score = stage->StageScore();
      hands.Report(stage->gameOver
                       ? "stage " + std::to_string(stage->stageNo) + " over with score " + std::to_string(score)
                       : "stage " + std::to_string(stage->stageNo) + " cleared with " +
                             std::to_string(stage->starTotal) + " stars, score " + std::to_string(score));
      hands.state() = kReported;
      hands.Wait(60);
    } else {
      hands.Wait(120);  // a tap the scene is still answering (its fade to the map) needs no second
    }
    hands.TapObject("UI Root/ResultWindow/Window/BackButton");
    return;
  }
  if (hands.state() == kReported) return;
  // A level reached by the result waits for its window to be closed before the result ends.
  if (stage->levelUpManager && WindowOpen(stage->levelUpManager->levelUpWindow)) {
    hands.TapObject("UI Root/LevelUpManager/LevelUpWindow/Panel/CloseButton");
    return;
  }
  if (WindowOpen(stage->continueWindow) && !stage->continueAnimationFlag) {
    hands.TapObject("UI Root/ContinueWindow/Panel/NoButton");
    return;
  }
  if (!StageAutoPlayer::WaitsForMove(*stage)) return;
  BlockManager& board = *stage->blockManager;
  StageAutoPlayer::Move move;
  if (!chooser.ChooseMove(board, move)) {
    // A lesson that holds every cell waits for its message to be touched.
    if (MessageWindow* note = OpenLessonMessage(*stage); note != nullptr && !StageAutoPlayer::AnyGrabbable(board)) {
      hands.TapObject(*note->window);
    }
    return;
  }
  hands.Drag(StageAutoPlayer::ScreenOf(board, move.x1, move.y1), StageAutoPlayer::ScreenOf(board, move.x2, move.y2), 1);
}

}  // namespace app
