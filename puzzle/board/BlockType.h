#pragma once
// The 53 block kinds of the board, numbered as the stage data and the kind table know them
// (BlockManager::Type). Total is their count, no kind.

#include <cstdint>

enum class BlockType : int32_t {
  Normal = 0,
  Slow,
  SameColorRelease,
  AutoReleaseSameColorRelease,
  Bomb,
  AutoReleaseBomb,
  LineXRelease,
  LineYRelease,
  AutoReleaseLineXRelease,
  AutoReleaseLineYRelease,
  CrossRelease,
  AutoReleaseCrossRelease,
  AddTime,
  Clear,
  Hinder,
  Hinder2,
  Empty,
  Lock,
  Hide,
  Wall,
  SameColorReleaseBox,
  Enemy1,
  RandomBox,
  SpecialBlockToHinder,
  AutoColorChangeBlock,
  Enemy2,
  Enemy1_Boss,
  Enemy2_Boss,
  ColorEnemy,
  ColorEnemy2,
  ColorEnemyBoss1,
  ColorEnemyBoss2,
  ColorEnemyBoss3,
  ColorEnemyBoss4,
  ColorEnemyBoss5,
  EatBlock,
  RandomRelease,
  RestTouchTimeBomb3,
  RestTouchTimeBomb5,
  RestTouchTimeBomb7,
  RestTouchEnemy,
  EatCreateBlock,
  Seed,
  Sprout,
  Flower,
  Ribbon1,
  Ribbon2,
  LockDoor,
  LockDoorKey,
  Stone,
  StoneBreak,
  PlusRelease,
  Clover,
  Total,
};

inline constexpr int32_t kBlockTypeCount = static_cast<int32_t>(BlockType::Total);

// The kind number of a kind, as cells and kind lists hold it.
constexpr int32_t Kind(BlockType type) { return static_cast<int32_t>(type); }

// The kind's name as written in the kind table ("Enemy1_Boss"); "Total" past the last kind.
const char* BlockTypeName(int32_t type);
