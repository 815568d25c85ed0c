#include "puzzle/stages/StageAutoPlayer.h"

#include <vector>

#include "engine/Input.h"
#include "engine/physics/Camera.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/stages/StageModeManager.h"

namespace {

struct Move {
  int32_t x1, y1, x2, y2;
};

}  // namespace

bool StageAutoPlayer::ChooseMove(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) {
  StageModeManager* controller = stage.get();
  BlockManager* board = controller != nullptr ? controller->blockManager.get() : nullptr;
  if (board == nullptr) return false;
  std::vector<Move> best;
  int32_t bestRow = -1;
  auto consider = [&](int32_t ax, int32_t ay, int32_t bx, int32_t by) {
    if (!board->SwapSuccess(board->Cell(ax, ay), board->Cell(bx, by))) return;
    const int32_t row = ay > by ? ay : by;
    if (row > bestRow) {
      best.clear();
      bestRow = row;
    }
    if (row == bestRow) best.push_back({ax, ay, bx, by});
  };
  for (int32_t y = 0; y < board->blockTotalY; ++y) {
    for (int32_t x = 0; x < board->blockTotalX; ++x) {
      if (x + 1 < board->blockTotalX) consider(x, y, x + 1, y);
      if (y + 1 < board->blockTotalY) consider(x, y, x, y + 1);
    }
  }
  if (best.empty()) return false;
  const Move& m = best[std::uniform_int_distribution<size_t>(0, best.size() - 1)(random_)];
  x1 = m.x1;
  y1 = m.y1;
  x2 = m.x2;
  y2 = m.y2;
  return true;
}

engine::Vector2 StageAutoPlayer::ScreenOf(int32_t x, int32_t y) const {
  const BlockManager* board = stage->blockManager.get();
  const Block* cell = board->Cell(x, y);
  const engine::Camera* camera = board->eyeCamera.get();
  if (cell == nullptr || camera == nullptr) return {};
  return camera->WorldToScreenPoint(cell->transform().position()).xy();
}

void StageAutoPlayer::Update() {
  StageModeManager* controller = stage.get();
  BlockManager* board = controller != nullptr ? controller->blockManager.get() : nullptr;
  if (board == nullptr) return;
  switch (phase_) {
    case Phase::Held:
      engine::Input::QueueTouches({engine::Touch{0, ScreenOf(toX_, toY_), {}, engine::TouchPhase::Moved, 1}});
      phase_ = Phase::Dragged;
      return;
    case Phase::Dragged:
      engine::Input::QueueTouches({engine::Touch{0, ScreenOf(toX_, toY_), {}, engine::TouchPhase::Ended, 1}});
      phase_ = Phase::Idle;
      restFrames_ = 0;
      return;
    case Phase::Idle:
      break;
  }
  const bool playing = !controller->resultFlag && !board->stopFlag && !board->swapEndFlag && !board->stalemateFlag;
  if (!playing || !board->CheckFree(true) || board->comboCount != 0 || board->judgeFlag) {
    restFrames_ = 0;
    return;
  }
  // A few frames of rest let the frame's own checks (clear, game over) speak first.
  if (++restFrames_ < 3) return;
  if (!ChooseMove(fromX_, fromY_, toX_, toY_)) return;
  engine::Input::QueueTouches({engine::Touch{0, ScreenOf(fromX_, fromY_), {}, engine::TouchPhase::Began, 1}});
  phase_ = Phase::Held;
  ++movesMade;
}
