#pragma once
// A compact copy of what the swap rules read (per cell: colour, kind and the flags of swapping and
// matching), taken from the board in one pass, so that the move search can try every exchange in
// flat arrays without touching a scene object. It answers exactly as the board's own rules: the
// standing swaps in the board's order (column pairs from the top row, then row pairs), and the
// same run test through either cell of an exchanged pair.
//
// The copy is framed by a border of cells that match nothing, and each cell knows how many cells of its own colour follow it in each of the four
// directions. While the board holds no run already (the usual case at rest), any run after an
// exchange goes through one of the two exchanged cells; for neighbours, the partner's side of a
// cell holds the other colour after the exchange and the other three sides are untouched, so the
// run through each cell is its new colour's neighbours plus their streaks: a few reads per pair.
// With a run already on the board every exchange walks the board's windows instead.
//
// The board keeps the copy (BlockManager::keptSearch) and, after a cell field the rules read has
// changed (Watched), takes again only the cells that differ and the streaks of their rows and
// columns, so the search after a move reads the board once and counts few streaks.

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

class Block;
class BlockManager;

class SwapSearch {
 private:
  // Left uninitialised until the copy fills it, so a search on a small board writes only its own
  // cells and their border.
  struct Slot {
    int32_t match;  // the colour where the cell matches, kNoMatch elsewhere
    int32_t color;
    int32_t kind;
    uint8_t flags;
    // Where the cell matches: cells of its colour that follow it leftwards, rightwards, upwards
    // and downwards, up to the first other one.
    int16_t streak[4];
  };

 public:
  // What a board keeps between searches: the framed copy as last taken, and the count of cell
  // changes it was taken at. A copied board starts without one.
  class Kept {
   public:
    Kept() = default;
    Kept(const Kept&) {}
    Kept& operator=(const Kept&) {
      valid_ = false;
      return *this;
    }

   private:
    friend class SwapSearch;
    bool valid_ = false;
    uint64_t changes_ = 0;
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t runLength_ = 0;
    bool hasRun_ = false;
    std::vector<Slot> slots_;
  };

  // Takes the board's kept copy, taking it again first when a cell changed since.
  explicit SwapSearch(const BlockManager& board);
  SwapSearch(const SwapSearch&) = delete;
  SwapSearch& operator=(const SwapSearch&) = delete;

  // Whether swapping the contents at index a with those at index b (x + width * y) stands.
  bool Stands(int32_t a, int32_t b);
  // Calls found(a, b) for every standing pair in the board's order until it returns true; the
  // first cell of a pair is the lower or the right one. True when found stopped the walk.
  template <class F>
  bool ForEachStanding(F found);

  int32_t width() const { return width_; }

 private:
  enum Flag : uint8_t {
    kCanSwap = 1,          // the kind may be swapped and the place allows it
    kContentMatches = 2,   // the kind takes part in matching and the content waits, not releasing
    kPlaceStops = 4,       // the place refuses matching (a closed door)
    kLock2 = 8,            // the place's one-axis lock
    kLock2X = 16,          // the lock keeps the column
    kSwapSuccess = 32,     // the kind's swaps can stand
    kSwapAll = 64,         // the kind's swaps always stand
    kListed = 128,         // the kind names partners it always swaps with
  };
  // What a cell that matches nothing holds as its match.
  static constexpr int32_t kNoMatch = std::numeric_limits<int32_t>::min();
  // Framed copies up to this size live in the search itself (a 14 x 15 board).
  static constexpr size_t kInlineSlots = 256;

  enum Side : int32_t { kLeft = 0, kRight = 1, kUp = 2, kDown = 3 };

  // Index in the framed copy of board cell (x, y).
  int32_t Framed(int32_t x, int32_t y) const { return x + stride_ * (y + 1); }
  class KindFlags;
  static constexpr Slot kEmptySlot{kNoMatch, 0, -1, 0, {0, 0, 0, 0}};
  static Slot SlotOf(const Block* cell, KindFlags& kinds);
  // Calls visit(x, y, cell) for each cell of the board (a cell may be null).
  template <class F>
  void ForEachCell(F visit) const;
  // Fills slots (count of them) from the board's cells and tells whether the board holds a run.
  bool Take(Slot* slots, size_t count) const;
  // Takes again only the cells that changed since slots were filled, and the streaks along their
  // rows and columns; tells whether the board holds a run (hadRun: whether it did).
  bool Refresh(Slot* slots, bool hadRun) const;
  // The streaks of the line of `length` cells from `first`, `step` apart: towards `back` (the
  // side before first) and towards `ahead`.
  static void CountStreaksAlong(Slot* slots, int32_t first, int32_t step, int32_t length, Side back, Side ahead);
  // Whether the exchange of a with b (on side partnerOfA of a; kLeft..kDown, or -1 when they are
  // not neighbours) stands.
  template <int32_t partnerOfA>
  bool StandsAt(int32_t a, int32_t b, bool sameColumn, bool sameRow);
  bool Listed(const Slot& a, const Slot& b) const;
  bool HoldsRun(const Slot* slots) const;
  // Cells of `color` in a line beside at on `side`: the neighbour and its streak.
  int32_t Beyond(int32_t at, Side side, int32_t color) const;
  // Whether at, given `color` by an exchange with its neighbour on side `partner`, is in a run.
  template <Side partner>
  bool RunsAfterExchange(int32_t at, int32_t color) const;
  bool RunFrom(int32_t at) const;
  bool RunInWindows(int32_t at) const;

  const BlockManager& board_;
  int32_t width_ = 0;
  int32_t height_ = 0;
  int32_t runLength_ = 0;
  int32_t stride_ = 0;    // a row of cells and one border
  int32_t step_[4] = {};  // index steps to the four sides
  bool boardHasRun_ = false;
  Slot* slots_ = nullptr;
  std::array<Slot, kInlineSlots> inline_;
  std::vector<Slot> heap_;
};

inline int32_t SwapSearch::Beyond(int32_t at, Side side, int32_t color) const {
  const Slot& next = slots_[at + step_[side]];
  return next.match == color ? 1 + next.streak[side] : 0;
}

template <SwapSearch::Side partner>
bool SwapSearch::RunsAfterExchange(int32_t at, int32_t color) const {
  if (color == kNoMatch) return false;
  const int32_t row = 1 + (partner == kLeft ? 0 : Beyond(at, kLeft, color)) + (partner == kRight ? 0 : Beyond(at, kRight, color));
  const int32_t column = 1 + (partner == kUp ? 0 : Beyond(at, kUp, color)) + (partner == kDown ? 0 : Beyond(at, kDown, color));
  return (row >= runLength_) | (column >= runLength_);
}

template <int32_t partnerOfA>
bool SwapSearch::StandsAt(int32_t a, int32_t b, bool sameColumn, bool sameRow) {
  Slot& sa = slots_[a];
  Slot& sb = slots_[b];
  const uint8_t fa = sa.flags;
  const uint8_t fb = sb.flags;
  if (!(fa & fb & kCanSwap)) return false;
  auto lockAllows = [&](uint8_t f) { return !(f & kLock2) || ((f & kLock2X) ? sameColumn : sameRow); };
  if (((fa | fb) & kLock2) && (!lockAllows(fa) || !lockAllows(fb))) return false;
  const bool listed = ((fa | fb) & kListed) && Listed(sa, sb);
  if (!(fa & fb & kSwapSuccess)) return listed;
  if (listed || ((fa | fb) & kSwapAll)) return true;
  // Exchange the contents (colour and whether they match); each place keeps its own stop.
  const int32_t matchA = sa.match;
  const int32_t matchB = sb.match;
  const int32_t newA = (fb & kContentMatches) && !(fa & kPlaceStops) ? sb.color : kNoMatch;
  const int32_t newB = (fa & kContentMatches) && !(fb & kPlaceStops) ? sa.color : kNoMatch;
  if (boardHasRun_) {
    const int32_t colorA = sa.color;
    sa.match = newA;
    sb.match = newB;
    sa.color = sb.color;
    sb.color = colorA;
    const bool run = RunInWindows(a) || RunInWindows(b);
    sb.color = sa.color;
    sa.color = colorA;
    sa.match = matchA;
    sb.match = matchB;
    return run;
  }
  if (newA == matchA && newB == matchB) return false;  // an exchange that changes nothing makes no run
  if constexpr (partnerOfA >= 0) {
    constexpr Side sideA = static_cast<Side>(partnerOfA);
    constexpr Side sideB = static_cast<Side>(partnerOfA ^ 1);  // the opposite side
    return RunsAfterExchange<sideA>(a, newA) || RunsAfterExchange<sideB>(b, newB);
  } else {
    sa.match = newA;
    sb.match = newB;
    const bool run = RunFrom(a) || RunFrom(b);
    sa.match = matchA;
    sb.match = matchB;
    return run;
  }
}

template <class F>
bool SwapSearch::ForEachStanding(F found) {
  for (int32_t y = 0; y + 1 < height_; ++y) {
    for (int32_t x = 0; x < width_; ++x) {
      const int32_t upper = x + width_ * y;
      const int32_t framed = Framed(x, y);
      if (StandsAt<kUp>(framed + stride_, framed, true, false) && found(upper + width_, upper)) return true;
    }
  }
  for (int32_t y = 0; y < height_; ++y) {
    for (int32_t x = 1; x < width_; ++x) {
      const int32_t right = x + width_ * y;
      const int32_t framed = Framed(x, y);
      if (StandsAt<kLeft>(framed, framed - 1, false, true) && found(right, right - 1)) return true;
    }
  }
  return false;
}
