// Refill and diagonal slides: a released cell takes the blocks above it and a new block enters
// at the top of its column; an empty cell that nothing above can reach is filled by a block
// sliding diagonally down into it.

#include "engine/Random.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/BlockLooks.h"
#include "puzzle/board/BlockManager.h"
#include "toolkit/Debug.h"

namespace {

// Undoes rotation and scaling left on the sprite. The scale comes from the kind the cell has at
// the moment of the call.
void ResetPose(Block* cell) {
  looks::SetRotationZ(cell->sprite, 0);
  looks::SetScale(cell->sprite, cell->attribute().spriteScale);
}

}  // namespace

// Handles one released cell. It either changes kind in place, or takes the blocks above it and
// gets a new one at the top. ReleaseFinish repeats the call while the cell is still marked as
// released.
void BlockManager::BlockReleaseAndCreate(int32_t idxX, int32_t idxY) {
  Block* cell = Cell(idxX, idxY);
  if (cell == nullptr) return;
  // A copy is walked, so a call that changes the cell's kind cannot disturb the loop.
  std::vector<CallMethod> finishCalls = cell->attribute().releaseFinishMethodList;
  for (CallMethod& call : finishCalls) call.Send();

  if (cell->changeType != 0) {
    cell->releaseFlag = false;
    ResetPose(cell);
    cell->SetType(cell->changeType);
    cell->changeType = 0;
    return;
  }
  const std::vector<int32_t>& changes = cell->attribute().releaseChangeType;
  if (!changes.empty()) {
    // Range has to leave out its upper bound, otherwise the index could run past the list.
    const int32_t next = changes[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(changes.size())))];
    cell->releaseFlag = false;
    ResetPose(cell);
    cell->SetType(next);
    return;
  }
  if (cell->CanMatch()) {
    if (cell->blockColor >= 0 && static_cast<size_t>(cell->blockColor) < colorReleaseCountsValue.size()) {
      ++colorReleaseCountsValue[static_cast<size_t>(cell->blockColor)];
    } else {
      Debug::LogWarning("BlockManager: released colour " + std::to_string(cell->blockColor) +
                        " has no colour counter; it is not counted");
    }
  }

  // slot is the cell waiting for contents. Each swap fills it from above and moves the gap up,
  // until the gap reaches the top of the column.
  Block* slot = cell;
  for (int32_t i = idxY - 1; i >= 0; --i) {
    Block* above = Cell(idxX, i);
    if (above == nullptr) continue;
    if (above->attribute().throughFlag) continue;
    // A fixed or swapping block cuts the column off. The gap becomes an empty cell, which Nadare
    // can fill from the side, and clearing releaseFlag ends the caller's loop.
    if (!above->CanFall() || above->status() == Block::Status::Swap) {
      slot->SetType(Kind(BlockType::Empty));
      slot->releaseFlag = false;
      ResetPose(slot);
      return;
    }
    BlockSwap(slot, above, true);
    // Only a waiting cell is added, so one that is already falling is not counted twice.
    if (slot->status() == Block::Status::Wait) ++fallTotal;
    slot->SetStatus(Block::Status::Fall);
    engine::Vector3 offset = slot->blockPos();
    // The block is drawn where it came from and falls from there: if pass-through cells made it
    // drop from row 2 to row 5, it starts three cells higher.
    offset.y += blockOffsetY * static_cast<float>(slot->indexY - i);
    ResetPose(slot);
    slot->SetBlockPos(offset);
    slot = above;
  }

  if (slot->status() == Block::Status::Wait) ++fallTotal;
  int32_t color = -1;
  // tutorialNextColor holds rows of blockTotalX entries, with 9 meaning no colour. The column's
  // first entry is used and the rest move up a row: with 8 columns and idxX 2, entry 10 moves to 2
  // and 18 to 10.
  if (tutorialIndex != -1 && idxX < static_cast<int32_t>(tutorialNextColor.size()) &&
      tutorialNextColor[static_cast<size_t>(idxX)] != 9) {
    color = tutorialNextColor[static_cast<size_t>(idxX)];
    tutorialNextColor[static_cast<size_t>(idxX)] = 9;
    for (size_t k = static_cast<size_t>(idxX + blockTotalX); k < tutorialNextColor.size();
         k += static_cast<size_t>(blockTotalX)) {
      if (tutorialNextColor[k] == 9) continue;
      tutorialNextColor[k - static_cast<size_t>(blockTotalX)] = tutorialNextColor[k];
      tutorialNextColor[k] = 9;
    }
  } else {
    color = engine::Random::Range(0, blockColorTotal);
  }
  slot->ChangeBlockColor(color);
  slot->TypeRandom();
  slot->SetStatus(Block::Status::Fall);
  slot->releaseFlag = false;
  engine::Vector3 offset = slot->blockPos();
  offset.y += blockOffsetY + blockCreateHeight;
  ResetPose(slot);
  slot->SetBlockPos(offset);
  if (clearBlockExist < clearBlockExistMax) {
    // Draws only among colours still short of their total. With counts 2 of 2, 1 of 3 and 0 of 1,
    // due is {1, 2}.
    std::vector<int32_t> due;
    if (clearBlockAExist < clearBlockATotal) due.push_back(0);
    if (clearBlockBExist < clearBlockBTotal) due.push_back(1);
    if (clearBlockCExist < clearBlockCTotal) due.push_back(2);
    if (!due.empty()) {
      const int32_t c = due[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(due.size())))];
      slot->ChangeBlockColor(c);
      slot->SetType(Kind(BlockType::Clear));
      if (c == 0) ++clearBlockAExist;
      if (c == 1) ++clearBlockBExist;
      if (c == 2) ++clearBlockCExist;
    }
    ++clearBlockExist;
  }
  if (keyCreateNum > 0) {
    --keyCreateNum;
    slot->SetType(Kind(BlockType::LockDoorKey));
  }
}

// Follows the slide step by step without moving the block. For (3, 2) to (2, 3) to (1, 4), the
// path collects both stops and the deepest call makes a single swap. False means no swap was made.
bool BlockManager::Nadare(int32_t x, int32_t y, Block* changeBlock) {
  if (!changeBlock->CanFall() || y >= blockTotalY - 1) return false;
  Block* target = nullptr;
  for (int32_t dx : {-1, 0, 1}) {
    Block* candidate = Cell(x + dx, y + 1);
    if (candidate == nullptr || !candidate->attribute().emptyFlag || candidate->status() != Block::Status::Wait)
      continue;
    // A block already falling in that column is left to come down by itself. The candidates are
    // tried left, straight down, then right.
    const Block* above = Cell(x + dx, y);
    if (above != nullptr && above->status() == Block::Status::Fall) continue;
    target = candidate;
    break;
  }
  if (target == nullptr || changeBlock->status() != Block::Status::Wait) return false;
  changeBlock->nadareMoveList.push_back(target->transform().position());
  if (Nadare(target->indexX, target->indexY, changeBlock)) return true;
  const std::vector<engine::Vector3> path = changeBlock->nadareMoveList;
  BlockSwap(changeBlock, target, true);
  target->SwapStart(changeBlock, true, tween::EaseType::linear, false, false, {}, true, path);
  return true;
}
