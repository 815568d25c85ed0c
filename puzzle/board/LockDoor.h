#pragma once
// A lock door: an area of the board anchored at one cell whose cells, all but its door cells,
// can be neither picked up, swapped, moved, released, side-damaged nor matched while it is
// closed. A key door opens when a key is swapped into one of its door cells, a score door when
// the stage score reaches its need. Doors whose areas touch are merged when the board is built;
// a merged door opens by the rule of any door merged into it.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Sprite.h"

class Block;

class LockDoor : public engine::Component {
 public:
  enum class LockType : int32_t { Key = 0, Score };
  enum class FieldType : int32_t { Square2 = 0, Square3, Cross3, Cross4 };
  using Field = std::vector<std::vector<int32_t>>;  // [row][column], 1 marks an area cell

  static const Field square2Field;
  static const Field square3Field;
  static const Field cross3Field;
  static const Field cross4Field;
  static const std::array<const Field*, 4> fieldList;

  // The opening rule of a door merged into this one.
  struct MergedRule {
    LockType lockType = LockType::Key;
    int32_t needScore = 0;
  };

  LockType lockType = LockType::Key;
  engine::Ref<ui::Sprite> lockFieldSpriteBase;
  std::vector<engine::Ref<ui::Sprite>> lockFieldSpriteList;
  FieldType fieldType = FieldType::Square2;
  int32_t x = 0;
  int32_t y = 0;
  engine::Ref<Block> startBlock;
  int32_t needScore = 0;
  std::vector<engine::Ref<Block>> effectBlockList;
  std::vector<engine::Ref<Block>> doorBlockList;
  std::vector<MergedRule> mergedRules;

  static const Field& FieldOf(FieldType type);
  static const char* LockTypeName(LockType type) { return type == LockType::Key ? "Key" : "Score"; }
  // Whether a key in keyBlock (a key door) or the score (a score door) opens this door.
  bool Opens(const Block* keyBlock, int32_t score, LockType by) const;
};
