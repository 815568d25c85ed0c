// Line and square movers: conveyors that shift the contents of a row, a column or a square ring
// by one cell after each player move, jumping over cells whose content cannot move.

#include <algorithm>
#include <cstdlib>

#include "puzzle/board/Block.h"
#include "puzzle/board/BlockLooks.h"
#include "puzzle/board/BlockManager.h"

namespace {

using T = BlockType;

// The positions of a ring of radius m around (cx, cy), each side 2m cells without its last
// corner: clockwise from the top of the left column, or counter-clockwise from the left of the
// top row (positions outside the board included).
std::vector<std::pair<int32_t, int32_t>> Ring(int32_t cx, int32_t cy, int32_t m, bool clockwise) {
  // Each side leaves its last corner to the next one, so no position appears twice and the ring
  // has 8m entries. Around (1, 1) with m 1 the clockwise list is (0,0), (0,1), (0,2), (1,2),
  // (2,2), (2,1), (2,0), (1,0). MoveStart carries contents against the list order, which is why
  // this list yields a clockwise turn.
  std::vector<std::pair<int32_t, int32_t>> ring;
  const int32_t side = 2 * m;
  if (clockwise) {
    for (int32_t i = 0; i < side; ++i) ring.emplace_back(cx - m, cy - m + i);
    for (int32_t i = 0; i < side; ++i) ring.emplace_back(cx - m + i, cy + m);
    for (int32_t i = 0; i < side; ++i) ring.emplace_back(cx + m, cy + m - i);
    for (int32_t i = 0; i < side; ++i) ring.emplace_back(cx + m - i, cy - m);
  } else {
    for (int32_t i = 0; i < side; ++i) ring.emplace_back(cx - m + i, cy - m);
    for (int32_t i = 0; i < side; ++i) ring.emplace_back(cx + m, cy - m + i);
    for (int32_t i = 0; i < side; ++i) ring.emplace_back(cx + m - i, cy + m);
    for (int32_t i = 0; i < side; ++i) ring.emplace_back(cx - m, cy + m - i);
  }
  return ring;
}

// An arrow that comes back takes over the animationCurve of the shared reference pulse, so that it
// does not start with a value of its own. A hidden arrow, or a missing reference, skips that step.
void ShowArrow(const engine::Ref<ui::Sprite>& arrow, bool shown, const BreathMoveColor* phase) {
  looks::Show(arrow, shown);
  if (!shown || phase == nullptr || !arrow) return;
  if (auto* pulse = arrow->gameObject()->GetComponent<BreathMoveColor>()) pulse->animationCurve = phase->animationCurve;
}

}  // namespace

// The first mover on a row or column wins and a later one is dropped silently. A row mover and a
// column mover may cross, since only entries of the same axis are compared here.
void BlockManager::AddLineBlock(Block* block, bool moveX, int32_t move) {
  for (const LineBlock& line : lineBlockList) {
    if (!line.block || line.moveX != moveX) continue;
    if (moveX ? line.block->indexY == block->indexY : line.block->indexX == block->indexX) return;
  }
  // The list holds squares, so the last argument is false and the radius is read from the entries
  // instead of from move.
  if (CheckSquareAndLine(squareBlockList, block, moveX, move, false)) return;
  lineBlockList.push_back({block, moveX, move});
}

// Two squares conflict when their centres are no further apart than the sum of the radii on both
// axes. Radii 1 and 2 on the same row are refused at distance 3 and accepted at distance 4.
// Concentric rings are refused too, although they share no cell.
void BlockManager::AddSquareBlock(Block* block, bool moveX, int32_t move) {
  for (const LineBlock& square : squareBlockList) {
    if (!square.block) continue;
    const int32_t r = square.move + move;
    if (std::abs(square.block->indexX - block->indexX) <= r && std::abs(square.block->indexY - block->indexY) <= r)
      return;
  }
  if (CheckSquareAndLine(lineBlockList, block, moveX, move, true)) return;
  squareBlockList.push_back({block, moveX, move});
}

// The square flag says which side is the square: the new block, or the entries of the list. The
// whole band of the square counts, not just its ring: radius 2 centred on row 4 conflicts with row
// movers on rows 2 to 6, however far along the row they were placed.
bool BlockManager::CheckSquareAndLine(const std::vector<LineBlock>& list, const Block* block, bool moveX, int32_t move,
                                      bool square) {
  for (const LineBlock& entry : list) {
    if (!entry.block) continue;
    if (square) {
      // block is a square of radius move; entry a line.
      if (entry.moveX ? std::abs(entry.block->indexY - block->indexY) <= move
                      : std::abs(entry.block->indexX - block->indexX) <= move) {
        return true;
      }
    } else if (moveX ? std::abs(entry.block->indexY - block->indexY) <= entry.move
                     : std::abs(entry.block->indexX - block->indexX) <= entry.move) {
      // block is a line; entry a square of radius entry.move.
      return true;
    }
  }
  return false;
}

// True means the contents must stay. Movement needs a kind that can be swapped or is one of the
// four listed obstacles, and even then a reborn lock at count 3 or a lock door holds the cell. A
// null cell counts as immovable, so callers can pass the result of Cell straight in.
bool BlockManager::CheckNotLineMoveType(const Block* block) const {
  if (block == nullptr) return true;
  const BlockAttribute& a = block->attribute();
  const bool kindMoves = a.swapPossible || block->Is(T::Hinder) || block->Is(T::Hinder2) || block->Is(T::Lock) ||
                         block->Is(T::EatBlock);
  // Cells a closed lock door holds keep their contents: a mover never carries anything through
  // a door's area or its door cells.
  const bool doorHolds = block->lockDoorFlag || (!block->swapPossibleCustom && block->sameCheckFlagStop);
  return !kindMoves || block->rebornCount == 3 || doorHolds;
}

// Adds the cell to the list only when it can move, but returns it either way; null means the
// position is off the board or has no cell.
Block* BlockManager::GetAroundBlock(std::vector<Block*>& blockList, int32_t x, int32_t y) const {
  Block* cell = Cell(x, y);
  if (cell != nullptr && !CheckNotLineMoveType(cell)) blockList.push_back(cell);
  return cell;
}

// lineFlag is a one-shot request. While changeFlag is set the method returns without consuming it,
// so the move happens on a later call. Clearing userSwapFlag closes the turn for UpdateObstacles,
// whose per-move work runs only while that flag is set.
void BlockManager::LineMove() {
  if (!lineFlag || changeFlag) return;
  lineFlag = false;
  userSwapFlag = false;
  // The movers run one after another, so contents at the crossing of a row and a column can be
  // carried by both in one turn.
  for (const LineBlock& line : lineBlockList) {
    if (line.block) LineMove(line.block.get(), line.moveX, line.move);
  }
  for (const LineBlock& square : squareBlockList) {
    if (square.block) SquareMove(square.block.get(), square.moveX, square.move);
  }
}

// Only the sign of move matters here: it sets the end from which the cells are listed. In a row of
// five, move 1 lists 0 to 4, so contents shift left and those of column 0 go to column 4.
// Immovable cells are left out, which is how contents jump over them.
void BlockManager::LineMove(Block* catchBlock, bool movex, int32_t move) {
  std::vector<Block*> cells;
  const int32_t count = movex ? blockTotalX : blockTotalY;
  for (int32_t k = 0; k < count; ++k) {
    const int32_t i = move > 0 ? k : count - 1 - k;
    if (movex) {
      GetAroundBlock(cells, i, catchBlock->indexY);
    } else {
      GetAroundBlock(cells, catchBlock->indexX, i);
    }
  }
  MoveStart(cells);
}

// Ring positions outside the board come back from Cell as null and are dropped, so a clipped ring
// closes over the gap and contents jump from one open end to the other.
void BlockManager::SquareMove(Block* catchBlock, bool movex, int32_t move) {
  std::vector<Block*> cells;
  for (const auto& [x, y] : Ring(catchBlock->indexX, catchBlock->indexY, move, movex)) GetAroundBlock(cells, x, y);
  MoveStart(cells);
}

// Rotates the list by one with successive neighbour swaps: A B C becomes B A C and then B C A.
// Everything moves one place towards the front and the first contents end up last. An empty list
// does nothing, and a single cell swaps nothing but still requests a judgement.
void BlockManager::MoveStart(const std::vector<Block*>& blockList) {
  if (blockList.empty()) return;
  // Read before the swaps begin, because the last cell's new contents come from here and not from
  // its neighbour.
  const engine::Vector3 firstPos = blockList.front()->transform().localPosition();
  const int base = blockBase && blockBase->lineXSprite ? blockBase->lineXSprite->depth() : 0;
  for (size_t i = 0; i < blockList.size(); ++i) {
    Block* cell = blockList[i];
    // The last cell receives the contents that cross the whole list, so its three layers sit at
    // base to base + 2, beneath the others at base + 3 to base + 5.
    const int lift = i + 1 == blockList.size() ? 0 : 3;
    if (cell->sprite) cell->sprite->SetDepth(base + lift);
    if (cell->hideSprite) cell->hideSprite->SetDepth(base + lift + 1);
    if (cell->lineSprite) cell->lineSprite->SetDepth(base + lift + 2);
  }
  for (size_t i = 0; i + 1 < blockList.size(); ++i) {
    // The final pair is the one whose second cell ends the list: with four cells, i is 2.
    LineSwap(blockList[i], blockList[i + 1], i + 2 == blockList.size(), firstPos);
  }
  judgeFlag = true;
}

// The contents are exchanged before either animation starts, so both SwapStart calls already see
// the new state. Only the second cell gets lastFlag and firstPos, since it is the one that can be
// the end of the list.
void BlockManager::LineSwap(Block* catchBlock, Block* swapBlock, bool lastFlag, const engine::Vector3& firstPos) {
  if (catchBlock == nullptr || swapBlock == nullptr || catchBlock == swapBlock) return;
  BlockSwap(catchBlock, swapBlock);
  catchBlock->SwapStart(swapBlock, true, tween::EaseType::easeInOutCubic, true, false, {}, false, {});
  swapBlock->SwapStart(catchBlock, true, tween::EaseType::easeInOutCubic, true, lastFlag, firstPos, false, {});
}

// A positive move carries contents to lower indices, so it means left for a row, while the column
// flag is true for a negative move, towards higher y. Swapping either comparison would turn the
// arrows against the movement.
void BlockManager::SetLineSprite() {
  for (const LineBlock& line : lineBlockList) {
    if (!line.block) continue;
    if (line.moveX) {
      SetLineSpriteX(line.block->indexY, line.move > 0);
    } else {
      SetLineSpriteY(line.block->indexX, line.move < 0);
    }
  }
  for (const LineBlock& square : squareBlockList) {
    if (square.block) SetSquareSprite(square.block.get(), square.moveX, square.move);
  }
}

// The line flag goes to every existing cell of the row, also to the end cell for which
// SetLineSpriteLeftRight shows no arrow and to cells that cannot move now.
void BlockManager::SetLineSpriteX(int32_t y, bool left) {
  for (int32_t x = 0; x < blockTotalX; ++x) {
    Block* cell = Cell(x, y);
    if (cell == nullptr) continue;
    SetLineSpriteLeftRight(left, cell);
    cell->SetLineFlag(true);
  }
}

void BlockManager::SetLineSpriteY(int32_t x, bool up) {
  for (int32_t y = 0; y < blockTotalY; ++y) {
    Block* cell = Cell(x, y);
    if (cell == nullptr) continue;
    SetLineSpriteUpDown(up, cell);
    cell->SetLineFlag(true);
  }
}

void BlockManager::SetSquareSprite(Block* catchBlock, bool movex, int32_t move) {
  // The ring listed the other way round from its move, so that each side's arrow points the way
  // its contents travel: clockwise along the top row rightwards first.
  const std::vector<std::pair<int32_t, int32_t>> ring = Ring(catchBlock->indexX, catchBlock->indexY, move, !movex);
  const size_t side = static_cast<size_t>(2 * move);
  for (size_t i = 0; i < ring.size(); ++i) {
    Block* cell = Cell(ring[i].first, ring[i].second);
    if (cell == nullptr) continue;
    // The index divided by the side length gives the side: with move 2 a side has four entries, so
    // entry 5 belongs to side 1. A corner therefore takes the arrow of the side that starts there.
    // The zero test guards the division.
    const size_t part = side == 0 ? 0 : std::min<size_t>(i / side, 3);
    // Per side: along the row or the column, and the flag of that arrow (left / pointing down).
    // Clockwise: top row right, right column down, bottom row left, left column up; the other
    // turn: left column down, bottom row right, right column up, top row left.
    struct Arrow {
      bool alongRow;
      bool flag;
    };
    static constexpr Arrow kClockwise[] = {{true, false}, {false, true}, {true, true}, {false, false}};
    static constexpr Arrow kCounter[] = {{false, true}, {true, false}, {false, false}, {true, true}};
    const Arrow arrow = movex ? kClockwise[part] : kCounter[part];
    if (arrow.alongRow) {
      SetLineSpriteLeftRight(arrow.flag, cell);
    } else {
      SetLineSpriteUpDown(arrow.flag, cell);
    }
    SetSquareLineSprite(cell);
  }
}

// The end cell in the direction of travel gets no arrow, as its contents have no next cell there.
// The sprite is drawn for rightward travel and mirrored for left by negating its current x
// position and scale, so a second call with left set would flip it back.
void BlockManager::SetLineSpriteLeftRight(bool left, Block* block) {
  if (left ? block->indexX == 0 : block->indexX == blockTotalX - 1) return;
  if (left && block->lineXSprite) {
    engine::Transform& t = block->lineXSprite->gameObject()->transform();
    engine::Vector3 p = t.localPosition();
    engine::Vector3 s = t.localScale();
    p.x = -p.x;
    s.x = -s.x;
    t.SetLocalPosition(p);
    t.SetLocalScale(s);
  }
  const bool movable = !CheckNotLineMoveType(block);
  looks::Show(block->lineXSprite, movable);
  // Set even when the arrow is hidden now, so that Block::SetLineSprite knows to bring it back
  // once movable contents arrive.
  block->lineXFlag = true;
  block->lineDispFlag = movable;
  // The first movable arrow becomes the reference pulse for the whole board; ShowArrow copies from
  // it later.
  if (!lineMoveColor && movable && block->lineXSprite) {
    lineMoveColor = block->lineXSprite->gameObject()->GetComponent<BreathMoveColor>();
  }
}

// The flag is true for travel towards higher y, and then the last row gets no arrow; otherwise row
// 0 goes without. As with the horizontal arrow, mirroring works on the current transform and must
// not be repeated.
void BlockManager::SetLineSpriteUpDown(bool up, Block* block) {
  if (up ? block->indexY == blockTotalY - 1 : block->indexY == 0) return;
  if (up && block->lineYSprite) {
    engine::Transform& t = block->lineYSprite->gameObject()->transform();
    engine::Vector3 p = t.localPosition();
    engine::Vector3 s = t.localScale();
    p.y = -p.y;
    s.x = -s.x;
    t.SetLocalPosition(p);
    t.SetLocalScale(s);
  }
  const bool movable = !CheckNotLineMoveType(block);
  looks::Show(block->lineYSprite, movable);
  block->lineYFlag = true;
  block->lineDispFlag = movable;
  if (!lineMoveColor && movable && block->lineYSprite) {
    lineMoveColor = block->lineYSprite->gameObject()->GetComponent<BreathMoveColor>();
  }
}

void BlockManager::SetSquareLineSprite(Block* block) {
  block->SetLineFlag(true);
  looks::SetName(block->lineSprite, spriteNameSquareLine);
  looks::SetName(block->lineXSprite, spriteNameSquareLineArrow);
  looks::SetName(block->lineYSprite, spriteNameSquareLineArrow);
}

// Brings the line graphics in step with what the cell holds now. lineDispFlag is refreshed before
// the early return, and the sprites are touched only when visibility really changes. A cell where
// a row and a column cross has both direction flags and updates both arrows.
void Block::SetLineSprite() {
  if (!lineFlagValue || !blockManager) return;
  const bool movable = !blockManager->CheckNotLineMoveType(this);
  lineDispFlag = movable;
  if (looks::Shown(lineSprite) == movable) return;
  looks::Show(lineSprite, movable);
  const BreathMoveColor* phase = blockManager->lineMoveColor.get();
  if (lineXFlag) ShowArrow(lineXSprite, movable, phase);
  if (lineYFlag) ShowArrow(lineYSprite, movable, phase);
}
