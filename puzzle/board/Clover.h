#pragma once
// A clover over one board cell: up to four coloured leaves (top, right, under, left). A leaf
// breaks when a released neighbour has its colour, when a line, square or plus passes over the
// cell (the first intact leaf of any colour) or when a rainbow of its colour fires. Once no leaf
// is left the clover counts as completed, its leaves hide and the cell empties for the refill.
// While it stands the cell's own picture is hidden and the cell cannot be released.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/media/ParticleSystem.h"
#include "ui/Sprite.h"

class Block;
class BlockManager;

class Clover : public engine::Component {
 public:
  enum class LeafPosition : int32_t { Top = 0, Right, Under, Left, Max };
  struct Leaf {
    engine::Ref<ui::Sprite> sprite;
    int32_t color = 0;  // the leaf's colour + 1
    bool breakFlag = false;
    bool broken = false;
  };

  // A leaf's picture is the prefix followed by its colour number; a broken leaf shows the
  // broken picture, the cell under a clover the whole clover.
  static constexpr const char* leafSpriteName = "block_42_";
  static constexpr const char* brokenLeafSpriteName = "block_42_6";
  static constexpr const char* cloverSpriteName = "block_42_7";

  std::vector<Leaf> leafList;  // only the first four take part
  engine::Ref<engine::ParticleSystem> parfectParticle;
  engine::Ref<Block> blockRef;
  engine::Ref<ui::Sprite> spriteRef;
  engine::Ref<BlockManager> blockManager;
  bool broken = false;

  // Colours the leaves with colours in [1, blockColorNum] and leaves cloverNum of them intact.
  void InitClover(int32_t cloverNum, int32_t blockColorNum, ui::Sprite* sprite, BlockManager* board, Block* block);
  // Marks intact leaves of colour color + 1 (any colour with allColor) for breaking: the first
  // in list order, or with allBreak all of them. False when none was marked.
  bool ColorCheck(int32_t color, bool allBreak, bool allColor);
  // Breaks the marked leaves.
  void ColorBreak();

  void Update() override;

 private:
  // The leaves that take part.
  size_t LeafCount() const;
  void Complete();
};
