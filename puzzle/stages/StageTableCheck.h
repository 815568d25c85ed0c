#pragma once
// Checks a stage table before it ships: every record whole (17 texts, decimal numbers, a layout
// of exactly one board of characters from the board's alphabet), an end for every stage (a move
// or a time limit), thresholds that ascend (score goal, then Star1 below Star2, Star2 above 0),
// colour goals only for colours the stage deals, clear-block goals only where clear blocks drop,
// and a board with cells a player can swap.

#include <cstdint>
#include <string>
#include <vector>

class StageTableCheck {
 public:
  struct Problem {
    int32_t stage = 0;  // 1-based; 0 for the table as a whole
    std::string text;
  };

  // The problems of a table for a board of `cellCount` cells; empty when it ships.
  static std::vector<Problem> Check(const std::vector<std::string>& table, int32_t cellCount = 99);
};
