#include "puzzle/board/SwapSearch.h"

#include <algorithm>
#include <utility>

#include "puzzle/board/Block.h"
#include "puzzle/board/BlockManager.h"

namespace {

bool Lists(const std::vector<int32_t>& list, int32_t kind) {
  return std::find(list.begin(), list.end(), kind) != list.end();
}

}  // namespace

SwapSearch::SwapSearch(const BlockManager& board)
    : board_(board), width_(board.blockTotalX), height_(board.blockTotalY), runLength_(board.blockReleaseCount) {
  const size_t count = static_cast<size_t>(std::max(0, width_ * height_));
  color_.assign(count, 0);
  kind_.assign(count, -1);
  flags_.assign(count, 0);
  for (int32_t y = 0; y < height_; ++y) {
    for (int32_t x = 0; x < width_; ++x) {
      const Block* cell = board.Cell(x, y);
      if (cell == nullptr) continue;
      const size_t at = static_cast<size_t>(x + width_ * y);
      const BlockAttribute& a = cell->attribute();
      color_[at] = cell->blockColor;
      kind_[at] = cell->type;
      uint8_t f = 0;
      if (cell->CanSwap()) f |= kCanSwap;
      if (a.sameCheckFlag) f |= kKindMatches;
      if (cell->status() == Block::Status::Wait && !cell->releaseFlag) f |= kAtRest;
      if (cell->sameCheckFlagStop) f |= kPlaceStops;
      if (cell->lock2Flag()) f |= kLock2;
      if (cell->lock2IsXFlag()) f |= kLock2X;
      flags_[at] = f;
    }
  }
}

bool SwapSearch::Matches(int32_t at, int32_t color) const {
  const uint8_t f = flags_[static_cast<size_t>(at)];
  return color_[static_cast<size_t>(at)] == color && (f & kKindMatches) && (f & kAtRest) && !(f & kPlaceStops);
}

bool SwapSearch::RunThrough(int32_t at) const {
  // The board's run test around one cell: a run of runLength_ of the cell's colour inside the
  // window of runLength_ cells to either side, along its row or its column.
  const int32_t n = runLength_;
  const int32_t x = at % width_;
  const int32_t y = at / width_;
  const int32_t color = color_[static_cast<size_t>(at)];
  auto walk = [&](int32_t from, int32_t to, int32_t base, int32_t step) {
    int32_t count = 0;
    for (int32_t i = from; i <= to; ++i) {
      if (Matches(base + i * step, color)) {
        ++count;
      } else {
        if (count >= n) return count;
        count = 0;
      }
    }
    return count;
  };
  const int32_t row = walk(std::max(0, x - n), std::min(x + n, width_ - 1), width_ * y, 1);
  const int32_t column = walk(std::max(0, y - n), std::min(y + n, height_ - 1), x, width_);
  return row >= n || column >= n;
}

void SwapSearch::Exchange(int32_t a, int32_t b) {
  // Contents move; the place's own flags stay.
  constexpr uint8_t kContent = kKindMatches | kAtRest;
  const auto ua = static_cast<size_t>(a);
  const auto ub = static_cast<size_t>(b);
  std::swap(color_[ua], color_[ub]);
  std::swap(kind_[ua], kind_[ub]);
  const uint8_t fa = flags_[ua];
  const uint8_t fb = flags_[ub];
  flags_[ua] = static_cast<uint8_t>((fa & ~kContent) | (fb & kContent));
  flags_[ub] = static_cast<uint8_t>((fb & ~kContent) | (fa & kContent));
}

bool SwapSearch::Stands(int32_t a, int32_t b) {
  const auto ua = static_cast<size_t>(a);
  const auto ub = static_cast<size_t>(b);
  const uint8_t fa = flags_[ua];
  const uint8_t fb = flags_[ub];
  if (!(fa & kCanSwap) || !(fb & kCanSwap)) return false;
  const int32_t ax = a % width_, ay = a / width_, bx = b % width_, by = b / width_;
  auto lockAllows = [](uint8_t f, int32_t ownX, int32_t ownY, int32_t otherX, int32_t otherY) {
    if (!(f & kLock2)) return true;
    return (f & kLock2X) ? otherX == ownX : otherY == ownY;
  };
  if (!lockAllows(fa, ax, ay, bx, by) || !lockAllows(fb, bx, by, ax, ay)) return false;
  const BlockAttribute& ka = board_.Attribute(kind_[ua]);
  const BlockAttribute& kb = board_.Attribute(kind_[ub]);
  const bool listed = Lists(ka.swapPossibleTypeList, kind_[ub]) || Lists(kb.swapPossibleTypeList, kind_[ua]);
  if (!ka.swapSuccess || !kb.swapSuccess) return listed;
  if (listed || ka.swapPossibleAllFlag || kb.swapPossibleAllFlag) return true;
  Exchange(a, b);
  const bool run = RunThrough(a) || RunThrough(b);
  Exchange(a, b);
  return run;
}
