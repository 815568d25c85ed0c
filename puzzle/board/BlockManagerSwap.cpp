// Swapping: the grab and the swap decision from touches, whether a swap stands, the exchange of
// two cells' contents, and the run check that both the swap and the hints use.

#include <cstdlib>

#include "engine/Input.h"
#include "engine/physics/Camera.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/BlockLooks.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/board/SwapSearch.h"
#include "puzzle/board/BoardSound.h"

namespace {

// The cell whose screen position is nearest the touch (strictly nearer replaces; columns first).
Block* NearestCell(const BlockManager& board, const engine::Vector2& touch, float* distance) {
  // A null camera leaves *distance unwritten, so a caller must test the returned cell before it
  // reads the distance, as Catch does.
  const engine::Camera* camera = board.eyeCamera.get();
  if (camera == nullptr) return nullptr;
  Block* best = nullptr;
  // The start value is also a limit. With no cell nearer than this the result is null, and
  // *distance still comes back as 1000000.
  float bestDistance = 1000000.0f;
  for (int32_t x = 0; x < board.blockTotalX; ++x) {
    for (int32_t y = 0; y < board.blockTotalY; ++y) {
      Block* cell = board.Cell(x, y);
      if (cell == nullptr) continue;
      const engine::Vector3 screen = camera->WorldToScreenPoint(cell->transform().position());
      const float d = engine::Vector2::Distance(screen.xy(), touch);
      if (d < bestDistance) {
        bestDistance = d;
        best = cell;
      }
    }
  }
  if (distance != nullptr) *distance = bestDistance;
  return best;
}

}  // namespace

// UpdateSwap calls this once per touch, in the frame the touch begins. It serves two ways of
// swapping: the first touch grabs a cell that can then be dragged, and a later touch on a direct
// neighbour of the held cell names the partner, which SwapJudge picks up in the same frame.
void BlockManager::Catch() {
  if (engine::Input::touchCount() == 0) return;
  const engine::Vector2 touch = engine::Input::GetTouch(0).position;
  float distance = 0;
  Block* cell = NearestCell(*this, touch, &distance);
  // A touch on a cell that cannot be swapped leaves an earlier grab as it was, so the player can
  // still choose a partner afterwards.
  if (cell == nullptr || !cell->attribute().swapPossible || !cell->catchForgive || !cell->swapPossibleCustom) return;
  if (Block* held = catchBlock.get()) {
    // Steps along the grid. With (2,3) held, (3,3) gives 1 and becomes the partner, (2,3) gives 0
    // and keeps the grab, and the diagonal (3,4) gives 2 and is treated as a new grab.
    const int32_t d = std::abs(held->indexX - cell->indexX) + std::abs(held->indexY - cell->indexY);
    if (d == 1) {
      swapBlock = cell;
      return;
    }
    if (d == 0) return;
    // UpdateSwap pulses only the cell being held, so the old one must get its normal size back
    // here or it would stay at whatever size the pulse had reached.
    looks::SetScale(held->sprite, held->attribute().spriteScale);
  }
  // Kept in screen coordinates, because SwapJudge measures the drag from this point.
  catchPos = engine::Vector3(touch);
  catchBlock = cell;
  // The grab is stored first and withdrawn if the cell is moving, is being released or lies too
  // far from the touch. By now the old grab is gone too, so a failed new grab leaves nothing held.
  if (cell->status() != Block::Status::Wait || cell->releaseFlag || distance > blockOffsetX) catchBlock = nullptr;
}

// Finds the partner, from the second touch or else from the drag, and starts the swap or the
// bounce. Until a partner can be decided it returns early and the grab survives; past that point
// the grab ends whatever the outcome.
void BlockManager::SwapJudge() {
  Block* held = catchBlock.get();
  if (held == nullptr) return;
  Block* partner = swapBlock.get();
  if (partner == nullptr) {
    if (engine::Input::touchCount() == 0) return;
    const engine::Vector2 touch = engine::Input::GetTouch(0).position;
    // While the held cell is still the nearest one, the finger has not left it and no direction is
    // chosen yet.
    if (NearestCell(*this, touch, nullptr) == held) return;
    const engine::Vector2 drag = touch - catchPos.xy();
    // The longer axis wins and a tie goes to the vertical. Screen y grows upward but row numbers
    // grow downward, so the sign flips: a drag of (-30, 10) picks indexX - 1, and (5, 40) picks
    // indexY - 1.
    if (std::abs(drag.x) > std::abs(drag.y)) {
      partner = Cell(held->indexX + (drag.x < 0 ? -1 : 1), held->indexY);
    } else {
      partner = Cell(held->indexX, held->indexY + (drag.y > 0 ? -1 : 1));
    }
  }
  if (partner != nullptr && !releaseFlag && held->status() == Block::Status::Wait &&
      partner->status() == Block::Status::Wait && !held->releaseFlag && !partner->releaseFlag &&
      partner->attribute().swapPossible && partner->catchForgive && partner->swapPossibleCustom &&
      Block::Lock2SwapSuccessCheck(held, partner)) {
    // Must be asked before BlockSwap, since the trial starts from the contents as they are now.
    const bool ok = SwapSuccess(held, partner);
    if (ok) {
      BlockSwap(held, partner, true);
      SendCallMethodList(swapSuccessCallMethodList);
      lineFlag = true;
      userSwapFlag = true;
      blackHoleFlag = true;
    }
    // Both cells get the verdict. After an accepted swap the contents have already changed places,
    // so each sprite starts at the other cell and glides home; after a refused one nothing was
    // exchanged and both bounce.
    held->SwapStart(partner, ok);
    partner->SwapStart(held, ok);
    board::Play(BoardSound::BlockSwap, false);
  }
  looks::SetScale(held->sprite, held->attribute().spriteScale);
  catchBlockPrev = held;
  swapBlockPrev = partner;
  catchBlock = nullptr;
  swapBlock = nullptr;
}

bool BlockManager::SwapSuccess(Block* blockA, Block* blockB) {
  if (blockA == nullptr || blockB == nullptr) return false;
  // The trial exchange runs on a compact copy of the board, so no cell is touched.
  SwapSearch search(*this);
  // Cells are numbered row by row: on a board 8 wide, (3,2) becomes 3 + 8 * 2 = 19.
  return search.Stands(blockA->indexX + blockTotalX * blockA->indexY, blockB->indexX + blockTotalX * blockB->indexY);
}

// The two Block objects keep their grid places and only their contents trade. Neither pointer may
// be null. Nothing is animated or counted here, so a caller that wants motion follows up with
// SwapStart on both cells.
void BlockManager::BlockSwap(Block* blockA, Block* blockB, bool spriteChangeFlag) {
  const int32_t colorA = blockA->blockColor;
  const int32_t colorB = blockB->blockColor;
  if (spriteChangeFlag) {
    blockA->ChangeBlockColor(colorB);
    blockB->ChangeBlockColor(colorA);
  } else {
    // Without a sprite change the colour fields are written directly, bypassing ChangeBlockColor.
    blockA->blockColor = colorB;
    blockB->blockColor = colorA;
  }
  const Block::Status statusA = blockA->status();
  blockA->SetStatus(blockB->status());
  blockB->SetStatus(statusA);
  std::swap(blockA->releaseFlag, blockB->releaseFlag);
  std::swap(blockA->changeType, blockB->changeType);
  const engine::Vector3 posA = blockA->blockPos();
  blockA->SetBlockPos(blockB->blockPos());
  blockB->SetBlockPos(posA);
  const engine::Vector3 scaleA = blockA->transform().localScale();
  blockA->transform().SetLocalScale(blockB->transform().localScale());
  blockB->transform().SetLocalScale(scaleA);
  std::swap(blockA->lifePoint, blockB->lifePoint);
  std::swap(blockA->timeBombCount, blockB->timeBombCount);
  const int32_t typeA = blockA->type;
  blockA->SetType(blockB->type, spriteChangeFlag, false);
  blockB->SetType(typeA, spriteChangeFlag, false);
}

// True when a row or column run of at least blockReleaseCount cells shares the centre's colour.
// The centre is tested like its neighbours, so one that is moving or being released breaks the
// run.
bool BlockManager::SameCheck(Block* center) const {
  const int32_t n = blockReleaseCount;
  auto matches = [center](const Block* cell) {
    return cell != nullptr && cell->blockColor == center->blockColor && cell->status() == Block::Status::Wait &&
           cell->CanMatch() && !cell->releaseFlag;
  };
  auto walk = [&](int32_t from, int32_t to, auto cellAt) {
    int32_t count = 0;
    for (int32_t i = from; i <= to; ++i) {
      if (matches(cellAt(i))) {
        ++count;
      } else {
        // A long enough run is returned as soon as it ends, so a shorter one after it cannot hide
        // it. Below n the result is just the length of the last run, good only for comparing with
        // n.
        if (count >= n) return count;
        count = 0;
      }
    }
    return count;
  };
  const int32_t x = center->indexX;
  const int32_t y = center->indexY;
  // Looking n cells each way is enough: when the centre itself matches, any run of n inside this
  // window includes it. With n = 3 and x = 1 on a board 8 wide, columns 0 to 4 are walked.
  const int32_t row = walk(std::max(0, x - n), std::min(x + n, blockTotalX - 1), [&](int32_t i) { return Cell(i, y); });
  const int32_t column =
      walk(std::max(0, y - n), std::min(y + n, blockTotalY - 1), [&](int32_t i) { return Cell(x, i); });
  return row >= n || column >= n;
}

Block* BlockManager::CheckswapPossible(int32_t x, int32_t y) const {
  Block* cell = Cell(x, y);
  return cell != nullptr && cell->CanSwap() ? cell : nullptr;
}

Block* BlockManager::CheckSameCheckBlock(int32_t x, int32_t y) const {
  Block* cell = Cell(x, y);
  return cell != nullptr && cell->CanMatch() ? cell : nullptr;
}

void BlockManager::CheckSameCheckAndSwapPossibleBlockAdd(int32_t color, int32_t x, int32_t y) {
  Block* cell = Cell(x, y);
  if (cell == nullptr || !cell->CanMatch() || !cell->CanSwap()) return;
  // A cell is listed once, with the first colour given for it. If it was added for colour 1, a
  // later call with colour 4 changes nothing.
  for (const auto& listed : reachBlockList) {
    if (listed.get() == cell) return;
  }
  // The two lists run in parallel, so they must grow together: entry i of one belongs to entry i
  // of the other.
  reachBlockList.push_back(cell);
  reachColorList.push_back(color);
}
