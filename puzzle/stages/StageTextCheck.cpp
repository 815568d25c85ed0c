/*
 * Splits a stage text into pieces, checks their number, lets StageRecord parse them, then checks
 * the layout's length and alphabet. The first failed check leaves its reason in one error string,
 * and that string alone decides between a warning with no result and the raw pieces.
 */
#include "puzzle/stages/StageTextCheck.h"

#include "puzzle/board/BlockManager.h"
#include "puzzle/stages/StageData.h"
#include "puzzle/stages/StageRecord.h"
#include "toolkit/Debug.h"

namespace {
constexpr int32_t kCells = 99;
}  // namespace

std::optional<std::vector<std::string>> StageTextCheck::Read(std::string_view text, std::string_view source) {
  std::vector<std::string> pieces = StageData::ParseStageText(text);
  std::string error;
  // A comma after the last field gives an 18th, empty piece; it is dropped before the count is
  // checked.
  if (pieces.size() == StageData::kRecordLength + 1 && pieces.back().empty()) pieces.pop_back();
  if (pieces.size() != StageData::kRecordLength) {
    error = std::to_string(pieces.size()) + " pieces, not " + std::to_string(StageData::kRecordLength);
  } else if (auto record = StageRecord::Read(pieces, 0, kCells, error)) {
    if (record->layout.size() != kCells) {
      error = "a layout of " + std::to_string(record->layout.size()) + " characters, not " + std::to_string(kCells);
    }
    for (char32_t c : record->layout) {
      // The empty test keeps the first reason, so a wrong length is not overwritten by a bad
      // character.
      if (error.empty() && !BlockManager::IsLayoutCharacter(c)) {
        error = "layout character U+" + std::to_string(static_cast<uint32_t>(c)) + " is not a board character";
      }
    }
  }
  if (!error.empty()) {
    Debug::LogWarning(std::string(source) + ": the stage text is refused (" + error + ")");
    return std::nullopt;
  }
  return pieces;
}
