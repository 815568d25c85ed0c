#pragma once
// A compact copy of what the swap rules read (per cell: colour, kind and the flags of swapping and
// matching), taken from the board in one pass, so that the move search can try every exchange in
// flat arrays without touching a scene object. It answers exactly as the board's own rules: the
// standing swaps in the board's order (column pairs from the top row, then row pairs), and the
// same run test through either cell of an exchanged pair.
//
// The copy is framed by a border of cells that match nothing, so a run is followed outwards from
// a cell without bounds checks. While the board holds no run already (the usual case at rest),
// any run after an exchange goes through one of the two exchanged cells, so following the runs
// through them gives the board's answer; otherwise every exchange walks the board's windows.

#include <cstdint>
#include <limits>
#include <vector>

class BlockManager;

class SwapSearch {
 public:
  explicit SwapSearch(const BlockManager& board);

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
  // What a cell that matches nothing holds in match_.
  static constexpr int32_t kNoMatch = std::numeric_limits<int32_t>::min();

  // Index in the framed copy of board cell (x, y).
  int32_t Framed(int32_t x, int32_t y) const { return x + stride_ * (y + 1); }
  bool StandsAt(int32_t a, int32_t b, bool sameColumn, bool sameRow);
  bool HoldsRun() const;
  bool RunFrom(int32_t at) const;
  bool RunInWindows(int32_t at) const;

  const BlockManager& board_;
  int32_t width_ = 0;
  int32_t height_ = 0;
  int32_t stride_ = 0;
  int32_t runLength_ = 0;
  bool boardHasRun_ = false;
  std::vector<int32_t> color_;
  std::vector<int32_t> match_;  // the colour where the cell matches, kNoMatch elsewhere
  std::vector<int32_t> kind_;
  std::vector<uint8_t> flags_;
};

template <class F>
bool SwapSearch::ForEachStanding(F found) {
  for (int32_t y = 0; y + 1 < height_; ++y) {
    for (int32_t x = 0; x < width_; ++x) {
      const int32_t upper = x + width_ * y;
      const int32_t framed = Framed(x, y);
      if (StandsAt(framed + stride_, framed, true, false) && found(upper + width_, upper)) return true;
    }
  }
  for (int32_t y = 0; y < height_; ++y) {
    for (int32_t x = 1; x < width_; ++x) {
      const int32_t right = x + width_ * y;
      const int32_t framed = Framed(x, y);
      if (StandsAt(framed, framed - 1, false, true) && found(right, right - 1)) return true;
    }
  }
  return false;
}
