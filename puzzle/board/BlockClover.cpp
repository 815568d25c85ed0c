// A cell's side of its clover: the leaf tests that releases around and over the cell make.

#include "puzzle/board/Block.h"
#include "puzzle/board/Clover.h"

bool Block::CloverColorCheck(int32_t color, bool allBreak, bool allColor) {
  Clover* standing = clover.get();
  return standing != nullptr && standing->ColorCheck(color, allBreak, allColor);
}

bool Block::CloverColorBreak() {
  Clover* standing = clover.get();
  if (standing == nullptr) return false;
  standing->ColorBreak();
  return true;
}

bool Block::CheckCloverAndBreak(Block* block, const Block* SwapBlock, bool allBreak, bool allColor) {
  if (block == nullptr) return false;
  const int32_t color = SwapBlock != nullptr ? SwapBlock->blockColor : 0;
  if (block->sameCheckFlagStop) return false;
  if (!block->CloverColorCheck(color, allBreak, allColor)) return false;
  return block->CloverColorBreak();
}
