#include "puzzle/board/SwapSearch.h"

#include <algorithm>

#include "puzzle/board/Block.h"
#include "puzzle/board/BlockManager.h"

namespace {

bool Lists(const std::vector<int32_t>& list, int32_t kind) {
  return std::find(list.begin(), list.end(), kind) != list.end();
}

}  // namespace

SwapSearch::SwapSearch(const BlockManager& board)
    : board_(board),
      width_(std::max(0, board.blockTotalX)),
      height_(std::max(0, board.blockTotalY)),
      stride_(width_ + 1),
      runLength_(board.blockReleaseCount) {
  const size_t count = static_cast<size_t>(stride_ * (height_ + 2));
  color_.assign(count, 0);
  match_.assign(count, kNoMatch);
  kind_.assign(count, -1);
  flags_.assign(count, 0);
  const std::vector<BlockAttribute>& table = board.blockAttributeList;
  const size_t rows = std::min(board.blocks.size(), static_cast<size_t>(height_));
  for (size_t y = 0; y < rows; ++y) {
    const auto& row = board.blocks[y];
    const size_t columns = std::min(row.size(), static_cast<size_t>(width_));
    for (size_t x = 0; x < columns; ++x) {
      const Block* cell = row[x].get();
      if (cell == nullptr) continue;
      const size_t at = static_cast<size_t>(Framed(static_cast<int32_t>(x), static_cast<int32_t>(y)));
      const BlockAttribute& a = cell->type >= 0 && static_cast<size_t>(cell->type) < table.size()
                                    ? table[static_cast<size_t>(cell->type)]
                                    : board.Attribute(cell->type);
      color_[at] = cell->blockColor;
      kind_[at] = cell->type;
      uint8_t f = 0;
      if (a.swapPossible && cell->swapPossibleCustom) f |= kCanSwap;
      if (a.sameCheckFlag && cell->status() == Block::Status::Wait && !cell->releaseFlag) f |= kContentMatches;
      if (cell->sameCheckFlagStop) f |= kPlaceStops;
      if (cell->lock2Flag()) f |= kLock2;
      if (cell->lock2IsXFlag()) f |= kLock2X;
      if (a.swapSuccess) f |= kSwapSuccess;
      if (a.swapPossibleAllFlag) f |= kSwapAll;
      if (!a.swapPossibleTypeList.empty()) f |= kListed;
      flags_[at] = f;
      if ((f & kContentMatches) && !(f & kPlaceStops)) match_[at] = cell->blockColor;
    }
  }
  boardHasRun_ = runLength_ < 2 || HoldsRun();
}

bool SwapSearch::HoldsRun() const {
  // A run the board already holds, anywhere: then runs after an exchange need not go through the
  // exchanged cells. Streaks along each row, then along each column.
  const int32_t* m = match_.data();
  auto streaks = [&](int32_t lines, int32_t length, int32_t lineStep, int32_t step) {
    for (int32_t line = 0; line < lines; ++line) {
      int32_t at = Framed(0, 0) + line * lineStep;
      int32_t streak = 1;
      for (int32_t i = 1; i < length; ++i, at += step) {
        streak = m[at + step] == m[at] && m[at] != kNoMatch ? streak + 1 : 1;
        if (streak >= runLength_) return true;
      }
    }
    return false;
  };
  return streaks(height_, width_, stride_, 1) || streaks(width_, height_, 1, stride_);
}

bool SwapSearch::RunFrom(int32_t at) const {
  const int32_t* m = match_.data();
  const int32_t color = m[at];
  if (color == kNoMatch) return false;
  const int32_t n = runLength_;
  int32_t row = 1;
  for (int32_t i = at - 1; row < n && m[i] == color; --i) ++row;
  for (int32_t i = at + 1; row < n && m[i] == color; ++i) ++row;
  if (row >= n) return true;
  int32_t column = 1;
  for (int32_t i = at - stride_; column < n && m[i] == color; i -= stride_) ++column;
  for (int32_t i = at + stride_; column < n && m[i] == color; i += stride_) ++column;
  return column >= n;
}

bool SwapSearch::RunInWindows(int32_t at) const {
  // The board's run test around one cell: a run of runLength_ of the cell's colour inside the
  // window of runLength_ cells to either side, along its row or its column.
  const int32_t n = runLength_;
  const int32_t x = at % stride_;
  const int32_t y = at / stride_ - 1;
  const int32_t color = color_[static_cast<size_t>(at)];
  auto walk = [&](int32_t from, int32_t to, int32_t base, int32_t step) {
    int32_t count = 0;
    for (int32_t i = from; i <= to; ++i) {
      if (match_[static_cast<size_t>(base + i * step)] == color) {
        ++count;
      } else {
        if (count >= n) return count;
        count = 0;
      }
    }
    return count;
  };
  const int32_t row = walk(std::max(0, x - n), std::min(x + n, width_ - 1), Framed(0, y), 1);
  const int32_t column = walk(std::max(0, y - n), std::min(y + n, height_ - 1), Framed(x, 0), stride_);
  return row >= n || column >= n;
}

bool SwapSearch::Stands(int32_t a, int32_t b) {
  const int32_t ax = a % width_, ay = a / width_, bx = b % width_, by = b / width_;
  return StandsAt(Framed(ax, ay), Framed(bx, by), ax == bx, ay == by);
}

bool SwapSearch::StandsAt(int32_t a, int32_t b, bool sameColumn, bool sameRow) {
  const auto ua = static_cast<size_t>(a);
  const auto ub = static_cast<size_t>(b);
  const uint8_t fa = flags_[ua];
  const uint8_t fb = flags_[ub];
  if (!(fa & kCanSwap) || !(fb & kCanSwap)) return false;
  auto lockAllows = [&](uint8_t f) { return !(f & kLock2) || ((f & kLock2X) ? sameColumn : sameRow); };
  if (!lockAllows(fa) || !lockAllows(fb)) return false;
  bool listed = false;
  if ((fa | fb) & kListed) {
    listed = Lists(board_.Attribute(kind_[ua]).swapPossibleTypeList, kind_[ub]) ||
             Lists(board_.Attribute(kind_[ub]).swapPossibleTypeList, kind_[ua]);
  }
  if (!(fa & kSwapSuccess) || !(fb & kSwapSuccess)) return listed;
  if (listed || ((fa | fb) & kSwapAll)) return true;
  // Exchange the contents (colour and whether they match); each place keeps its own stop.
  const int32_t matchA = match_[ua];
  const int32_t matchB = match_[ub];
  const int32_t colorA = color_[ua];
  const int32_t colorB = color_[ub];
  const int32_t newA = (fb & kContentMatches) && !(fa & kPlaceStops) ? colorB : kNoMatch;
  const int32_t newB = (fa & kContentMatches) && !(fb & kPlaceStops) ? colorA : kNoMatch;
  bool run = false;
  if (boardHasRun_) {
    match_[ua] = newA;
    match_[ub] = newB;
    color_[ua] = colorB;
    color_[ub] = colorA;
    run = RunInWindows(a) || RunInWindows(b);
    color_[ua] = colorA;
    color_[ub] = colorB;
  } else if (newA != matchA || newB != matchB) {  // an exchange that changes nothing makes no run
    match_[ua] = newA;
    match_[ub] = newB;
    run = RunFrom(a) || RunFrom(b);
  }
  match_[ua] = matchA;
  match_[ub] = matchB;
  return run;
}
