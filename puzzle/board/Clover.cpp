/*
 * Runs a clover from its first leaves to its completion. Breaking takes two steps: ColorCheck only
 * marks leaves, and ColorBreak then breaks the marked ones. Update watches for the moment no leaf
 * is intact and completes the clover, after which broken turns the other steps into no-ops.
 */
#include "puzzle/board/Clover.h"

#include <algorithm>

#include "engine/Random.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/BlockLooks.h"
#include "puzzle/board/BlockManager.h"

size_t Clover::LeafCount() const { return std::min(leafList.size(), static_cast<size_t>(LeafPosition::Max)); }

void Clover::InitClover(int32_t cloverNum, int32_t blockColorNum, ui::Sprite* sprite, BlockManager* board,
                        Block* block) {
  for (size_t i = 0; i < LeafCount(); ++i) {
    Leaf& leaf = leafList[i];
    leaf.color = engine::Random::Range(0, blockColorNum) + 1;
    // With cloverNum 2 and four leaves, leaves 0 and 1 start intact and 2 and 3 start broken.
    leaf.broken = static_cast<int32_t>(i) >= cloverNum;
    leaf.breakFlag = false;
    looks::SetName(leaf.sprite, leaf.broken ? std::string(brokenLeafSpriteName)
                                            : std::string(leafSpriteName) + std::to_string(leaf.color));
  }
  spriteRef = sprite;
  looks::Show(spriteRef, false);
  looks::SetName(spriteRef, cloverSpriteName);
  if (engine::ParticleSystem* particle = parfectParticle.get()) particle->gameObject()->SetActive(false);
  blockManager = board;
  blockRef = block;
}

bool Clover::ColorCheck(int32_t color, bool allBreak, bool allColor) {
  if (broken || leafList.empty()) return false;
  bool marked = false;
  for (size_t i = 0; i < LeafCount(); ++i) {
    Leaf& leaf = leafList[i];
    // Leaf colours are stored plus one, so color 2 looks for leaves holding 3.
    if (leaf.broken || (!allColor && leaf.color != color + 1)) continue;
    leaf.breakFlag = true;
    if (!allBreak) return true;
    marked = true;
  }
  return marked;
}

void Clover::ColorBreak() {
  if (broken) return;
  for (size_t i = 0; i < LeafCount(); ++i) {
    Leaf& leaf = leafList[i];
    if (!leaf.breakFlag || leaf.broken) continue;
    leaf.broken = true;
    looks::SetName(leaf.sprite, brokenLeafSpriteName);
  }
}

void Clover::Update() {
  // A list without leaves passes the loop below and completes at once.
  if (broken || !spriteRef) return;
  for (size_t i = 0; i < LeafCount(); ++i) {
    if (!leafList[i].broken) return;
  }
  Complete();
}

void Clover::Complete() {
  // Set first, so Update cannot complete the clover again and cloverCurrent rises once.
  broken = true;
  looks::Show(spriteRef, true);
  if (BlockManager* board = blockManager.get()) ++board->cloverCurrent;
  for (Leaf& leaf : leafList) looks::Show(leaf.sprite, false);
  if (Block* cell = blockRef.get()) {
    cell->SetType(Kind(BlockType::Empty), true, true);
    cell->clover = nullptr;
  }
}
