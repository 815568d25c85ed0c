#pragma once
// A compact copy of what the swap rules read (per cell: colour, kind and the flags of swapping and
// matching), taken from the board in one pass, so that the move search can try every exchange in
// flat arrays without touching a scene object. It answers exactly as the board's own rules: the
// standing swaps in the board's order (column pairs from the top row, then row pairs), and the
// same run test through either cell of an exchanged pair.

#include <cstdint>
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
    kCanSwap = 1,       // the kind may be swapped and the place allows it
    kKindMatches = 2,   // the kind takes part in matching (content)
    kAtRest = 4,        // the content is waiting and not releasing (content)
    kPlaceStops = 8,    // the place refuses matching (a closed door)
    kLock2 = 16,        // the place's one-axis lock
    kLock2X = 32,       // the lock keeps the column
  };
  bool Matches(int32_t at, int32_t color) const;
  bool RunThrough(int32_t at) const;
  void Exchange(int32_t a, int32_t b);

  const BlockManager& board_;
  int32_t width_ = 0;
  int32_t height_ = 0;
  int32_t runLength_ = 0;
  std::vector<int32_t> color_;
  std::vector<int32_t> kind_;
  std::vector<uint8_t> flags_;
};

template <class F>
bool SwapSearch::ForEachStanding(F found) {
  for (int32_t y = 0; y + 1 < height_; ++y) {
    for (int32_t x = 0; x < width_; ++x) {
      const int32_t upper = x + width_ * y;
      if (Stands(upper + width_, upper) && found(upper + width_, upper)) return true;
    }
  }
  for (int32_t y = 0; y < height_; ++y) {
    for (int32_t x = 1; x < width_; ++x) {
      const int32_t right = x + width_ * y;
      if (Stands(right, right - 1) && found(right, right - 1)) return true;
    }
  }
  return false;
}
