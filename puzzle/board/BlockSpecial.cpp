// Specials and swap combinations: what a cell does when its swap motion ends (above all two
// specials swapped with each other), what a releasing special does to the other cells, and the
// bomb-with-bomb blast. A combination acts in two steps: it turns cells into the AutoRelease
// kinds, which fire by themselves at the next judge.

#include <algorithm>

#include "engine/Random.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/BlockLooks.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/board/BoardSound.h"

namespace {

using T = BlockType;

// An empty list matches nothing, so a kind without entries passes over the combination that list
// stands for.
bool Lists(const std::vector<int32_t>& list, int32_t kind) {
  return std::find(list.begin(), list.end(), kind) != list.end();
}

// A cell hit by a line, square or plus: a stone breaks (and may stop the caller), a clover loses
// one leaf of any colour and stays, anything else is released with its own special firing in turn.
bool Hit(Block* cell, const Block* swapBlock) {
  // A null cell is no stop: a line carries on past a gap in the board.
  if (cell == nullptr) return false;
  if (Block::CheckStone(cell)) {
    cell->ReleaseTweenStart(true, true);
    // Only a stone gives true. The line loops break off on it, while the square and the plus
    // ignore the result.
    return true;
  }
  // The clover is asked first: when it takes the hit, the cell under it is not released.
  if (!Block::CheckCloverAndBreak(cell, swapBlock, false, true)) cell->ReleaseTweenStart(true, false);
  return false;
}

}  // namespace

// A stone with releasePossibleStop set does not count, so it stops no line and Hit treats it like
// any other cell.
bool Block::CheckStone(const Block* block) {
  return block != nullptr && block->Is(T::Stone) && !block->releasePossibleStop;
}

// Ends the swap motion in two stages: the cell first settles (counter, status, place, size,
// depth), then its kind's lists are compared with the partner's kind, and a list that holds it
// starts its combination. The tests are separate, not exclusive, so a partner kind named in
// several lists starts several combinations.
void Block::SwapFinish() {
  BlockManager& board = *blockManager;
  // The flag makes the total go down once for a counted swap, even if this runs again.
  if (swapCounted) {
    swapCounted = false;
    --board.swapTotal;
  }
  board.judgeFlag = true;
  SetStatus(Status::Wait);
  swapTimer = 0;
  // The offset goes back to zero, so the pictures land exactly on their cell wherever the motion
  // left them.
  blockPosValue = {};
  const Attribute& a = attribute();
  Block* base = board.blockBase.get();
  looks::SetScale(sprite, a.spriteScale);
  looks::SetRotationZ(sprite, 0);
  looks::SetLocalPosition(sprite, blockPosValue);
  if (base != nullptr) {
    if (sprite && base->sprite) sprite->SetDepth(base->sprite->depth());
    if (hideSprite && base->hideSprite) hideSprite->SetDepth(base->hideSprite->depth());
  }
  if (lineSprite) {
    looks::SetScale(lineSprite, a.spriteScale);
    looks::SetRotationZ(lineSprite, 0);
    looks::SetLocalPosition(lineSprite, blockPosValue);
    if (base != nullptr && base->lineSprite) lineSprite->SetDepth(base->lineSprite->depth());
  }

  Block* partner = swapBlock.get();
  if (partner != nullptr) {
    // Copied before the branches change anything: the list tests go by the kind the partner had
    // when this call began, even after a branch has turned it into an AutoRelease kind.
    const int32_t other = partner->type;
    if (Lists(a.swapReleaseTypeSameColorLineReleaseList, other)) {
      board::Play(BoardSound::SpecialMixLine, false);
      board.SlowStart(0.4f, 1.0f);
      TypeChangeTweenStart(Kind(T::Empty), false);
      if (partner->Is(T::LineXRelease)) partner->TypeChangeTweenStart(Kind(T::AutoReleaseLineXRelease), false);
      if (partner->Is(T::LineYRelease)) partner->TypeChangeTweenStart(Kind(T::AutoReleaseLineYRelease), false);
      for (int32_t y = 0; y < board.blockTotalY; ++y) {
        for (int32_t x = 0; x < board.blockTotalX; ++x) {
          Block* cell = board.Cell(x, y);
          // Only Normal cells of the partner's colour turn; specials of that colour keep their
          // kind.
          if (cell == nullptr || !cell->Is(T::Normal) || cell->blockColor != partner->blockColor) continue;
          // The upper bound is exclusive: 0 gives a row and 1 a column, drawn anew for each cell.
          const bool row = engine::Random::Range(0, 2) == 0;
          cell->TypeChangeTweenStart(Kind(row ? T::AutoReleaseLineXRelease : T::AutoReleaseLineYRelease), false);
          board.SetChangeFlagTrue();
          specialTypeChange = true;
        }
      }
    }
    if (Lists(a.swapReleaseTypeDoubleSameColorReleaseList, other)) {
      board::Play(BoardSound::SpecialMixBomb, false);
      board.SlowStart(0.4f, 1.0f);
      TypeChangeTweenStart(Kind(T::Empty), false);
      if (partner->Is(T::Bomb)) partner->TypeChangeTweenStart(Kind(T::AutoReleaseBomb), false);
      for (int32_t y = 0; y < board.blockTotalY; ++y) {
        for (int32_t x = 0; x < board.blockTotalX; ++x) {
          Block* cell = board.Cell(x, y);
          // CanMatch is asked here where the line mix asks for Normal, so the choice is not tied
          // to one kind.
          if (cell == nullptr || !cell->CanMatch() || cell->blockColor != partner->blockColor) continue;
          cell->TypeChangeTweenStart(Kind(T::AutoReleaseBomb), false);
          board.SetChangeFlagTrue();
          specialTypeChange = true;
        }
      }
    }
    // Only this cell turns, and only if it belongs to the pair held in the two Prev fields; the
    // partner turns in its own SwapFinish, under the same test.
    if (Lists(a.swapReleaseTypeCrossReleaseList, other) &&
        (board.catchBlockPrev.get() == this || board.swapBlockPrev.get() == this)) {
      TypeChangeTweenStart(Kind(T::AutoReleaseCrossRelease), false);
      board.SetChangeFlagTrue();
      specialTypeChange = true;
    }
    if (Lists(a.swapReleaseTypeNineCrossReleaseList, other)) {
      // The square lies on the cell the player dragged onto. A pair that is empty, or left from
      // an earlier swap (a move that no player made), names neither cell of this swap: then the
      // square lies on the partner, where the line arrived.
      Block* centre = board.swapBlockPrev.get();
      if (centre != this && centre != partner) centre = partner;
      // With the centre at x 4, y 5 the square covers x 3 to 5 and y 4 to 6. Cells other than
      // Normal and Bomb keep their kind.
      for (int32_t y = centre->indexY - 1; y <= centre->indexY + 1; ++y) {
        for (int32_t x = centre->indexX - 1; x <= centre->indexX + 1; ++x) {
          Block* cell = board.Cell(x, y);
          if (cell == nullptr || !(cell->Is(T::Normal) || cell->Is(T::Bomb))) continue;
          cell->TypeChangeTweenStart(Kind(T::AutoReleaseCrossRelease), false);
          board.SetChangeFlagTrue();
          // The flag goes on the changed cell here, while the two colour mixes above set it on
          // this block.
          cell->specialTypeChange = true;
        }
      }
      looks::SetName(partner->hideSprite, board.onSpriteNameCrossRelease);
    }
    for (int32_t entry : a.swapReleaseTypeNineBombList) {
      // When the pair is this block and its partner, the comparison with this rules out one of the
      // two tests, so a matching entry blasts once. The kinds are read as they stand now, not from
      // the copy in other.
      Block* dragged = board.swapBlockPrev.get();
      if (dragged != nullptr && dragged != this && dragged->type == entry) NineBomb(this);
      Block* held = board.catchBlockPrev.get();
      if (held != nullptr && held != this && held->type == entry) NineBomb(this);
    }
    if (Lists(a.swapReleaseTypeAllReleaseList, other)) {
      board.SlowStart(0.2f, 0.8f);
      for (int32_t y = 0; y < board.blockTotalY; ++y) {
        for (int32_t x = 0; x < board.blockTotalX; ++x) {
          Block* cell = board.Cell(x, y);
          if (cell == nullptr) continue;
          // The loop takes in this block and its partner too. The first argument is false here,
          // where Hit passes true to let a released special fire in turn.
          cell->ReleaseTweenStart(false, false);
          if (cell->Is(T::Normal) && !cell->releasePossibleStop) {
            if (RainbowBlockEffect* effect = board.rainbowBlockEffect.get()) effect->Create(cell);
            board.SetChangeFlagTrue();
          }
        }
      }
    }
    // SpecialRelease takes the colour to clear from swapBlock, so swapBlock must still be the
    // partner when this release fires.
    if (Lists(a.swapReleaseTypeSameColorList, other)) ReleaseTweenStart(true, false);
  }
  // Stands outside the partner test, so it also releases a block whose motion ended without a
  // partner.
  if (a.swapReleaseFlag) ReleaseTweenStart(true, false);
  if (partner != nullptr) {
    // A key swapped with a door cell: the door holding the key's new cell opens, and both
    // contents leave.
    if (Is(T::LockDoor) && partner->Is(T::LockDoorKey)) {
      board.BreakDoor(partner, 0, LockDoor::LockType::Key);
      ReleaseTweenStart(false, true);
    } else if (Is(T::LockDoorKey) && partner->Is(T::LockDoor)) {
      board.BreakDoor(this, 0, LockDoor::LockType::Key);
      ReleaseTweenStart(false, true);
    }
  }
  if (a.emptyFlag) board.BlockReleaseAndCreate(indexX, indexY);
}

// Turns the Normal cells of a 3 by 3 square into bombs that fire by themselves. nineBombFlag keeps
// a cell from being turned twice when two squares overlap: centres at x 4 and x 5 in one row share
// the six cells of columns 4 and 5.
void Block::NineBomb(Block* block) {
  BlockManager& board = *blockManager;
  for (int32_t y = block->indexY - 1; y <= block->indexY + 1; ++y) {
    for (int32_t x = block->indexX - 1; x <= block->indexX + 1; ++x) {
      Block* cell = board.Cell(x, y);
      if (cell == nullptr || !cell->Is(T::Normal) || cell->nineBombFlag) continue;
      cell->TypeChangeTweenStart(Kind(T::AutoReleaseBomb), false);
      cell->nineBombFlag = true;
      cell->specialTypeChange = true;
    }
  }
  board::Play(BoardSound::SpecialMixBomb, false);
  // The centre is turned apart from the loop, since a Bomb fails the Normal test there.
  block->TypeChangeTweenStart(Kind(T::AutoReleaseBomb), false);
  board.SetChangeFlagTrue();
  specialTypeChange = true;
}

// Each effect is tested by itself, so a kind with both line flags clears its row and its column.
// Cells released here can fire their own specials in turn, which is how chains arise.
void Block::SpecialRelease() {
  BlockManager& board = *blockManager;
  const Attribute& a = attribute();
  const int32_t x = indexX;
  const int32_t y = indexY;
  if (a.lineXReleaseFlag) {
    // Both directions start beside this cell and run outward, so a stone shields only what lies
    // behind it. From x 3 with a stone at x 5, cells 4 and 5 are hit and 6 onward is spared, while
    // 2, 1 and 0 are still reached.
    for (int32_t cx = x + 1; cx < board.blockTotalX; ++cx) {
      if (Hit(board.Cell(cx, y), swapBlock)) break;
    }
    for (int32_t cx = x - 1; cx >= 0; --cx) {
      if (Hit(board.Cell(cx, y), swapBlock)) break;
    }
    if (LineReleaseEffect* effect = board.lineXReleaseEffect.get()) effect->Create(this);
  }
  if (a.lineYReleaseFlag) {
    for (int32_t cy = y + 1; cy < board.blockTotalY; ++cy) {
      if (Hit(board.Cell(x, cy), swapBlock)) break;
    }
    for (int32_t cy = y - 1; cy >= 0; --cy) {
      if (Hit(board.Cell(x, cy), swapBlock)) break;
    }
    if (LineReleaseEffect* effect = board.lineYReleaseEffect.get()) effect->Create(this);
  }
  if (a.sameColorReleaseFlag) {
    for (int32_t cy = 0; cy < board.blockTotalY; ++cy) {
      for (int32_t cx = 0; cx < board.blockTotalX; ++cx) {
        Block* cell = board.Cell(cx, cy);
        if (cell != nullptr && cell->blockColor == blockColor && cell->CanMatch()) cell->ReleaseTweenStart(true, false);
      }
    }
  }
  if (!a.swapReleaseTypeSameColorList.empty()) {
    // Without a swap partner, as when another special sets this block off, it stands in for the
    // partner and its own colour is cleared. The calls below then pass this block on as swapBlock.
    if (!swapBlock) swapBlock = this;
    const int32_t color = swapBlock->blockColor;
    RainbowBlockEffect* rainbow = board.rainbowBlockEffect.get();
    for (int32_t cy = 0; cy < board.blockTotalY; ++cy) {
      for (int32_t cx = 0; cx < board.blockTotalX; ++cx) {
        Block* cell = board.Cell(cx, cy);
        if (cell == nullptr) continue;
        // The cases exclude each other in this order: matching cell, flower, clover. colorFlower
        // holds a colour plus one, so with color 2 a flower holding 3 goes, and 0 becomes -1,
        // which equals no colour from 0 up.
        if (cell->blockColor == color && cell->CanMatch()) {
          if (rainbow != nullptr && cell->Is(T::Normal)) rainbow->Create(cell);
          cell->ReleaseTweenStart(true, false);
        } else if (cell->colorFlower - 1 == color && !cell->sameCheckFlagStop) {
          cell->ReleaseTweenStart(true, false);
        } else {
          // The two flags are the reverse of those in Hit: leaves go by colour here, not one leaf
          // of any colour.
          Block::CheckCloverAndBreak(cell, swapBlock, true, false);
        }
      }
    }
    if (rainbow != nullptr) rainbow->Create(this);
  }
  if (a.nineReleaseFlag) {
    for (int32_t cy = y - 1; cy <= y + 1; ++cy) {
      for (int32_t cx = x - 1; cx <= x + 1; ++cx) {
        Block* cell = board.Cell(cx, cy);
        if (cell == nullptr) continue;
        Hit(cell, swapBlock);
        if (releaseFlag) cell->bombReleaseFlag = true;
      }
    }
    if (NineReleaseEffect* effect = board.nineReleaseEffect.get()) effect->Create(this);
  }
  if (a.randomReleaseFlag) {
    // The pool is gathered before the first release. RandomRelease is not among its kinds, so a
    // block of that kind cannot draw itself.
    std::vector<Block*> targets;
    for (int32_t cy = 0; cy < board.blockTotalY; ++cy) {
      for (int32_t cx = 0; cx < board.blockTotalX; ++cx) {
        Block* cell = board.Cell(cx, cy);
        if (cell == nullptr) continue;
        switch (static_cast<T>(cell->type)) {
          case T::Normal:
          case T::SameColorRelease:
          case T::Bomb:
          case T::LineXRelease:
          case T::LineYRelease:
          case T::CrossRelease:
          case T::Lock: targets.push_back(cell); break;
          default: break;
        }
      }
    }
    TimeBombBlockEffect* burst = board.timeBombBlockEffect.get();
    // The loop ends early when the pool runs dry: three targets give at most three releases,
    // however large RandomReleaseNum is.
    for (int32_t n = 0; n < RandomReleaseNum && !targets.empty(); ++n) {
      // The upper bound is exclusive, so four targets give an index from 0 to 3. Erasing the pick
      // keeps a cell from being drawn twice.
      const size_t pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(targets.size())));
      Block* cell = targets[pick];
      targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(pick));
      if (burst != nullptr) burst->Create(cell, cell);
      cell->ReleaseTweenStart(true, false);
    }
    if (burst != nullptr) burst->Create(this, this);
  }
  if (a.plusReleaseFlag) {
    // A stone among the four neighbours breaks but, as in the square blast, spares none of the others.
    Hit(board.Cell(x + 1, y), swapBlock);
    Hit(board.Cell(x - 1, y), swapBlock);
    Hit(board.Cell(x, y + 1), swapBlock);
    Hit(board.Cell(x, y - 1), swapBlock);
  }
}
