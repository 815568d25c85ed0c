#include "puzzle/stages/StageAutoPlayer.h"

#include <vector>

#include "engine/physics/Camera.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/stages/StageModeManager.h"

bool StageAutoPlayer::WaitsForMove(const StageModeManager& stage) {
  const BlockManager* board = stage.blockManager.get();
  if (board == nullptr || stage.resultFlag || board->stopFlag || board->swapEndFlag || board->stalemateFlag) return false;
  return board->CheckFree(true) && board->comboCount == 0 && !board->judgeFlag;
}

bool StageAutoPlayer::ChooseMove(BlockManager& board, Move& move) {
  std::vector<Move> best;
  int32_t bestRow = -1;
  auto consider = [&](int32_t ax, int32_t ay, int32_t bx, int32_t by) {
    if (!board.SwapSuccess(board.Cell(ax, ay), board.Cell(bx, by))) return;
    const int32_t row = ay > by ? ay : by;
    if (row > bestRow) {
      best.clear();
      bestRow = row;
    }
    if (row == bestRow) best.push_back({ax, ay, bx, by});
  };
  for (int32_t y = 0; y < board.blockTotalY; ++y) {
    for (int32_t x = 0; x < board.blockTotalX; ++x) {
      if (x + 1 < board.blockTotalX) consider(x, y, x + 1, y);
      if (y + 1 < board.blockTotalY) consider(x, y, x, y + 1);
    }
  }
  if (best.empty()) return false;
  move = best[std::uniform_int_distribution<size_t>(0, best.size() - 1)(random_)];
  return true;
}

engine::Vector2 StageAutoPlayer::ScreenOf(const BlockManager& board, int32_t x, int32_t y) {
  const Block* cell = board.Cell(x, y);
  const engine::Camera* camera = board.eyeCamera.get();
  if (cell == nullptr || camera == nullptr) return {};
  return camera->WorldToScreenPoint(cell->transform().position()).xy();
}
