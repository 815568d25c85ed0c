#include "puzzle/stages/StageAutoPlayer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/physics/Camera.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/board/BlockType.h"
#include "puzzle/stages/StageModeManager.h"

bool StageAutoPlayer::WaitsForMove(const StageModeManager& stage) {
  const BlockManager* board = stage.blockManager.get();
  if (board == nullptr || stage.resultFlag || board->stopFlag || board->swapEndFlag || board->stalemateFlag)
    return false;
  return board->CheckFree(true) && board->comboCount == 0 && !board->judgeFlag;
}

namespace {

// The colour a matchable cell shows, -1 for any other cell.
int32_t ColorAt(const BlockManager& board, int32_t x, int32_t y) {
  const Block* cell = board.Cell(x, y);
  return cell != nullptr && cell->CanMatch() ? cell->blockColor : -1;
}

// What a release beside a flower cell of the run's colour does to the flower goal: a sprout grows
// into a flower (worth most), a seed into a sprout, and a grown flower falls back to a seed. A
// colour seed grows only beside its own colour.
int32_t FlowerWorth(const Block* cell, int32_t runColor) {
  if (cell == nullptr) return 0;
  switch (static_cast<BlockType>(cell->type)) {
    case BlockType::Seed: return cell->colorFlower == 0 || cell->colorFlower == runColor + 1 ? 40 : 0;
    case BlockType::Sprout: return 90;
    case BlockType::Flower: return -150;
    default: return 0;
  }
}

// What a swap is worth: the run cells it makes, plates under them (less a cleared loop plate it
// would lay again) and clear blocks or keys above them counting most, then how low on the board
// it plays.
// On a board that grows flowers, the flower cells beside the runs count too, each once; a key
// swapped into its door counts above all.
int32_t Worth(const BlockManager& board, const StageAutoPlayer::Move& m) {
  auto color = [&](int32_t x, int32_t y) {
    if (x == m.x1 && y == m.y1) return ColorAt(board, m.x2, m.y2);
    if (x == m.x2 && y == m.y2) return ColorAt(board, m.x1, m.y1);
    return ColorAt(board, x, y);
  };
  int32_t worth = 0;
  const bool flowers = board.flowerNeed > 0;
  std::vector<std::pair<int32_t, int32_t>> flowersTouched;
  for (const auto& [cx, cy] : {std::pair{m.x1, m.y1}, std::pair{m.x2, m.y2}}) {
    const int32_t c = color(cx, cy);
    if (c < 0) continue;
    for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
      int32_t from = 0, to = 0;
      while (color(cx - dx * (from + 1), cy - dy * (from + 1)) == c &&
             board.Cell(cx - dx * (from + 1), cy - dy * (from + 1)))
        ++from;
      while (color(cx + dx * (to + 1), cy + dy * (to + 1)) == c && board.Cell(cx + dx * (to + 1), cy + dy * (to + 1)))
        ++to;
      if (from + to + 1 < 3) continue;
      for (int32_t k = -from; k <= to; ++k) {
        const int32_t x = cx + dx * k, y = cy + dy * k;
        worth += 10;
        if (const Block* cell = board.Cell(x, y); cell != nullptr) {
          if (cell->plateLife() > 0) worth += 100;
          else if (cell->loopPlateFlag) worth -= 100;  // a cleared loop plate comes back when released again
        }
        if (flowers) {
          for (const auto& [nx, ny] :
               {std::pair{x, y - 1}, std::pair{x, y + 1}, std::pair{x - 1, y}, std::pair{x + 1, y}}) {
            const int32_t flower = FlowerWorth(board.Cell(nx, ny), c);
            if (flower == 0 ||
                std::find(flowersTouched.begin(), flowersTouched.end(), std::pair{nx, ny}) != flowersTouched.end())
              continue;
            flowersTouched.emplace_back(nx, ny);
            worth += flower;
          }
        }
        for (int32_t above = y - 1; above >= 0; --above) {
          const Block* cell = board.Cell(x, above);
          // A clear block brought down, or a key brought down onto the door below it.
          if (cell != nullptr && (cell->type == static_cast<int32_t>(BlockType::Clear) ||
                                  cell->type == static_cast<int32_t>(BlockType::LockDoorKey))) {
            worth += 60;
          }
        }
      }
    }
  }
  // A key swapped into a door cell opens the door: nothing else on the board is worth as much.
  const auto is = [&](int32_t x, int32_t y, BlockType kind) {
    const Block* cell = board.Cell(x, y);
    return cell != nullptr && cell->type == static_cast<int32_t>(kind);
  };
  if ((is(m.x1, m.y1, BlockType::LockDoorKey) && is(m.x2, m.y2, BlockType::LockDoor)) ||
      (is(m.x1, m.y1, BlockType::LockDoor) && is(m.x2, m.y2, BlockType::LockDoorKey))) {
    worth += 1000;
  }
  return worth + (m.y1 > m.y2 ? m.y1 : m.y2);
}

}  // namespace

bool StageAutoPlayer::Grabbable(const Block* cell) {
  return cell != nullptr && cell->attribute().swapPossible && cell->catchForgive && cell->swapPossibleCustom;
}

bool StageAutoPlayer::AnyGrabbable(const BlockManager& board) {
  for (int32_t y = 0; y < board.blockTotalY; ++y) {
    for (int32_t x = 0; x < board.blockTotalX; ++x) {
      if (Grabbable(board.Cell(x, y))) return true;
    }
  }
  return false;
}

bool StageAutoPlayer::ChooseMove(BlockManager& board, Move& move) {
  std::vector<Move> best;
  int32_t bestWorth = 0;
  auto consider = [&](int32_t ax, int32_t ay, int32_t bx, int32_t by) {
    if (!Grabbable(board.Cell(ax, ay)) || !Grabbable(board.Cell(bx, by))) return;
    if (!board.SwapSuccess(board.Cell(ax, ay), board.Cell(bx, by))) return;
    const Move m{ax, ay, bx, by};
    const int32_t worth = Worth(board, m);
    if (best.empty() || worth > bestWorth) {
      best.clear();
      bestWorth = worth;
    }
    if (worth == bestWorth) best.push_back(m);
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
