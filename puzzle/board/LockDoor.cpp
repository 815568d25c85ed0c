/*
 * Holds the area shapes of lock doors and decides whether a key or a score opens one.
 */
#include "puzzle/board/LockDoor.h"

#include <algorithm>

#include "puzzle/board/Block.h"

const LockDoor::Field LockDoor::square2Field = {{1, 1}, {1, 1}};
const LockDoor::Field LockDoor::square3Field = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
const LockDoor::Field LockDoor::cross3Field = {{0, 1, 0}, {1, 1, 1}, {0, 1, 0}};
const LockDoor::Field LockDoor::cross4Field = {
    {1, 0, 1, 0, 1}, {0, 1, 1, 1, 0}, {1, 1, 1, 1, 1}, {0, 1, 1, 1, 0}, {1, 0, 1, 0, 1}};
// The order must follow FieldType, whose value is the index here.
const std::array<const LockDoor::Field*, 4> LockDoor::fieldList = {&square2Field, &square3Field, &cross3Field,
                                                                   &cross4Field};

// A negative type turns into a huge index, so it falls back to the 2 x 2 square like any other
// value outside the list.
const LockDoor::Field& LockDoor::FieldOf(FieldType type) {
  const auto at = static_cast<size_t>(type);
  return at < fieldList.size() ? *fieldList[at] : square2Field;
}

// The door's own rule is tried first, then the merged ones. Merged key rules share this door's
// doorBlockList, while each score rule has its own need: a need of 500 opens at exactly 500.
bool LockDoor::Opens(const Block* keyBlock, int32_t score, LockType by) const {
  auto rule = [&](LockType type, int32_t need) {
    if (type != by) return false;
    if (type == LockType::Score) return score >= need;
    return keyBlock != nullptr && std::any_of(doorBlockList.begin(), doorBlockList.end(),
                                              [&](const engine::Ref<Block>& cell) { return cell.get() == keyBlock; });
  };
  if (rule(lockType, needScore)) return true;
  return std::any_of(mergedRules.begin(), mergedRules.end(),
                     [&](const MergedRule& merged) { return rule(merged.lockType, merged.needScore); });
}
