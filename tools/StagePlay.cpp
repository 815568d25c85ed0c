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

namespace stagetools {

namespace {

constexpr float kFrame = 1.0f / 60.0f;

StageModeManager* Controller() {
  engine::GameObject* object = engine::GameObject::Find("StageModeManager");
  return object != nullptr ? object->GetComponent<StageModeManager>() : nullptr;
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
  stage_scene::RegisterStageScene();
  engine::SceneManager::LoadScene(stage_scene::kSceneName);

  PlayResult result;
  StageAutoPlayer chooser(seed);
  StageAutoPlayer::Move move;
  int pending = 0;  // frames of the drag still to queue
  int rest = 0;
  engine::World& w = engine::World::Current();
  for (; result.frames < maxFrames; ++result.frames) {
    StageModeManager* controller = Controller();
    if (controller != nullptr && controller->restTouchInit) {
      BlockManager& board = *controller->blockManager;
      if (controller->endFlag) {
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
        engine::Input::QueueTouches({engine::Touch{0, StageAutoPlayer::ScreenOf(board, move.x2, move.y2), {},
                                                   engine::TouchPhase::Moved, 1}});
        pending = 1;
      } else if (pending == 1) {
        engine::Input::QueueTouches({engine::Touch{0, StageAutoPlayer::ScreenOf(board, move.x2, move.y2), {},
                                                   engine::TouchPhase::Ended, 1}});
        pending = 0;
      } else if (StageAutoPlayer::WaitsForMove(*controller) && ++rest >= 3 && chooser.ChooseMove(board, move)) {
        engine::Input::QueueTouches({engine::Touch{0, StageAutoPlayer::ScreenOf(board, move.x1, move.y1), {},
                                                   engine::TouchPhase::Began, 1}});
        pending = 2;
        rest = 0;
        ++result.moves;
      }
    }
    w.StepFrames(1, kFrame);
  }
  engine::World::Reset();
  return result;
}

}  // namespace stagetools
