#include "tools/StagePlay.h"

#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "map/WorldManager.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/stages/StageAutoPlayer.h"
#include "puzzle/stages/StageData.h"
#include "puzzle/stages/StageModeManager.h"
#include "puzzle/stages/StageScene.h"
#include "puzzle/stages/Tutorial.h"
#include "shell/MessageWindow.h"
#include "tween/Tween.h"

namespace stagetools {

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The stage's controller, looked up by name only until it is found and again once it is gone or
// hidden (a search by name walks every object of the scene).
StageModeManager* Controller(engine::Ref<StageModeManager>& kept) {
  if (kept && kept->gameObject()->activeInHierarchy()) return kept.get();
  engine::GameObject* object = engine::GameObject::Find("StageModeManager");
  kept = object != nullptr ? object->GetComponent<StageModeManager>() : nullptr;
  return kept.get();
}

// Where the player touches a lesson's note that holds every cell of the board, if one is open.
bool HoldingLessonNote(const StageModeManager& controller, const BlockManager& board, engine::Vector2& at) {
  const engine::GameObject* object = controller.tutorial.get();
  const Tutorial* lesson = object != nullptr ? object->GetComponent<Tutorial>() : nullptr;
  const MessageWindow* note = lesson != nullptr ? lesson->messageWindow.get() : nullptr;
  if (note == nullptr || !note->GetWindowActiveInHierarchy() || tween::Tween::IsTweening(note->window.get()) ||
      StageAutoPlayer::AnyGrabbable(board)) {
    return false;
  }
  const engine::GameObject* window = note->window.get();
  const engine::Camera* camera = nullptr;
  for (const engine::GameObject* up = window; up != nullptr && camera == nullptr; up = up->parent()) {
    camera = up->GetComponent<engine::Camera>();
  }
  if (window == nullptr || camera == nullptr) return false;
  at = camera->WorldToScreenPoint(window->transform().position()).xy();
  return true;
}

}  // namespace

PlayResult PlayStage(int32_t world, int32_t stage, uint32_t seed, int32_t maxFrames) {
  engine::World::Reset();
  engine::Prefs::Reset();
  engine::Application::Reset();
  StageModeManager::ResetStatics();
  StageData::ResetStatics();
  BlockManager::ResetStatics();
  WorldManager::ResetStatics();
  WorldManager::worldMode = world == 1 ? WorldManager::Mode::Difficult : WorldManager::Mode::Normal;
  WorldManager::SetStageNumber(stage);
  engine::Random::InitState(seed);
  RegisterStageScene();
  engine::SceneManager::LoadScene(stages::kStageSceneName);

  PlayResult result;
  StageAutoPlayer chooser(seed);
  StageAutoPlayer::Move move;
  int pending = 0;      // frames of the drag (or the tap) still to queue
  engine::Vector2 end;  // where it ends
  int rest = 0;
  engine::World& w = engine::World::Current();
  engine::Ref<StageModeManager> kept;
  for (; result.frames < maxFrames; ++result.frames) {
    StageModeManager* controller = Controller(kept);
    if (controller != nullptr && controller->restTouchInit) {
      BlockManager& board = *controller->blockManager;
      // A clear ends with its star and level sequence (endFlag), a game over with its result's end
      // step, which comes without that sequence.
      if (controller->endFlag || controller->allEndDone) {
        result.finished = true;
        result.cleared = !controller->gameOver;
        result.stars = result.cleared ? controller->starTotal : 0;
        result.movesLeft = controller->restTouchClear;
        result.score = controller->StageScore();
        break;
      }
      if (controller->continueWindow && controller->continueWindow->GetWindowActiveInHierarchy() &&
          !controller->continueAnimationFlag) {
        controller->OpenGameOver();  // the player refuses a continue
      }
      if (pending == 2) {
        engine::Input::QueueTouches({engine::Touch{0, end, {}, engine::TouchPhase::Moved, 1}});
        pending = 1;
      } else if (pending == 1) {
        engine::Input::QueueTouches({engine::Touch{0, end, {}, engine::TouchPhase::Ended, 1}});
        pending = 0;
      } else if (StageAutoPlayer::WaitsForMove(*controller) && ++rest >= 3) {
        engine::Vector2 note;
        if (chooser.ChooseMove(board, move)) {
          engine::Input::QueueTouches(
              {engine::Touch{0, StageAutoPlayer::ScreenOf(board, move.x1, move.y1), {}, engine::TouchPhase::Began, 1}});
          end = StageAutoPlayer::ScreenOf(board, move.x2, move.y2);
          pending = 2;
          rest = 0;
          ++result.moves;
        } else if (HoldingLessonNote(*controller, board, note)) {
          // A lesson waits for its note to be touched before the board is free again.
          engine::Input::QueueTouches({engine::Touch{0, note, {}, engine::TouchPhase::Began, 1}});
          end = note;
          pending = 1;
          rest = 0;
        }
      }
    }
    w.StepFrames(1, kFrame);
  }
  engine::World::Reset();
  return result;
}

}  // namespace stagetools
