#pragma once
// One stage record read and checked whole before a board is built from it: the sixteen numeric
// fields as numbers and the layout as characters (code points of its UTF-8 text). A record that
// is missing from its table, a numeric field that is not a decimal number, or a layout that is not
// valid UTF-8 or is shorter than the board is refused with a reason; the stage does not start.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/stages/StageData.h"

struct StageRecord {
  std::array<int32_t, static_cast<size_t>(StageData::DataOffset::Blocks)> numbers{};
  std::u32string layout;

  int32_t Number(StageData::DataOffset field) const { return numbers[static_cast<size_t>(field)]; }

  // Record `index` (stage number - 1) of the table, for a board of `cellCount` cells.
  static std::optional<StageRecord> Read(const std::vector<std::string>& table, int32_t index, int32_t cellCount,
                                         std::string& error);
  // A decimal integer within 32 bits, optionally signed and surrounded by spaces.
  static std::optional<int32_t> ParseNumber(std::string_view text);
  // Code points of well-formed UTF-8 (no overlongs, surrogates or values past U+10FFFF).
  static std::optional<std::u32string> DecodeUtf8(std::string_view text);
};
