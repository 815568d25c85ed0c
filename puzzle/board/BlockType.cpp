/*
 * Turns a kind number into its name through a table indexed by that number, with one fallback for
 * numbers out of range.
 */
#include "puzzle/board/BlockType.h"

// The names must stand in the order of BlockType. The assertion compares only the count, 53 kinds
// plus Total, so two swapped names would still compile.
const char* BlockTypeName(int32_t type) {
  // clang-format off
  static const char* const kNames[] = {
      "Normal", "Slow", "SameColorRelease", "AutoReleaseSameColorRelease", "Bomb", "AutoReleaseBomb",
      "LineXRelease", "LineYRelease", "AutoReleaseLineXRelease", "AutoReleaseLineYRelease", "CrossRelease",
      "AutoReleaseCrossRelease", "AddTime", "Clear", "Hinder", "Hinder2", "Empty", "Lock", "Hide", "Wall",
      "SameColorReleaseBox", "Enemy1", "RandomBox", "SpecialBlockToHinder", "AutoColorChangeBlock", "Enemy2",
      "Enemy1_Boss", "Enemy2_Boss", "ColorEnemy", "ColorEnemy2", "ColorEnemyBoss1", "ColorEnemyBoss2",
      "ColorEnemyBoss3", "ColorEnemyBoss4", "ColorEnemyBoss5", "EatBlock", "RandomRelease", "RestTouchTimeBomb3",
      "RestTouchTimeBomb5", "RestTouchTimeBomb7", "RestTouchEnemy", "EatCreateBlock", "Seed", "Sprout", "Flower",
      "Ribbon1", "Ribbon2", "LockDoor", "LockDoorKey", "Stone", "StoneBreak", "PlusRelease", "Clover", "Total"};
  // clang-format on
  static_assert(sizeof(kNames) / sizeof(kNames[0]) == kBlockTypeCount + 1);
  // Both ends are checked: 52 gives "Clover", while -1 and 53 give "Total".
  return type >= 0 && type < kBlockTypeCount ? kNames[type] : "Total";
}
